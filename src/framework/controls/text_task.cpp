#include "framework/controls/text_task.h"

#include <windows.h>

#include "framework/controls/edit_text.h"

namespace qw {

namespace {

struct TextTaskInfo {
  TextTaskKind kind;
  UINT message;
  // A copy changes nothing, so it must not take the undo slot from the command before it.
  bool undoable;
};

constexpr TextTaskInfo kTextTasks[] = {
    {TextTaskKind::Cut, WM_CUT, true},
    {TextTaskKind::Copy, WM_COPY, false},
    {TextTaskKind::Paste, WM_PASTE, true},
    // Clearing deletes the selection and leaves the clipboard alone.
    {TextTaskKind::Clear, WM_CLEAR, true},
};

const TextTaskInfo& infoOf(TextTaskKind kind) {
  for (const auto& info : kTextTasks) {
    if (info.kind == kind) return info;
  }
  return kTextTasks[0];
}

HWND controlOf(const std::weak_ptr<EditText>& field) {
  const auto f = field.lock();
  return f ? f->handle() : nullptr;
}

}  // namespace

TextTask::TextTask(TextTaskKind kind, std::weak_ptr<EditText> field)
    : Task({}, infoOf(kind).undoable), kind_(kind), field_(std::move(field)) {}

bool TextTask::perform(Commander&) {
  if (HWND control = controlOf(field_)) SendMessageA(control, infoOf(kind_).message, 0, 0);
  return true;
}

// The control keeps one step; undoing it again restores what was undone.
void TextTask::undo(Commander&) {
  if (HWND control = controlOf(field_)) SendMessageA(control, EM_UNDO, 0, 0);
}

void TextTask::redo(Commander& commander) { undo(commander); }

}  // namespace qw

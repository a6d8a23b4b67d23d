// The Edit menu's Cut, Copy, Paste and Clear on an edit field, as commands: each sends one
// clipboard message to the field's control and undoes and redoes with the control's own
// one-step undo. The four differ only in the message and whether they can be undone.
#pragma once

#include <memory>

#include "framework/commands/command.h"

namespace qw {

class EditText;

enum class TextTaskKind { Cut, Copy, Paste, Clear };

class TextTask : public Task {
 public:
  TextTask(TextTaskKind kind, std::weak_ptr<EditText> field);

  TextTaskKind kind() const { return kind_; }
  bool perform(Commander& commander) override;
  void undo(Commander& commander) override;
  void redo(Commander& commander) override;

 private:
  TextTaskKind kind_;
  std::weak_ptr<EditText> field_;
};

}  // namespace qw

#include "framework/app/cursors.h"

#include <windows.h>

#include "base/messages.h"
#include "framework/app/application.h"

namespace qw {

namespace {

HCURSOR load(const CursorItem& item) {
  if (const std::string* name = std::get_if<std::string>(&item)) {
    const NamedResource resource = lookUpName(*name);
    if (resource.number == 0) return nullptr;
    return LoadCursorA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(resource.number));
  }
  const int number = std::get<int>(item);
  return LoadCursorA(nullptr, MAKEINTRESOURCEA(number == 0 ? 32512 : number));
}

}  // namespace

void Cursors::setType(std::vector<CursorItem> frames) {
  if (frames.empty()) frames.emplace_back(0);
  frames_ = std::move(frames);
  when_ = 0;
  rate_ = 0;
  visible_ = true;
  current_ = 0;
  refresh();
}

bool Cursors::setTypeFromFile(const std::string& path) {
  HCURSOR cursor = LoadCursorFromFileA(path.c_str());
  if (cursor == nullptr) return false;
  SetCursor(cursor);
  fromFile_.reset(cursor);
  return true;
}

void Cursors::setArrow() { setType(CursorItem{32512}); }

void Cursors::setBusyWatch() { setType(CursorItem{32514}); }

void Cursors::refresh() {
  const long long now = clock().now();
  if (when_ > now) return;
  when_ = now + rate_;
  const CursorItem& item = frames_[current_];
  current_ = (current_ + 1) % frames_.size();
  // A cursor that cannot be loaded leaves none shown until the next is set.
  SetCursor(load(item));
}

void Cursors::setVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  ShowCursor(visible ? TRUE : FALSE);
}

void setCursorToPredefined(int cursor) { cursors().setType(CursorItem{cursor}); }

void simpleArrowCursor() { setCursorToPredefined(32512); }

}  // namespace qw

#include "inhouse/type_ahead_scroll_list.h"

#include "base/text.h"
#include "framework/app/event.h"

namespace qw {

void TypeAheadScrollList::keyDown(Key key, Event& event) {
  if (key.kind != KeyKind::Character) {
    ScrollList::keyDown(key, event);
    return;
  }
  buffer_ += static_cast<char>(key.code & 0xFF);
  // A row chosen by typing is a change of the selection like any other: the list's owner
  // hears of it as it hears of a click or an arrow key.
  if (selectTypedAhead()) (void)postClick(event);
}

void TypeAheadScrollList::idle(Event& event) {
  ScrollList::idle(event);
  buffer_.clear();
}

bool TypeAheadScrollList::selectTypedAhead() {
  if (buffer_.empty()) return false;
  const std::string typed = lowercase(buffer_);
  const Rows rows = items();
  for (int n = 1; n <= int(rows.size()); ++n) {
    if (lowercase(rows[n - 1]).starts_with(typed)) {
      setSelection({n});
      return true;
    }
  }
  return false;
}

}  // namespace qw

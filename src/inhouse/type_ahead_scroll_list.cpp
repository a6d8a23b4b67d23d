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
  (void)selectTypedAhead();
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

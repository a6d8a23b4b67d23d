// A list that jumps to a row as the user types the first characters of its text. Characters
// typed in quick succession add up; the next idle moment starts a new search. Rows match
// without regard to case. A row chosen so runs the list's click behaviour, as a click does.
#pragma once

#include <string>

#include "framework/controls/scroll_list.h"

namespace qw {

class TypeAheadScrollList : public ScrollList {
 public:
  using ScrollList::ScrollList;

  void keyDown(Key key, Event& event) override;
  void idle(Event& event) override;

  const std::string& typeAheadBuffer() const { return buffer_; }
  // Selects only the first row that begins with the buffer; false, changing nothing, when
  // none does or the buffer is empty.
  bool selectTypedAhead();

 private:
  std::string buffer_;
};

}  // namespace qw

// Judges the text of an edit field when the field gives up the keyboard. A refused text
// runs the filter's behaviour (which tells the user), or else selects the whole text so that
// it can be typed again.
#pragma once

#include <string_view>

#include "framework/windows/window_item.h"

namespace qw {

class EditText;

class TextFilter {
 public:
  enum class Kind {
    Any,      // every text
    Integer,  // the empty text or a whole number
  };

  explicit TextFilter(Kind kind = Kind::Any, ItemBehavior onRefuse = {}) : kind_(kind), onRefuse_(onRefuse) {}

  bool accepts(std::string_view text) const;
  // Judges the field's text and acts on a refusal; true when the text may stand.
  bool check(std::string_view text, EditText& field) const;

 private:
  Kind kind_;
  ItemBehavior onRefuse_;
};

}  // namespace qw

// The margin and padding pages: one editor for the shorthand that gives all four sides one
// value, and one for each side. Each editor writes only its own property, so a rule may hold
// the shorthand and side properties together. The two pages differ by their names and by
// the margin editors' sign, since only margins may be negative.
#pragma once

#include <string>

#include "editors/properties/css_property_editing_view.h"

namespace qw {

class CssBoxSpacingEditingView : public CssPropertyEditingView {
 public:
  enum class Box { Margin, Padding };
  CssBoxSpacingEditingView(std::string name, Box box);
};

}  // namespace qw

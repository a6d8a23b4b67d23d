// The text layout page: the spacing of letters, words and lines, the vertical alignment, the
// indent and the alignment of text, and the writing direction. Every control writes only
// its own property.
#pragma once

#include <string>

#include "editors/properties/css_property_editing_view.h"

namespace qw {

class CssTextLayoutEditingView : public CssPropertyEditingView {
 public:
  explicit CssTextLayoutEditingView(std::string name = "Text Property");
};

}  // namespace qw

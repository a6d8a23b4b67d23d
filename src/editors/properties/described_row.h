// The rows of the font, text and display pages take their balloon texts from the message
// table by their own names: the label's is the message "<label> Help", the control's
// "<item> Help" (data/messages/text_pages.txt).
#pragma once

#include "editors/properties/css_property_editing_view.h"

namespace qw {

struct DescribedRow {
  PropertyId id;
  const char* item;
  const char* css;
  const char* label;
  // What the question button explains, where the explanations know the property by another name.
  const char* explain = nullptr;
};

CssPropertyEditingView::RowSpec describedRow(const DescribedRow& row);

}  // namespace qw

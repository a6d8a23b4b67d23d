#include "editors/css2/css_string_edit_text.h"

#include "editors/css2/content_items.h"

namespace qw {

std::string CssStringEditText::text() const { return escapeCssString(ScrollText::text()); }

void CssStringEditText::setText(std::string_view escaped) { ScrollText::setText(unescapeCssString(escaped)); }

void CssStringEditText::setValue(const ItemValue& value) {
  const auto* text = std::get_if<std::string>(&value);
  setText(text ? *text : std::string());
}

}  // namespace qw

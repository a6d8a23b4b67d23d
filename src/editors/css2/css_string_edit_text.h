// The field of a CSS string (the string item of generated content, the separator of
// counters()): it shows the string as plain lines and quotes, and its value is the escape
// form that goes between the string's quotes.
#pragma once

#include <string>
#include <string_view>

#include "framework/controls/edit_text.h"

namespace qw {

class CssStringEditText : public ScrollText {
 public:
  CssStringEditText(std::string name, const Options& options) : ScrollText(std::move(name), options) {}

  // The escape form of the text shown.
  std::string text() const override;
  // Shows an escape form as plain text.
  void setText(std::string_view escaped) override;
  ItemValue value() const override { return text(); }
  void setValue(const ItemValue& value) override;
};

}  // namespace qw

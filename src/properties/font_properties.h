// font-family, a list of family names, and the font shorthand, which a declaration
// replaces by its style, variant, weight, size, line height and family. A system font
// such as "menu" is set only by the shorthand: `font: menu` reads as a family property that
// holds the system font and writes itself as the shorthand again.
#pragma once

#include <vector>

#include "properties/css_property.h"

namespace qw {

class FontFamilyProperty : public CssProperty {
 public:
  FontFamilyProperty();

  std::string getValue() const override;
  // Names are cut at commas outside strings and trimmed; a quoted name stays as written. A
  // name with a quote that is not one whole string is kept as read but not taken whole.
  bool setValue(std::string_view value) override;
  PropertyPtr clone() const override;

  const std::vector<std::string>& names() const { return names_; }
  // Whether the one name is a system font such as "caption".
  bool isSystemFont() const;

  // Holds the system font, written as `font: menu`, as browsers apply one; setValue writes
  // a family list again.
  void setSystemFont(std::string_view font);
  // Whether the property is written as the font shorthand of a system font.
  bool writesShorthand() const { return shorthand_; }

 private:
  std::vector<std::string> names_;
  bool shorthand_ = false;
};

class FontProperty : public CssProperty {
 public:
  FontProperty();

  std::string getValue() const override;
  // The text is kept as written; the answer says whether it reads as a font shorthand
  // (words of style, variant and weight, a size, a line height, then the families).
  bool setValue(std::string_view value) override;
  PropertyPtr clone() const override;
  // Every part the shorthand sets: style, variant and weight as written, then those left
  // out at normal; the size; the line height, normal when none is given; the families.
  std::vector<PropertyPtr> expandProperties() const override;

 private:
  std::string text_;
  mutable ShorthandParts made_;
};

}  // namespace qw

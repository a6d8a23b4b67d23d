// The properties that hold one value, or one value a word, against the allowed set of
// their row: nearly every property is one of these.
#pragma once

#include <vector>

#include "properties/css_property.h"
#include "properties/property_table.h"

namespace qw {

class SimpleProperty : public CssProperty {
 public:
  explicit SimpleProperty(PropertyId id);

  std::string getValue() const override;
  void appendValue(std::string& out) const override;
  bool setValue(std::string_view value) override;
  PropertyPtr clone() const override;
  // A side width becomes the side it belongs to, holding only that width.
  std::vector<PropertyPtr> expandProperties() const override;

  std::string valueText() const;

 private:
  // The units' texts, a blank between each two, appended to `out`.
  void appendUnits(std::string& out) const;

  const PropertyRow& row_;
  // What is held: one unit, and one more for each further word of text-decoration,
  // background-position and marks. Most properties hold one, which takes no room of its own.
  CssUnit first_;
  std::vector<CssUnit> rest_;
};

}  // namespace qw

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
  bool setValue(std::string_view value) override;
  PropertyPtr clone() const override;
  // A side width becomes the side it belongs to, holding only that width.
  std::vector<PropertyPtr> expandProperties() const override;

  // What is held: one unit, or one for each word of text-decoration, background-position
  // and marks.
  const std::vector<CssUnit>& units() const { return units_; }
  std::string valueText() const;

 private:
  const PropertyRow& row_;
  std::vector<CssUnit> units_;
};

}  // namespace qw

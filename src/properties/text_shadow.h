// text-shadow: a list of shadow effects, each up to two offsets, a blur radius and a
// colour, which the text shadow page adds, changes and removes one at a time.
#pragma once

#include <vector>

#include "properties/css_property.h"

namespace qw {

struct ShadowEffect {
  // The horizontal offset is written first and the vertical one second, as browsers read
  // them.
  CssUnit left;
  CssUnit top;
  CssUnit blur;
  CssUnit color;

  // Up to four words; the colour may come first or third, or last. A word that is not of
  // its part's kind leaves the part empty and clears `whole`.
  static ShadowEffect parse(std::string_view text, bool* whole = nullptr);
  // The parts that are set, in the order left, top, blur, colour.
  std::string text() const;
  // At least two of the offsets and the blur are set.
  bool isValid() const;
};

class TextShadowProperty : public CssProperty {
 public:
  TextShadowProperty();

  std::string getValue() const override;
  // Effects are cut at every comma outside brackets; one that is no valid effect stands
  // as "none".
  bool setValue(std::string_view value) override;
  PropertyPtr clone() const override;

  // The effects and keywords held, as text.
  std::vector<std::string> entries() const;
  // Appends a valid effect, replacing a held "none" or "inherit"; anything else changes
  // nothing.
  void addValue(std::string_view effect);
  // Positions count from 1; one out of range, or an invalid effect, changes nothing.
  void changeValue(std::size_t position, std::string_view effect);
  void removeValue(std::size_t position);

 private:
  std::vector<CssUnit> values_;
};

}  // namespace qw

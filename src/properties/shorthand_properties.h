// The margin, padding and background shorthands. A declaration holds them only while it
// is read: it puts their expansion into longhand properties in their place.
#pragma once

#include <vector>

#include "properties/css_property.h"

namespace qw {

// margin and padding: one to four words, top, right, bottom, left as CSS orders them.
class BoxShorthandProperty : public CssProperty {
 public:
  explicit BoxShorthandProperty(PropertyId id);

  std::string getValue() const override;
  bool setValue(std::string_view value) override;
  PropertyPtr clone() const override;
  // One word gives the one-value property; two to four give the sides in the order top,
  // bottom, right, left; any other count gives nothing.
  std::vector<PropertyPtr> expandProperties() const override;

 private:
  std::vector<CssUnit> words_;
};

// background: a colour, an image, a repeat, an attachment and position words, in any
// order.
class BackgroundProperty : public CssProperty {
 public:
  BackgroundProperty();

  std::string getValue() const override;
  bool setValue(std::string_view value) override;
  PropertyPtr clone() const override;
  // Every part: those named in the order of their first words (the position words make
  // one background-position), then those left out, at their initial values.
  std::vector<PropertyPtr> expandProperties() const override;

 private:
  std::vector<std::string> words_;
  mutable ShorthandParts made_;
};

}  // namespace qw

#include "base/css_split.h"
#include "base/text.h"
#include "properties/css_property.h"
#include "properties/value_recognisers.h"

namespace qw {

namespace {

using K = std::string_view;
constexpr K kStyles[] = {"none",   "dotted", "dashed", "solid",  "double",
                         "groove", "ridge",  "inset",  "outset", "inherit"};
constexpr K kColors[] = {"transparent", "inherit"};
constexpr K kWidths[] = {"thin", "medium", "thick", "inherit"};
constexpr ValueSet kStyleSet{kStyles};
constexpr ValueSet kColorSet{kColors, kindBit(ValueKind::Color)};
constexpr ValueSet kWidthSet{kWidths, kindBit(ValueKind::Length), true};

bool hold(CssUnit& part, std::string_view text, const ValueSet& set) {
  bool whole = true;
  auto held = coerce(stringToUnit(trim(text), &whole), set, {});
  part = std::move(held.unit);
  return whole && held.kept;
}

bool isWidthWord(std::string_view word, const CssUnit& unit) {
  return isNumber(word) || unit.kind == ValueKind::Length || equalsIgnoreCase(word, "thin") ||
         equalsIgnoreCase(word, "medium") || equalsIgnoreCase(word, "thick");
}

}  // namespace

BorderEdgeProperty::BorderEdgeProperty(PropertyId id) : CssProperty(id) {}

PropertyPtr BorderEdgeProperty::clone() const { return makePiece<BorderEdgeProperty>(*this); }

bool BorderEdgeProperty::setWidth(std::string_view text) { return hold(width_, text, kWidthSet); }
bool BorderEdgeProperty::setStyle(std::string_view text) { return hold(style_, text, kStyleSet); }
bool BorderEdgeProperty::setColor(std::string_view text) { return hold(color_, text, kColorSet); }

bool BorderEdgeProperty::setValue(std::string_view value) {
  // The empty text removes the value, as it does from every property.
  if (trim(value).empty()) style_ = color_ = width_ = {};
  bool whole = true;
  bool widthSeen = false;
  bool styleSeen = false;
  bool colorSeen = false;
  // Each word goes to the part its kind names; a later word of a kind replaces the earlier.
  const auto take = [&whole](bool& seen) {
    if (seen) whole = false;
    seen = true;
  };
  for (const auto word : splitCss(value, ' ')) {
    const auto unit = stringToUnit(word);
    if (unit.kind == ValueKind::Color) {
      take(colorSeen);
      whole = setColor(word) && whole;
    } else if (isWidthWord(word, unit)) {
      take(widthSeen);
      whole = setWidth(word) && whole;
    } else {
      take(styleSeen);
      whole = setStyle(word) && whole;
    }
  }
  return whole;
}

std::string BorderEdgeProperty::getValue() const {
  if (id() == PropertyId::Border || id() == PropertyId::Outline) {
    std::string text = name() + ":";
    for (const auto* part : {&width_, &color_, &style_}) {
      if (!part->text.empty()) text += " " + part->text;
    }
    return text;
  }
  if (widthOnly_ && style_.text.empty() && color_.text.empty()) return name() + "-width: " + width_.text;
  std::vector<std::string> parts;
  for (const auto* part : {&width_, &color_, &style_}) {
    if (!part->text.empty()) parts.push_back(part->text);
  }
  return name() + ": " + listToString(parts, " ");
}

}  // namespace qw

#include "properties/simple_property.h"

#include "base/css_split.h"
#include "base/text.h"

namespace qw {

namespace {

std::optional<PropertyId> sideOfWidth(PropertyId id) {
  switch (id) {
    case PropertyId::BorderTopWidth:
      return PropertyId::BorderTop;
    case PropertyId::BorderRightWidth:
      return PropertyId::BorderRight;
    case PropertyId::BorderBottomWidth:
      return PropertyId::BorderBottom;
    case PropertyId::BorderLeftWidth:
      return PropertyId::BorderLeft;
    default:
      return std::nullopt;
  }
}

}  // namespace

SimpleProperty::SimpleProperty(PropertyId id) : CssProperty(id), row_(propertyRow(id)), first_(initialOf(row_)) {}

void SimpleProperty::appendUnits(std::string& out) const {
  out += first_.text;
  for (const auto& unit : rest_) {
    out += ' ';
    out += unit.text;
  }
}

std::string SimpleProperty::valueText() const {
  std::string text;
  appendUnits(text);
  return text;
}

std::string SimpleProperty::getValue() const {
  std::string text;
  appendValue(text);
  return text;
}

void SimpleProperty::appendValue(std::string& out) const {
  const auto start = out.size();
  out += row_.name;
  out += ": ";
  const auto value = out.size();
  appendUnits(out);
  if (out.size() == value && row_.omitWhenEmpty) out.resize(start);
}

bool SimpleProperty::setValue(std::string_view value) {
  value = trim(value);
  bool whole = true;
  first_ = {};
  rest_.clear();
  const auto hold = [&](std::string_view word, CssUnit& unit) {
    auto held = coerce(convertFor(row_, word, &whole), row_.set, fallbackOf(row_));
    whole = whole && held.kept;
    unit = std::move(held.unit);
  };
  if (row_.family != Family::Words) {
    if (!value.empty()) hold(value, first_);
    return whole;
  }
  const auto words = splitCss(value, ' ');
  for (std::size_t i = 0; i < words.size(); ++i) hold(words[i], i == 0 ? first_ : rest_.emplace_back());
  return whole;
}

PropertyPtr SimpleProperty::clone() const { return makePiece<SimpleProperty>(*this); }

std::vector<PropertyPtr> SimpleProperty::expandProperties() const {
  const auto side = sideOfWidth(id());
  if (!side) return CssProperty::expandProperties();
  auto edge = makePiece<BorderEdgeProperty>(*side);
  (void)edge->setWidth(valueText());
  edge->setWidthOnly(true);
  return {edge};
}

}  // namespace qw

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

SimpleProperty::SimpleProperty(PropertyId id) : CssProperty(id), row_(propertyRow(id)) {
  units_.push_back(initialOf(row_));
}

namespace {

// The units' texts, a blank between each two, appended to `out`.
void appendUnits(std::string& out, const std::vector<CssUnit>& units) {
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (i > 0) out += ' ';
    out += units[i].text;
  }
}

}  // namespace

std::string SimpleProperty::valueText() const {
  std::string text;
  appendUnits(text, units_);
  return text;
}

std::string SimpleProperty::getValue() const {
  std::string text;
  text.reserve(row_.name.size() + 2 + (units_.size() == 1 ? units_.front().text.size() : 32));
  text += row_.name;
  text += ": ";
  const auto start = text.size();
  appendUnits(text, units_);
  if (text.size() == start && row_.omitWhenEmpty) return {};
  return text;
}

bool SimpleProperty::setValue(std::string_view value) {
  value = trim(value);
  std::vector<std::string_view> words;
  if (row_.family == Family::Words) {
    words = splitCss(value, ' ');
  } else if (!value.empty()) {
    words.push_back(value);
  }
  bool whole = true;
  units_.clear();
  for (const auto word : words) {
    auto held = coerce(convertFor(row_, word, &whole), row_.set, fallbackOf(row_));
    whole = whole && held.kept;
    units_.push_back(std::move(held.unit));
  }
  if (units_.empty()) units_.emplace_back();
  return whole;
}

PropertyPtr SimpleProperty::clone() const { return std::make_shared<SimpleProperty>(*this); }

std::vector<PropertyPtr> SimpleProperty::expandProperties() const {
  const auto side = sideOfWidth(id());
  if (!side) return CssProperty::expandProperties();
  auto edge = std::make_shared<BorderEdgeProperty>(*side);
  (void)edge->setWidth(valueText());
  edge->setWidthOnly(true);
  return {edge};
}

}  // namespace qw

#include "properties/css_property.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "base/css_split.h"
#include "base/text.h"
#include "properties/content_properties.h"
#include "properties/font_properties.h"
#include "properties/property_table.h"
#include "properties/shorthand_properties.h"
#include "properties/simple_property.h"
#include "properties/text_shadow.h"
#include "properties/value_recognisers.h"

namespace qw {

namespace {

// An unknown name: kept as read, and written back as "name: value".
class GenericProperty : public CssProperty {
 public:
  GenericProperty(std::string_view name, std::string_view value)
      : CssProperty(PropertyId::Generic), name_(name), value_(value) {}

  std::string name() const override { return name_; }
  std::string getValue() const override { return name_ + ": " + value_; }
  void appendValue(std::string& out) const override {
    out += name_;
    out += ": ";
    out += value_;
  }
  bool setValue(std::string_view value) override {
    value_ = value;
    return true;
  }
  PropertyPtr clone() const override { return makePiece<GenericProperty>(*this); }

 private:
  std::string name_;
  std::string value_;
};

}  // namespace

std::string CssProperty::name() const { return std::string(propertyRow(id_).name); }

std::string CssProperty::getValueText() const { return std::string(propertyToValue(getValue())); }

std::vector<PropertyPtr> CssProperty::expandProperties() const { return {clone()}; }

void CssProperty::setComments(std::string_view before, std::string_view after) {
  setComments(before, after, lineComment());
}

void CssProperty::setLineComment(std::string_view line) { setComments(commentBefore(), commentAfter(), line); }

void CssProperty::setComments(std::string_view before, std::string_view after, std::string_view line) {
  if (before.empty() && after.empty() && line.empty()) {
    comments_.reset();
  } else if (comments_) {
    // Assigned in turn: a view may be into the text it replaces.
    std::string kept[] = {std::string(before), std::string(after), std::string(line)};
    comments_->before = std::move(kept[0]);
    comments_->after = std::move(kept[1]);
    comments_->line = std::move(kept[2]);
  } else {
    comments_ = std::make_unique<Comments>(Comments{std::string(before), std::string(after), std::string(line)});
  }
}

bool CssProperty::isExpandable() const {
  switch (id_) {
    case PropertyId::Font:
    case PropertyId::Background:
    case PropertyId::Margin:
    case PropertyId::Padding:
    case PropertyId::BorderTopWidth:
    case PropertyId::BorderRightWidth:
    case PropertyId::BorderBottomWidth:
    case PropertyId::BorderLeftWidth:
      return true;
    default:
      return false;
  }
}

bool CssProperty::isBorderEdge() const { return propertyRow(id_).family == Family::BorderEdge; }

bool CssProperty::isColorProperty() const { return id_ == PropertyId::Color || id_ == PropertyId::BackgroundColor; }

BorderEdgeProperty* CssProperty::asBorderEdge() {
  return isBorderEdge() ? static_cast<BorderEdgeProperty*>(this) : nullptr;
}

const BorderEdgeProperty* CssProperty::asBorderEdge() const {
  return isBorderEdge() ? static_cast<const BorderEdgeProperty*>(this) : nullptr;
}

bool isSameClass(const CssProperty& a, const CssProperty& b) {
  if (a.id() != b.id() || a.isGeneric()) return false;
  // A system font's shorthand sets more than the family: a font-family after it does not
  // replace it.
  if (a.id() == PropertyId::FontFamily)
    return static_cast<const FontFamilyProperty&>(a).writesShorthand() ==
           static_cast<const FontFamilyProperty&>(b).writesShorthand();
  return true;
}

std::string_view propertyName(PropertyId id) { return propertyRow(id).name; }

std::optional<PropertyId> propertyIdOfName(std::string_view name) {
  // The rows by name; where two rows shared a name the first is kept, as a search from the
  // top finds it.
  static const auto rows = [] {
    std::unordered_map<std::string_view, PropertyId> byName;
    for (int i = 0; i < kNamedPropertyCount; ++i) byName.emplace(propertyRow(PropertyId(i)).name, PropertyId(i));
    return byName;
  }();
  const auto at = rows.find(name);
  if (at == rows.end()) return std::nullopt;
  return at->second;
}

PropertyPtr newProperty(PropertyId id) {
  switch (propertyRow(id).family) {
    case Family::Simple:
    case Family::Words:
      return makePiece<SimpleProperty>(id);
    case Family::BoxShorthand:
      return makePiece<BoxShorthandProperty>(id);
    case Family::Background:
      return makePiece<BackgroundProperty>();
    case Family::BorderEdge:
      return makePiece<BorderEdgeProperty>(id);
    case Family::Font:
      return makePiece<FontProperty>();
    case Family::FontFamily:
      return makePiece<FontFamilyProperty>();
    case Family::Content:
      return makePiece<ContentProperty>();
    case Family::Quotes:
      return makePiece<QuotesProperty>();
    case Family::Counter:
      return makePiece<CounterProperty>(id);
    case Family::TextShadow:
      return makePiece<TextShadowProperty>();
    case Family::Generic:
      break;
  }
  return makeGenericProperty("", "");
}

PropertyPtr makeGenericProperty(std::string_view name, std::string_view value) {
  return makePiece<GenericProperty>(name, value);
}

std::optional<ParsedProperty> parseProperty(std::string_view entry) {
  const auto colon = entry.find(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  const auto writtenName = trim(entry.substr(0, colon));
  const auto value = trim(entry.substr(colon + 1));
  // Custom properties are case-sensitive: var(--Main) does not find --main. A name written in
  // lower case, as nearly all are, is taken as it stands.
  std::string lowered;
  std::string_view name = writtenName;
  if (!name.starts_with("--") && std::ranges::any_of(name, [](char c) { return c >= 'A' && c <= 'Z'; })) {
    name = lowered = lowercase(name);
  }
  if (const auto id = propertyIdOfName(name)) {
    auto property = newProperty(*id);
    const bool whole = property->setValue(value);
    return ParsedProperty{std::move(property), whole};
  }
  return ParsedProperty{makeGenericProperty(name, value), true};
}

bool browsersDrop(PropertyId id, std::string_view value) {
  value = trim(value);
  if (value.empty()) return true;
  if (id == PropertyId::Generic) return false;
  // "inherit" stands alone: beside other words it makes the whole value invalid.
  if (value.size() > 7 && containsIgnoreCase(value, "inherit")) {
    int words = 0;
    bool inherit = false;
    forEachCssPiece(value, ' ', [&](std::string_view word) {
      ++words;
      inherit |= equalsIgnoreCase(word, "inherit");
    });
    if (inherit && words > 1) return true;
  }
  // Line heights and the font size's adjustment are plain numbers of any kind.
  if (id == PropertyId::LineHeight || id == PropertyId::FontSizeAdjust) return false;
  const PropertyRow& row = propertyRow(id);
  const bool lengths = row.set.allowsKind(ValueKind::Length) || row.family == Family::BorderEdge;
  if (!lengths && !row.set.integer) return false;
  // Every entry of such a property comes here as it is read: its words are walked, not listed.
  bool dropped = false;
  forEachCssPiece(value, ' ', [&](std::string_view word) {
    const auto number = readNumber(word);
    dropped |= number && (lengths ? *number != 0 : *number != std::floor(*number));
  });
  return dropped;
}

PropertyPtr makeProperty(std::string_view entry) {
  auto parsed = parseProperty(entry);
  return parsed ? std::move(parsed->property) : nullptr;
}

}  // namespace qw

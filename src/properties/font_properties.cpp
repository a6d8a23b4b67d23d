#include "properties/font_properties.h"

#include "base/css_split.h"
#include "base/text.h"
#include "properties/keywords.h"
#include "properties/value_recognisers.h"

namespace qw {

namespace {

bool isFontSize(std::string_view word) {
  return isNumberPercentage(word) || isLength(word) || isZero(word) || isFontSizeKeyword(word) ||
         equalsIgnoreCase(word, "larger") || equalsIgnoreCase(word, "smaller");
}

bool isLineHeight(std::string_view word) {
  return isNumberPercentage(word) || isLength(word) || isNumber(word) || equalsIgnoreCase(word, "normal");
}

// A name holding a quote that is not one whole string, such as "a" b: quoting it again
// would leave a string open, so it is written as read.
bool hasStrayQuote(std::string_view name) {
  return name.find_first_of("\"'") != std::string_view::npos && !isOneCssString(name);
}

struct FontParts {
  std::vector<PropertyPtr> properties;
  bool whole = true;
};

FontParts expandFont(std::string_view text) {
  FontParts parts;
  const auto add = [&parts](PropertyId id, std::string_view value) {
    auto property = newProperty(id);
    parts.whole = property->setValue(value) && parts.whole;
    parts.properties.push_back(std::move(property));
  };
  if (trim(text).empty()) {
    add(PropertyId::FontFamily, "");
    return parts;
  }
  // A system font stands alone and sets every part to the font of the system's own.
  if (isSystemFont(trim(text))) {
    auto family = makePiece<FontFamilyProperty>();
    family->setSystemFont(trim(text));
    parts.properties.push_back(std::move(family));
    return parts;
  }
  const auto words = splitCss(text, ' ');
  std::size_t i = 0;
  // Style, variant and weight come before the size, in any order. "normal" names
  // whichever of them is left, as one left out is.
  bool style = false;
  bool variant = false;
  bool weight = false;
  for (; i < words.size(); ++i) {
    const auto word = words[i];
    bool* seen = nullptr;
    PropertyId id{};
    if (equalsIgnoreCase(word, "normal")) continue;
    if (isFontStyleKeyword(word)) {
      seen = &style, id = PropertyId::FontStyle;
    } else if (isFontVariantKeyword(word)) {
      seen = &variant, id = PropertyId::FontVariant;
    } else if (isFontWeightKeyword(word)) {
      seen = &weight, id = PropertyId::FontWeight;
    } else {
      break;
    }
    if (*seen) parts.whole = false;
    *seen = true;
    add(id, word);
  }
  if (i == words.size()) {
    parts.whole = false;  // no size: a system font, inherit, or something else
    return parts;
  }
  // The size, with the line height after a "/" that may stand apart or touch either word.
  std::string_view size = words[i++];
  std::string_view lineHeight;
  bool slash = false;
  if (const auto at = size.find('/'); at != std::string_view::npos) {
    lineHeight = size.substr(at + 1);
    size = size.substr(0, at);
    slash = true;
  } else if (i < words.size() && words[i].starts_with('/')) {
    lineHeight = words[i++].substr(1);
    slash = true;
  }
  if (slash && lineHeight.empty() && i < words.size()) lineHeight = words[i++];
  if (!isFontSize(size)) {
    parts.whole = false;
    return parts;
  }
  // The shorthand sets each of them: those it leaves out to normal.
  if (!style) add(PropertyId::FontStyle, "normal");
  if (!variant) add(PropertyId::FontVariant, "normal");
  if (!weight) add(PropertyId::FontWeight, "normal");
  add(PropertyId::FontSize, size);
  if (slash && !isLineHeight(lineHeight)) parts.whole = false;
  add(PropertyId::LineHeight, slash ? lineHeight : "normal");
  // Everything after the size and line height is the one list of families.
  const auto rest =
      i < words.size() ? trim(text.substr(std::size_t(words[i].data() - text.data()))) : std::string_view{};
  if (rest.empty()) parts.whole = false;
  add(PropertyId::FontFamily, rest);
  return parts;
}

}  // namespace

FontFamilyProperty::FontFamilyProperty() : CssProperty(PropertyId::FontFamily), names_{"serif"} {}

std::string FontFamilyProperty::getValue() const {
  if (shorthand_) return "font: " + names_.front();
  std::vector<std::string> written;
  for (const auto& name : names_) {
    written.push_back(isOneCssString(name) || hasStrayQuote(name) ? name : quoteFontNameString(name));
  }
  return "font-family: " + listToString(written, ", ");
}

bool FontFamilyProperty::setValue(std::string_view value) {
  names_.clear();
  shorthand_ = false;
  bool whole = true;
  for (const auto name : splitCss(value, ',')) {
    names_.emplace_back(trim(name));
    whole = whole && !hasStrayQuote(names_.back());
  }
  return whole;
}

PropertyPtr FontFamilyProperty::clone() const { return makePiece<FontFamilyProperty>(*this); }

bool FontFamilyProperty::isSystemFont() const { return qw::isSystemFont(listToString(names_, ", ")); }

void FontFamilyProperty::setSystemFont(std::string_view font) {
  names_.assign(1, std::string(font));
  shorthand_ = true;
}

FontProperty::FontProperty() : CssProperty(PropertyId::Font) {}

std::string FontProperty::getValue() const { return "font: " + text_; }

bool FontProperty::setValue(std::string_view value) {
  text_ = value;
  if (text_.empty()) {
    made_.drop();
    return true;
  }
  auto parts = expandFont(text_);
  made_.keep(std::move(parts.properties));
  return parts.whole;
}

PropertyPtr FontProperty::clone() const { return makePiece<FontProperty>(*this); }

std::vector<PropertyPtr> FontProperty::expandProperties() const {
  if (auto made = made_.take()) return std::move(*made);
  return expandFont(text_).properties;
}

}  // namespace qw

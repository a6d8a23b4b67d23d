#include "properties/shorthand_properties.h"

#include <algorithm>

#include "base/css_split.h"
#include "base/text.h"
#include "properties/keywords.h"
#include "properties/property_table.h"
#include "properties/value_recognisers.h"

namespace qw {

namespace {

struct BoxIds {
  PropertyId all, top, bottom, right, left;
};

BoxIds boxIds(PropertyId shorthand) {
  using enum PropertyId;
  if (shorthand == Margin) return {MarginAll, MarginTop, MarginBottom, MarginRight, MarginLeft};
  return {PaddingAll, PaddingTop, PaddingBottom, PaddingRight, PaddingLeft};
}

std::vector<std::string_view> words(std::string_view value) { return splitCss(trim(value), ' '); }

// The longhand of background that a word belongs to.
std::optional<PropertyId> backgroundPartOf(std::string_view word) {
  using enum PropertyId;
  if (isColor(word)) return BackgroundColor;
  if (isUrl(word) || equalsIgnoreCase(word, "none")) return BackgroundImage;
  if (isBackgroundRepeatKeyword(word)) return BackgroundRepeat;
  if (isBackgroundAttachmentKeyword(word)) return BackgroundAttachment;
  if (isBackgroundPositionKeyword(word) || isNumberPercentage(word) || isLength(word) || isZero(word)) {
    return BackgroundPosition;
  }
  return std::nullopt;
}

// What a background sets the parts it does not name to, in the order they are written.
constexpr std::pair<PropertyId, std::string_view> kBackgroundInitials[] = {
    {PropertyId::BackgroundColor, "transparent"}, {PropertyId::BackgroundImage, "none"},
    {PropertyId::BackgroundRepeat, "repeat"},     {PropertyId::BackgroundAttachment, "scroll"},
    {PropertyId::BackgroundPosition, "0% 0%"},
};

struct BackgroundParts {
  std::vector<PropertyPtr> properties;
  bool whole = true;
};

BackgroundParts expandBackground(const std::vector<std::string>& words) {
  BackgroundParts parts;
  std::vector<std::pair<PropertyId, std::string>> found;
  for (const auto& word : words) {
    const auto part = backgroundPartOf(word);
    if (!part) {
      parts.whole = false;
      continue;
    }
    auto same = std::find_if(found.begin(), found.end(), [&](const auto& entry) { return entry.first == *part; });
    if (same == found.end()) {
      found.emplace_back(*part, word);
    } else if (*part == PropertyId::BackgroundPosition) {
      same->second += " " + word;
    } else {
      parts.whole = false;  // a second colour, image, repeat or attachment overwrites the first
      same->second = word;
    }
  }
  for (const auto& [id, text] : found) {
    auto property = newProperty(id);
    parts.whole = property->setValue(text) && parts.whole;
    parts.properties.push_back(std::move(property));
  }
  return parts;
}

}  // namespace

BoxShorthandProperty::BoxShorthandProperty(PropertyId id) : CssProperty(id) {
  words_.push_back(initialOf(propertyRow(id)));
}

std::string BoxShorthandProperty::getValue() const {
  std::vector<std::string> texts;
  for (const auto& word : words_) texts.push_back(word.text);
  return name() + ": " + listToString(texts, " ");
}

bool BoxShorthandProperty::setValue(std::string_view value) {
  const auto& row = propertyRow(id());
  bool whole = true;
  words_.clear();
  for (const auto word : words(value)) {
    auto held = coerce(stringToUnit(word, &whole), row.set, fallbackOf(row));
    // A browser drops a padding shorthand with a negative side whole, so its sides must not
    // come out one by one.
    const bool negativePadding = id() == PropertyId::Padding && held.unit.text.starts_with('-');
    whole = whole && held.kept && !negativePadding;
    words_.push_back(std::move(held.unit));
  }
  if (words_.empty()) words_.emplace_back();
  return whole && words_.size() <= 4;
}

PropertyPtr BoxShorthandProperty::clone() const { return makePiece<BoxShorthandProperty>(*this); }

std::vector<PropertyPtr> BoxShorthandProperty::expandProperties() const {
  const auto ids = boxIds(id());
  const auto make = [](PropertyId id, const CssUnit& word) {
    auto property = newProperty(id);
    (void)property->setValue(word.text);
    return property;
  };
  const auto& w = words_;
  switch (w.size()) {
    case 1:
      return {make(ids.all, w[0])};
    case 2:
      return {make(ids.top, w[0]), make(ids.bottom, w[0]), make(ids.right, w[1]), make(ids.left, w[1])};
    case 3:
      return {make(ids.top, w[0]), make(ids.bottom, w[2]), make(ids.right, w[1]), make(ids.left, w[1])};
    case 4:
      return {make(ids.top, w[0]), make(ids.bottom, w[2]), make(ids.right, w[1]), make(ids.left, w[3])};
    default:
      return {};
  }
}

BackgroundProperty::BackgroundProperty() : CssProperty(PropertyId::Background), words_{"none"} {}

std::string BackgroundProperty::getValue() const { return "background:" + listToString(words_, " "); }

bool BackgroundProperty::setValue(std::string_view value) {
  words_.clear();
  for (const auto word : words(value)) words_.emplace_back(word);
  auto parts = expandBackground(words_);
  made_.keep(std::move(parts.properties));
  return parts.whole;
}

PropertyPtr BackgroundProperty::clone() const { return makePiece<BackgroundProperty>(*this); }

std::vector<PropertyPtr> BackgroundProperty::expandProperties() const {
  auto made = made_.take();
  auto parts = made ? std::move(*made) : expandBackground(words_).properties;
  for (const auto& initial : kBackgroundInitials) {
    const PropertyId id = initial.first;
    if (std::ranges::any_of(parts, [id](const PropertyPtr& part) { return part->id() == id; })) continue;
    auto property = newProperty(id);
    (void)property->setValue(initial.second);
    parts.push_back(std::move(property));
  }
  return parts;
}

}  // namespace qw

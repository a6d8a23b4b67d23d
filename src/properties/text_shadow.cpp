#include "properties/text_shadow.h"

#include "base/css_split.h"
#include "base/text.h"
#include "properties/property_table.h"

namespace qw {

namespace {

constexpr ValueSet kLengthSet{{}, kindBit(ValueKind::Length)};
constexpr ValueSet kColorSet{{}, kindBit(ValueKind::Color)};

void hold(CssUnit& part, const CssUnit& unit, const ValueSet& set, bool* whole) {
  auto held = coerce(unit, set, {});
  if (!held.kept && whole) *whole = false;
  part = std::move(held.unit);
}

// A piece of the value: a valid effect, else the piece as a plain value.
CssUnit shadowUnit(std::string_view piece, bool* whole) {
  bool effectWhole = true;
  const auto effect = ShadowEffect::parse(piece, &effectWhole);
  if (effect.isValid()) {
    if (!effectWhole && whole) *whole = false;
    return {ValueKind::ShadowEffect, effect.text()};
  }
  auto unit = stringToUnit(piece);
  if (unit.kind == ValueKind::Size) unit.kind = ValueKind::Text;
  return unit;
}

bool isKeyword(const CssUnit& unit) { return unit.kind == ValueKind::Text; }

}  // namespace

ShadowEffect ShadowEffect::parse(std::string_view text, bool* whole) {
  const auto words = splitCss(text, ' ');
  if (words.size() > 4 && whole) *whole = false;
  CssUnit p[4];
  for (std::size_t i = 0; i < 4 && i < words.size(); ++i) p[i] = stringToUnit(words[i], whole);
  const auto isColor = [](const CssUnit& unit) { return unit.kind == ValueKind::Color; };
  ShadowEffect effect;
  if (isColor(p[0])) {
    hold(effect.left, p[1], kLengthSet, whole), hold(effect.top, p[2], kLengthSet, whole);
    hold(effect.blur, p[3], kLengthSet, whole), hold(effect.color, p[0], kColorSet, whole);
  } else if (isColor(p[2])) {
    hold(effect.left, p[0], kLengthSet, whole), hold(effect.top, p[1], kLengthSet, whole);
    hold(effect.blur, p[3], kLengthSet, whole), hold(effect.color, p[2], kColorSet, whole);
  } else {
    hold(effect.left, p[0], kLengthSet, whole), hold(effect.top, p[1], kLengthSet, whole);
    hold(effect.blur, p[2], kLengthSet, whole), hold(effect.color, p[3], kColorSet, whole);
  }
  return effect;
}

std::string ShadowEffect::text() const {
  std::vector<std::string> parts;
  for (const auto* part : {&left, &top, &blur, &color}) {
    if (!part->text.empty()) parts.push_back(part->text);
  }
  return listToString(parts, " ");
}

bool ShadowEffect::isValid() const {
  return int(!left.text.empty()) + int(!top.text.empty()) + int(!blur.text.empty()) >= 2;
}

TextShadowProperty::TextShadowProperty() : CssProperty(PropertyId::TextShadow), values_{{ValueKind::Text, "none"}} {}

std::vector<std::string> TextShadowProperty::entries() const {
  std::vector<std::string> texts;
  for (const auto& value : values_) texts.push_back(value.text);
  return texts;
}

std::string TextShadowProperty::getValue() const { return "text-shadow: " + listToString(entries(), ", "); }

bool TextShadowProperty::setValue(std::string_view value) {
  value = trim(value);
  values_.clear();
  if (value.empty()) {
    values_.emplace_back();
    return true;
  }
  const auto& row = propertyRow(PropertyId::TextShadow);
  bool whole = true;
  for (const auto piece : splitCss(value, ',')) {
    auto held = coerce(shadowUnit(trim(piece), &whole), row.set, fallbackOf(row));
    whole = whole && held.kept;
    values_.push_back(std::move(held.unit));
  }
  return whole;
}

PropertyPtr TextShadowProperty::clone() const { return makePiece<TextShadowProperty>(*this); }

void TextShadowProperty::addValue(std::string_view effect) {
  const auto unit = shadowUnit(trim(effect), nullptr);
  if (unit.kind != ValueKind::ShadowEffect) return;
  std::vector<std::string> texts;
  for (const auto& value : values_) {
    if (!isKeyword(value)) texts.push_back(value.text);
  }
  texts.push_back(unit.text);
  (void)setValue(listToString(texts, ", "));
}

void TextShadowProperty::changeValue(std::size_t position, std::string_view effect) {
  if (position < 1 || position > values_.size() || values_[position - 1].isEmpty()) return;
  const auto unit = shadowUnit(trim(effect), nullptr);
  if (unit.kind != ValueKind::ShadowEffect) return;
  auto texts = entries();
  texts[position - 1] = unit.text;
  (void)setValue(listToString(texts, ", "));
}

void TextShadowProperty::removeValue(std::size_t position) {
  if (position < 1 || position > values_.size() || values_[position - 1].isEmpty()) return;
  auto texts = entries();
  texts.erase(texts.begin() + std::ptrdiff_t(position - 1));
  (void)setValue(listToString(texts, ", "));
}

}  // namespace qw

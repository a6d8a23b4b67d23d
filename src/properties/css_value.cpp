#include "properties/css_value.h"

#include <vector>

#include "base/text.h"
#include "properties/keywords.h"
#include "properties/value_recognisers.h"

namespace qw {

namespace {

void clear(bool* whole) {
  if (whole) *whole = false;
}

constexpr std::string_view kSideKeywords[] = {"auto"};
constexpr ValueSet kSideSet{kSideKeywords, kindBit(ValueKind::Length)};

// A parenthesised list reads as a literal of its own and is left as text.
bool isListLiteral(std::string_view text) { return text.size() >= 2 && text.front() == '(' && text.back() == ')'; }

}  // namespace

Coerced coerce(CssUnit unit, const ValueSet& set, const CssUnit& fallback) {
  if (unit.isEmpty() || set.open) return {std::move(unit)};
  if (unit.kind != ValueKind::Text) {
    if (set.allowsKind(unit.kind)) return {std::move(unit)};
    return {fallback, false};
  }
  for (const std::string_view keyword : set.keywords) {
    if (!keyword.empty() && equalsIgnoreCase(keyword, unit.text)) return {{ValueKind::Text, std::string(keyword)}};
  }
  if (readsAsNumber(unit.text)) {
    if (set.integer) return {std::move(unit)};
    if (set.allowsKind(ValueKind::Length) && isZero(unit.text)) return {std::move(unit)};
  }
  return {fallback, false};
}

std::string lengthText(std::string_view text, bool* whole) {
  std::string sign;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    sign = text.front();
    text.remove_prefix(1);
  }
  std::string_view number = text;
  std::string unit = "em";
  if (text.size() >= 3) {
    number = text.substr(0, text.size() - 2);
    const auto written = text.substr(text.size() - 2);
    if (isUnit(written)) {
      unit = lowercase(written);
    } else {
      clear(whole);
    }
  } else {
    clear(whole);
  }
  return sign + std::string(number) + unit;
}

std::string rectangleText(std::string_view text, bool* whole) {
  if (const auto open = text.find('('); open != std::string_view::npos) {
    if (!equalsIgnoreCase(trim(text.substr(0, open)), "rect")) clear(whole);
    text.remove_prefix(open + 1);
  }
  if (const auto close = text.find(')'); close != std::string_view::npos) {
    if (!trim(text.substr(close + 1)).empty()) clear(whole);
    text = text.substr(0, close);
  }
  std::vector<std::string> pieces;
  if (text.find(',') != std::string_view::npos) {
    for (const auto& piece : stringToList(text, ",")) pieces.emplace_back(trim(piece));
  } else {
    pieces = stringToList(text, " ");
  }
  if (pieces.size() > 4) clear(whole);
  pieces.resize(4);
  std::vector<std::string> sides;
  for (const auto& piece : pieces) {
    // A side is a length or auto; another shape in its place (or "rect" with no brackets,
    // which is its own only piece) is none, and is not read again as a shape.
    if (isShape(piece)) {
      clear(whole);
      continue;
    }
    const auto side = coerce(stringToUnit(piece, whole), kSideSet, {ValueKind::Text, "auto"});
    if (!side.kept) clear(whole);
    if (!side.unit.text.empty()) sides.push_back(side.unit.text);
  }
  if (sides.empty()) {
    clear(whole);  // nothing of rect() can be written back
    return {};
  }
  return "rect(" + listToString(sides, " ") + ")";
}

std::string sizeText(std::string_view text, bool* whole) {
  const auto pieces = stringToList(text, " ");
  const std::string width = lengthText(pieces[0], whole);
  if (pieces.size() != 2) {
    clear(whole);
    return width + " 29.7cm";
  }
  return width + " " + lengthText(pieces[1], whole);
}

CssUnit stringToUnit(std::string_view text, bool* whole) {
  if (text.empty() || readsAsNumber(text) || isListLiteral(text)) return {ValueKind::Text, std::string(text)};
  // A colour: a keyword, written in lower case, or a hexadecimal or rgb() colour as it was.
  if (isColorKeyword(text)) return {ValueKind::Color, lowercase(text)};
  if (isHashColor(text) || isRgbColor(text)) return {ValueKind::Color, std::string(text)};
  if (isShape(text)) return {ValueKind::Rectangle, rectangleText(text, whole)};
  // Before percentages, so that an escaped address such as url(a%20b.gif) stays a URL.
  if (isUrl(text)) return {ValueKind::Url, lowercase(text.substr(0, 3)) + std::string(text.substr(3))};
  if (isPercentage(text)) return {ValueKind::Percentage, std::string(text)};
  if (isLength(text)) return {ValueKind::Length, lengthText(text, whole)};
  if (isSize(text)) return {ValueKind::Size, sizeText(text, whole)};
  return {ValueKind::Text, std::string(text)};
}

}  // namespace qw

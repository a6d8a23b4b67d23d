// What a property holds: a unit of value text with its kind, and the sets of allowed
// values that decide whether a property keeps a unit or falls back to its default.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace qw {

// The kinds of value a piece of text can be. Text covers keywords, numbers and anything
// no recogniser took.
enum class ValueKind : std::uint8_t { Text, Length, Percentage, Color, Url, Rectangle, Size, Identifier, ShadowEffect };

// One value: its kind and its CSS text, already in the form it is written with.
struct CssUnit {
  ValueKind kind = ValueKind::Text;
  std::string text;

  bool isEmpty() const { return kind == ValueKind::Text && text.empty(); }
  friend bool operator==(const CssUnit&, const CssUnit&) = default;
};

constexpr std::uint16_t kindBit(ValueKind kind) { return std::uint16_t(1u << unsigned(kind)); }

// The values a holder allows: keywords, kinds of unit, and "integer" for any number. A set
// that is `open` allows everything. The empty text is allowed by every set.
struct ValueSet {
  std::span<const std::string_view> keywords;
  std::uint16_t kinds = 0;
  bool integer = false;
  bool open = false;

  bool allowsKind(ValueKind kind) const { return (kinds & kindBit(kind)) != 0; }
};

// The outcome of holding a value: what is kept, and whether it is the value given (up to
// the lower case of keywords) rather than the default put in its place.
struct Coerced {
  CssUnit unit;
  bool kept = true;
};

// Keeps the unit when the set allows it, else gives the default. Keywords match without
// regard to case and are kept in the set's spelling; a bare zero passes wherever lengths
// do.
Coerced coerce(CssUnit unit, const ValueSet& set, const CssUnit& fallback);

// The general conversion of a value text: a colour, rect() shape, url(), percentage,
// length or page size becomes a unit of that kind in its written form; a number and any
// other text stay text. `whole` is cleared when the unit could not keep every part of the
// text (a refused rectangle side, a unit that is no length unit).
CssUnit stringToUnit(std::string_view text, bool* whole = nullptr);

// A length in its written form: the sign, the number and a unit of lower case; a text of
// fewer than three characters is a number of em, and an unknown unit becomes em.
std::string lengthText(std::string_view text, bool* whole = nullptr);

// A rect() shape: its sides top, right, bottom and left, separated by blanks or commas,
// each "auto", a length or empty; anything else becomes auto.
std::string rectangleText(std::string_view text, bool* whole = nullptr);

// A page size: a width and a height; with any other count of lengths the height is
// 29.7cm.
std::string sizeText(std::string_view text, bool* whole = nullptr);

}  // namespace qw

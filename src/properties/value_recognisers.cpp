#include "properties/value_recognisers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "base/text.h"
#include "properties/keywords.h"

namespace qw {

namespace {

// The length of the numeric literal at the start of `text` and whether it is an integer;
// 0 when none starts there.
struct Literal {
  std::size_t length = 0;
  bool integer = true;
};

Literal scanNumber(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && isAsciiDigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  Literal literal;
  if (i < text.size() && text[i] == '.') {
    literal.integer = false;
    ++i;
    while (i < text.size() && isAsciiDigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  }
  if (digits == 0) return {};
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    std::size_t exponent = 0;
    while (j < text.size() && isAsciiDigit(static_cast<unsigned char>(text[j]))) ++j, ++exponent;
    if (exponent > 0) {
      literal.integer = false;
      i = j;
    }
  }
  literal.length = i;
  return literal;
}

std::optional<Literal> wholeLiteral(std::string_view text) {
  const auto trimmed = trim(text);
  if (trimmed.empty()) return std::nullopt;
  const auto literal = scanNumber(trimmed);
  if (literal.length != trimmed.size()) return std::nullopt;
  return literal;
}

}  // namespace

std::optional<double> readNumber(std::string_view text) {
  if (!wholeLiteral(text)) return std::nullopt;
  const std::string digits(trim(text));
  const double value = std::strtod(digits.c_str(), nullptr);
  return std::isfinite(value) ? value : HUGE_VAL;
}

bool readsAsNumber(std::string_view text) { return wholeLiteral(text).has_value(); }

bool readsAsInteger(std::string_view text) {
  const auto literal = wholeLiteral(text);
  return literal && literal->integer;
}

bool isZero(std::string_view text) {
  const auto value = readNumber(text);
  return value && *value == 0;
}

bool isColor(std::string_view text) { return isColorKeyword(text) || isHashColor(text) || isRgbColor(text); }

bool isHashColor(std::string_view text) {
  if (text.empty() || text.front() != '#') return false;
  const auto digits = text.substr(1);
  if (digits.size() != 3 && digits.size() != 6) return false;
  return std::all_of(digits.begin(), digits.end(), [](char c) { return isAsciiHex(static_cast<unsigned char>(c)); });
}

bool isRgbColor(std::string_view text) {
  if (text.size() < 10 || !startsWithIgnoreCase(text, "rgb(") || text.back() != ')') return false;
  const auto pieces = stringToList(text.substr(4, text.size() - 5), ",");
  if (pieces.size() != 3) return false;
  if (readsAsInteger(pieces[0])) {
    return std::all_of(pieces.begin(), pieces.end(), [](const std::string& piece) { return readsAsInteger(piece); });
  }
  // Percentages from 0% (black) to 254%; larger ones are refused as the form always was.
  return std::all_of(pieces.begin(), pieces.end(), [](const std::string& piece) {
    if (piece.size() < 2 || piece.back() != '%') return false;
    const std::string_view number(piece.data(), piece.size() - 1);
    if (!readsAsInteger(number)) return false;
    const double value = *readNumber(number);
    return value >= 0 && value < 255;
  });
}

bool isNumber(std::string_view text) {
  if (text.empty()) return false;
  if (readsAsNumber(text)) return true;
  return isUnitSign(text.substr(0, 1)) && readsAsInteger(text.substr(1));
}

bool isLength(std::string_view text) {
  if (text.size() < 3) return false;
  return isNumber(text.substr(0, text.size() - 2)) && isUnit(text.substr(text.size() - 2));
}

bool isSize(std::string_view text) {
  const auto pieces = stringToList(text, " ");
  return pieces.size() == 2 && isLength(pieces[0]) && isLength(pieces[1]);
}

bool isPercentage(std::string_view text) { return text.find('%') != std::string_view::npos; }

bool isNumberPercentage(std::string_view text) {
  return text.size() >= 2 && text.back() == '%' && isNumber(text.substr(0, text.size() - 1));
}

bool isShape(std::string_view text) { return startsWithIgnoreCase(text, "rect"); }

bool isUrl(std::string_view text) { return text.size() >= 4 && startsWithIgnoreCase(text, "url"); }

bool isAttr(std::string_view text) { return text.size() >= 6 && startsWithIgnoreCase(text, "attr("); }

bool isCounter(std::string_view text) {
  return startsWithIgnoreCase(text, "counter(") || startsWithIgnoreCase(text, "counters(");
}

bool isIdentifier(std::string_view text) {
  if (text.empty() || isAsciiDigit(static_cast<unsigned char>(text.front()))) return false;
  return std::all_of(text.begin(), text.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return isAsciiLetterOrHyphen(u) || isAsciiDigit(u);
  });
}

bool isUnit(std::string_view text) { return isKeywordIn(lengthUnits(), text); }

bool isUnitSign(std::string_view text) { return text == "+" || text == "-"; }

bool isSign(std::string_view text) { return isUnitSign(trim(text)); }

bool isSystemFont(std::string_view text) { return isKeywordIn(systemFonts(), text); }

}  // namespace qw

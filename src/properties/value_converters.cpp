#include "properties/value_converters.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "properties/keywords.h"
#include "properties/value_recognisers.h"

namespace qw {

namespace {

constexpr RgbColor kGrey{56797, 56797, 56797};
constexpr RgbColor kWhite{65535, 65535, 65535};

int hexDigit(char c) {
  if (isAsciiDigit(static_cast<unsigned char>(c))) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}

std::uint16_t clampComponent(double value) {
  if (!(value > 0)) return 0;  // negatives and NaN
  return value >= 65535 ? 65535 : std::uint16_t(value);
}

// The language name of an entry: the text between its first "(" and the ")" after it.
std::string_view languageOf(std::string_view entry) {
  const auto open = entry.find('(');
  if (open == std::string_view::npos) return {};
  const auto close = entry.find(')', open);
  return entry.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1);
}

}  // namespace

int hexToInteger(std::string_view digits) {
  unsigned value = 0;  // callers pass one or two digits; longer texts wrap rather than overflow
  for (char c : digits) value = value * 16 + unsigned(hexDigit(c));
  return int(value & 0x7fffffff);
}

std::string integerToHex(int value) {
  if (value > 16) return integerToHex(value / 16) + integerToHex(value % 16);
  if (value == 16) return "10";
  if (value >= 10) return std::string(1, char('A' + value - 10));
  return std::to_string(value);
}

RgbColor scaleFfToRgbColor(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  std::string digits = lowercase(text);
  if (digits.size() == 3) {
    digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
  } else if (digits.size() != 6) {
    return kGrey;
  }
  const auto component = [&](int i) { return std::uint16_t(hexToInteger(digits.substr(std::size_t(i) * 2, 2)) * 257); };
  return {component(0), component(1), component(2)};
}

std::string scaleRgbToFfColor(RgbColor color) {
  std::string result = "#";
  for (const std::uint16_t component : {color.red, color.green, color.blue}) {
    std::string digits = integerToHex(component / 256);
    if (digits.size() == 1) digits.insert(digits.begin(), '0');
    result += lowercase(digits);
  }
  return result;
}

RgbColor scaleSrgbToRgbColor(std::string_view text) {
  if (!isRgbColor(text)) return kWhite;
  std::string inside = collapseWhitespace(text);
  inside = inside.substr(4, inside.size() - 5);
  std::uint16_t components[3] = {};
  const auto pieces = stringToList(inside, ",");
  for (std::size_t i = 0; i < 3; ++i) {
    std::string_view piece = pieces[i];
    if (isPercentage(piece)) {
      piece.remove_suffix(1);
      components[i] = clampComponent(readNumber(piece).value_or(0) * 655);
    } else {
      components[i] = clampComponent(readNumber(piece).value_or(0) * 257);
    }
  }
  return {components[0], components[1], components[2]};
}

RgbColor stringToRgbColor(std::string_view text) {
  if (isColorKeyword(text)) return convertKeywordToColor(text);
  if (isRgbColor(text)) return scaleSrgbToRgbColor(text);
  return scaleFfToRgbColor(text);
}

std::string stringToUrl(std::string_view address) { return "url(" + std::string(address) + ")"; }

std::string languageCodeToLanguage(std::string_view code) {
  for (const std::string_view entry : languageCodes()) {
    if (entry.substr(0, 2) == code) return std::string(languageOf(entry));
  }
  return std::string(code);
}

std::string languageToLanguageCode(std::string_view language) {
  for (const std::string_view entry : languageCodes()) {
    if (languageOf(entry.substr(2)) == language) return std::string(entry.substr(0, 2));
  }
  return std::string(language);
}

SignValueUnit lengthStringToSignValueUnit(std::string_view length) {
  SignValueUnit parts;
  std::string_view number = length;
  if (!number.empty() && (isAsciiDigit(static_cast<unsigned char>(number.front())) || number.front() == '.')) {
    parts.sign = " ";
  } else if (!number.empty()) {
    const char sign = number.front();
    parts.sign = sign == '-' ? " -" : sign == '+' ? " +" : std::string(1, sign);
    number.remove_prefix(1);
  }
  const std::size_t unitAt = number.size() >= 2 ? number.size() - 2 : 0;
  parts.unit = number.substr(unitAt);
  parts.value = number.substr(0, unitAt);
  return parts;
}

}  // namespace qw

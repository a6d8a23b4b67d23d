// Conversions between value texts and numbers or colours, for the colour, length and URL
// editors, the language editor and the sample-text preview. Each gives a result for any
// input: texts that do not fit give fixed fallbacks.
#pragma once

#include <string>
#include <string_view>

#include "base/geometry.h"

namespace qw {

// Lower-case hexadecimal digits; any other character counts as 0, so "FF" gives 0.
int hexToInteger(std::string_view digits);
// Upper-case digits without leading zeros: 255 gives "FF".
std::string integerToHex(int value);

// A "#" colour (the "#" optional) of 3 or 6 digits; any other length gives a light grey.
RgbColor scaleFfToRgbColor(std::string_view text);
// "#" and six lower-case digits, the high byte of each component.
std::string scaleRgbToFfColor(RgbColor color);
// An rgb() colour of integers (0 to 255) or percentages; white for any other text.
// Components are held to 0..65535.
RgbColor scaleSrgbToRgbColor(std::string_view text);
// A colour keyword, an rgb() colour or a "#" colour.
RgbColor stringToRgbColor(std::string_view text);

std::string stringToUrl(std::string_view address);

// "de" gives "German" and back; a code or name not in the list comes back unchanged.
std::string languageCodeToLanguage(std::string_view code);
std::string languageToLanguageCode(std::string_view language);

// The three parts the sign, number and unit editor shows; the sign is one of the popup
// items " ", " +" and " -".
struct SignValueUnit {
  std::string sign;
  std::string value;
  std::string unit;
  friend bool operator==(const SignValueUnit&, const SignValueUnit&) = default;
};
SignValueUnit lengthStringToSignValueUnit(std::string_view length);

}  // namespace qw

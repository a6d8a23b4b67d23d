// Tests that tell what a piece of CSS value text is: a colour, a length, a percentage, a
// number, a page size, a rect() shape, a URL and so on. Which texts they accept decides
// the kind of value a text becomes and so how it is written back. Keywords, units and
// function names match without regard to case.
#pragma once

#include <optional>
#include <string_view>

namespace qw {

// The whole text, blanks around it aside, is one number: an optionally signed integer
// (12, -3, +4) or real (2.5, .5, 5., 1e3). "12px", "1 2" and "" are not.
std::optional<double> readNumber(std::string_view text);
bool readsAsNumber(std::string_view text);
bool readsAsInteger(std::string_view text);
// A number whose value is zero: a bare 0 stands for a length of any unit.
bool isZero(std::string_view text);

bool isColor(std::string_view text);
// "#" and exactly 3 or 6 hexadecimal digits.
bool isHashColor(std::string_view text);
// rgb() of three integers or three percentages; no range is tested for integers.
bool isRgbColor(std::string_view text);
bool isNumber(std::string_view text);
// A number followed by one of the two-letter length units.
bool isLength(std::string_view text);
// Exactly two lengths separated by one blank.
bool isSize(std::string_view text);
// Any text with a "%" in it, as the general conversion reads percentages.
bool isPercentage(std::string_view text);
// A number followed by "%" and nothing else, such as a shorthand's word must be to be one.
bool isNumberPercentage(std::string_view text);
bool isShape(std::string_view text);
bool isUrl(std::string_view text);
bool isAttr(std::string_view text);
bool isCounter(std::string_view text);
// Letters, digits and "-", not beginning with a digit.
bool isIdentifier(std::string_view text);
bool isUnit(std::string_view text);
bool isUnitSign(std::string_view text);
// "+" or "-" with blanks around it allowed.
bool isSign(std::string_view text);
bool isSystemFont(std::string_view text);

}  // namespace qw

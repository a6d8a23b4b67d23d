// Text and list helpers that every layer uses. Text is bytes: bytes of 128 and above pass
// through unchanged, and case folds in ASCII only.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qw {

// The line end that the program writes: carriage return and line feed.
inline constexpr std::string_view kReturn = "\r\n";

constexpr bool isAsciiDigit(unsigned char c) { return c >= '0' && c <= '9'; }
constexpr bool isAsciiLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool isAsciiLetterOrHyphen(unsigned char c) {
  return c == '-' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
constexpr bool isAsciiHex(unsigned char c) {
  return isAsciiDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
// The whitespace characters of the style sheet's text: tab, line feed, carriage return,
// the control code 20 and the blank.
constexpr bool isWhitespace(unsigned char c) { return c == 9 || c == 10 || c == 13 || c == 20 || c == 32; }
constexpr char toLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
constexpr char toUpperAscii(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// A set of bytes that a scan tests with one look-up a byte, where find_first_of would search
// the set for every byte of the text.
class ByteSet {
 public:
  constexpr explicit ByteSet(std::string_view bytes) {
    for (const char c : bytes) members_[static_cast<unsigned char>(c)] = true;
  }
  constexpr bool contains(char c) const { return members_[static_cast<unsigned char>(c)]; }

 private:
  std::array<bool, 256> members_{};
};

// The place of the first byte of the text at or after `from` that the set holds; npos when
// there is none.
inline std::size_t findFirstOf(std::string_view text, const ByteSet& set, std::size_t from = 0) {
  for (std::size_t i = from; i < text.size(); ++i) {
    if (set.contains(text[i])) return i;
  }
  return std::string_view::npos;
}

// How often the byte stands in the text.
std::size_t countByte(std::string_view text, char c);
// How many bytes two texts share at their start; and at their end, within what follows
// the first `start` bytes of each: together, what a change from one to the other left alone.
std::size_t sameStart(std::string_view a, std::string_view b);
std::size_t sameEnd(std::string_view a, std::string_view b, std::size_t start);

std::string lowercase(std::string_view text);
std::string uppercase(std::string_view text);
// A text comes back in lower case; no text stays no text (a property without a name).
std::optional<std::string> lowercaseText(std::optional<std::string_view> text);
bool equalsIgnoreCase(std::string_view a, std::string_view b);
bool startsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool endsWithIgnoreCase(std::string_view text, std::string_view suffix);
// Position of the first occurrence of `needle` in `text` without regard to ASCII case.
std::size_t findIgnoreCase(std::string_view text, std::string_view needle, std::size_t from = 0);
bool containsIgnoreCase(std::string_view text, std::string_view needle);

// Defined here, since reading a sheet trims every piece it takes.
inline std::string_view stripLeadingWhitespace(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && isWhitespace(static_cast<unsigned char>(text[i]))) ++i;
  return text.substr(i);
}
inline std::string_view stripTrailingWhitespace(std::string_view text) {
  std::size_t n = text.size();
  while (n > 0 && isWhitespace(static_cast<unsigned char>(text[n - 1]))) --n;
  return text.substr(0, n);
}
inline std::string_view trim(std::string_view text) { return stripTrailingWhitespace(stripLeadingWhitespace(text)); }
// The lines of one printed page of a text whose lines end with CR LF: after `skip` line
// breaks, up to and including the `count`-th that follows, or else to the end but at most
// `limit` characters. Nothing when the text has fewer than `skip` line breaks.
std::string_view pageOfLines(std::string_view text, int skip, int count, std::size_t limit = 9999);
// Every whitespace character becomes a blank and every run of blanks one blank; the ends
// are not trimmed.
std::string collapseWhitespace(std::string_view text);

// One leading and one trailing double quote removed, each where present.
std::string_view dequote(std::string_view text);
// A text that is exactly one complete CSS string stays as it is; any other non-empty
// text is wrapped in double quotes, with its bare double quotes and a last lone backslash
// escaped. A lone double quote becomes '"' and a lone single quote "'".
std::string enquoteString(std::string_view text);
// True when the text is one CSS string, in either kind of quotes, closed at its end.
bool isOneCssString(std::string_view text);
// A name holding whitespace gets the double quotes it is missing at either end.
std::string quoteFontNameString(std::string_view name);
// The part of "name: value" after the first colon, without leading whitespace; the whole
// text when there is no colon.
std::string_view propertyToValue(std::string_view property);

// The pieces before, between and after each occurrence of the separator, found from the
// left; empty pieces stay. A text without the separator gives one piece.
std::vector<std::string> stringToList(std::string_view text, std::string_view separator);
std::string listToString(const std::vector<std::string>& items, std::string_view separator);
// Every occurrence of `search` replaced by `replacement`, scanning left to right.
std::string replaceString(std::string_view text, std::string_view replacement, std::string_view search);
// The text with each of the characters written as "%" and two capital hex digits.
std::string percentEncode(std::string_view text, std::string_view characters);
// A path as an address carries it: the blank, "#", "%" and every byte of 128 and above
// percent-encoded, so that a browser finds the file however its folders are named.
std::string encodeAddress(std::string_view path);
// The text with every "%" followed by two hex digits written as the byte they stand for.
std::string percentDecode(std::string_view text);

}  // namespace qw

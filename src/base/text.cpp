#include "base/text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace qw {

std::string lowercase(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), toLowerAscii);
  return result;
}

std::string uppercase(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), toUpperAscii);
  return result;
}

std::optional<std::string> lowercaseText(std::optional<std::string_view> text) {
  if (!text) return std::nullopt;
  return lowercase(*text);
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return toLowerAscii(x) == toLowerAscii(y); });
}

bool startsWithIgnoreCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && equalsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

bool endsWithIgnoreCase(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && equalsIgnoreCase(text.substr(text.size() - suffix.size()), suffix);
}

std::size_t sameStart(std::string_view a, std::string_view b) {
  return static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
}

std::size_t sameEnd(std::string_view a, std::string_view b, std::size_t start) {
  std::size_t same = 0;
  while (same < a.size() - start && same < b.size() - start && a[a.size() - 1 - same] == b[b.size() - 1 - same]) ++same;
  return same;
}

std::size_t countByte(std::string_view text, char c) {
  // Eight bytes at a time: a byte of `x` is zero where the byte stands, and the high bit of
  // each byte of `other` is set where it does not.
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  constexpr std::uint64_t kLow = 0x7F7F7F7F7F7F7F7F;
  const std::uint64_t pattern = kOnes * static_cast<unsigned char>(c);
  std::size_t count = 0;
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + i, 8);
    const std::uint64_t x = word ^ pattern;
    const std::uint64_t other = (((x & kLow) + kLow) | x) & ~kLow;
    count += 8 - (((other >> 7) * kOnes) >> 56);
  }
  for (; i < text.size(); ++i) count += text[i] == c;
  return count;
}

std::size_t findIgnoreCase(std::string_view text, std::string_view needle, std::size_t from) {
  if (needle.size() > text.size()) return std::string_view::npos;
  if (needle.empty()) return from <= text.size() ? from : std::string_view::npos;
  // Most places differ at their first byte: only the others are compared whole.
  const char first = toLowerAscii(needle.front());
  for (std::size_t i = from; i + needle.size() <= text.size(); ++i) {
    if (toLowerAscii(text[i]) == first && equalsIgnoreCase(text.substr(i, needle.size()), needle)) return i;
  }
  return std::string_view::npos;
}

bool containsIgnoreCase(std::string_view text, std::string_view needle) {
  return findIgnoreCase(text, needle) != std::string_view::npos;
}

std::string_view pageOfLines(std::string_view text, int skip, int count, std::size_t limit) {
  std::size_t start = 0;
  for (int i = 0; i < skip; ++i) {
    const std::size_t crlf = text.find("\r\n", start);
    if (crlf == std::string_view::npos) return {};
    start = crlf + 2;
  }
  std::size_t end = start;
  for (int i = 0; i < count; ++i) {
    const std::size_t crlf = text.find("\r\n", end);
    if (crlf == std::string_view::npos) return text.substr(start, limit);
    end = crlf + 2;
  }
  return text.substr(start, end - start);
}

std::string collapseWhitespace(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    if (isWhitespace(static_cast<unsigned char>(c))) {
      if (result.empty() || result.back() != ' ') result += ' ';
    } else {
      result += c;
    }
  }
  return result;
}

std::string_view dequote(std::string_view text) {
  if (!text.empty() && text.front() == '"') text.remove_prefix(1);
  if (!text.empty() && text.back() == '"') text.remove_suffix(1);
  return text;
}

bool isOneCssString(std::string_view text) {
  if (text.size() < 2 || (text.front() != '"' && text.front() != '\'')) return false;
  const char quote = text.front();
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;  // an escape pair; one that takes the last quote leaves the string open
    } else if (text[i] == quote) {
      return i == text.size() - 1;
    }
  }
  return false;
}

std::string enquoteString(std::string_view text) {
  if (text.empty()) return {};
  if (text == "\"") return "'\"'";
  if (text == "'") return "\"'\"";
  if (isOneCssString(text)) return std::string(text);
  std::string result = "\"";
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\') {
      if (i + 1 < text.size()) {
        result += text.substr(i, 2);  // an escape stays as it is
        ++i;
      } else {
        result += "\\\\";  // a last lone backslash would escape the closing quote
      }
    } else if (c == '"') {
      result += "\\\"";
    } else {
      result += c;
    }
  }
  result += '"';
  return result;
}

std::string quoteFontNameString(std::string_view name) {
  const bool hasWhitespace =
      std::any_of(name.begin(), name.end(), [](char c) { return isWhitespace(static_cast<unsigned char>(c)); });
  if (!hasWhitespace) return std::string(name);
  std::string result(name);
  if (result.front() != '"') result.insert(result.begin(), '"');
  if (result.size() < 2 || result.back() != '"') result += '"';
  return result;
}

std::string_view propertyToValue(std::string_view property) {
  const auto colon = property.find(':');
  if (colon == std::string_view::npos) return property;
  return stripLeadingWhitespace(property.substr(colon + 1));
}

std::vector<std::string> stringToList(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  if (separator.empty()) return {std::string(text)};
  std::size_t start = 0;
  for (;;) {
    const auto at = text.find(separator, start);
    if (at == std::string_view::npos) break;
    pieces.emplace_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  pieces.emplace_back(text.substr(start));
  return pieces;
}

std::string listToString(const std::vector<std::string>& items, std::string_view separator) {
  std::string result;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) result += separator;
    result += items[i];
  }
  return result;
}

std::string replaceString(std::string_view text, std::string_view replacement, std::string_view search) {
  if (search.empty()) return std::string(text);
  std::string result;
  std::size_t start = 0;
  for (;;) {
    const auto at = text.find(search, start);
    if (at == std::string_view::npos) break;
    result.append(text.substr(start, at - start)).append(replacement);
    start = at + search.size();
  }
  result.append(text.substr(start));
  return result;
}

namespace {

template <typename Escaped>
std::string encodeWhere(std::string_view text, Escaped escaped) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (!escaped(byte)) {
      encoded += c;
      continue;
    }
    encoded += '%';
    encoded += kHex[byte >> 4];
    encoded += kHex[byte & 0xF];
  }
  return encoded;
}

int hexDigitValue(unsigned char c) {
  if (isAsciiDigit(c)) return c - '0';
  return (c | 0x20) - 'a' + 10;
}

}  // namespace

std::string percentEncode(std::string_view text, std::string_view characters) {
  return encodeWhere(text,
                     [characters](unsigned char c) { return characters.find(char(c)) != std::string_view::npos; });
}

std::string encodeAddress(std::string_view path) {
  return encodeWhere(path, [](unsigned char c) { return c >= 128 || c == ' ' || c == '#' || c == '%'; });
}

std::string percentDecode(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    if (text[i] == '%' && i + 2 < text.size() && isAsciiHex(at(i + 1)) && isAsciiHex(at(i + 2))) {
      decoded += static_cast<char>(hexDigitValue(at(i + 1)) * 16 + hexDigitValue(at(i + 2)));
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

}  // namespace qw

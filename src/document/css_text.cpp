#include "document/css_text.h"

#include "base/css_split.h"
#include "base/text.h"

namespace qw {

namespace {

// The end of an unquoted url( ... ) whose "(" is at `open`, or 0 when the function is not
// url or its argument is quoted.
std::size_t skipUnquotedUrl(std::string_view text, std::size_t open) {
  if (open < 3 || !equalsIgnoreCase(text.substr(open - 3, 3), "url")) return 0;
  if (open >= 4 && (isAsciiLetterOrHyphen(text[open - 4]) || isAsciiDigit(text[open - 4]))) return 0;
  std::size_t i = open + 1;
  while (i < text.size() && isWhitespace(static_cast<unsigned char>(text[i]))) ++i;
  if (i < text.size() && (text[i] == '"' || text[i] == '\'')) return 0;
  for (; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;
    } else if (text[i] == ')') {
      return i + 1;
    }
  }
  return text.size();
}

// Every byte but the whitespace, the quotes, "/", "\\" and "(".
constexpr ByteSet kNotPlain("\t\n\r\x14 \"'/\\(");
bool isPlainByte(char c) { return !kNotPlain.contains(c); }

}  // namespace

std::string collapseCssWhitespace(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool openString = false;  // the last unit was an open string or a lone backslash: a line end ends it
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (isWhitespace(static_cast<unsigned char>(c))) {
      std::size_t end = i;
      while (end < text.size() && isWhitespace(static_cast<unsigned char>(text[end]))) ++end;
      if (openString) {
        out.append(text.substr(i, end - i));
      } else {
        out += ' ';
      }
      openString = false;
      i = end;
      continue;
    }
    openString = false;
    if (isPlainByte(c)) {
      // Copied in runs: most of a sheet is neither blank nor the start of a unit.
      std::size_t end = i + 1;
      while (end < text.size() && isPlainByte(text[end])) ++end;
      out.append(text.substr(i, end - i));
      i = end;
    } else if (c == '"' || c == '\'') {
      const auto unit = measureCssUnit(text, i);
      out.append(text.substr(i, unit.end - i));
      openString = !unit.closed && unit.end < text.size();
      i = unit.end;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      const auto end = skipCssUnit(text, i);
      out.append(text.substr(i, end - i));
      i = end;
    } else if (c == '\\' && i + 1 < text.size() &&
               (text[i + 1] == '\n' || text[i + 1] == '\r' || text[i + 1] == '\f')) {
      // A backslash before a line end escapes nothing; the line end stays one, since a
      // blank in its place would be escaped.
      out += c;
      openString = true;
      ++i;
      continue;
    } else if (c == '\\') {
      // A hexadecimal escape eats one whitespace character (CR LF counting as one).
      std::size_t end = i + 1;
      while (end < text.size() && end < i + 7 && isAsciiHex(static_cast<unsigned char>(text[end]))) ++end;
      if (end == i + 1) end = std::min(i + 2, text.size());
      out.append(text.substr(i, end - i));
      if (end > i + 1 && isAsciiHex(static_cast<unsigned char>(text[i + 1])) && end < text.size() &&
          isWhitespace(static_cast<unsigned char>(text[end]))) {
        out += ' ';
        end += text.substr(end, 2) == "\r\n" ? 2 : 1;
      }
      i = end;
    } else if (c == '(') {
      if (const auto end = skipUnquotedUrl(text, i)) {
        out.append(text.substr(i, end - i));
        i = end;
      } else {
        out += c;
        ++i;
      }
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

namespace {

// One pass over the text: the brackets left open from `from` on, innermost last, and what
// ends a comment, string or escape left open at its very end.
struct OpenUnits {
  std::string brackets;
  std::string_view end;
};

OpenUnits findOpenUnits(std::string_view text, std::size_t from) {
  OpenUnits open;
  for (std::size_t i = from; i < text.size();) {
    const char c = text[i];
    if (c == '"' || c == '\'' || c == '\\' || (c == '/' && text.substr(i, 2) == "/*")) {
      const auto unit = measureCssUnit(text, i);
      if (!unit.closed && unit.end == text.size()) {
        // A comment is closed; a string or an escape is ended by a line end, as a
        // browser ends it, so that what follows is not taken into it.
        open.end = c == '/' ? std::string_view(" */") : kReturn;
      }
      i = unit.end;
      continue;
    }
    ++i;
    if (c == '(' || c == '[' || c == '{') {
      open.brackets += c == '(' ? ')' : c == '[' ? ']' : '}';
    } else if (c == ')' || c == ']' || c == '}') {
      if (const auto at = open.brackets.rfind(c); at != std::string::npos) open.brackets.resize(at);
    }
  }
  return open;
}

}  // namespace

std::string missingClosers(std::string_view text, std::size_t from) {
  const auto open = findOpenUnits(text, from);
  return {open.brackets.rbegin(), open.brackets.rend()};
}

std::string closingSuffix(std::string_view text) {
  static constexpr ByteSet kOpeners("\"'\\/([{");
  if (findFirstOf(text, kOpeners) == std::string_view::npos) return {};
  const auto open = findOpenUnits(text, 0);
  std::string suffix(open.end);
  suffix.append(open.brackets.rbegin(), open.brackets.rend());
  return suffix;
}

bool isAtKeywordByte(char c) {
  return isAsciiLetterOrHyphen(c) || isAsciiDigit(c) || c == '_' || static_cast<unsigned char>(c) >= 128;
}

bool isBinaryText(std::string_view text) {
  if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) return true;
  return text.find('\0') != std::string_view::npos;
}

}  // namespace qw

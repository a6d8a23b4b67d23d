#include "document/css_text.h"

#include <algorithm>
#include <cstring>

#include "base/css_split.h"
#include "base/text.h"

namespace qw {

namespace {

// Whether a "(" that follows `before` opens url(: "url" in any case, not the end of a longer
// name.
bool opensUrl(std::string_view before) {
  if (before.size() < 3 || !equalsIgnoreCase(before.substr(before.size() - 3), "url")) return false;
  if (before.size() == 3) return true;
  const char c = before[before.size() - 4];
  return !isAsciiLetterOrHyphen(c) && !isAsciiDigit(c);
}

// Whether a comment starts at `at`.
bool opensComment(std::string_view text, std::size_t at) {
  return at < text.size() && text[at] == '/' && at + 1 < text.size() && text[at + 1] == '*';
}

// The end of an unquoted url( ... ) argument whose "(" is at `open`, or 0 when it is quoted.
// A "}" ends it too, as it ends the block around it when the sheet's statements are read,
// and so do a quote and a "/*", which that reading takes for the start of a string or a
// comment.
std::size_t skipUnquotedUrl(std::string_view text, std::size_t open) {
  std::size_t i = open + 1;
  while (i < text.size() && isWhitespace(static_cast<unsigned char>(text[i]))) ++i;
  if (i < text.size() && (text[i] == '"' || text[i] == '\'')) return 0;
  for (; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;
    } else if (text[i] == ')') {
      return i + 1;
    } else if (text[i] == '}' || text[i] == '"' || text[i] == '\'' || opensComment(text, i)) {
      return i;
    }
  }
  return text.size();
}

// Every byte but the whitespace, the quotes, "/", "\\" and "(".
constexpr ByteSet kNotPlain("\t\n\r\x14 \"'/\\(");
bool isPlainByte(char c) { return !kNotPlain.contains(c); }

// The end of the run of whitespace that starts at `from` (`from` itself when there is none).
std::size_t endOfBlanks(std::string_view text, std::size_t from) {
  while (from < text.size() && isWhitespace(static_cast<unsigned char>(text[from]))) ++from;
  return from;
}

// Beside a comment, a run of whitespace that holds a line break becomes one "\n", so that
// the reading knows whether the comment stood on a line of its own.
char blankBesideComment(std::string_view run) {
  return run.find_first_of("\r\n") == std::string_view::npos ? ' ' : '\n';
}

// What collapsing wrote: its length, and where a string starts that runs open to the very
// end of the text (npos when none does).
struct Collapsed {
  std::size_t length = 0;
  std::size_t openStringAtEnd = std::string_view::npos;
};

// Collapses `text` into `out`, which has room for all of it and may be where the text itself
// starts: what is written never runs ahead of what is read, since the collapsed text of
// every unit is at most as long as the unit. Whitespace comes out as whitespace, so the
// tail of what was written reads as the text in front of a "(" does.
Collapsed collapseInto(std::string_view text, char* out) {
  std::size_t n = 0;
  std::size_t openStringAtEnd = std::string_view::npos;
  const auto put = [&](std::size_t from, std::size_t to) {
    std::memmove(out + n, text.data() + from, to - from);
    n += to - from;
  };
  bool openString = false;  // the last unit was an open string or a lone backslash: a line end ends it
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (isWhitespace(static_cast<unsigned char>(c))) {
      const std::size_t end = endOfBlanks(text, i);
      if (openString) {
        put(i, end);
      } else if (opensComment(text, end)) {
        out[n++] = blankBesideComment(text.substr(i, end - i));
      } else {
        out[n++] = ' ';
      }
      openString = false;
      i = end;
      continue;
    }
    openString = false;
    if (isPlainByte(c)) {
      // Copied byte by byte as it is scanned: most of a sheet is short runs of such bytes.
      out[n++] = c;
      for (++i; i < text.size() && isPlainByte(text[i]); ++i) out[n++] = text[i];
    } else if (c == '"' || c == '\'') {
      const auto unit = measureCssUnit(text, i);
      if (!unit.closed && unit.end == text.size()) openStringAtEnd = n;
      put(i, unit.end);
      openString = !unit.closed && unit.end < text.size();
      i = unit.end;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      auto end = skipCssUnit(text, i);
      put(i, end);
      // The blanks after it, here: they are the rarer ones.
      if (const auto blanks = endOfBlanks(text, end); blanks > end) {
        out[n++] = blankBesideComment(text.substr(end, blanks - end));
        end = blanks;
      }
      i = end;
    } else if (c == '\\' && i + 1 < text.size() &&
               (text[i + 1] == '\n' || text[i + 1] == '\r' || text[i + 1] == '\f')) {
      // A backslash before a line end escapes nothing; the line end stays one, since a
      // blank in its place would be escaped.
      out[n++] = c;
      openString = true;
      ++i;
      continue;
    } else if (c == '\\') {
      // A hexadecimal escape eats one whitespace character (CR LF counting as one).
      std::size_t end = i + 1;
      while (end < text.size() && end < i + 7 && isAsciiHex(static_cast<unsigned char>(text[end]))) ++end;
      if (end == i + 1) end = std::min(i + 2, text.size());
      const bool hex = end > i + 1 && isAsciiHex(static_cast<unsigned char>(text[i + 1]));
      put(i, end);
      if (hex && end < text.size() && isWhitespace(static_cast<unsigned char>(text[end]))) {
        end += text.substr(end, 2) == "\r\n" ? 2 : 1;
        out[n++] = ' ';
      }
      i = end;
    } else if (const auto url = c == '(' && opensUrl({out, n}) ? skipUnquotedUrl(text, i) : 0) {
      put(i, url);
      i = url;
    } else {
      out[n++] = c;
      ++i;
    }
  }
  return {n, openStringAtEnd};
}

}  // namespace

std::string collapseCssWhitespace(std::string_view text) {
  std::string out(text.size(), '\0');
  out.resize(collapseInto(text, out.data()).length);
  return out;
}

void collapseCssWhitespaceInPlace(std::string& text, std::size_t from) {
  const auto collapsed = collapseInto(std::string_view(text).substr(from), text.data());
  text.resize(collapsed.length);
  if (collapsed.openStringAtEnd == std::string_view::npos) return;
  // A backslash that escapes nothing at the end is dropped, as a browser drops it.
  for (std::size_t i = collapsed.openStringAtEnd + 1; i < text.size(); ++i) {
    if (text[i] != '\\') continue;
    if (i + 1 == text.size()) text.pop_back();
    ++i;
  }
  text += text[collapsed.openStringAtEnd];
}

namespace {

// One pass over the text: the brackets left open from `from` on, innermost last, and what
// ends a comment, string or escape left open at its very end.
struct OpenUnits {
  std::string brackets;
  std::string_view end;
};

// The bytes that open a unit that a piece of text may leave open.
constexpr ByteSet kOpeners("\"'\\/([{");

OpenUnits findOpenUnits(std::string_view text, std::size_t from) {
  // The bytes that open or close anything; every other one is passed over.
  static constexpr ByteSet kActive("\"'\\/([{)]}");
  OpenUnits open;
  for (std::size_t i = from; i < text.size();) {
    const char c = text[i];
    if (!kActive.contains(c)) {
      ++i;
      continue;
    }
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
  // A closer in front of the first opener closes nothing.
  const auto first = findFirstOf(text, kOpeners);
  if (first == std::string_view::npos) return {};
  const auto open = findOpenUnits(text, first);
  std::string suffix(open.end);
  suffix.append(open.brackets.rbegin(), open.brackets.rend());
  return suffix;
}

bool leavesBracketOpen(std::string_view text) {
  static constexpr ByteSet kBrackets("([");
  const auto first = findFirstOf(text, kBrackets);
  return first != std::string_view::npos &&
         findOpenUnits(text, first).brackets.find_first_of(")]") != std::string::npos;
}

std::string closingSuffixWithoutBrackets(std::string_view text) {
  const auto first = findFirstOf(text, kOpeners);
  return first == std::string_view::npos ? std::string() : std::string(findOpenUnits(text, first).end);
}

void appendReadLines(std::string& out, std::string_view text, std::string_view indent) {
  std::size_t from = 0;
  if (text.find('\n') == std::string_view::npos) {
    out.append(text);
    return;
  }
  // Where the last comment ended: a "*/" that ends a string's text ends no comment.
  std::size_t commentEnd = std::string_view::npos;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '"' || c == '\'' || (c == '/' && text.substr(i, 2) == "/*")) {
      i = measureCssUnit(text, i).end;
      if (c == '/') commentEnd = i;
      continue;
    }
    if (c == '\\') {
      i += 2;
      continue;
    }
    // The collapse's stands alone between a comment and what is not whitespace; one of a run
    // of whitespace ends an open string, and stays as it is.
    const auto blank = [&](std::size_t at) {
      return at < text.size() && isWhitespace(static_cast<unsigned char>(text[at]));
    };
    if (c == '\n' &&
        ((text.substr(i + 1, 2) == "/*" && (i == 0 || !blank(i - 1))) || (commentEnd == i && !blank(i + 1)))) {
      out.append(text.substr(from, i - from));
      out += kReturn;
      out += indent;
      from = i + 1;
    }
    ++i;
  }
  out.append(text.substr(from));
}

std::size_t lineCommentEnd(std::string_view piece) {
  std::size_t end = 0;
  for (std::size_t i = 0;;) {
    while (i < piece.size() && (piece[i] == ' ' || piece[i] == '\t')) ++i;
    if (piece.substr(i, 2) != "/*") return end;
    i = end = skipCssUnit(piece, i);
  }
}

bool isAtKeywordByte(char c) {
  return isAsciiLetterOrHyphen(c) || isAsciiDigit(c) || c == '_' || static_cast<unsigned char>(c) >= 128;
}

bool isBinaryText(std::string_view text) {
  if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) return true;
  return text.find('\0') != std::string_view::npos;
}

}  // namespace qw

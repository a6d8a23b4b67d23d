#include "base/css_split.h"

#include <string>

#include "base/text.h"

namespace qw {

namespace {

constexpr char closerOf(char open) {
  switch (open) {
    case '(':
      return ')';
    case '[':
      return ']';
    case '{':
      return '}';
    default:
      return '\0';
  }
}

// The place of a closing bracket among ")", "]" and "}"; 3 for any other byte.
constexpr std::size_t closerIndex(char c) { return c == ')' ? 0 : c == ']' ? 1 : c == '}' ? 2 : 3; }

// The end of a string that opens at `pos`; an escaped line end continues it. As in a
// browser, an unescaped line end closes a string that was left open, so one stray quote
// takes no more than the rest of its line.
CssUnitEnd skipString(std::string_view text, std::size_t pos) {
  const char quote = text[pos];
  for (std::size_t i = pos + 1; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;
    } else if (text[i] == quote) {
      return {i + 1, true};
    } else if (text[i] == '\n' || text[i] == '\r' || text[i] == '\f') {
      return {i, false};
    }
  }
  return {text.size(), false};
}

CssUnitEnd skipComment(std::string_view text, std::size_t pos) {
  const auto end = text.find("*/", pos + 2);
  if (end == std::string_view::npos) return {text.size(), false};
  return {end + 2, true};
}

// The end of a string, comment or escape at `pos`, or end 0 when none starts there.
CssUnitEnd skipAtom(std::string_view text, std::size_t pos) {
  const char c = text[pos];
  if (c == '"' || c == '\'') return skipString(text, pos);
  if (c == '/' && pos + 1 < text.size() && text[pos + 1] == '*') return skipComment(text, pos);
  if (c == '\\') return {std::min(pos + 2, text.size()), pos + 1 < text.size()};
  return {0, true};
}

}  // namespace

CssUnitEnd measureCssUnit(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return {text.size(), true};
  if (const auto atom = skipAtom(text, pos); atom.end) return atom;
  if (!closerOf(text[pos])) return {pos + 1, true};
  // The closers still expected, innermost last, and how many of each kind they hold, so
  // that a stray closer is passed over without a search.
  std::string expected;
  std::size_t pending[4] = {};
  const auto expect = [&](char closer) {
    expected += closer;
    ++pending[closerIndex(closer)];
  };
  expect(closerOf(text[pos]));
  // The bytes that do anything here; every other one is passed over.
  static constexpr ByteSet kActive("\"'/\\([{)]}");
  std::size_t i = pos + 1;
  while (i < text.size()) {
    if (!kActive.contains(text[i])) {
      ++i;
      continue;
    }
    if (const auto atom = skipAtom(text, i); atom.end) {
      i = atom.end;
      continue;
    }
    const char c = text[i++];
    if (const char closer = closerOf(c)) {
      expect(closer);
    } else if (closerIndex(c) < 3 && pending[closerIndex(c)] > 0) {
      // A closer of an outer bracket also closes the inner ones that were left open.
      const auto at = expected.rfind(c);
      const bool innerOpen = expected.size() > at + 1;
      while (expected.size() > at) {
        --pending[closerIndex(expected.back())];
        expected.pop_back();
      }
      if (expected.empty()) return {i, true, innerOpen};
    }
  }
  return {text.size(), false};
}

std::size_t findCss(std::string_view text, char c, std::size_t from) {
  for (std::size_t i = from; i < text.size();) {
    if (text[i] == c) return i;
    i = kCssUnitStarts.contains(text[i]) ? measureCssUnit(text, i).end : i + 1;
  }
  return std::string_view::npos;
}

std::vector<std::string_view> splitCss(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  pieces.reserve(8);
  forEachCssPiece(text, separator, [&](std::string_view piece) { pieces.push_back(piece); });
  return pieces;
}

CommentedEntry cutEntryComments(std::string_view entry) {
  if (entry.find("/*") == std::string_view::npos) return {{}, entry, {}};
  // A blank or a comment, and where it ends; 0 for anything else. A comment left open runs
  // to the end, where writing closes it.
  const auto blankOrComment = [entry](std::size_t i) -> std::size_t {
    if (isWhitespace(static_cast<unsigned char>(entry[i]))) return i + 1;
    return entry.substr(i, 2) == "/*" ? skipCssUnit(entry, i) : 0;
  };
  std::size_t start = 0;
  while (start < entry.size()) {
    const auto end = blankOrComment(start);
    if (!end) break;
    start = end;
  }
  if (start == entry.size()) return {{}, entry, {}};
  // The last run of blanks and comments, when it reaches the end.
  std::size_t after = std::string_view::npos;
  for (std::size_t i = start; i < entry.size();) {
    if (const auto end = blankOrComment(i)) {
      if (after == std::string_view::npos) after = i;
      i = end;
    } else {
      after = std::string_view::npos;
      i = skipCssUnit(entry, i);
    }
  }
  if (after == std::string_view::npos) after = entry.size();
  return {entry.substr(0, start), entry.substr(start, after - start), entry.substr(after)};
}

bool mayEndEarly(std::string_view text, CssEarlyEnds ends) {
  // One search for each byte asked about: the library's search for one byte takes many at a time.
  const auto holds = [text](char c) { return text.find(c) != std::string_view::npos; };
  return (ends.semicolon && holds(';')) || (ends.comma && holds(',')) || (ends.openingBrace && holds('{')) ||
         (ends.strayClosingBrace && holds('}'));
}

std::string escapeEarlyEnds(std::string_view text, CssEarlyEnds ends) {
  if (!mayEndEarly(text, ends)) return std::string(text);
  std::string out;
  out.reserve(text.size() + 4);
  // Copies a unit's strings, comments and escapes as they are, and escapes its brackets and
  // separators.
  const auto flatten = [&](std::size_t from, std::size_t to) {
    for (std::size_t j = from; j < to;) {
      if (const auto atom = skipAtom(text, j); atom.end) {
        out += text.substr(j, atom.end - j);
        j = atom.end;
        continue;
      }
      static constexpr ByteSet kEscaped("()[]{};,");
      if (kEscaped.contains(text[j])) out += '\\';
      out += text[j++];
    }
  };
  std::string expected;  // the closers still expected, innermost last
  for (std::size_t i = 0; i < text.size();) {
    if (const auto atom = skipAtom(text, i); atom.end) {
      out += text.substr(i, atom.end - i);
      i = atom.end;
      continue;
    }
    const char c = text[i];
    const bool outside = expected.empty();
    if (c == '{' && ends.openingBrace && outside) {
      // Its closing brace also closed the brackets left open inside it; escaped, it closes
      // nothing, so the whole of it is escaped.
      const auto end = measureCssUnit(text, i).end;
      flatten(i, end);
      i = end;
      continue;
    }
    ++i;
    if ((c == ';' && ends.semicolon && outside) || (c == ',' && ends.comma && outside) ||
        (c == '}' && ends.strayClosingBrace && expected.find('}') == std::string::npos)) {
      out += '\\';
    } else if (const char closer = closerOf(c)) {
      expected += closer;
    } else if (const auto at = expected.rfind(c); closerIndex(c) < 3 && at != std::string::npos) {
      // As in reading, a closer of an outer bracket also closes the inner ones.
      expected.resize(at);
    }
    out += c;
  }
  return out;
}

}  // namespace qw

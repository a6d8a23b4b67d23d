// Cutting CSS text at separators that stand outside strings, escapes, comments and
// brackets. Every layer that takes CSS text apart goes through here, so a ";" inside
// url(data:...) or a "," inside rgb() is never taken for a separator.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"

namespace qw {

// The bytes that may start a unit longer than themselves: quotes, "/", "\\" and the opening
// brackets.
inline constexpr ByteSet kCssUnitStarts("\"'/\\([{");

// The end of the unit that starts at `pos`, whether it was closed before the text ended, and
// whether the closer that ended it also ended brackets left open inside it.
struct CssUnitEnd {
  std::size_t end = 0;
  bool closed = true;
  bool closedOpenBrackets = false;
};
CssUnitEnd measureCssUnit(std::string_view text, std::size_t pos);

// The end of the unit that starts at `pos`: a whole string (to its closing quote), a
// comment, an escape pair, a bracketed run with everything nested in it, or one byte.
// Unclosed units run to the end of the text. Nesting is counted, not recursed.
inline std::size_t skipCssUnit(std::string_view text, std::size_t pos) {
  // Most bytes start no unit of their own.
  if (pos < text.size() && !kCssUnitStarts.contains(text[pos])) return pos + 1;
  return measureCssUnit(text, pos).end;
}

// The first `c` at or after `from` that stands outside every unit; npos when there is none.
std::size_t findCss(std::string_view text, char c, std::size_t from = 0);

// The pieces between top-level occurrences of `separator` (";" or ","), untrimmed, empty
// pieces included. With ' ' the separator is any run of whitespace and empty pieces are
// dropped.
std::vector<std::string_view> splitCss(std::string_view text, char separator);

// Hands `piece` the pieces that splitCss(text, separator) makes, in order, without a list to
// hold them.
template <typename Piece>
void forEachCssPiece(std::string_view text, char separator, Piece&& piece) {
  if (separator == ' ') {
    std::size_t start = std::string_view::npos;
    for (std::size_t i = 0; i < text.size();) {
      if (isWhitespace(static_cast<unsigned char>(text[i]))) {
        if (start != std::string_view::npos) piece(text.substr(start, i - start));
        start = std::string_view::npos;
        ++i;
      } else {
        if (start == std::string_view::npos) start = i;
        i = skipCssUnit(text, i);
      }
    }
    if (start != std::string_view::npos) piece(text.substr(start));
    return;
  }
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); i = skipCssUnit(text, i)) {
    if (text[i] == separator) {
      piece(text.substr(start, i - start));
      start = i + 1;
    }
  }
  piece(text.substr(start));
}

// A declaration entry (trimmed) cut around the comments that stand in front of its name and
// after its value, each with the blanks between it and the rest, which is `core`. An entry
// of comments alone is all core.
struct CommentedEntry {
  std::string_view before;
  std::string_view core;
  std::string_view after;
};
CommentedEntry cutEntryComments(std::string_view entry);

// The bytes that would end a piece of text early once it stands in its place in a sheet:
// a ";", a "," or a "{" outside every bracket of the piece, and a "}" that closes no "{" of it.
struct CssEarlyEnds {
  bool semicolon = false;
  bool comma = false;
  bool openingBrace = false;
  bool strayClosingBrace = false;
};

// False when the text holds none of the bytes that `ends` names, so that escapeEarlyEnds
// leaves it as it is.
bool mayEndEarly(std::string_view text, CssEarlyEnds ends);

// The text with a backslash in front of each of those bytes, so that it reads back whole.
std::string escapeEarlyEnds(std::string_view text, CssEarlyEnds ends);

}  // namespace qw

// The first pass over a style sheet's text, and the small tests that reading and writing
// share. Collapsing keeps what is inside strings, url() and comments byte for byte.
#pragma once

#include <string>
#include <string_view>

namespace qw {

// Every run of whitespace outside strings, url() and comments becomes one blank, or one "\n"
// where it holds a line break and stands beside a comment. A line end that closes an
// unterminated string stays a line end, and the one blank that ends a hexadecimal escape is
// kept apart from the blanks after it, so nothing changes meaning.
std::string collapseCssWhitespace(std::string_view text);
// The same for a whole sheet, in the text's own room: what stands from `from` on, collapsed,
// takes the place of the whole text. A string left open at the very end is closed there, as
// a browser closes it at the end of a file.
void collapseCssWhitespaceInPlace(std::string& text, std::size_t from = 0);

// The brackets to add, innermost first, to close every bracket left open from `from` on.
std::string missingClosers(std::string_view text, std::size_t from);

// What to write after a piece of text (an entry, a selector, an @rule) so that nothing it
// left open takes in what follows it: the end of a comment, a line end after an open
// string or a lone backslash, and the missing closing brackets.
std::string closingSuffix(std::string_view text);

// Whether the text leaves a "(" or "[" open.
bool leavesBracketOpen(std::string_view text);
// What closingSuffix gives without the brackets: for an entry that leaves one open at its
// block's "}", which a browser reads on past that "}".
std::string closingSuffixWithoutBrackets(std::string_view text);

// Appends text that was read and collapsed, each "\n" that stands for a line break beside a
// comment written as a line end, and the line after it indented by `indent`.
void appendReadLines(std::string& out, std::string_view text, std::string_view indent);

// Where the comments end that begin a piece of an entry list, with the blanks in front of
// each, when they stand on the line of the separator in front of the piece; 0 for none.
std::size_t lineCommentEnd(std::string_view piece);

// A byte of an @rule's keyword: a letter, a digit, "-", "_", or a byte of 128 and above.
bool isAtKeywordByte(char c);

// True when the text is not 8-bit text: it holds a NUL byte or opens with a UTF-16 byte
// order mark.
bool isBinaryText(std::string_view text);

}  // namespace qw

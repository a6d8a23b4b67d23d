// Reading CSS text into statements: one pass over the collapsed text that cuts it into
// comments, HTML comment tags, @rules and rule sets. Blocks are measured, not recursed,
// so no depth of nesting can exhaust the stack. Nothing is dropped: an unclosed block,
// string or comment ends where a browser ends it, and text a browser would ignore is kept
// as a statement of its own.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "document/css_statement.h"

namespace qw {

// Told after each statement read, those inside an @media block too, so that a long read can
// show that it is still at work.
using ReadProgress = std::function<void()>;

// The statements of a text that has been through collapseCssWhitespace. Inside an
// @media block an @media is kept as an @rule with its block, so rules nest one deep.
StatementList readStatements(std::string_view text, bool insideMedia = false, const ReadProgress& progress = {});

// One statement from any text: the first that the text holds, a bare selector giving a
// rule set with an empty declaration; nullptr for a text that holds none.
StatementPtr parseStatement(std::string_view text);

// The explanation of the statement the text makes, or the empty text.
std::string statementExplanation(std::string_view text);

// What comes in front of everything else in a sheet: a byte order mark and an @charset
// rule, byte for byte, and the rest of the text.
struct SheetPrefix {
  std::string prefix;
  std::string_view rest;
};
SheetPrefix splitSheetPrefix(std::string_view text);

}  // namespace qw

// What a style sheet file holds: what must stand first (a byte order mark, @charset),
// the header comment's browsers and window, and the statements. Reading and writing
// whole sheets goes through here, for files, HTML pages and the clipboard alike.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "document/css_reader.h"
#include "document/css_statement.h"
#include "document/sheet_header.h"

namespace qw {

struct SheetContent {
  std::string prefix;
  std::optional<SheetHeader> header;
  StatementList statements;
};

// Reads CSS text: the prefix, the header when the first comment is one, the statements.
SheetContent readSheet(std::string text, const ReadProgress& progress = {});

// The sheet's text: the prefix, the header, then the statements, a blank line between
// each two, with CR LF line ends and a line end at the close. `sizeHint` is the length of
// the text the statements were read from, which the written text is near.
std::string writeSheet(std::string_view prefix, const SheetHeader& header, const StatementList& statements,
                       std::size_t sizeHint = 0);

// The statements alone, as the clipboard and previews want them.
std::string writeStatements(const StatementList& statements);

}  // namespace qw

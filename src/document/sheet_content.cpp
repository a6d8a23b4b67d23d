#include "document/sheet_content.h"

#include "base/piece_memory.h"
#include "base/text.h"
#include "document/css_reader.h"
#include "document/css_text.h"

namespace qw {

SheetContent readSheet(std::string text, const ReadProgress& progress) {
  SheetContent content;
  const auto split = splitSheetPrefix(text);
  content.prefix = split.prefix;
  // The rest is collapsed where it stands: a sheet is read without a copy of its text.
  collapseCssWhitespaceInPlace(text, content.prefix.size());
  const PieceReading reading(text.size());
  content.statements = readStatements(text, false, progress);
  if (!content.statements.empty()) {
    if (const auto* comment = dynamic_cast<const CssComment*>(content.statements.front().get())) {
      content.header = readSheetHeader(comment->comment());
      if (content.header) content.statements.erase(content.statements.begin());
    }
  }
  return content;
}

namespace {

void appendStatements(std::string& out, const StatementList& statements) {
  bool written = false;
  for (const auto& statement : statements) {
    auto start = out.size();
    if (written && statement->followsOnSameLine()) {
      out.resize(start - 2 * kReturn.size());
      out += ' ';
      start = out.size();
    }
    writeInList(*statement, statement != statements.back(), out, "");
    if (out.size() == start) continue;  // a statement with no text leaves no blank lines
    out += kReturn;
    out += kReturn;
    written = true;
  }
}

}  // namespace

std::string writeSheet(std::string_view prefix, const SheetHeader& header, const StatementList& statements,
                       std::size_t sizeHint) {
  std::string out;
  // Room for a sheet written as it was read, which grows by a little: its line ends and the
  // blanks and semicolons of its entries.
  out.reserve(sizeHint + sizeHint / 8 + 256);
  out += prefix;
  if (!prefix.empty() && !prefix.ends_with("\xEF\xBB\xBF")) out += kReturn;
  out += writeSheetHeader(header);
  out += kReturn;
  out += kReturn;
  appendStatements(out, statements);
  out.resize(out.size() - kReturn.size());
  return out;
}

std::string writeStatements(const StatementList& statements) {
  std::string out;
  appendStatements(out, statements);
  if (!out.empty()) out.resize(out.size() - 2 * kReturn.size());
  return out;
}

}  // namespace qw

// The plain-text form in which writers keep the warning and explanation texts (data/warnings
// and data/explanations). An entry is headed by its subject on a line of its own, in square
// brackets; its text is the lines that follow, up to the next heading, with the blank lines
// at either end dropped and every line break made CR LF. In the warning files a line
// "@browser KEY" begins the table of that browser key.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qw {

struct TextEntry {
  std::string subject;
  std::string text;

  friend bool operator==(const TextEntry&, const TextEntry&) = default;
};

struct TextTable {
  std::string name;  // the browser key; empty for a file read without "@browser" lines
  std::vector<TextEntry> entries;
};

struct TextTables {
  std::vector<TextTable> tables;
  // Empty when the source was well formed; otherwise what was wrong and on which line.
  // Reading stops there, so the tables hold what came before.
  std::string error;
};

// Reads the source of entries under "@browser" lines. Text outside an entry other than blank
// lines, an empty or unclosed heading, a nameless or repeated "@browser" line and an entry
// before the first "@browser" line are errors.
TextTables readBrowserTables(std::string_view source);

// Reads a source of entries without "@browser" lines, as one nameless table.
TextTables readEntryTable(std::string_view source);

}  // namespace qw

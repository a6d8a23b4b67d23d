// The font-family value as the rows of the font page's family list, and the candidate fonts
// its chooser offers beside it. Plain functions over rows, so that the page only moves
// texts between its controls.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/controls/list_rows.h"

namespace qw {

// The groups of candidate fonts, in the order the chooser lists them.
enum class FontGroup { Families, AllFonts, WebFonts, MacintoshFonts, WindowsFonts, OtherFont };

struct FontGroupEntry {
  FontGroup group;
  std::string_view title;  // the chooser's entry
  std::string_view view;   // the view of "Selected Font" that shows the group
  std::string_view list;   // the list in that view; empty for the typed name
};
std::span<const FontGroupEntry> fontGroups();

// The candidates of a group, in the order they are offered; none for the typed name.
Rows fontsOf(FontGroup group);

// The rows of a font-family value: one name a row, cut at the commas outside strings and
// trimmed; a name stays quoted as written. The empty value gives no rows.
Rows familyRows(std::string_view value);
// The value of the rows: the names joined with a comma and a blank.
std::string familyValue(const Rows& rows);

// The candidates that are not yet rows, in their order; a row counts without its quotes.
Rows offeredFonts(const Rows& candidates, const Rows& rows);
// What an Add appends for the names picked or typed: each quoted where it holds whitespace,
// and one whole string where its quotes, semicolons or braces would break the rule; an empty
// name adds nothing.
Rows namesToAdd(const Rows& picked);
// Whether the rows hold the name, each taken without the quotes of a string.
bool isAmongFamilies(std::string_view name, const Rows& rows);

// What the system font box shows for a family value: the system font keyword it is, in
// lower case as the box lists it, or the blank choice " ".
std::string systemFontChoice(std::string_view value);

}  // namespace qw

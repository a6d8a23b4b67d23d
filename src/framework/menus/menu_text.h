// The texts of native menu entries: access marks, shortcut texts and titles that come from
// outside the program.
#pragma once

#include <string>
#include <string_view>

namespace qw {

// The title with "&" before the first occurrence of the access character (matched with
// case); unchanged when there is no character or the title lacks it.
std::string markAccess(std::string_view title, std::string_view character);

// The text of an item's entry: the marked title, then a tab and the shortcut text when
// there is one.
std::string entryText(std::string_view title, std::string_view character, std::string_view shortcut);

// A title from outside (a file name, a browser, a document) with each "&" doubled, so that
// the menu shows it as it is.
std::string escapeAmpersands(std::string_view title);

}  // namespace qw

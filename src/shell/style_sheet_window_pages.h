// The tabs of the style sheet window's "Statement Values": one table that the tab control,
// the Properties menu and click-to-edit share.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/menus/menu.h"
#include "shell/property_page.h"

namespace qw {

// One tab of "Statement Values": its page and, for the property pages, the Properties menu
// item that shows it.
struct PageTab {
  Page page;
  std::string_view title;      // on the tab
  std::string_view item;       // the page item's name
  std::string_view menuItem;   // the menu item's name; empty for the tab alone
  std::string_view menuTitle;  // shown in the menu
  std::string_view character;  // the menu item's access character
};

// The 18 tabs in their order.
const std::vector<PageTab>& pageTabs();
const PageTab& pageTab(Page page);

// The page that edits a declaration line of the value text ("color: red;"); none for a
// line that holds no property, for clip and for properties without a page.
std::optional<Page> pageOfDeclaration(std::string_view line);

// The line of the text that holds the caret (a 0-based offset), split at carriage returns;
// the last line when the caret lies beyond the text. Stripped of blanks, a leading "{" and a
// trailing "}" and ";".
std::string declarationAtCaret(std::string_view text, int caret);

// The Properties menu: each item shows its page in the front style sheet window.
MenuDefinition propertiesMenu();

}  // namespace qw

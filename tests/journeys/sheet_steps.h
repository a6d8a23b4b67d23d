// Steps and looks at the style sheet window in front: its pages and their value editors, its
// tabs, and the buttons that open and close the editors' dialogs.
#pragma once

#include <windows.h>

#include <string>

#include "shell/property_page.h"
#include "support/windows/user_script.h"

namespace qw::testing {

// A control of the page in sight, which may share its name with one of another page.
Locator onPage(std::string item);
// The number field of a value editor; the chooser of a colour editor.
Locator numberOf(Locator editor);
Locator chooserOf(Locator editor);
// A click on the tab in sight, then the arrow keys to the page's tab, as the user can whether
// or not that tab is scrolled into sight.
Step chooseTab(Page page);
// An entry of the File menu chosen with the keyboard: Alt+F, then Down until the entry is lit,
// and Return.
Step chooseInFileMenu(std::string entry);
// A button that opens the dialog; one that closes it.
Step opens(Locator button, std::string dialog);
Step closes(std::string dialog, std::string button);
// A click on a row of a list, from 1.
Step clickRow(Locator list, int row, bool twice = false);
// A click on the statement's row, given again until the selector field shows the row.
Step selectStatement(std::string row);
// The value that an editor of values shows.
std::string valueText(WindowItem* editor);
// Every field, popup and button of the page in sight is inactive, and every field empty.
bool pageIsBlankAndGrey();

}  // namespace qw::testing

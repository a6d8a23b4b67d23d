// The menu bar as the user meets it: each menu opened with its access key and read from the
// system's own popup while it is shown (its entries' texts with their access marks and
// shortcuts, greyed or not, checked or not), in four states of the editor: a sheet just
// opened, the same sheet changed, a modal editor over it, and no sheet at all. What each
// entry must show is written here, one row a entry.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "framework/controls/tab_control.h"
#include "journey.h"
#include "support/windows/user_script.h"

namespace qw::testing {
namespace {

const char kSheet[] = "H1 {color: red}\r\n\r\nP {font-family: serif}\r\n\r\nEM {margin-top: 1em}\r\n";

// One entry of a native menu as the system holds it.
struct ShownEntry {
  std::string text;  // "-" for a separator
  bool greyed = false;
  bool checked = false;
  std::vector<ShownEntry> submenu;
};

std::vector<ShownEntry> readMenu(HMENU menu) {
  std::vector<ShownEntry> entries;
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    char text[256] = {};
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_STRING | MIIM_SUBMENU;
    info.dwTypeData = text;
    info.cch = sizeof text - 1;
    ShownEntry entry;
    if (!GetMenuItemInfoA(menu, UINT(i), TRUE, &info)) {
      entry.text = "(unreadable)";
    } else if (info.fType & MFT_SEPARATOR) {
      entry.text = "-";
    } else {
      entry.text = text;
      // The state as the system reports it to whoever asks by position.
      const UINT state = GetMenuState(menu, UINT(i), MF_BYPOSITION);
      entry.greyed = (state & (MF_GRAYED | MF_DISABLED)) != 0;
      entry.checked = (state & MF_CHECKED) != 0;
      if (info.hSubMenu) entry.submenu = readMenu(info.hSubMenu);
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

// What the menu that is shown holds, read from a timer inside the system's menu loop; the
// popup expected, or none for whichever comes up.
HMENU expectedPopup = nullptr;
std::vector<ShownEntry> shownEntries;
bool shownRead = false;
std::string shownPicture;

void CALLBACK readShownMenu(HWND, UINT, UINT_PTR timer, DWORD) {
  for (HWND popup = FindWindowExA(nullptr, nullptr, "#32768", nullptr); popup;
       popup = FindWindowExA(nullptr, popup, "#32768", nullptr)) {
    if (!IsWindowVisible(popup)) continue;
    const auto menu = reinterpret_cast<HMENU>(SendMessageA(popup, MN_GETHMENU, 0, 0));
    if (menu == nullptr) continue;
    if (expectedPopup != nullptr && menu != expectedPopup) {
      shownEntries.assign(1, ShownEntry{});
      shownEntries[0].text = "(another menu)";
    } else {
      shownEntries = readMenu(menu);
      if (!shownPicture.empty() && !picture(shownPicture)()) return;
    }
    KillTimer(nullptr, timer);
    shownRead = true;
    EndMenu();
    return;
  }
}

// One row of what a menu must show: the entry's text as the system shows it (the access
// mark, a tab and the shortcut) and, for each state of the editor in the order of `State`,
// whether it is enabled ('+') or greyed ('.').
struct Row {
  Row(std::string text, std::string enabled, bool checked = false, std::vector<Row> submenu = {})
      : text(std::move(text)), enabled(std::move(enabled)), checked(checked), submenu(std::move(submenu)) {}
  std::string text;
  std::string enabled;  // clean, changed, modal, no sheet
  bool checked;
  std::vector<Row> submenu;
};

enum State { Clean, Changed, Modal, NoSheet };
const char* const kStateNames[] = {"a sheet just opened", "a changed sheet", "a modal editor", "no sheet"};

Row separatorRow() { return {"-", "...."}; }

// The text is not changed by the state, except the Undo item's (the undo command names itself).
std::vector<Row> fileMenu() {
  std::vector<Row> rows{
      {"&New\tCtrl+N", "++.+"},
      {"Open\tCtrl+O", "++.+"},
      separatorRow(),
      // "Close" has no W: no access mark. With no sheet there is nothing to close.
      {"Close\tCtrl+W", "++.."},
      {"Save\tCtrl+S", ".+.."},
      {"Save &As", "++.."},
      {"Revert", ".+.."},
      separatorRow(),
      {"Link To...", "++.."},
      {"Embed In...", "++.."},
      separatorRow(),
      {"Page Setup", "...."},
      {"Print", "...."},
      separatorRow(),
      {"E&xit", "++.+"},
  };
  // The sheet opened from a.css is a recent document, shown by its name without extension.
  rows.push_back(separatorRow());
  rows.push_back({"a", "++.+"});
  return rows;
}

std::vector<Row> editMenu(State state) {
  const std::string undo = state == Clean || state == NoSheet ? "Undo\tCtrl+Z" : "Undo Duplicate Statement\tCtrl+Z";
  return {
      // The undo command stays the commander's to offer, modal window or not.
      {undo, ".++."},
      separatorRow(),
      {"Cut\tCtrl+X", "++.."},
      {"&Copy\tCtrl+C", "++.."},
      // The changed sheet has a statement copied.
      {"&Paste\tCtrl+V", ".+.."},
      {"Clear", "++.."},
      separatorRow(),
      {"Duplicate\tCtrl+D", "++.."},
      {"Se&lect All", "++.."},
      separatorRow(),
      {"Font", "...."},
      {"Font Size", "...."},
      {"Font Style", "...."},
  };
}

std::vector<Row> statementMenu() {
  return {
      {"New Statement...\tCtrl+M", "++.."}, {"Edit Statement...\tCtrl+E", "++.."},
      {"Remove Statement\tCtrl+R", "++.."}, separatorRow(),
      {"Change Statement...", "++.."},
  };
}

std::vector<Row> propertiesMenu() {
  return {
      {"Edit &Font Properties", "++.."},
      {"Edit &Text Style Properties", "++.."},
      {"Edit Text &Layout Properties", "++.."},
      separatorRow(),
      {"Edit &Background Properties", "++.."},
      separatorRow(),
      {"Edit B&order Properties", "++.."},
      {"Edit &Margin Properties", "++.."},
      {"Edit &Padding Properties", "++.."},
      {"Edit P&age Layout Properties", "++.."},
      separatorRow(),
      {"Edit &Display Type Properties", "++.."},
      separatorRow(),
      {"Edit P&rinting Properties", "++.."},
      {"Edit Pa&ge Break Properties", "++.."},
      separatorRow(),
      {"Edit Text &Shadow Property", "++.."},
      {"Edit &User Interface Properties", "++.."},
      separatorRow(),
      {"Edit &Content Property", "++.."},
      {"Edit &Quotes Property", "++.."},
      {"Edit Count&er Properties", "++.."},
  };
}

std::vector<Row> previewMenu() {
  return {
      {"Preview Style", "++.."},
      // No browsers and no preview documents are listed yet: each submenu holds its own item.
      {"Preview in Browser", "++.+", false, {{"Edit Preview Browser List", "++.+"}}},
      separatorRow(),
      {"Current Properties", "++.+"},
      {"All Properties", "++.+", true},
      {"Preview Using Document", "++.+", false, {{"Edit Preview Document List", "++.+"}}},
      separatorRow(),
      {"Preview Now", "++.."},
  };
}

std::vector<Row> windowsMenu(State state) {
  std::vector<Row> rows{
      {"Style Sheet Text", "++.."},
      separatorRow(),
      // "Tidy Windows" has no C and "Close All" no L: no access marks.
      {"Tidy Windows", "++.."},
      {"Tile &Horizontal", "++.."},
      {"&Tile Vertical", "++.."},
      {"Close All", "++.."},
  };
  // The open sheets, by title; a modal window leaves the list of the last update before it.
  if (state != NoSheet) {
    rows.push_back(separatorRow());
    rows.push_back({"a.css", "++.."});
  }
  return rows;
}

std::vector<Row> helpMenu() {
  return {
      {"Style Sheets Assistant", "++.+"},
      separatorRow(),
      {"Manual &Contents", "++.+"},
      separatorRow(),
      {"Quillwork Overview", "++.+"},
      {"Creating Style Sheets", "++.+"},
      {"Editing Selectors", "++.+"},
      {"Editing Properties", "++.+"},
      {"Previewing", "++.+"},
      {"Linking", "++.+"},
      separatorRow(),
      {"Tutorial Contents", "++.+"},
      separatorRow(),
      {"&About Quillwork", "++.+"},
  };
}

struct MenuRows {
  std::string title;  // as the bar shows it
  WORD accessKey;
  std::vector<Row> rows;
};

std::vector<MenuRows> theBar(State state) {
  return {
      {"&File", 'F', fileMenu()},           {"&Edit", 'E', editMenu(state)},
      {"&Statement", 'S', statementMenu()}, {"&Properties", 'P', propertiesMenu()},
      {"P&review", 'R', previewMenu()},     {"&Windows", 'W', windowsMenu(state)},
      {"&Help", 'H', helpMenu()},
  };
}

std::string describe(const std::vector<ShownEntry>& entries, const std::string& indent = "") {
  std::string out;
  for (const ShownEntry& e : entries) {
    out += indent + (e.greyed ? "  (grey) " : "         ") + (e.checked ? "v " : "  ") + e.text + "\n";
    if (!e.submenu.empty()) out += describe(e.submenu, indent + "    ");
  }
  return out;
}

void expectRows(const std::vector<ShownEntry>& shown, const std::vector<Row>& rows, State state,
                const std::string& where) {
  SCOPED_TRACE(where + " with " + kStateNames[state] + ", shown:\n" + describe(shown));
  ASSERT_EQ(shown.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    const ShownEntry& entry = shown[i];
    EXPECT_EQ(entry.text, row.text) << "entry " << i + 1;
    if (row.text == "-") continue;
    EXPECT_EQ(!entry.greyed, row.enabled[state] == '+') << row.text;
    EXPECT_EQ(entry.checked, row.checked) << row.text;
    if (!row.submenu.empty()) expectRows(entry.submenu, row.submenu, state, where + " > " + row.text);
  }
}

class MenuBarJourney : public Journey {
 protected:
  HMENU barMenu() { return GetMenu(mainWindow().handle()); }

  std::vector<std::string> barTitles() {
    std::vector<std::string> titles;
    for (int i = 0; i < GetMenuItemCount(barMenu()); ++i) {
      char text[256] = {};
      GetMenuStringA(barMenu(), UINT(i), text, sizeof text, MF_BYPOSITION);
      titles.emplace_back(text);
    }
    return titles;
  }

  // Opens the bar's menu at the position with Alt and its access key, as the user would, and
  // reads it while it is shown; a picture of it when QW_SHOTS names a folder.
  std::vector<ShownEntry> openWithKeys(int position, WORD accessKey, std::string pictureName) {
    expectedPopup = GetSubMenu(barMenu(), position);
    shownEntries.clear();
    shownRead = false;
    shownPicture = std::move(pictureName);
    const UINT_PTR timer = SetTimer(nullptr, 0, 30, readShownMenu);
    typeChord(VK_MENU, accessKey);
    const bool read = waitFor([] { return shownRead; }, 5000);
    KillTimer(nullptr, timer);
    settle();
    EXPECT_TRUE(read) << "the menu came up";
    return shownEntries;
  }

  // Every menu opened by its key and compared with what it must show.
  void expectMenusShown(State state, const std::string& pictures) {
    const std::vector<MenuRows> menus = theBar(state);
    for (std::size_t i = 0; i < menus.size(); ++i) {
      const std::vector<ShownEntry> shown =
          openWithKeys(int(i), menus[i].accessKey, "menu-" + pictures + "-" + std::to_string(i + 1));
      expectRows(shown, menus[i].rows, state, menus[i].title);
    }
  }

  // The bar read without opening it, right after an update pass of the running editor: the
  // main window is disabled while a modal window is up, so no menu of it can be opened.
  void expectMenusHeld(State state) {
    bar().updateMenus(Event());
    const std::vector<MenuRows> menus = theBar(state);
    for (std::size_t i = 0; i < menus.size(); ++i)
      expectRows(readMenu(GetSubMenu(barMenu(), int(i))), menus[i].rows, state, menus[i].title);
  }
};

TEST_F(MenuBarJourney, EveryMenuShowsItsEntriesAccessKeysShortcutsAndEnablingInEachState) {
  // Nothing of an earlier program on the clipboard: Paste follows what this run copies.
  if (OpenClipboard(nullptr)) {
    EmptyClipboard();
    CloseClipboard();
  }
  start(folder.file("a.css", kSheet));
  ASSERT_NE(sheetWindow(), nullptr);
  EXPECT_EQ(barTitles(),
            (std::vector<std::string>{"&File", "&Edit", "&Statement", "&Properties", "P&review", "&Windows", "&Help"}));
  // The sheet opens with its first statement selected and the statement list holding the keyboard.
  ASSERT_EQ(rows(), (std::vector<std::string>{"H1", "P", "EM"}));
  ASSERT_TRUE(waitFor([&] { return SendMessageA(list(), LB_GETSEL, 0, 0) > 0; }));
  expectMenusShown(Clean, "clean");

  // Changed: the first statement duplicated, then copied.
  typeChord(VK_CONTROL, 'D');
  ASSERT_TRUE(waitFor([&] { return rows().size() == 4; }));
  typeChord(VK_CONTROL, 'C');
  settle();
  expectMenusShown(Changed, "changed");

  // A modal editor: the statement's own, over the changed sheet.
  bool checked = false;
  ASSERT_TRUE(play({keys('E', VK_CONTROL), until([] { return inModal("Cancel")() != nullptr; }), picture("menu-modal"),
                    check([&] {
                      expectMenusHeld(Modal);
                      checked = true;
                    }),
                    // Undo is offered, but the editor's own window takes the key: nothing behind it is undone.
                    keys('Z', VK_CONTROL), check([&] { EXPECT_EQ(rows().size(), 4u) << "the duplicate stays"; }),
                    click(inModal("Cancel")), until([] { return inModal("Cancel")() == nullptr; })}));
  EXPECT_TRUE(checked);

  // No sheet: the changed one closed without saving.
  auto question = answerNextAlert("No");
  typeChord(VK_CONTROL, 'W');
  ASSERT_TRUE(waitFor([&] { return frontSheetWindow() == nullptr; }));
  EXPECT_TRUE(question->answered);
  settle();
  expectMenusShown(NoSheet, "none");
  // Nothing to close: the shortcut does nothing, as its greyed item does.
  typeChord(VK_CONTROL, 'W');
  settle();
  EXPECT_TRUE(app().isActive());
  EXPECT_EQ(frontSheetWindow(), nullptr);
  EXPECT_TRUE(quit());
}

// The title of the tab the front sheet shows, read from its tab control.
std::string shownTab(HWND tabs) {
  char text[64] = {};
  TCITEMA item{};
  item.mask = TCIF_TEXT;
  item.pszText = text;
  item.cchTextMax = sizeof text;
  SendMessageA(tabs, TCM_GETITEMA, WPARAM(SendMessageA(tabs, TCM_GETCURSEL, 0, 0)), LPARAM(&item));
  return text;
}

TEST_F(MenuBarJourney, EachShortcutAndAccessKeyDoesWhatItsItemDoes) {
  start(folder.file("a.css", kSheet));
  ASSERT_NE(sheetWindow(), nullptr);
  const std::vector<std::string> atStart{"H1", "P", "EM"};
  // The first row alone selected again, with the keys: a second click on the row could make
  // a double click, which edits it.
  auto firstRowAgain = [&] {
    if (SendMessageA(list(), LB_GETSELCOUNT, 0, 0) != 1) {
      typeKey(VK_DOWN);
      settle();
    }
    for (int i = 0; i < 4 && SendMessageA(list(), LB_GETCARETINDEX, 0, 0) > 0; ++i) {
      typeKey(VK_UP);
      settle();
    }
    ASSERT_EQ(rows(), atStart);
    ASSERT_TRUE(waitFor([&] {
      return SendMessageA(list(), LB_GETSELCOUNT, 0, 0) == 1 && SendMessageA(list(), LB_GETSEL, 0, 0) > 0;
    })) << "the first row alone is selected";
  };
  // Each statement command's shortcut, then Ctrl+Z, which takes it back.
  const struct {
    std::vector<WORD> keys;  // pressed with Ctrl, in turn
    std::size_t rowsAfter;
  } edits[] = {{{'D'}, 4}, {{'X'}, 2}, {{'C', 'V'}, 4}, {{'R'}, 2}};
  for (const auto& edit : edits) {
    SCOPED_TRACE(std::string("Ctrl+") + char(edit.keys.back()));
    firstRowAgain();
    for (WORD key : edit.keys) {
      typeChord(VK_CONTROL, key);
      settle();
    }
    EXPECT_TRUE(waitFor([&] { return rows().size() == edit.rowsAfter; })) << rows().size();
    typeChord(VK_CONTROL, 'Z');
    EXPECT_TRUE(waitFor([&] { return rows() == atStart; })) << "Ctrl+Z takes it back";
  }
  // The shortcuts that open a window: each comes up, and is cancelled.
  const auto modalUp = [] { return inModal("Cancel")() != nullptr; };
  const auto modalGone = [] { return inModal("Cancel")() == nullptr; };
  EXPECT_TRUE(
      play({keys('M', VK_CONTROL), until([] { return inDialog("Selector Type Chooser", "Create")() != nullptr; }),
            click(inModal("Cancel")), until(modalGone)}))
      << "Ctrl+M: the statement's kind is asked";
  EXPECT_TRUE(play({keys('E', VK_CONTROL), until(modalUp), click(inModal("Cancel")), until(modalGone)}))
      << "Ctrl+E: the statement's editor";
  auto open = answerNextAlert("Cancel");
  typeChord(VK_CONTROL, 'O');
  EXPECT_TRUE(waitFor([&] { return open->answered; })) << "Ctrl+O: the open dialog";
  settle();
  typeChord(VK_CONTROL, 'N');
  EXPECT_TRUE(waitFor([&] { return sheetWindow() != nullptr && windowText(sheet().handle()) == "Untitled-1"; }));
  typeChord(VK_CONTROL, 'W');
  EXPECT_TRUE(waitFor([&] { return sheetWindow() != nullptr && windowText(sheet().handle()) == "a.css"; }));

  // Each item of the Properties menu by its access key shows its page.
  const std::vector<std::pair<WORD, std::string>> pages{
      {'F', "Font"},      {'T', "Text Style"}, {'L', "Text Layout"}, {'B', "Background"},
      {'O', "Border"},    {'M', "Margin"},     {'P', "Padding"},     {'A', "Layout"},
      {'D', "Display"},   {'R', "Printing"},   {'G', "Page Break"},  {'S', "Text Shadow"},
      {'U', "Interface"}, {'C', "Content"},    {'Q', "Quotes"},      {'E', "Counters"},
  };
  for (const auto& [key, tab] : pages) {
    typeChord(VK_MENU, 'P');
    typeKey(key);
    EXPECT_TRUE(waitFor([&] { return shownTab(sheet().tabs().handle()) == tab; }))
        << "Alt+P, " << char(key) << " shows " << tab << ", not " << shownTab(sheet().tabs().handle());
  }

  // Access keys of the other menus. A page chosen from the menu leaves the keyboard with the
  // statement list, which the Edit menu's items then act on.
  firstRowAgain();
  typeChord(VK_MENU, 'E');
  typeKey('L');
  EXPECT_TRUE(waitFor([&] { return SendMessageA(list(), LB_GETSELCOUNT, 0, 0) == 3; })) << "Edit > Select All";
  firstRowAgain();
  typeChord(VK_MENU, 'E');
  typeKey('C');
  settle();
  typeChord(VK_MENU, 'E');
  typeKey('P');
  EXPECT_TRUE(waitFor([&] { return rows().size() == 4; })) << "Edit > Copy, then Edit > Paste";
  typeChord(VK_CONTROL, 'Z');
  EXPECT_TRUE(waitFor([&] { return rows() == atStart; }));
  shown.clear();
  typeChord(VK_MENU, 'H');
  typeKey('C');
  EXPECT_TRUE(waitFor([&] { return !shown.empty(); }));
  EXPECT_TRUE(!shown.empty() && shown.back().ends_with("Welcome.html")) << "Help > Manual Contents";
  auto about = answerNextAlert("OK");
  typeChord(VK_MENU, 'H');
  typeKey('A');
  EXPECT_TRUE(waitFor([&] { return about->answered; }));
  EXPECT_EQ(about->title, "About Quillwork");
  settle();
  auto saveAs = answerNextAlert("Cancel");
  typeChord(VK_MENU, 'F');
  typeKey('A');
  EXPECT_TRUE(waitFor([&] { return saveAs->answered; })) << "File > Save As";
  settle();
  firstRowAgain();
  typeChord(VK_CONTROL, 'D');
  typeChord(VK_CONTROL, 'S');
  EXPECT_TRUE(waitFor([&] {
    const std::string saved = folder.read("a.css");
    return saved.find("H1") != saved.rfind("H1");
  })) << "Ctrl+S saved the duplicate";

  typeChord(VK_MENU, 'F');
  typeKey('X');
  EXPECT_TRUE(waitFor([&] { return !app().isActive(); })) << "File > Exit";
  EXPECT_TRUE(quit());
}

// The right-click menu of the style sheet window, each of its entries as the Parts of the
// window define them; those that do not apply are left out when it is shown, and so are the
// separators that would then stand together or last.
const std::vector<std::string> kRightClickEntries{
    "Close",
    "Save",
    "Save As",
    "-",
    "Link to...",
    "Embed in...",
    "-",
    "New HTML Element Selector...",
    "New Class Selector...",
    "New ID Selector...",
    "New Selector Group...",
    "New Contextual Selector...",
    "-",
    "New Pseudo Element Selector...",
    "New Link Pseudo Class Selector...",
    "New Dynamic Pseudo Class Selector...",
    "New Language Pseudo Class Selector...",
    "-",
    "New Adjacent Selector...",
    "New Child Selector...",
    "New First Child Selector...",
    "New Attribute Selector...",
    "New Row and Column Selector...",
    "-",
    "New Any Selector...",
    "-",
    "Edit Statement...",
    "Change Statement...",
    "Remove Statement",
};

std::vector<std::string> without(std::vector<std::string> entries, const std::vector<std::string>& dropped) {
  std::erase_if(entries,
                [&](const std::string& e) { return std::find(dropped.begin(), dropped.end(), e) != dropped.end(); });
  return entries;
}

class RightClickJourney : public Journey {
 protected:
  // A real right click on the window's empty statement area, the menu read while it is shown.
  std::vector<ShownEntry> rightClick(std::string pictureName) {
    expectedPopup = nullptr;
    shownPicture = std::move(pictureName);
    shownEntries.clear();
    shownRead = false;
    const UINT_PTR timer = SetTimer(nullptr, 0, 30, readShownMenu);
    // A busy display may drop a click; the user clicks again.
    for (int attempt = 0; attempt < 3 && !shownRead; ++attempt) {
      rightClickAt(sheet().handle(), {30, 200});
      (void)waitFor([] { return shownRead; }, 3000);
    }
    KillTimer(nullptr, timer);
    settle();
    EXPECT_TRUE(shownRead) << "the menu came up";
    return shownEntries;
  }

  void expectOffered(const std::vector<std::string>& expected, const std::string& when) {
    const std::vector<ShownEntry> shown = rightClick("right-click-" + std::to_string(++shown_));
    SCOPED_TRACE(when + ", shown:\n" + describe(shown));
    std::vector<std::string> texts;
    for (const ShownEntry& entry : shown) {
      texts.push_back(entry.text);
      EXPECT_FALSE(entry.greyed) << entry.text << ": what is offered can be chosen";
    }
    EXPECT_EQ(texts, expected);
  }

 private:
  int shown_ = 0;
};

TEST_F(RightClickJourney, OffersEachOfItsEntriesWhenItApplies) {
  start(folder.file("a.css", kSheet));
  ASSERT_TRUE(waitFor([&] { return SendMessageA(list(), LB_GETSEL, 0, 0) > 0; })) << "the first statement selected";
  expectOffered(without(kRightClickEntries, {"Save"}), "a sheet just opened");

  typeChord(VK_CONTROL, 'D');
  ASSERT_TRUE(waitFor([&] { return rows().size() == 4; }));
  expectOffered(kRightClickEntries, "a changed sheet with a statement selected");

  // A new sheet: never saved, so not to link or embed, unchanged, with nothing to select.
  typeChord(VK_CONTROL, 'N');
  ASSERT_TRUE(waitFor([&] { return sheetWindow() != nullptr && windowText(sheet().handle()) == "Untitled-1"; }));
  settle();
  std::vector<std::string> fresh =
      without(kRightClickEntries,
              {"Save", "Link to...", "Embed in...", "Edit Statement...", "Change Statement...", "Remove Statement"});
  // The separator around the file's entries stands once, and none is left at the end.
  fresh.erase(fresh.begin() + 3);
  fresh.pop_back();
  expectOffered(fresh, "a new sheet");
  EXPECT_EQ(fresh.size(), 21u);
}

}  // namespace
}  // namespace qw::testing

// Every menu item, toolbar button and right-click item that the editor enables on a small
// sheet, chosen once, and what each must have done. An item that is enabled and has no
// check here fails the sweep, so a new command cannot come without one.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "framework/app/desktop.h"
#include "framework/controls/tab_control.h"
#include "framework/menus/menu.h"
#include "framework/windows/toolbar.h"
#include "inhouse/contextual_menu.h"
#include "journey.h"
#include "sheet_steps.h"
#include "shell/palettes.h"
#include "shell/style_sheet_window.h"
#include "shell/style_sheet_window_items.h"
#include "shell/style_sheet_window_pages.h"
#include "support/windows/user_script.h"

namespace qw::testing {
namespace {

const char kSheet[] = "H1 {color: red}\r\n\r\nP {font-family: serif}\r\n\r\nEM {margin-top: 1em}\r\n";

int tabIndex(Page page) {
  const auto& tabs = pageTabs();
  const auto found = std::find_if(tabs.begin(), tabs.end(), [&](const PageTab& tab) { return tab.page == page; });
  return static_cast<int>(found - tabs.begin());
}

class MenuJourney : public Journey {
 protected:
  void SetUp() override {
    path = folder.file("a.css", kSheet);
    start(path);
  }

  // The statement list holds the keyboard, with the first row alone selected. Clicks near
  // the row's top and near its bottom take turns, so that two of them never make a double
  // click, which would edit the row; a busy display may drop one, and the user clicks again.
  void focusFirstRow() {
    auto done = [this] {
      return qw::target().get() == &sheet().statementList() && SendMessageA(list(), LB_GETSELCOUNT, 0, 0) == 1 &&
             SendMessageA(list(), LB_GETSEL, 0, 0) > 0;
    };
    for (int attempt = 0; attempt < 3 && !done(); ++attempt) {
      RECT r{};
      SendMessageA(list(), LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r));
      nearTop_ = !nearTop_;
      clickAt(list(), {(r.left + r.right) / 2, nearTop_ ? r.top + 1 : r.bottom - 2});
      (void)waitFor(done, 3000);
    }
    settle();
    ASSERT_TRUE(done()) << "the list holds the keyboard with the first row selected";
  }

  // The names of the items enabled after a fresh update, submenu items and all, in menu order.
  std::vector<std::string> enabledItems() {
    bar().updateMenus(Event());
    std::vector<std::string> names;
    for (const auto& menu : bar().menus())
      for (const auto& entry : menu->entries())
        if (entry && entry->isEnabled() && entry->submenu() == nullptr) names.push_back(entry->name());
    return names;
  }

  // Does what opens a modal window and answers it with the button; the window's title.
  std::string answered(const std::string& button, const std::function<void()>& act) {
    auto seen = answerNextAlert(button);
    act();
    EXPECT_TRUE(waitFor([&] { return seen->answered; })) << "a modal window came up";
    settle();
    return seen->title;
  }
  std::string cancelled(std::string_view item) {
    return answered("Cancel", [&] { choose(item); });
  }

  std::string path;

 private:
  bool nearTop_ = false;
};

TEST_F(MenuJourney, EveryEnabledMenuItemDoesItsJob) {
  const std::string windowItem(sheet().name());
  const std::vector<std::string> rowsAtStart{"H1", "P", "EM"};
  // Each check chooses its item and looks at what it did; they run in this order.
  struct Check {
    std::string item;
    std::function<void()> act;
    bool enabledBefore = true;  // false: the check first makes the item apply
  };
  std::vector<Check> checks;
  auto check = [&](std::string name, std::function<void()> act) { checks.push_back({std::move(name), act}); };
  auto checkAfter = [&](std::string name, std::function<void()> act) {
    checks.push_back({std::move(name), act, false});
  };
  // The File menu lists a.css by its name without extension, under its full path.
  std::string recentItem;
  if (const Menu* file = bar().findMenu("File"))
    for (const auto& entry : file->entries())
      if (entry && entry->title() == "a") recentItem = entry->name();
  ASSERT_FALSE(recentItem.empty()) << "a.css is a recent document";

  for (const PageTab& tab : pageTabs()) {
    if (tab.menuItem.empty()) continue;
    check(std::string(tab.menuItem), [this, &tab] {
      choose(tab.menuItem);
      EXPECT_EQ(currentTab(), tabIndex(tab.page)) << tab.menuItem;
    });
  }
  check("Preview Style", [this] {
    choose("Preview Style");
    EXPECT_EQ(currentTab(), tabIndex(Page::Preview));
  });
  for (const char* mode : {"All Properties", "Current Properties"}) {
    check(mode, [this, mode] {
      choose(mode);
      EXPECT_TRUE(bar().isItemChecked(mode).value_or(false)) << mode;
      const char* other = std::string_view(mode) == "All Properties" ? "Current Properties" : "All Properties";
      EXPECT_FALSE(bar().isItemChecked(other).value_or(true)) << other;
    });
  }
  check("Show Text Palette", [this] {
    choose("Show Text Palette");
    EXPECT_TRUE(isTextPaletteOpen());
    EXPECT_TRUE(bar().isItemChecked("Show Text Palette").value_or(false)) << "checked while the palette is open";
    choose("Show Text Palette");
    EXPECT_FALSE(isTextPaletteOpen());
    EXPECT_FALSE(bar().isItemChecked("Show Text Palette").value_or(true));
  });
  checkAfter("Select All", [this] {
    focusFirstRow();
    EXPECT_TRUE(enabled("Select All"));
    choose("Select All");
    EXPECT_EQ(SendMessageA(list(), LB_GETSELCOUNT, 0, 0), 3);
    focusFirstRow();
  });
  check("Copy", [this, &rowsAtStart] {
    choose("Copy");
    EXPECT_EQ(rows(), rowsAtStart) << "Copy changes nothing";
  });
  check("Paste", [this] {
    choose("Paste");
    EXPECT_EQ(rows().size(), 4u);
  });
  check("Undo", [this, &rowsAtStart] {
    choose("Undo");
    EXPECT_EQ(rows(), rowsAtStart);
    focusFirstRow();
  });
  for (const char* command : {"Duplicate", "Cut", "Clear", "Remove Statement"}) {
    check(command, [this, command, &rowsAtStart] {
      choose(command);
      EXPECT_EQ(rows().size(), std::string_view(command) == "Duplicate" ? 4u : 2u) << command;
      choose("Undo");
      EXPECT_EQ(rows(), rowsAtStart) << command << " undone";
      focusFirstRow();
    });
  }
  for (const char* item : {"New Statement\xC9", "Edit Statement\xC9", "Change Statement\xC9"}) {
    check(item, [this, item, &rowsAtStart] {
      EXPECT_FALSE(cancelled(item).empty()) << item;
      EXPECT_EQ(rows(), rowsAtStart) << item << " cancelled";
    });
  }
  for (const char* item : {"Link to", "Embed in", "Open", "Edit Preview Browser List", "Edit Preview Document List"})
    check(item, [this, item] {
      EXPECT_FALSE(cancelled(item).empty()) << item;
      EXPECT_EQ(app().allStyleSheets().size(), 1u) << item;
    });
  check("Preview Now", [this] {
    auto seen = answerNextAlert("No");
    choose("Preview Now");
    EXPECT_TRUE(seen->answered);
    EXPECT_TRUE(seen->message.starts_with("Quillwork can't preview")) << seen->message;
  });
  check("About", [this] { EXPECT_EQ(answered("OK", [this] { choose("About"); }), "About Quillwork"); });
  check("Open Assistant", [this] {
    choose("Open Assistant");
    EXPECT_FALSE(app().desktop()->findFloaters("Assistant").empty());
  });
  const std::vector<std::pair<std::string, std::string>> pages{
      {"Contents", "qk_manual\\Welcome.html"},
      {"Overview", "qk_manual\\Intoduction_to_Quillwork.html"},
      {"Creating Style Sheets", "qk_manual\\Creating_and_Opening_Style.html"},
      {"Editing Selectors", "qk_manual\\Working_with_Selectors.html"},
      {"Editing Properties", "qk_manual\\Working_with_Properties.html"},
      {"Previewing", "qk_manual\\Previewing.html"},
      {"Linking", "qk_manual\\Linking_and_Embedding.html"},
      {"Tutorial Contents", "hands_on_tutorial_qk\\index.html"}};
  for (const auto& [item, page] : pages)
    check(item, [this, item, page] {
      shown.clear();
      choose(item);
      ASSERT_EQ(shown.size(), 1u) << item;
      EXPECT_TRUE(shown[0].ends_with(page)) << item << ": " << shown[0];
    });
  check("Save As", [this] {
    const std::string copy = folder.path() + "\\b.css";
    auto seen = answerNextFileDialog(copy);
    choose("Save As");
    EXPECT_TRUE(seen->answered);
    EXPECT_NE(folder.read("b.css").find("H1"), std::string::npos);
    EXPECT_EQ(windowText(sheet().handle()), "b.css");
  });
  check("New", [this] {
    choose("New");
    ASSERT_EQ(app().allStyleSheets().size(), 2u);
    EXPECT_EQ(windowText(sheet().handle()), "Untitled-1");
  });
  check(windowItem, [this] {
    // Both sheets are listed; choosing the back one brings it up.
    const Menu* windows = bar().findMenu("Windows");
    ASSERT_NE(windows, nullptr);
    std::shared_ptr<MenuItem> back;
    for (const auto& entry : windows->entries())
      if (entry && entry->title() == "b.css") back = entry;
    ASSERT_NE(back, nullptr);
    back->choose();
    settle();
    EXPECT_EQ(windowText(sheet().handle()), "b.css");
  });
  auto frames = [this] {
    std::vector<RECT> found;
    for (const auto& window : app().styleSheetWindows()) {
      RECT r{};
      GetWindowRect(window->handle(), &r);
      found.push_back(r);
    }
    return found;
  };
  check("Tile Vertical", [&] {
    choose("Tile Vertical");
    const auto r = frames();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_NE(r[0].left, r[1].left);
    EXPECT_EQ(r[0].top, r[1].top);
  });
  check("Tile Horizontal", [&] {
    choose("Tile Horizontal");
    const auto r = frames();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_NE(r[0].top, r[1].top);
    EXPECT_EQ(r[0].left, r[1].left);
  });
  check("Cascade", [&] {
    choose("Cascade");
    const auto r = frames();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_NE(r[0].top, r[1].top);
    EXPECT_NE(r[0].left, r[1].left);
  });
  check("Close", [this] {
    for (const auto& window : app().styleSheetWindows())
      if (windowText(window->handle()) == "Untitled-1") window->bringToFront();
    settle();
    choose("Close");
    ASSERT_EQ(app().allStyleSheets().size(), 1u);
    EXPECT_EQ(windowText(sheet().handle()), "b.css");
  });
  checkAfter("Save", [this] {
    focusFirstRow();
    choose("Duplicate");
    EXPECT_TRUE(enabled("Save"));
    choose("Save");
    EXPECT_FALSE(enabled("Save"));
    const std::string saved = folder.read("b.css");
    EXPECT_NE(saved.find("H1"), saved.rfind("H1")) << "both rules saved:\n" << saved;
  });
  checkAfter("Revert", [this] {
    choose("Duplicate");
    EXPECT_TRUE(enabled("Revert"));
    auto question = answerNextAlert("Yes");
    choose("Revert");
    EXPECT_TRUE(question->answered);
    EXPECT_EQ(rows().size(), 4u);
  });
  check(recentItem, [this, &recentItem] {
    // The recent document: a.css, which is no longer open since Save As.
    choose(recentItem);
    ASSERT_EQ(app().allStyleSheets().size(), 2u);
    EXPECT_EQ(windowText(sheet().handle()), "a.css");
  });
  check("Close All", [this] {
    choose("Close All");
    EXPECT_TRUE(app().allStyleSheets().empty());
  });
  check("Quit", [this] {
    choose("Quit");
    EXPECT_FALSE(app().isActive());
  });

  // Everything enabled now, or at any step below, has a check.
  std::set<std::string> covered;
  for (const Check& c : checks) covered.insert(c.item);
  auto expectCovered = [&](std::string_view when) {
    if (!app().isActive()) return;
    for (const std::string& name : enabledItems())
      EXPECT_TRUE(covered.contains(name))
          << "\"" << name << "\" is enabled " << when << " but nothing checks what it does";
  };
  expectCovered("at the start");
  for (const Check& c : checks) {
    if (!app().isActive()) break;
    SCOPED_TRACE(c.item);
    if (c.enabledBefore) {
      EXPECT_TRUE(enabled(c.item));
    }
    c.act();
    expectCovered("after " + c.item);
  }
  EXPECT_TRUE(quit());
}

// Each button stands for its menu item: enabled with it, and a click does what the item does.
TEST_F(MenuJourney, EveryToolbarButtonDoesWhatItsItemDoes) {
  Toolbar& toolbar = *mainWindow().toolbar();
  const HWND handle = toolbar.handle();
  auto buttonEnabled = [&](const ToolbarButton& button) {
    bar().updateMenus(Event());
    return SendMessageA(handle, TB_ISBUTTONENABLED, static_cast<WPARAM>(button.number), 0) != 0;
  };
  // A click as the toolbar reports it to the main window. (Real clicks in quick succession on
  // this toolbar can count as double clicks under Wine and press a neighbouring button.)
  auto click = [&](const ToolbarButton& button) {
    SendMessageA(mainWindow().handle(), WM_COMMAND, MAKEWPARAM(button.number, BN_CLICKED),
                 reinterpret_cast<LPARAM>(handle));
    settle();
  };
  const std::vector<std::string> rowsAtStart{"H1", "P", "EM"};
  std::map<std::string, std::function<void(const ToolbarButton&)>> checks;
  for (const PageTab& tab : pageTabs()) {
    if (tab.menuItem.empty()) continue;
    checks[std::string(tab.menuItem)] = [&, page = tab.page](const ToolbarButton& button) {
      click(button);
      EXPECT_EQ(currentTab(), tabIndex(page));
    };
  }
  checks["Copy"] = [&](const ToolbarButton& button) {
    focusFirstRow();
    click(button);
    EXPECT_EQ(rows(), rowsAtStart);
  };
  checks["Paste"] = [&](const ToolbarButton& button) {
    click(button);
    EXPECT_EQ(rows().size(), 4u);
  };
  checks["Undo"] = [&](const ToolbarButton& button) {
    click(button);
    EXPECT_EQ(rows(), rowsAtStart);
  };
  for (const char* item : {"Cut", "Clear"})
    checks[item] = [&](const ToolbarButton& button) {
      focusFirstRow();
      const std::vector<std::string> before = rows();
      click(button);
      EXPECT_EQ(rows(), std::vector<std::string>(before.begin() + 1, before.end())) << "the first row went";
      choose("Undo");
      EXPECT_EQ(rows(), before);
    };
  checks["New Statement\xC9"] = [&](const ToolbarButton& button) {
    const std::vector<std::string> before = rows();
    EXPECT_FALSE(answered("Cancel", [&] { click(button); }).empty());
    EXPECT_EQ(rows(), before);
  };
  checks["Open"] = [&](const ToolbarButton& button) {
    EXPECT_FALSE(answered("Cancel", [&] { click(button); }).empty());
    EXPECT_EQ(app().allStyleSheets().size(), 1u);
  };
  checks["Preview Now"] = [&](const ToolbarButton& button) {
    auto seen = answerNextAlert("No");
    click(button);
    EXPECT_TRUE(waitFor([&] { return seen->answered; }));
    EXPECT_TRUE(seen->message.starts_with("Quillwork can't preview")) << seen->message;
  };
  checks["Save"] = [&](const ToolbarButton& button) {
    focusFirstRow();
    choose("Duplicate");
    ASSERT_TRUE(buttonEnabled(button));
    click(button);
    settle();
    EXPECT_FALSE(buttonEnabled(button)) << "saved";
    const std::string saved = folder.read("a.css");
    EXPECT_NE(saved.find("H1"), saved.rfind("H1")) << saved;
  };
  checks["New"] = [&](const ToolbarButton& button) {
    click(button);
    ASSERT_EQ(app().allStyleSheets().size(), 2u);
    ASSERT_TRUE(waitFor([&] { return windowText(sheet().handle()) == "Untitled-1"; }));
    choose("Close");
    EXPECT_EQ(app().allStyleSheets().size(), 1u);
    EXPECT_TRUE(waitFor([&] { return windowText(sheet().handle()) == "a.css"; })) << "the new sheet was closed";
  };

  std::vector<std::string> order;
  for (const ToolbarButton& button : toolbar.buttons()) {
    if (button.separator) continue;
    ASSERT_TRUE(button.menuItem.has_value()) << button.name;
    const bool itemEnabled = enabled(*button.menuItem);
    EXPECT_EQ(buttonEnabled(button), itemEnabled) << button.name;
    if (*button.menuItem == "Print") {
      EXPECT_FALSE(itemEnabled) << "nothing prints";
    } else if (*button.menuItem != "Save" && *button.menuItem != "Paste" && *button.menuItem != "Undo") {
      EXPECT_TRUE(itemEnabled) << button.name;
    }
  }
  // Copy before Paste before Undo; the rest in the toolbar's order.
  for (const char* first : {"Copy", "Paste", "Undo"}) order.emplace_back(first);
  for (const ToolbarButton& button : toolbar.buttons())
    if (!button.separator && *button.menuItem != "Print" &&
        std::find(order.begin(), order.end(), *button.menuItem) == order.end())
      order.push_back(*button.menuItem);
  for (const std::string& item : order) {
    SCOPED_TRACE(item);
    const auto button = std::find_if(toolbar.buttons().begin(), toolbar.buttons().end(),
                                     [&](const ToolbarButton& b) { return b.menuItem == item; });
    ASSERT_NE(button, toolbar.buttons().end());
    ASSERT_TRUE(checks.contains(item)) << "nothing checks what the button does";
    if (item != "Save") {
      EXPECT_TRUE(buttonEnabled(*button));
    }
    checks[item](*button);
  }
}

// The toolbar follows what keys and clicks change at once, without a menu being opened or an
// update asked for: a page's check box, Ctrl+S and Ctrl+R each leave the buttons as the menus
// would enable them.
TEST_F(MenuJourney, TheToolbarFollowsEveryKeyAndClick) {
  Toolbar& toolbar = *mainWindow().toolbar();
  auto shows = [&](std::string_view item) {
    for (const ToolbarButton& button : toolbar.buttons())
      if (button.menuItem == item)
        return SendMessageA(toolbar.handle(), TB_ISBUTTONENABLED, static_cast<WPARAM>(button.number), 0) != 0;
    ADD_FAILURE() << "no button for " << item;
    return false;
  };
  auto showsOnly = [&](std::vector<std::pair<std::string_view, bool>> states) {
    return waitFor(
        [&] {
          return std::all_of(states.begin(), states.end(),
                             [&](const auto& each) { return shows(each.first) == each.second; });
        },
        3000);
  };
  settle();
  ASSERT_TRUE(showsOnly({{"Save", false}, {"Undo", false}})) << "a sheet just opened";

  const HWND underline = findChild(sheet().handle(), "Button", "underline");
  ASSERT_NE(underline, nullptr);
  clickAt(underline, centreOf(underline));
  ASSERT_TRUE(waitFor([&] { return SendMessageA(underline, BM_GETCHECK, 0, 0) == BST_CHECKED; }));
  EXPECT_TRUE(showsOnly({{"Save", true}})) << "the tick can be saved";

  typeChord(VK_CONTROL, 'S');
  ASSERT_TRUE(waitFor([&] { return folder.read("a.css").find("underline") != std::string::npos; }));
  EXPECT_TRUE(showsOnly({{"Save", false}})) << "saved by Ctrl+S";

  focusFirstRow();
  for (std::size_t left = rows().size(); left > 0; --left) {
    typeChord(VK_CONTROL, 'R');
    ASSERT_TRUE(waitFor([&] { return rows().size() == left - 1; }));
  }
  EXPECT_TRUE(showsOnly({{"Save", true}, {"Cut", false}, {"Copy", false}, {"Clear", false}}))
      << "every statement removed by Ctrl+R";
  holdForPicture();
}

// Whether the screen shows the toolbar button in colour, as it draws an enabled one; a
// disabled one is drawn in greys alone.
bool drawnInColour(HWND toolbar, int number) {
  RECT r{};
  if (!SendMessageA(toolbar, TB_GETRECT, static_cast<WPARAM>(number), reinterpret_cast<LPARAM>(&r))) return false;
  MapWindowPoints(toolbar, nullptr, reinterpret_cast<POINT*>(&r), 2);
  HDC screen = GetDC(nullptr);
  bool colour = false;
  for (int y = r.top + 2; y < r.bottom - 2 && !colour; ++y)
    for (int x = r.left + 2; x < r.right - 2 && !colour; ++x) {
      const COLORREF pixel = GetPixel(screen, x, y);
      colour = GetRValue(pixel) != GetGValue(pixel) || GetGValue(pixel) != GetBValue(pixel);
    }
  ReleaseDC(nullptr, screen);
  return colour;
}

// While a modal window is up the main window takes no input and its menus do not open: every
// toolbar button shows disabled, also those whose items the modal window or the undo slot
// enables for it, and the buttons come back once it has gone. Each window is opened as the
// user opens it: the question about a file changed on disk, the Comment Editor, the type
// chooser, the Edit String dialog and the save question.
TEST_F(Journey, TheToolbarShowsNoButtonEnabledWhileAModalWindowIsUp) {
  const std::string a = folder.file("a.css", "/* note */\r\n\r\nh1:before {color: red}\r\n");
  const std::string b = folder.file("b.css", "P {color: blue}\r\n");
  setClipboardText("em");
  start(a);
  auto dialog = answerNextFileDialog(b);
  typeChord(VK_CONTROL, 'O');
  ASSERT_TRUE(waitFor([&] { return sheetWindow() != nullptr && windowText(sheet().handle()) == "b.css"; }));
  const HWND sheetA = app().styleSheetWindows().front()->handle();
  const Toolbar& bar = *mainWindow().toolbar();
  const HWND toolbar = bar.handle();
  auto enabled = [&](int number) {
    return SendMessageA(toolbar, TB_ISBUTTONENABLED, static_cast<WPARAM>(number), 0) != 0;
  };
  auto numberOf = [&](std::string_view item) {
    for (const ToolbarButton& button : bar.buttons())
      if (button.menuItem == item) return button.number;
    return 0;
  };
  auto greyWhileUp = [&](std::string what, Locator control) {
    return until([&, what, control] {
      if (control() == nullptr) return waitingFor(what + " to be up");
      for (const ToolbarButton& button : bar.buttons())
        if (!button.separator && enabled(button.number))
          return waitingFor(button.name + " to be disabled while " + what + " is up");
      for (const char* item : {"Undo", "Cut", "Copy", "Paste", "Clear"})
        if (drawnInColour(toolbar, numberOf(item)))
          return waitingFor(std::string(item) + " to be drawn grey while " + what + " is up");
      return true;
    });
  };
  // Undo can be chosen again once the modal window has gone.
  const Step undoBack = until([&] {
    return (!desktop()->isModal() && enabled(numberOf("Undo")) && drawnInColour(toolbar, numberOf("Undo"))) ||
           waitingFor("Undo to be enabled again");
  });
  // A click on the caption of a.css, which stands behind b.css with its caption in sight.
  const Step clickA = [sheetA] {
    RECT r{};
    GetWindowRect(sheetA, &r);
    const HWND client = GetParent(sheetA);
    POINT caption{r.left + 80, r.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2};
    ScreenToClient(client, &caption);
    return clickWhenReady(client, caption) || waitingFor("the pointer on the caption of a.css");
  };

  ASSERT_TRUE(play({selectStatement("P"), keys('D', VK_CONTROL), undoBack}));
  ASSERT_TRUE(writeAsAnotherProgram(a, "/* note */\r\n\r\nh1:before {color: red}\r\n"));
  EXPECT_TRUE(play({clickA, greyWhileUp("the question about a.css changed on disk", inModal("No")),
                    picture("toolbar-update-on-change"), click(inModal("No")), undoBack}));
  EXPECT_TRUE(play({selectStatement("/* note */"), keys('E', VK_CONTROL),
                    greyWhileUp("the Comment Editor", inDialog("Comment Editor", "OK")),
                    picture("toolbar-comment-editor"), closes("Comment Editor", "Cancel"), undoBack}));
  EXPECT_TRUE(play({keys('M', VK_CONTROL), greyWhileUp("the type chooser", inDialog("Selector Type Chooser", "Create")),
                    closes("Selector Type Chooser", "Cancel"), undoBack}));
  EXPECT_TRUE(
      play({selectStatement("h1:before"), chooseTab(Page::Content), opens(onPage("Add String"), "String Editor"),
            greyWhileUp("the Edit String dialog", inDialog("String Editor", "OK")), closes("String Editor", "Cancel"),
            undoBack}));
  // Duplicated, a.css has a change to save, so that closing it asks.
  const Locator statements = [this]() -> WindowItem* {
    StyleSheetWindow* window = sheetWindow();
    return window ? &window->statementList() : nullptr;
  };
  EXPECT_TRUE(play({clickRowOf(statements, "h1:before"), keys('D', VK_CONTROL), keys('W', VK_CONTROL),
                    greyWhileUp("the save question", inModal("Cancel")), picture("toolbar-save-question"),
                    click(inModal("Cancel")), undoBack}));
  EXPECT_EQ(windowText(sheet().handle()), "a.css") << "the sheet stays open";
}

// While a right-click menu is up: what it offers, then Escape.
ContextualMenu* shownMenu = nullptr;
std::vector<std::string> shownEntries;

void CALLBACK readAndEscape(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND popup = FindWindowA("#32768", nullptr);
  if (popup == nullptr || !IsWindowVisible(popup)) return;
  KillTimer(nullptr, timer);
  shownEntries.clear();
  for (const auto& entry : shownMenu->menu()->entries())
    if (entry) shownEntries.push_back(entry->name());
  INPUT keys[2] = {};
  for (int i = 0; i < 2; ++i) {
    keys[i].type = INPUT_KEYBOARD;
    keys[i].ki.wVk = VK_ESCAPE;
    keys[i].ki.dwFlags = i == 1 ? KEYEVENTF_KEYUP : 0;
  }
  SendInput(2, keys, sizeof(INPUT));
}

// Each entry of the right-click menu: a real right click shows what it offers, and the entry
// is chosen as the popup reports a choice, by its command to the window.
TEST_F(MenuJourney, EveryRightClickItemDoesItsJob) {
  focusFirstRow();
  choose("Duplicate");  // changed, so that Save is offered
  const std::vector<std::string> rowsNow{"H1", "H1", "P", "EM"};
  ASSERT_EQ(rows(), rowsNow);
  auto rightClick = [&] {
    shownMenu = sheet().contextualMenu();
    shownEntries.clear();
    const UINT_PTR timer = SetTimer(nullptr, 0, 30, readAndEscape);
    // A busy display may drop a click; the user clicks again.
    for (int attempt = 0; attempt < 3 && shownEntries.empty(); ++attempt) {
      POINT inside{30, 200};
      ClientToScreen(sheet().handle(), &inside);
      SetCursorPos(inside.x, inside.y);
      INPUT clicks[2] = {};
      for (auto& click : clicks) click.type = INPUT_MOUSE;
      clicks[0].mi.dwFlags = MOUSEEVENTF_RIGHTDOWN;
      clicks[1].mi.dwFlags = MOUSEEVENTF_RIGHTUP;
      SendInput(2, clicks, sizeof(INPUT));
      (void)waitFor([] { return !shownEntries.empty(); }, 3000);
    }
    KillTimer(nullptr, timer);
    settle();
    EXPECT_FALSE(shownEntries.empty()) << "the menu came up";
    return shownEntries;
  };
  auto chooseEntry = [&](std::string_view name) {
    (void)rightClick();
    for (const auto& entry : shownMenu->menu()->entries())
      if (entry && entry->name() == name) {
        PostMessageA(sheet().handle(), WM_COMMAND, static_cast<WPARAM>(entry->id()), 0);
        settle();
        return;
      }
    ADD_FAILURE() << name << " is not offered";
  };
  auto cancelledEntry = [&](std::string_view name) {
    auto seen = answerNextAlert("Cancel");
    chooseEntry(name);
    EXPECT_TRUE(waitFor([&] { return seen->answered; })) << name << " opened a window";
    settle();
    return seen->title;
  };

  const std::vector<std::string> offered = rightClick();
  std::set<std::string> titles;
  std::vector<std::string> rest;
  for (const std::string& name : offered) {
    if (!name.starts_with("New ")) {
      rest.push_back(name);
      continue;
    }
    SCOPED_TRACE(name);
    const std::string title = cancelledEntry(name);
    EXPECT_FALSE(title.empty());
    titles.insert(title);
    EXPECT_EQ(rows(), rowsNow) << "cancelled";
  }
  EXPECT_GE(titles.size(), 10u) << "each kind of selector has an editor of its own";
  EXPECT_EQ(rest, (std::vector<std::string>{"Close", "Save", "Save As", "Link to", "Embed in", "Edit Statement",
                                            "Change Statement\xC9", "Remove Statement"}));
  for (const char* name : {"Edit Statement", "Change Statement\xC9", "Link to", "Embed in"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(cancelledEntry(name).empty());
    EXPECT_EQ(rows(), rowsNow);
  }
  chooseEntry("Remove Statement");
  EXPECT_EQ(rows(), (std::vector<std::string>{"H1", "P", "EM"}));
  chooseEntry("Save");
  EXPECT_FALSE(enabled("Save"));
  EXPECT_EQ(folder.read("a.css").find("H1"), folder.read("a.css").rfind("H1")) << "saved with one H1";
  auto seen = answerNextFileDialog(folder.path() + "\\c.css");
  chooseEntry("Save As");
  EXPECT_TRUE(waitFor([&] { return seen->answered; }));
  settle();
  EXPECT_NE(folder.read("c.css").find("EM"), std::string::npos);
  chooseEntry("Close");
  EXPECT_TRUE(waitFor([&] { return app().allStyleSheets().empty(); }));
}

}  // namespace
}  // namespace qw::testing

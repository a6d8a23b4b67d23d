// The tabs of the style sheet window, click-to-edit and the right-click menu.
#include <gtest/gtest.h>

#include "document/css_style_sheet.h"
#include "sheet_window_fixture.h"

namespace qw::testing {
namespace {

TEST(ClickToEdit, TheLineUnderTheCaretNamesThePageOfItsProperty) {
  const std::string text = "{\r\n\tcolor: red;\r\n\tfont-family: serif;\r\n\tclip: auto;\r\n}";
  struct Case {
    int caret;
    std::string line;
    std::optional<Page> page;
  };
  const Case cases[] = {
      {0, "", std::nullopt},
      {5, "color: red", Page::TextStyle},
      {25, "font-family: serif", Page::Font},
      {45, "clip: auto", std::nullopt},
      // Beyond the text: the last line.
      {500, "", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(declarationAtCaret(text, c.caret), c.line) << c.caret;
    EXPECT_EQ(pageOfDeclaration(c.line), c.page) << c.line;
  }
  // The first line of a block written on one line, and a last declaration with its brace.
  EXPECT_EQ(declarationAtCaret("{color: red}", 3), "color: red");
  EXPECT_EQ(declarationAtCaret("{\r\n\tmargin-top: 1em;}", 100), "margin-top: 1em");
  struct Named {
    std::string declaration;
    std::optional<Page> page;
  };
  const Named named[] = {
      {"margin: 0", Page::Margin},
      {"border-left: thin", Page::Border},
      {"float: left", Page::Layout},
      {"list-style: none", Page::Display},
      {"cursor: move", Page::Interface},
      {"orphans: 2", Page::PageBreak},
      {"size: auto", Page::Printing},
      {"quotes: none", Page::Quotes},
      {"counter-reset: a", Page::Counters},
      {"text-shadow: none", Page::TextShadow},
      {"line-height: 2", Page::TextLayout},
      {"x-unknown: 1", std::nullopt},
      {"no colon", std::nullopt},
      {"/* why */ width: 1px", Page::Layout},
      {"color: red /* x */", Page::TextStyle},
  };
  for (const Named& n : named) EXPECT_EQ(pageOfDeclaration(n.declaration), n.page) << n.declaration;
}

TEST_F(SheetWindowTest, PagesShowFromTheMenusAndTabsAndAreLoadedWhenTheyShow) {
  auto sheet = openSheet();
  clickRow(3);
  chooseMenu("Edit Font Properties");
  EXPECT_EQ(currentTab(), int(Page::Font));
  EXPECT_EQ(page(Page::Font)->names, (std::vector<std::string>{"margin-top"}));
  chooseMenu("Edit Page Layout Properties");
  EXPECT_EQ(currentTab(), int(Page::Layout));
  auto* layout = window().tabs().find<View>("Layout Properties");
  ASSERT_NE(layout, nullptr) << "a page without a maker is an empty view";
  EXPECT_EQ(dynamic_cast<PropertyPage*>(layout), nullptr);
  EXPECT_EQ(window().currentEditingView(), layout);

  // Preview Style loads the preview as a click on its tab would.
  clickRow(1);
  const int loads = page(Page::Preview)->loads;
  chooseMenu("Preview Style");
  EXPECT_EQ(currentTab(), int(Page::Preview));
  EXPECT_EQ(page(Page::Preview)->loads, loads + 1);
  EXPECT_EQ(page(Page::Preview)->names, (std::vector<std::string>{"color"}));

  // A tab chosen by the user, with the keyboard on the tab control.
  focus(window().tabs().handle());
  typeKey(VK_RIGHT);
  EXPECT_TRUE(waitFor([&] { return currentTab() == int(Page::Font); }));
  EXPECT_EQ(page(Page::Font)->names, (std::vector<std::string>{"color"}));
  holdForPicture();
}

TEST_F(SheetWindowTest, AControlClickOnADeclarationOpensItsPage) {
  auto sheet = openSheet("H1 {color: red; font-family: serif; clip: auto}\r\n");
  // The page's control is made afresh each time the page shows.
  window().showPage(Page::Value);
  const auto field = [&] { return window().valueField().handle(); };
  const auto lineAt = [&](int line) {
    const LRESULT start = SendMessageA(field(), EM_LINEINDEX, WPARAM(line), 0);
    const LRESULT point = SendMessageA(field(), EM_POSFROMCHAR, WPARAM(start + 2), 0);
    return POINT{LOWORD(point) + 2, HIWORD(point) + 4};
  };
  const auto caretLine = [&] {
    return int(SendMessageA(field(), EM_LINEFROMCHAR, WPARAM(window().valueField().selection().start), 0));
  };
  // A click without Control only places the caret.
  EXPECT_TRUE(clickUntil([&] { clickAt(field(), lineAt(2)); }, [&] { return caretLine() == 2; }));
  EXPECT_EQ(currentTab(), int(Page::Value));
  EXPECT_TRUE(
      clickUntil([&] { clickWithControl(field(), lineAt(2)); }, [&] { return currentTab() == int(Page::Font); }));

  window().showPage(Page::Value);
  EXPECT_TRUE(clickUntil([&] { clickWithControl(field(), lineAt(3)); }, [&] { return caretLine() == 3; }));
  settle();
  EXPECT_EQ(currentTab(), int(Page::Value)) << "clip opens nothing";
  EXPECT_TRUE(
      clickUntil([&] { clickWithControl(field(), lineAt(1)); }, [&] { return currentTab() == int(Page::TextStyle); }));
  EXPECT_FALSE(sheet->isDirty());
}

std::vector<std::string> offered(InspectedSheetWindow& window) {
  ContextualMenu& menu = *window.contextualMenu();
  menu.restore();
  window.setUpContextualMenu(menu);
  menu.removeDisabledItems();
  menu.removeMultipleSeparators();
  std::vector<std::string> names;
  for (const auto& entry : menu.menu()->entries()) names.push_back(entry ? entry->name() : "-");
  return names;
}

TEST_F(SheetWindowTest, TheRightClickMenuOffersWhatAppliesToTheSheet) {
  auto sheet = openSheet();
  const std::vector<std::string> selectors{"New HTML Element Selector",
                                           "New Class Selector",
                                           "New ID Selector",
                                           "New Selector Group",
                                           "New Contextual Selector",
                                           "-",
                                           "New Pseudo Element Selector",
                                           "New Pseudo Class Selector",
                                           "New Dynamic Pseudo Class Selector",
                                           "New Language Pseudo Class Selector",
                                           "-",
                                           "New Adjacent Selector",
                                           "New Child Selector",
                                           "New First Child Selector",
                                           "New Attribute Selector",
                                           "New Row and Column Selector",
                                           "-",
                                           "New Any Selector"};
  std::vector<std::string> all{"Close", "Save", "Save As", "-", "Link to", "Embed in", "-"};
  all.insert(all.end(), selectors.begin(), selectors.end());
  for (const char* name : {"-", "Edit Statement", "Change Statement\xC9", "Remove Statement"}) all.emplace_back(name);
  sheet->makeDirty();
  EXPECT_EQ(offered(window()), all);

  // A clean sheet, never saved, with nothing selected.
  auto untitled = std::make_shared<CssStyleSheet>(
      SheetServices{&dialogs, &files, &clipboard, static_cast<Commander*>(commander())}, 2);
  untitled->newDocument();
  std::vector<std::string> few{"Close", "Save As", "-"};
  few.insert(few.end(), selectors.begin(), selectors.end());
  EXPECT_EQ(offered(window()), few);
}

// While a right-click menu is up: the window in front, then Return on its first item.
HWND frontWhileShown = nullptr;

void CALLBACK chooseFirst(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND popup = FindWindowA("#32768", nullptr);
  if (popup == nullptr || !IsWindowVisible(popup)) return;
  KillTimer(nullptr, timer);
  frontWhileShown = GetForegroundWindow();
  typeKey(VK_DOWN);
  typeKey(VK_RETURN);
}

TEST_F(SheetWindowTest, TheRightClickMenuActsOnTheWindowClicked) {
  auto back = openSheet(kSheet, "C:\\site\\back.css");
  auto& backWindow = window();
  auto front = openSheet(kSheet, "C:\\site\\front.css");
  auto& frontWindow = window();
  backWindow.setLocation({10, 10});
  frontWindow.setLocation({200, 520});
  frontWindow.bringToFront();
  settle();
  const UINT_PTR timer = SetTimer(nullptr, 0, 30, chooseFirst);
  rightClickAt(backWindow.handle(), {30, 200});
  // "Close", the first entry, closes the window that was clicked.
  EXPECT_TRUE(waitFor([&] { return !backWindow.isOpen(); }));
  KillTimer(nullptr, timer);
  EXPECT_TRUE(frontWindow.isOpen());
}

}  // namespace
}  // namespace qw::testing

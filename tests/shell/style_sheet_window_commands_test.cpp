// The statement commands of the style sheet window and the menu items it enables.
#include <gtest/gtest.h>

#include "document/css_style_sheet.h"
#include "framework/app/desktop.h"
#include "sheet_window_fixture.h"

namespace qw::testing {
namespace {

constexpr const char* kFive = "A {}\r\n\r\nB {}\r\n\r\nC {}\r\n\r\nD {}\r\n\r\nE {}\r\n";

TEST_F(SheetWindowTest, ANewStatementIsSelectedWhereverTheDocumentPutIt) {
  auto sheet = openSheet(kFive);
  struct Case {
    std::vector<int> before;
    std::optional<std::string> kind;
    std::vector<int> after;
  };
  const Case cases[] = {
      {{3}, "HTML Element Selector", {4}},
      {{}, "HTML Element Selector", {7}},
      // An @rule goes first, and the new statement is what is selected.
      {{3}, "@import Rule", {1}},
      // Cancelled: nothing changes.
      {{2}, std::nullopt, {2}},
  };
  for (const Case& c : cases) {
    window().setSelection(c.before);
    window().updateWindow();
    dialogs.kind = c.kind;
    dialogs.selectorText = "NEW";
    const auto before = rows();
    chooseMenu("New Statement\xC9");
    EXPECT_EQ(selected(), c.after) << c.kind.value_or("cancelled");
    if (c.kind) {
      EXPECT_EQ(rows().size(), before.size() + 1);
      EXPECT_EQ(selector(), rows()[std::size_t(c.after.front() - 1)]);
      EXPECT_TRUE(window().nameField().isActive());
    } else {
      EXPECT_EQ(rows(), before);
      EXPECT_EQ(selector(), rows()[1]);
    }
  }
}

TEST_F(SheetWindowTest, RemovingTheLastRowLeavesNothingSelectedAndEmptiesThePage) {
  auto sheet = openSheet();
  window().setSelection({3});
  window().updateWindow();
  chooseMenu("Remove Statement");
  EXPECT_EQ(rows(), (std::vector<std::string>{"H1", "P"}));
  EXPECT_TRUE(selected().empty());
  EXPECT_FALSE(window().nameField().isActive());
  EXPECT_EQ(selector(), "");
  EXPECT_FALSE(page(Page::TextStyle)->loadedWithRule) << "the page no longer shows the removed rule";
  EXPECT_FALSE(menuEnabled("Remove Statement"));
  EXPECT_FALSE(menuEnabled("Edit Statement\xC9"));
  EXPECT_TRUE(menuEnabled("New Statement\xC9"));
}

TEST_F(SheetWindowTest, TheEditMenuActsOnStatementsWhenTheListHasTheKeyboard) {
  auto sheet = openSheet();
  focus(window().statementList().handle());
  chooseMenu("Duplicate");
  EXPECT_EQ(rows(), (std::vector<std::string>{"H1", "H1", "P", "EM"}));
  chooseMenu("Undo");
  EXPECT_EQ(rows(), (std::vector<std::string>{"H1", "P", "EM"}));
  EXPECT_EQ(selector(), "H1");

  clickRow(2);
  chooseMenu("Cut");
  EXPECT_EQ(rows(), (std::vector<std::string>{"H1", "EM"}));
  EXPECT_EQ(selector(), selected().empty() ? "" : rows()[std::size_t(selected().front() - 1)]);
  EXPECT_TRUE(menuEnabled("Paste")) << "the clipboard holds the statement";
  chooseMenu("Paste");
  EXPECT_EQ(rows().size(), 3u);
  EXPECT_NE(std::find(rows().begin(), rows().end(), "P"), rows().end());

  chooseMenu("Select All");
  EXPECT_EQ(selected(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(selector(), rows().front()) << "the first selected row is the statement shown";
  window().setSelection({1});
  window().updateWindow();
  chooseMenu("Clear");
  EXPECT_EQ(rows().size(), 2u);
}

TEST_F(SheetWindowTest, ReturnEditsAnyStatementButACommentAndADoubleClickEditsEvenThat) {
  auto sheet = openSheet("/* note */\r\n\r\nH1 {color: red}\r\n");
  focus(window().statementList().handle());
  typeKey(VK_RETURN);
  clickRow(1, true);
  EXPECT_TRUE(waitFor([&] { return !dialogs.edits.empty(); }));
  EXPECT_EQ(dialogs.edits, (std::vector<std::string>{"statement"})) << "Return on a comment does nothing";
  clickRow(2);
  focus(window().statementList().handle());
  typeKey(VK_RETURN);
  EXPECT_TRUE(waitFor([&] { return dialogs.edits.size() == 2; }));
  EXPECT_EQ(dialogs.edits, (std::vector<std::string>{"statement", "selector"}));
  EXPECT_EQ(selected(), (std::vector<int>{2}));
}

TEST_F(SheetWindowTest, AMovedRowMovesItsStatementAndAMoveInPlaceChangesNothing) {
  auto sheet = openSheet();
  window().statementList().moveItems(1, {1});
  EXPECT_FALSE(sheet->isDirty());
  // H1 dropped onto EM.
  window().statementList().moveItems(3, {1});
  EXPECT_EQ(rows(), (std::vector<std::string>{"P", "EM", "H1"}));
  EXPECT_EQ(selected(), (std::vector<int>{3}));
  EXPECT_EQ(selector(), "H1");
  EXPECT_TRUE(sheet->isDirty());
  ASSERT_TRUE(sheet->save());
  const std::string& saved = files.files[kPath];
  EXPECT_LT(saved.find("P {"), saved.find("EM {"));
  EXPECT_LT(saved.find("EM {"), saved.find("H1 {"));
}

TEST_F(SheetWindowTest, TheWindowEnablesItsItemsByWhatTheSheetAndTheSelectionAllow) {
  auto sheet = openSheet();
  focus(window().statementList().handle());
  clipboard.held.clear();
  clipboard.systemText.clear();
  EXPECT_FALSE(menuEnabled("Paste")) << "nothing to paste";
  clipboard.systemText = "P {color: red}";
  EXPECT_TRUE(menuEnabled("Paste")) << "text on the clipboard";
  for (const char* item : {"Close", "Save As", "Link to", "Embed in", "Edit Statement\xC9", "Copy", "Cut", "Clear",
                           "Duplicate", "Edit Page Layout Properties", "Edit Counter Properties", "Preview Style"})
    EXPECT_TRUE(menuEnabled(item)) << item;
  EXPECT_FALSE(menuEnabled("Save"));
  EXPECT_FALSE(menuEnabled("Revert")) << "a clean sheet";
  sheet->makeDirty();
  EXPECT_TRUE(menuEnabled("Save"));
  EXPECT_TRUE(menuEnabled("Revert"));

  // While a modal window is up, the window enables nothing.
  app.desktop()->setModal(true);
  EXPECT_FALSE(menuEnabled("Save"));
  EXPECT_FALSE(menuEnabled("New Statement\xC9"));
  app.desktop()->setModal(false);

  // The value field as the target: the Edit items are the window's, and Paste the field's.
  window().showPage(Page::Value);
  focus(window().valueField().handle());
  EXPECT_TRUE(menuEnabled("Cut"));
  EXPECT_TRUE(menuEnabled("Copy"));
}

TEST_F(SheetWindowTest, ASheetNeverSavedCanNeitherRevertNorBeLinked) {
  auto sheet = std::make_shared<CssStyleSheet>(
      SheetServices{&dialogs, &files, &clipboard, static_cast<Commander*>(commander())}, 1);
  sheet->newDocument();
  ASSERT_TRUE(waitFor([&] { return frontWindow() == dialogs.window; }));
  sheet->makeDirty();
  EXPECT_TRUE(menuEnabled("Save"));
  EXPECT_FALSE(menuEnabled("Revert"));
  EXPECT_FALSE(menuEnabled("Link to"));
  EXPECT_FALSE(menuEnabled("Embed in"));
  EXPECT_FALSE(window().sheetPath().has_value());
}

}  // namespace
}  // namespace qw::testing

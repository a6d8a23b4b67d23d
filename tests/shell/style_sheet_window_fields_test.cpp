// The fields and the list follow the selection, hand what is typed to the document, and the
// window closes, saves and reverts as the user expects; with real keys and clicks.
#include <gtest/gtest.h>

#include "document/css_style_sheet.h"
#include "sheet_window_fixture.h"

namespace qw::testing {
namespace {

TEST_F(SheetWindowTest, TheFieldsFollowEveryChangeOfTheSelection) {
  auto sheet = openSheet();
  clickRow(2);
  EXPECT_EQ(selected(), (std::vector<int>{2}));
  EXPECT_EQ(selector(), "P");
  EXPECT_NE(value().find("font-family: serif"), std::string::npos);

  // The keyboard moves the selection with the pointer far from the rows.
  SetCursorPos(5, 880);
  focus(window().statementList().handle());
  typeKey(VK_DOWN);
  EXPECT_TRUE(waitFor([&] { return selector() == "EM"; }));
  EXPECT_EQ(page(Page::TextStyle)->loadedWithRule, true);

  // Letters choose no row.
  typeText("h");
  settle();
  typeKey(VK_UP);
  EXPECT_TRUE(waitFor([&] { return selector() == "P"; })) << "from the third row, so the letter moved nothing";
  EXPECT_FALSE(sheet->isDirty()) << "showing a statement changes nothing";
}

TEST_F(SheetWindowTest, TheValueTextChangesTheStatementWithEveryKeyAndOnlyThen) {
  auto sheet = openSheet();
  window().showPage(Page::Value);
  focus(window().valueField().handle());
  typeKey(VK_DOWN);
  EXPECT_TRUE(waitFor([&] { return window().valueField().selection().start > 0; }));
  EXPECT_FALSE(sheet->isDirty()) << "moving the caret changes nothing";

  typeOver(window().valueField(), "red", "blue");
  EXPECT_TRUE(sheet->isDirty());
  EXPECT_NE(sheet->statementValue(1).find("color: blue"), std::string::npos) << "before the text is left";

  chooseMenu("Save");
  EXPECT_NE(files.files[kPath].find("color: blue"), std::string::npos);
  EXPECT_FALSE(sheet->isDirty());
  // Leaving the field after the save hands nothing over again.
  focus(window().statementList().handle());
  typeKey(VK_DOWN);
  EXPECT_TRUE(waitFor([&] { return selector() == "P"; }));
  EXPECT_FALSE(sheet->isDirty());
  const auto question = answerNextAlert("Cancel");
  EXPECT_TRUE(window().close()) << "a saved sheet closes without a question";
  EXPECT_FALSE(question->answered) << question->message;
}

TEST_F(SheetWindowTest, ASelectorBeingTypedGoesToItsStatementBeforeAnyCommand) {
  auto sheet = openSheet();
  focus(window().nameField().handle());
  typeOver(window().nameField(), "H1", "H2");
  EXPECT_EQ(rows().front(), "H1") << "the selector is taken when the field is left";
  chooseMenu("Save");
  EXPECT_NE(files.files[kPath].find("H2 {"), std::string::npos) << files.files[kPath];
  EXPECT_EQ(rows().front(), "H2");

  // Typed, then another row clicked: the text belongs to the statement it was typed for.
  focus(window().nameField().handle());
  typeOver(window().nameField(), "H2", "H3");
  clickRow(3);
  EXPECT_EQ(rows(), (std::vector<std::string>{"H3", "P", "EM"}));
  EXPECT_EQ(selector(), "EM");
}

TEST_F(SheetWindowTest, ClosingAChangedSheetAsksWhetherToSaveIt) {
  auto sheet = openSheet();
  const std::string original = files.files[kPath];
  sheet->changeSelectedSelector("H4");

  auto question = answerNextAlert("Cancel");
  EXPECT_FALSE(window().close());
  EXPECT_EQ(question->message, "Save changes to the style sheet before closing it?");
  EXPECT_TRUE(window().isOpen());
  EXPECT_TRUE(sheet->isDirty());

  // Yes with a file that cannot be written: the failure keeps the window open.
  files.readOnly = true;
  question = answerNextAlert("Yes");
  EXPECT_FALSE(window().close());
  EXPECT_TRUE(question->answered);
  EXPECT_TRUE(window().isOpen());
  EXPECT_EQ(dialogs.errors.size(), 1u) << "the document reports the failed save";
  files.readOnly = false;

  question = answerNextAlert("No");
  EXPECT_TRUE(window().close());
  EXPECT_TRUE(question->answered);
  EXPECT_FALSE(window().isOpen());
  EXPECT_EQ(files.files[kPath], original);
  EXPECT_EQ(window().styleSheet(), nullptr) << "the window lets go of its document";
}

TEST_F(SheetWindowTest, RevertAsksFirstAndRestoresTheSavedCopyOnYes) {
  auto sheet = openSheet();
  sheet->changeSelectedSelector("H4");
  window().updateWindow();
  auto question = answerNextAlert("No");
  chooseMenu("Revert");
  EXPECT_EQ(question->message,
            "Are you sure you want to revert to the last saved copy? Changes made since saving will be lost.");
  EXPECT_TRUE(sheet->isDirty());
  question = answerNextAlert("Yes");
  chooseMenu("Revert");
  EXPECT_TRUE(question->answered);
  EXPECT_FALSE(sheet->isDirty());
  EXPECT_EQ(rows().front(), "H1");
  EXPECT_EQ(selector(), "H1");
  EXPECT_FALSE(menuEnabled("Save"));
  EXPECT_FALSE(menuEnabled("Revert"));
}

TEST_F(SheetWindowTest, ThePopupHoldsTheTargetedBrowsers) {
  auto sheet = openSheet();
  // A list that is no entry's, in order, stands for the first entry.
  window().setTargetedBrowsers({"IE5", "NS4.0"});
  EXPECT_EQ(window().browserPopup().text(), "CSS1 & CSSP");
  EXPECT_EQ(sheet->targetedBrowsers(), (std::vector<std::string>{"CSS1"}));
  window().setTargetedBrowsers({"IE4.0"});
  EXPECT_EQ(window().browserPopup().text(), "Internet Explorer 4");
  EXPECT_FALSE(sheet->isDirty());

  const int loads = page(Page::TextStyle)->loads;
  focus(window().browserPopup().handle());
  typeKey(VK_END);
  EXPECT_TRUE(waitFor([&] { return sheet->isDirty(); }));
  EXPECT_EQ(window().browserPopup().text(), "All Netscape and Explorer");
  EXPECT_TRUE(sheet->isDirty());
  EXPECT_EQ(sheet->targetedBrowsers(), (std::vector<std::string>{"NS4.0", "NS6", "IE4.0", "IE5"}));
  EXPECT_GT(page(Page::TextStyle)->loads, loads) << "the page judges its warnings again";
}

}  // namespace
}  // namespace qw::testing

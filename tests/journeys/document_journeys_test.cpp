// Journeys through documents: opening and browsing a sheet, editing and saving it, closing
// and reverting, files that are empty, read-only or missing, the statement commands, a
// second copy of the program and quitting.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/text.h"
#include "framework/app/desktop.h"
#include "framework/controls/combo_box.h"
#include "framework/controls/tab_control.h"
#include "journey.h"
#include "shell/style_sheet_window.h"
#include "shell/style_sheet_window_items.h"
#include "support/windows/user_script.h"

namespace qw::testing {
namespace {

const char kSheet[] = "H1 {color: red}\r\n\r\nP {font-family: serif}\r\n\r\nEM {margin-top: 1em}\r\n";

// A journey on one style sheet window, with what its controls show.
class SheetJourney : public Journey {
 protected:
  // The selected rows, from 1.
  std::vector<int> selectedRows() {
    std::vector<int> selected;
    const LRESULT count = SendMessageA(list(), LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i)
      if (SendMessageA(list(), LB_GETSEL, i, 0) > 0) selected.push_back(static_cast<int>(i) + 1);
    return selected;
  }
  std::string value() { return windowText(sheet().valueField().handle()); }
  bool fieldsEnabled() { return IsWindowEnabled(sheet().nameField().handle()) != FALSE; }
  void chord(WORD key) {
    typeChord(VK_CONTROL, key);
    settle();
  }
  void showValueTab() {
    const HWND tabs = sheet().tabs().handle();
    RECT r{};
    TabCtrl_GetItemRect(tabs, 0, &r);
    clickAt(tabs, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    settle();
  }
};

TEST_F(SheetJourney, FirstStartOpensOneUntitledSheet) {
  start();
  ASSERT_EQ(app().allStyleSheets().size(), 1u);
  EXPECT_EQ(windowText(sheet().handle()), "Untitled-1");
  EXPECT_TRUE(rows().empty());
  EXPECT_FALSE(fieldsEnabled());
  EXPECT_EQ(windowText(sheet().browserPopup().handle()), "CSS1 & CSSP");
  EXPECT_EQ(currentTab(), 3) << "the tab \"Text Style\"";
  for (const char* item : {"New", "Open", "Close", "Save As", "Quit", "New Statement\xC9"})
    EXPECT_TRUE(enabled(item)) << item;
  for (const char* item : {"Save", "Revert", "Link to", "Embed in", "Page Setup", "Print", "Edit Statement\xC9"})
    EXPECT_FALSE(enabled(item)) << item;
  EXPECT_TRUE(app().desktop()->findFloaters("Assistant").empty()) << "no assistant opens";
}

TEST_F(SheetJourney, OpenAndBrowse) {
  const std::string path = folder.file("a.css", kSheet);
  start(path);
  EXPECT_EQ(rows(), (std::vector<std::string>{"H1", "P", "EM"}));
  EXPECT_EQ(selectedRows(), (std::vector<int>{1}));
  EXPECT_EQ(selector(), "H1");
  showValueTab();
  EXPECT_TRUE(value().starts_with("{")) << value();
  EXPECT_NE(value().find("color"), std::string::npos);
  EXPECT_NE(value().find("red"), std::string::npos);

  clickStatement(2);
  EXPECT_TRUE(waitFor([&] { return selector() == "P"; })) << selector();
  moveMouseAway();
  typeKey(VK_DOWN);
  settle();
  EXPECT_TRUE(waitFor([&] { return selector() == "EM"; })) << "the fields follow the keys too: " << selector();
  typeKey('H');
  settle();
  EXPECT_EQ(selector(), "EM") << "typed letters choose nothing";

  const HMENU file = GetSubMenu(GetMenu(mainWindow().handle()), 0);
  const int count = GetMenuItemCount(file);
  char last[64] = {}, exit[64] = {};
  GetMenuStringA(file, static_cast<UINT>(count - 1), last, sizeof last, MF_BYPOSITION);
  GetMenuStringA(file, static_cast<UINT>(count - 3), exit, sizeof exit, MF_BYPOSITION);
  EXPECT_EQ(std::string(last), "a");
  EXPECT_EQ(std::string(exit).substr(0, 5), "E&xit");
  EXPECT_TRUE(GetMenuState(file, static_cast<UINT>(count - 2), MF_BYPOSITION) & MF_SEPARATOR);
}

TEST_F(SheetJourney, EditAndSave) {
  const std::string path = folder.file("a.css", kSheet);
  start(path);
  showValueTab();
  typeOver(sheet().valueField().handle(), "red", "blue");
  chord('S');
  std::string saved = folder.read("a.css");
  EXPECT_TRUE(saved.starts_with("/*")) << "a header comment: " << saved;
  EXPECT_NE(saved.find("color: blue"), std::string::npos) << saved;
  EXPECT_FALSE(enabled("Save"));

  typeOver(sheet().nameField().handle(), "H1", "H2");
  chord('S');
  saved = folder.read("a.css");
  EXPECT_NE(saved.find("H2"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("H1"), std::string::npos) << saved;

  chord('W');
  EXPECT_TRUE(waitFor([&] { return app().allStyleSheets().empty(); })) << "closed without a question";
}

TEST_F(SheetJourney, CloseAndRevert) {
  const std::string path = folder.file("a.css", kSheet);
  start(path);
  showValueTab();
  typeOver(sheet().valueField().handle(), "red", "green");
  auto question = answerNextAlert("Cancel");
  chord('W');
  ASSERT_TRUE(waitFor([&] { return question->answered; }));
  EXPECT_EQ(question->message, "Save changes to the style sheet before closing it?");
  EXPECT_EQ(app().allStyleSheets().size(), 1u) << "Cancel keeps the window";

  question = answerNextAlert("No");
  choose("Revert");
  ASSERT_TRUE(question->answered);
  EXPECT_EQ(question->message,
            "Are you sure you want to revert to the last saved copy? Changes made since saving will be lost.");
  EXPECT_NE(value().find("green"), std::string::npos) << "No keeps the change";

  question = answerNextAlert("Yes");
  choose("Revert");
  ASSERT_TRUE(question->answered);
  EXPECT_TRUE(waitFor([&] { return value().find("red") != std::string::npos; })) << value();
  EXPECT_FALSE(enabled("Save"));
  EXPECT_FALSE(enabled("Revert"));

  typeOver(sheet().valueField().handle(), "red", "navy");
  question = answerNextAlert("No");
  chord('W');
  ASSERT_TRUE(waitFor([&] { return question->answered && app().allStyleSheets().empty(); }));
  EXPECT_EQ(folder.read("a.css"), kSheet) << "the file's bytes are unchanged";
}

TEST_F(SheetJourney, AwkwardFiles) {
  const std::string empty = folder.file("empty.css", "");
  start(empty);
  EXPECT_TRUE(rows().empty());

  const std::string readOnly = folder.file("a.css", kSheet);
  SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_READONLY);
  ASSERT_NE(app().openSheet(readOnly), nullptr);
  showValueTab();
  typeOver(sheet().valueField().handle(), "red", "blue");
  auto alert = answerNextAlert("OK");
  chord('S');
  ASSERT_TRUE(waitFor([&] { return alert->answered; }));
  EXPECT_EQ(alert->buttons, (std::vector<std::string>{"OK"}));
  EXPECT_EQ(folder.read("a.css"), kSheet);
  EXPECT_TRUE(enabled("Save"));
  SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_NORMAL);

  const std::size_t before = app().allStyleSheets().size();
  alert = answerNextAlert("OK");
  EXPECT_EQ(app().openSheet(folder.path() + "\\missing.css"), nullptr);
  EXPECT_TRUE(alert->answered);
  EXPECT_NE(alert->message.find("can't open the style sheet"), std::string::npos) << alert->message;
  EXPECT_EQ(app().allStyleSheets().size(), before) << "no window";
}

TEST_F(SheetJourney, StatementCommands) {
  const std::string path = folder.file("a.css", kSheet);
  start(path);
  clickStatement(1);
  chord('D');
  EXPECT_EQ(rows(), (std::vector<std::string>{"H1", "H1", "P", "EM"}));
  chord('Z');
  EXPECT_EQ(rows(), (std::vector<std::string>{"H1", "P", "EM"}));
  clickStatement(2);
  chord('X');
  EXPECT_EQ(rows(), (std::vector<std::string>{"H1", "EM"}));
  chord('V');
  EXPECT_EQ(rows().size(), 3u);
  EXPECT_NE(std::find(rows().begin(), rows().end(), "P"), rows().end());
}

// Paste takes what was copied last, whether the editor or another program copied it.
TEST_F(SheetJourney, PasteTakesWhatWasCopiedLast) {
  start(folder.file("a.css", kSheet));
  clickStatement(1);
  chord('C');
  EXPECT_EQ(clipboardText(), "H1 {\r\n\tcolor: red;\r\n}");
  setClipboardText("em { color: blue }");
  clickStatement(3);
  chord('V');
  EXPECT_EQ(rows(), (std::vector<std::string>{"H1", "P", "EM", "em"}));
  EXPECT_NE(declarations().find("color: blue"), std::string::npos) << declarations();

  clickStatement(1);
  chord('C');
  clickStatement(4);
  chord('V');
  EXPECT_EQ(rows(), (std::vector<std::string>{"H1", "P", "EM", "em", "H1"})) << "the editor's own copy again";
}

// Whatever editor is cancelled, and however it was opened, the sheet is as clean as it was.
TEST_F(SheetJourney, ACancelledEditorLeavesTheSheetClean) {
  const std::string path = folder.file("a.css", kSheet);
  start(path);
  clickStatement(2);
  auto isClean = [&] { return !app().allStyleSheets().front()->isDirty() && !enabled("Save") && !enabled("Revert"); };
  ASSERT_TRUE(isClean());
  const std::vector<std::string> rowsAtStart = rows();
  const Step cancel = clickFor(inModal("Cancel"), [] { return inModal("Cancel")() == nullptr; });
  // The chooser opened by `opening`: the kind chosen, Create, then Cancel in the kind's editor.
  auto cancelInEditorOf = [&](Step opening, std::string kind) {
    return play({std::move(opening), pick(inDialog("Selector Type Chooser", "Selector Type"), std::move(kind)),
                 clickFor(inDialog("Selector Type Chooser", "Create"),
                          [] { return frontWindow("Selector Type Chooser") == nullptr; }),
                 until([] { return inModal("Cancel")() != nullptr; }), cancel});
  };
  for (const char* kind : {"Comment", "HTML Comment Tag", "Class Selector", "Selector Group", "@media Rule"}) {
    SCOPED_TRACE(kind);
    ASSERT_TRUE(cancelInEditorOf(keys('M', VK_CONTROL), kind));
    EXPECT_TRUE(isClean());
    EXPECT_EQ(rows(), rowsAtStart);
    EXPECT_EQ(selector(), "P");
  }
  // Edit Statement opens the statement's editor; Change Statement the chooser, then the editor.
  ASSERT_TRUE(play({keys('E', VK_CONTROL), until([] { return inModal("Cancel")() != nullptr; }), cancel}));
  EXPECT_TRUE(isClean());
  const Step changeStatement = [&] {
    bar().updateMenus(Event());
    const auto [menu, entry] = bar().findMenuItem("Change Statement\xC9");
    PostMessageA(mainWindow().handle(), WM_COMMAND, WPARAM(entry->id()), 0);
    return true;
  };
  ASSERT_TRUE(cancelInEditorOf(changeStatement, "Class Selector"));
  EXPECT_TRUE(isClean());
  EXPECT_EQ(selector(), "P");
  EXPECT_EQ(folder.read("a.css"), kSheet);
}

TEST_F(SheetJourney, DragReorderSaveAndRemove) {
  const std::string path = folder.file("a.css", kSheet);
  start(path);
  dragFromTo(list(), rowCentre(list(), 1), rowCentre(list(), 3));
  EXPECT_TRUE(waitFor([&] { return rows() == std::vector<std::string>{"P", "EM", "H1"}; })) << rows().size();
  EXPECT_EQ(selector(), "H1");
  chord('S');
  const std::string saved = folder.read("a.css");
  EXPECT_LT(saved.find("P {"), saved.find("EM {"));
  EXPECT_LT(saved.find("EM {"), saved.find("H1 {"));
  chord('R');
  EXPECT_EQ(rows(), (std::vector<std::string>{"P", "EM"}));
  EXPECT_TRUE(selectedRows().empty());
  EXPECT_FALSE(fieldsEnabled());
}

TEST_F(SheetJourney, ASecondCopyHandsItsDocumentOver) {
  const std::string a = folder.file("a.css", kSheet);
  start(a);
  TemporaryFolder elsewhere;
  elsewhere.file("b.css", "P {font-family: serif}\r\n");
  ShippedProgram second("b.css", elsewhere.path());
  ASSERT_TRUE(waitFor([&] { return second.hasEnded(); }, 30000)) << "the second copy ends";
  EXPECT_TRUE(second.windows().empty()) << "without a window";
  EXPECT_TRUE(waitFor([&] { return windowText(sheet().handle()) == "b.css"; })) << "b.css is in front";
  EXPECT_EQ(app().allStyleSheets().size(), 2u);

  ShippedProgram third(uppercase(a), elsewhere.path());
  ASSERT_TRUE(waitFor([&] { return third.hasEnded(); }, 30000));
  EXPECT_TRUE(waitFor([&] { return windowText(sheet().handle()) == "a.css"; })) << "a.css is in front";
  EXPECT_EQ(app().allStyleSheets().size(), 2u) << "the same file under other capitals";
  EXPECT_TRUE(IsZoomed(mainWindow().handle()));
}

TEST_F(SheetJourney, QuitAsksEachSheetInTurn) {
  start(folder.file("a.css", kSheet));
  ASSERT_NE(app().openSheet(folder.file("b.css", kSheet)), nullptr);
  ASSERT_NE(app().openSheet(folder.file("c.css", kSheet)), nullptr);
  const auto sheets = app().allStyleSheets();
  ASSERT_EQ(sheets.size(), 3u);
  sheets[1]->makeDirty();
  auto question = answerNextAlert("Cancel");
  choose("Quit");
  ASSERT_TRUE(question->answered);
  EXPECT_EQ(app().allStyleSheets(), (std::vector<std::shared_ptr<CssStyleSheet>>{sheets[1], sheets[2]}));

  mainWindow().restoreWindow();
  SetWindowPos(mainWindow().handle(), nullptr, 40, 30, 700, 520, SWP_NOZORDER);
  question = answerNextAlert("No");
  bar().updateMenus(Event());
  bar().chooseItem("Quit");
  EXPECT_TRUE(question->answered);
  ASSERT_TRUE(quit()) << "nothing is left to refuse";

  start();
  EXPECT_FALSE(IsZoomed(mainWindow().handle()));
  RECT frame{};
  GetWindowRect(mainWindow().handle(), &frame);
  EXPECT_EQ(frame.left, 40);
  EXPECT_EQ(frame.top, 30);
  EXPECT_EQ(frame.right - frame.left, 700);
  EXPECT_EQ(frame.bottom - frame.top, 520);
}

}  // namespace
}  // namespace qw::testing

// Every statement dialog laid out as one family: everything inside the window, no control
// over another, and OK and Cancel in the same place at the bottom right. With QW_SHOTS set
// to a folder, each dialog is also saved there as a picture, to be looked at.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editors/css2/at_rule_editors.h"
#include "editors/page_fixture.h"
#include "editors/picture.h"
#include "editors/reading.h"
#include "editors/selectors/editor_driver.h"
#include "editors/selectors/editor_table.h"
#include "framework/controls/edit_text.h"
#include "framework/controls/static_control.h"
#include "framework/windows/layout.h"
#include "inhouse/grey_scale.h"

namespace qw::testing {
namespace {

bool isContainer(const WindowItem& item) { return dynamic_cast<const View*>(&item) != nullptr; }

// Every control, shown or not, says what it is for: its help is a text of its own. A help
// whose message is missing would be the bare key, which has no blank. Labels need none.
void checkHelp(const View& view, std::vector<std::string>& texts) {
  for (const auto& item : view.content()) {
    if (const View* inner = const_cast<WindowItem&>(*item).asView()) {
      checkHelp(*inner, texts);
      continue;
    }
    const bool label = dynamic_cast<const StaticControl*>(item.get()) && item->name() != "Explanation";
    if (label || (!item->handle() && !dynamic_cast<const GsBevelButton*>(item.get()))) continue;
    const HelpMessage* message = item->balloonHelp() ? item->balloonHelp()->chooseMessage() : nullptr;
    const auto* text = message ? std::get_if<std::string>(message) : nullptr;
    if (!text || text->find(' ') == std::string::npos) {
      ADD_FAILURE() << item->name() << " has no help text";
      continue;
    }
    texts.push_back(*text);
  }
}

// The family's rules, checked on the dialog in front.
void checkLayout(Window& dialog, const std::string& ok) {
  SCOPED_TRACE(dialog.title());
  RECT client;
  GetClientRect(dialog.handle(), &client);
  WindowItem* okButton = dialog.findItem(ok);
  WindowItem* cancel = dialog.findItem("Cancel");
  ASSERT_TRUE(okButton && cancel);
  EXPECT_EQ(cancel->frame().right, client.right - kMargin);
  EXPECT_EQ(cancel->frame().bottom, client.bottom - kMargin);
  EXPECT_EQ(okButton->frame().top, cancel->frame().top);
  EXPECT_EQ(okButton->frame().right + kSpacing, cancel->frame().left);
  std::vector<WindowItem*> shown;
  for (const auto& item : dialog.view().content()) {
    if (!item->isVisible() || !item->handle()) continue;
    const Rect f = item->frame();
    EXPECT_GE(f.left, 0) << item->name();
    EXPECT_GE(f.top, 0) << item->name();
    EXPECT_LE(f.right, client.right) << item->name();
    // A popup's frame holds its dropped-down list; its edit part is what shows.
    RECT shownRect;
    GetWindowRect(item->handle(), &shownRect);
    MapWindowPoints(nullptr, dialog.view().handle(), reinterpret_cast<POINT*>(&shownRect), 2);
    EXPECT_LE(shownRect.bottom, client.bottom) << item->name();
    if (!isContainer(*item)) shown.push_back(item.get());
  }
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      RECT a, b, both;
      GetWindowRect(shown[i]->handle(), &a);
      GetWindowRect(shown[j]->handle(), &b);
      EXPECT_FALSE(IntersectRect(&both, &a, &b)) << shown[i]->name() << " overlaps " << shown[j]->name();
    }
  std::vector<std::string> texts;
  checkHelp(dialog.view(), texts);
  std::sort(texts.begin(), texts.end());
  if (const auto twice = std::adjacent_find(texts.begin(), texts.end()); twice != texts.end())
    ADD_FAILURE() << "two controls share the help: " << *twice;
  savePictureIfAsked(dialog.handle(), dialog.title());
}

class DialogLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    addSelectorEditors(table);
    addAtRuleEditors(table);
    addFontFaceEditor(table);
    ASSERT_TRUE(owner->open());
  }
  void TearDown() override { (void)owner->closeWindow(); }

  TestApplication app;
  std::shared_ptr<OwnerWindow> owner = std::make_shared<OwnerWindow>();
  EditorTable table;
};

void looksRight(User& user, const std::string& ok) {
  user.until("a dialog", [](Window& w) { return GetForegroundWindow() == w.handle(); })
      .settle()
      .check([ok](Window& w) { checkLayout(w, ok); })
      .click("Cancel");
}

TEST_F(DialogLayout, EveryDialogIsOneOfTheFamily) {
  struct Case {
    const char* kind;
    const char* ok;
  };
  for (const Case& c :
       {Case{"HTML Element Selector", "Create"}, Case{"Any Selector", "Create"}, Case{"Class Selector", "Create"},
        Case{"ID Selector", "Create"}, Case{"Selector Group", "Create"}, Case{"Contextual Selector", "Create"},
        Case{"Child Selector", "Create"}, Case{"Adjacent Selector", "Create"},
        Case{"Pseudo Element Selector", "Create"}, Case{"First Child Selector", "Create"},
        Case{"Dynamic Pseudo Class Selector", "Create"}, Case{"Language Pseudo Class Selector", "Create"},
        Case{"Link Pseudo Class Selector", "Create"}, Case{"Attribute Selector", "Create"},
        Case{"Row and Column Selector", "Create"}, Case{"Current Selectors", "Create"}}) {
    SCOPED_TRACE(c.kind);
    User user;
    looksRight(user, c.ok);
    user.start();
    EXPECT_FALSE(table.makeSelector(c.kind, *owner, nullptr));
    EXPECT_TRUE(user.finished()) << user.stuckAt();
  }
  StatementList statements{std::make_shared<CssComment>(),    std::make_shared<CssHtmlCommentToken>("<!--"),
                           std::make_shared<CssAtRule>(),     std::make_shared<CssAtMediaRule>(),
                           std::make_shared<CssAtPageRule>(), std::make_shared<CssAtFontFaceRule>()};
  for (const auto& statement : statements) {
    User user;
    looksRight(user, "OK");
    user.start();
    EXPECT_FALSE(table.editStatement(*statement, *owner, nullptr));
    EXPECT_TRUE(user.finished()) << user.stuckAt();
  }
  User chooser;
  looksRight(chooser, "Create");
  chooser.start();
  EXPECT_FALSE(table.chooseKind(*owner, nullptr, "Make a new", {}));
  EXPECT_TRUE(chooser.finished()) << chooser.stuckAt();

  User count;
  count.sees("Row and Column Selector").choose("Every nth", "every nth...");
  looksRight(count, "OK");
  count.sees("Row and Column Selector").click("Cancel");
  count.start();
  EXPECT_FALSE(table.makeSelector("Row and Column Selector", *owner, nullptr));
  EXPECT_TRUE(count.finished()) << count.stuckAt();
}

// The @font-face editor in three frames: the source under its title, the editor of one
// descriptor and the lines to be written each in a frame of its own. Every descriptor's
// view fits its frame whole.
TEST_F(DialogLayout, TheFontFaceEditorFramesItsParts) {
  using Words = std::vector<std::string>;
  User user;
  user.until("the editor", [](Window& w) { return GetForegroundWindow() == w.handle(); }).settle().check([](Window& w) {
    Words titles = frameTitles(w.view());
    std::sort(titles.begin(), titles.end());
    EXPECT_EQ(titles, (Words{"", "", "Source"}));
    for (const char* item : {"Local Source", "URL Value", "Format"})
      EXPECT_TRUE(frameHolds(w.view(), "Source", *w.findItem(item))) << item;
    EXPECT_EQ(lineOf(w.view(), *w.findItem("Local Source")), (Words{"local", "[Local Source]", "format", "[Format]"}));
    EXPECT_EQ(lineOf(w.view(), *w.findItem("URL Value")), (Words{"URL", "[URL Value Chooser]", "[URL Value]"}));
    EXPECT_EQ(lineOf(w.view(), *w.findItem("Descriptor Chooser")), (Words{"Edit Descriptors", "[Descriptor Chooser]"}));
    EXPECT_EQ(lineOf(w.view(), *w.findItem("Descriptor List")), (Words{"[Descriptor List]", "[Remove Font #2]"}));
    const GroupBoxFake* descriptor = frameOf(w.view(), *w.findItem("Descriptor Chooser"));
    const GroupBoxFake* current = frameOf(w.view(), *w.findItem("Descriptor List"));
    ASSERT_TRUE(descriptor && current);
    EXPECT_NE(descriptor, current);
    EXPECT_EQ(frameOf(w.view(), *w.findItem("Multiple View")), descriptor);
    EXPECT_EQ(frameOf(w.view(), *w.findItem("Remove Font #2")), current);
    const Words labels = labelTexts(w.view());
    const auto label = [&](const std::string& text) -> const WindowItem& {
      for (const auto& item : w.view().content())
        if (dynamic_cast<StaticControl*>(item.get()) && item->text() == text) return *item;
      ADD_FAILURE() << "no label " << text;
      return *w.findItem("Cancel");
    };
    EXPECT_EQ(frameOf(w.view(), label("Edit Descriptors")), descriptor);
    EXPECT_EQ(frameOf(w.view(), label("Current Descriptors")), current);
    // The box of an explanation, under the frames and over OK, as in the other editors; it
    // is empty, for the editor has nothing to explain of its own.
    const auto* explanation = w.find<ScrollText>("Explanation");
    ASSERT_NE(explanation, nullptr);
    EXPECT_EQ(explanation->text(), "");
    EXPECT_GT(explanation->frame().top, current->frame().bottom);
    EXPECT_LT(explanation->frame().bottom, w.findItem("OK")->frame().top);
  });
  for (const char* name :
       {"font-family", "font-style", "font-variant", "font-weight", "font-stretch", "font-size", "other"}) {
    user.choose("Descriptor Chooser", name).settle().check([name](Window& w) {
      SCOPED_TRACE(name);
      View& shown = *w.find<View>(name);
      EXPECT_TRUE(isShown(shown));
      const GroupBoxFake* descriptor = frameOf(w.view(), *w.findItem("Descriptor Chooser"));
      std::vector<WindowItem*> items;
      shownItems(shown, items);
      EXPECT_GE(items.size(), 2u);
      for (WindowItem* item : items) EXPECT_EQ(frameOf(w.view(), *item), descriptor) << item->name();
      expectFits(w.handle());
      savePictureIfAsked(w.handle(), std::string("@font-face ") + name);
    });
  }
  user.click("Cancel");
  user.start();
  CssAtFontFaceRule rule;
  EXPECT_FALSE(table.editStatement(rule, *owner, nullptr));
  EXPECT_TRUE(user.finished()) << user.stuckAt();
}

}  // namespace
}  // namespace qw::testing

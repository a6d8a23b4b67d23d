// The page base through the margin and padding pages: loading a rule, writing each change
// into exactly one property, the blank and disabled states, warnings and explanations.
#include <gtest/gtest.h>

#include "editors/page_fixture.h"
#include "editors/properties/box_pages.h"
#include "editors/values/css_value_editing_view.h"

namespace qw::testing {
namespace {

class BoxSpacingPage : public PageTest {
 protected:
  CssValueEditingView& editor(const std::string& name) { return item<CssValueEditingView>(name); }
};

// Every editor of both pages: it shows its own property, a change writes that property
// alone, the blank removes it, and showing the rule leaves the document clean.
struct EditorCase {
  const char* item;
  const char* css;
};
class EveryBoxEditor : public BoxSpacingPage, public ::testing::WithParamInterface<EditorCase> {};

TEST_P(EveryBoxEditor, ShowsAndWritesItsOwnPropertyOnly) {
  const EditorCase& c = GetParam();
  const bool marginPage = std::string(c.css).starts_with("margin");
  const std::string own = std::string(c.css) + ": 3em";
  openPage(marginPage ? makeMarginPage("Margin Properties") : makePaddingPage("Padding Properties"),
           "p { color: red; " + own + "; }");
  EXPECT_FALSE(window->sheet->isDirty());
  auto& e = editor(c.item);
  EXPECT_EQ(e.text(), "3em");
  EXPECT_EQ(listed(), std::vector<std::string>{own});
  for (const auto& other : page().rows())
    if (other.control != &e) {
      EXPECT_EQ(other.control->text(), "") << other.control->name();
    }

  retype(e.number()->handle(), "7");
  EXPECT_EQ(rule(), "p {color: red;" + std::string(c.css) + ": 7em;}");
  EXPECT_TRUE(window->sheet->isDirty());

  retype(e.number()->handle(), "");
  EXPECT_EQ(rule(), "p {color: red;}");
  EXPECT_TRUE(listed().empty());
}

INSTANTIATE_TEST_SUITE_P(Pages, EveryBoxEditor,
                         ::testing::Values(EditorCase{"Margin All Property", "margin"},
                                           EditorCase{"Margin Top Property", "margin-top"},
                                           EditorCase{"Margin Left Property", "margin-left"},
                                           EditorCase{"Margin Bottom Property", "margin-bottom"},
                                           EditorCase{"Margin Right Property", "margin-right"},
                                           EditorCase{"Padding All Property", "padding"},
                                           EditorCase{"Padding Top Property", "padding-top"},
                                           EditorCase{"Padding Left Property", "padding-left"},
                                           EditorCase{"Padding Bottom Property", "padding-bottom"},
                                           EditorCase{"Padding Right Property", "padding-right"}));

TEST_F(BoxSpacingPage, TypingDeletingAndPastingOnTheMarginPage) {
  openPage(makeMarginPage("Margin Properties"), "p { }\r\n\r\n/* a comment */");
  auto& all = editor("Margin All Property");
  auto& left = editor("Margin Left Property");
  auto& top = editor("Margin Top Property");

  typeInto(all.number()->handle(), "1.5em");
  EXPECT_EQ(rule(), "p {margin: 1.5em;}");
  typeInto(left.number()->handle(), "-2");
  EXPECT_EQ(rule(), "p {margin: 1.5em;margin-left: -2px;}");
  EXPECT_EQ(left.sign()->text(), " -");

  // Deleting the number takes the side out of the rule.
  retype(left.number()->handle(), "");
  EXPECT_EQ(rule(), "p {margin: 1.5em;}");

  // A paste is one change; its undo takes it out of the rule again.
  setClipboardText("3pt");
  focus(top.number()->handle());
  typeChord(VK_CONTROL, 'V');
  ASSERT_TRUE(waitFor([&] { return rule() == "p {margin: 1.5em;margin-top: 3pt;}"; })) << rule();
  ASSERT_TRUE(undo());
  EXPECT_EQ(rule(), "p {margin: 1.5em;}");

  // "auto" is a margin; the all editor and the sides never touch each other.
  choose(*top.unit(), "auto");
  EXPECT_EQ(rule(), "p {margin: 1.5em;margin-top: auto;}");

  // A comment: the page is blank and disabled, and keeps its list.
  select(2);
  ASSERT_NE(window->sheet->currentStatement(), nullptr);
  for (const auto& row : page().rows()) {
    EXPECT_EQ(row.control->text(), "") << row.control->name();
    EXPECT_FALSE(enabled(*static_cast<CssValueEditingView*>(row.control)->number())) << row.control->name();
  }
  EXPECT_EQ(listed().size(), 2u);
  select(1);
  EXPECT_EQ(all.text(), "1.5em");
  EXPECT_TRUE(enabled(*all.number()));
}

TEST_F(BoxSpacingPage, AnAtPageRuleIsNotForTheMarginPage) {
  openPage(makeMarginPage("Margin Properties"), "@page { margin: 2cm }\r\n\r\np { margin: 1em }");
  auto& all = editor("Margin All Property");
  EXPECT_EQ(all.text(), "");
  EXPECT_FALSE(enabled(*all.unit()));
  select(2);
  EXPECT_EQ(all.text(), "1em");
  EXPECT_TRUE(enabled(*all.unit()));
}

TEST_F(BoxSpacingPage, PaddingHasNoSignAndNoAuto) {
  openPage(makePaddingPage("Padding Properties"), "p { padding-top: 1em; padding-left: 2px }");
  auto& top = editor("Padding Top Property");
  EXPECT_EQ(top.sign(), nullptr);
  // "auto" is no padding: the side's property goes, and a side without one gains only an
  // empty property on the page's list, which the rule never sees.
  choose(*top.unit(), "auto");
  EXPECT_EQ(rule(), "p {padding-left: 2px;}");
  choose(*editor("Padding Bottom Property").unit(), "auto");
  EXPECT_EQ(rule(), "p {padding-left: 2px;}");
  EXPECT_EQ(listed(), (std::vector<std::string>{"padding-left: 2px", "padding-bottom: "}));
}

TEST_F(BoxSpacingPage, WarningsFollowTheTargetedBrowsersAndButtonsReachTheSheet) {
  openPage(makePaddingPage("Padding Properties"), "p { }");
  sheets.dialogs.view.browsers = {"IE5"};
  select(1);
  EXPECT_TRUE(warns("padding-top"));
  EXPECT_TRUE(warns("padding-right"));
  EXPECT_FALSE(warns("padding-left"));
  EXPECT_FALSE(warns("padding"));
  sheets.dialogs.view.browsers = {};
  select(1);
  EXPECT_FALSE(warns("padding-top"));

  page().explainProperty("padding-top");
  EXPECT_EQ(sheets.dialogs.view.explained, "padding-top");
}

// Of two properties of one class the page shows the later, and a change goes into that one.
TEST_F(BoxSpacingPage, APageEditsThePropertyItShows) {
  openPage(makeMarginPage("Margin Properties"), "p { }");
  const PropertyList twice{makeProperty("margin-top: 1em"), makeProperty("margin-top: 2em")};
  page().editProperties(&twice);
  auto& top = editor("Margin Top Property");
  EXPECT_EQ(top.text(), "2em");
  retype(top.number()->handle(), "3");
  EXPECT_EQ(twice[0]->getValue(), "margin-top: 1em");
  EXPECT_EQ(twice[1]->getValue(), "margin-top: 3em");
}

// A page asks its own window for the sheet, whichever window is in front.
TEST_F(BoxSpacingPage, APageWritesIntoTheSheetOfItsOwnWindow) {
  openPage(makeMarginPage("Margin Properties"), "p { }");
  auto other = std::make_shared<SheetWindow>();
  SheetFixture otherSheets;
  other->sheet = otherSheets.open("C:\\b.css", "p { }");
  otherSheets.dialogs.view.selected = {1};
  ASSERT_TRUE(other->open());
  SetForegroundWindow(other->handle());
  ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == other->handle(); }));
  auto& right = editor("Margin Right Property");
  right.setText("4px");
  page().updateProperty(right);
  EXPECT_EQ(rule(), "p {margin-right: 4px;}");
  EXPECT_FALSE(other->sheet->isDirty());
  (void)other->closeWindow();
}

}  // namespace
}  // namespace qw::testing

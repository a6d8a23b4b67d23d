// The sign, number and unit editor: values shown and read back, typing into its number field
// with real keys, and pasting a whole value, with its undo, on real controls.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "editors/values/css_value_editing_view.h"

namespace qw::testing {
namespace {

class ValueEditor : public EditorTest {
 protected:
  CssValueEditingView& editor(CssValueEditingView::Options options = {}) {
    options.frame = {10, 10, 31, 190};
    auto& e = window->view().add<CssValueEditingView>("Margin Left Property", options);
    e.onChange([this](CssEditingView& changed) { told.push_back(changed.text()); });
    return e;
  }
  // What the three controls show.
  static std::string shown(const CssValueEditingView& e) {
    return (e.sign() ? "[" + e.sign()->text() + "]" : std::string()) + e.number()->text() + "|" + e.unit()->text() +
           (e.number()->isVisible() ? "" : " hidden");
  }
  std::vector<std::string> told;
};

TEST_F(ValueEditor, ShowsAValueInItsThreeControlsAndReadsItBack) {
  auto& margin = editor();
  auto& height = window->view().add<CssValueEditingView>(
      "Line Height Property",
      {.frame = {40, 10, 61, 190}, .units = {"  ", "normal", "em", "px", "%"}, .signs = std::nullopt});
  openWindow();
  const struct {
    CssValueEditingView* editor;
    const char* set;
    const char* shown;
    const char* text;
  } cases[] = {
      {&margin, "-1.5em", "[ -]1.5|em", "-1.5em"},
      {&margin, "50%", "[ ]50|%", "50%"},
      {&margin, "+50%", "[ +]50|%", "+50%"},
      {&margin, "auto", "[ +]50|auto hidden", "auto"},
      {&margin, "thin", "[ +]50|auto hidden", "auto"},  // not in the list: nothing changes
      {&margin, "inherit", "[ +]50|inherit hidden", "inherit"},
      {&margin, "", "[ ]|px", ""},
      {&margin, "12", "[ ]12|px", "12px"},  // no bare number in this list: the unit stays
      {&height, "", "|px", ""},             // px comes before the bare number
      {&height, "-1", "-1|  ", "-1"},       // without a sign popup the sign stays in the number
      {&height, "-2px", "-2|px", "-2px"},
      {&height, "normal", "-2|normal hidden", "normal"},
  };
  for (const auto& c : cases) {
    c.editor->setText(c.set);
    EXPECT_EQ(shown(*c.editor), c.shown) << c.set;
    EXPECT_EQ(c.editor->text(), c.text) << c.set;
  }
  EXPECT_TRUE(told.empty()) << "showing a value tells nobody";
  EXPECT_EQ(margin.unit()->items().front(), "inherit");

  margin.setText("5px");
  margin.setActive(false);
  for (WindowItem* item : {(WindowItem*)margin.sign(), (WindowItem*)margin.number(), (WindowItem*)margin.unit()})
    EXPECT_FALSE(IsWindowEnabled(item->handle())) << item->name();
}

TEST_F(ValueEditor, TypingPutsDigitsInTheFieldAndLettersAndSignsInThePopups) {
  auto& e = editor();
  openWindow();
  focus(e.number()->handle());
  typeText("1.5em");
  ASSERT_TRUE(waitFor([&] { return e.text() == "1.5em"; })) << shown(e);
  settle();
  EXPECT_EQ(told, (std::vector<std::string>{"1px", "1.px", "1.5px", "1.5em"}));
  EXPECT_EQ(e.number()->text(), "1.5");

  told.clear();
  typeText("-");
  ASSERT_TRUE(waitFor([&] { return e.text() == "-1.5em"; }));
  typeText("qx");  // no unit: nothing chosen, the page is still told
  typeText("%");
  ASSERT_TRUE(waitFor([&] { return e.text() == "-1.5%"; }));
  settle();
  EXPECT_EQ(told, (std::vector<std::string>{"-1.5em", "-1.5em", "-1.5%"}));

  // Deleting the number is a change like any other.
  told.clear();
  SendMessageA(e.number()->handle(), EM_SETSEL, 0, -1);
  typeKey(VK_DELETE);
  ASSERT_TRUE(waitFor([&] { return told.size() == 1; }));
  EXPECT_EQ(told.back(), "") << "an empty number removes the property";
}

TEST_F(ValueEditor, APasteShowsTheWholeValueAndUndoesIntoThePage) {
  auto& e = editor();
  openWindow();
  e.setText("4px");
  focus(e.number()->handle());
  setClipboardText("12pt");
  typeChord(VK_CONTROL, 'V');
  ASSERT_TRUE(waitFor([&] { return e.text() == "12pt"; })) << shown(e);
  settle();
  EXPECT_EQ(told, (std::vector<std::string>{"12pt"}));
  EXPECT_EQ(e.number()->text(), "12");

  ASSERT_TRUE(undo());
  EXPECT_EQ(e.text(), "4px");
  ASSERT_TRUE(undo());
  EXPECT_EQ(e.text(), "12pt");
  EXPECT_EQ(told, (std::vector<std::string>{"12pt", "4px", "12pt"}));

  // A text the editor cannot show changes nothing and leaves the undo as it was.
  setClipboardText("thin");
  e.number()->paste();
  EXPECT_EQ(e.text(), "12pt");
  EXPECT_EQ(told.size(), 3u);

  // Once the page shows another rule, undoing the paste leaves that rule alone.
  e.setText("7em");
  (void)undo();
  EXPECT_EQ(e.text(), "7em");
  EXPECT_EQ(told.size(), 3u);

  // Copying the value puts all of it on the clipboard.
  e.number()->copyValue();
  EXPECT_EQ(clipboardText(), "7em");
}

}  // namespace
}  // namespace qw::testing

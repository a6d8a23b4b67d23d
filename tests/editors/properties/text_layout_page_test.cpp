// The text layout page over a real sheet: every control shows its property and writes only
// it, the blank entries take it out, and the unicode-bidi buttons speak of "bidi".
#include <gtest/gtest.h>

#include "control_cases.h"
#include "editors/properties/text_pages.h"

namespace qw::testing {
namespace {

using TextLayoutPage = ControlTable;

TEST_F(TextLayoutPage, EveryControlShowsAndWritesOnlyItsProperty) {
  run(makeTextLayoutPage("Text Property"),
      {
          {"a {letter-spacing: -1px; color: red}", "Letter Spacing Property", "-1px", Part::Unit, "em",
           "a {letter-spacing: -1em;color: red;}"},
          {"b {word-spacing: normal; color: red}", "Word Spacing Property", "normal", Part::Unit, " ",
           "b {color: red;}"},
          {"c {color: red}", "Line Height Property", "", Part::Number, "1.5", "c {color: red;line-height: 1.5px;}"},
          {"d {line-height: 1.5; color: red}", "Line Height Property", "1.5", Part::Unit, "%",
           "d {line-height: 1.5%;color: red;}"},
          {"e {vertical-align: 50%}", "Vertical Align Property", "50%", Part::Unit, "sub", "e {vertical-align: sub;}"},
          {"f {vertical-align: sub}", "Vertical Align Property", "sub", Part::Unit, " ", "f {}"},
          {"g {text-indent: 2em}", "Text Indent Property", "2em", Part::Sign, " -", "g {text-indent: -2em;}"},
          {"h {text-align: center; color: red}", "Text Align Property", "center", Part::Popup, " ", "h {color: red;}"},
          {"i {color: red}", "Text Align Property", " ", Part::Popup, "justify", "i {color: red;text-align: justify;}"},
          {"j {direction: ltr}", "Direction Property", "ltr", Part::Popup, "rtl", "j {direction: rtl;}"},
          {"k {unicode-bidi: embed}", "Bidi Property", "embed", Part::Popup, "bidi-override",
           "k {unicode-bidi: bidi-override;}"},
          {"l {text-align: left}", "Text Align Property", "left", Part::Popup, "inherit", "l {text-align: inherit;}"},
          // A number typed into a cleared vertical alignment is a percentage, its list's one unit.
          {"m {color: red}", "Vertical Align Property", "", Part::Number, "50", "m {color: red;vertical-align: 50%;}"},
      });
}

TEST_F(TextLayoutPage, TheBidiButtonsSpeakOfBidi) {
  openPage(makeTextLayoutPage("Text Property"), "p {unicode-bidi: embed}");
  sheets.dialogs.view.browsers = {"IE5"};
  select(1);
  EXPECT_TRUE(warns("bidi"));
  EXPECT_TRUE(warns("letter-spacing") == false);
  sheets.dialogs.view.browsers = {"CSS2"};
  select(1);
  EXPECT_FALSE(warns("bidi"));

  // The question button is drawn into the page, where it is clicked.
  settle();
  const Rect frame = item<WindowItem>("bidi Info").frame();
  clickAt(page().handle(), {(frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2});
  ASSERT_TRUE(waitFor([&] { return !sheets.dialogs.view.explained.empty(); }));
  EXPECT_EQ(sheets.dialogs.view.explained, "bidi");
}

}  // namespace
}  // namespace qw::testing

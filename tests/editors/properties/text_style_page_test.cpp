// The text style page over a real sheet: its controls, the decoration boxes, the controls a
// system font sets, and its warnings.
#include <gtest/gtest.h>

#include "control_cases.h"
#include "editors/properties/text_pages.h"
#include "editors/reading.h"
#include "editors/values/css_color_editing_view.h"
#include "framework/controls/button.h"

namespace qw::testing {
namespace {

using TextStylePage = ControlTable;

TEST_F(TextStylePage, EveryControlShowsAndWritesOnlyItsProperty) {
  run(makeTextStylePage("Text Style Property"),
      {
          {"a {color: red; font-weight: bold}", "Color Type Chooser", "red", Part::Popup, "blue",
           "a {color: blue;font-weight: bold;}"},
          // The blank colour takes the colour out, as every other blank does.
          {"b {color: red; font-weight: bold}", "Color Type Chooser", "red", Part::Popup, " ",
           "b {font-weight: bold;}"},
          {"c {font-weight: bold; color: red}", "Weight Property", "bold", Part::Popup, "900",
           "c {font-weight: 900;color: red;}"},
          {"d {font-style: italic}", "Style Property", "italic", Part::Popup, " ", "d {}"},
          {"e {font-variant: small-caps}", "Variant Property", "small-caps", Part::Popup, "normal",
           "e {font-variant: normal;}"},
          {"f {font-size: 12pt; color: red}", "Size Property", "12pt", Part::Number, "14",
           "f {font-size: 14pt;color: red;}"},
          {"g {font-size: 12pt}", "Size Property", "12pt", Part::Unit, "larger", "g {font-size: larger;}"},
          {"h {font-stretch: condensed}", "Stretch Property", "condensed", Part::Popup, "expanded",
           "h {font-stretch: expanded;}"},
          {"i {font-size-adjust: 0.58}", "Font Size Adjust Property", "0.58", Part::Number, "0.5",
           "i {font-size-adjust: 0.5;}"},
          {"j {text-transform: none}", "Text Transform Property", "none", Part::Popup, "uppercase",
           "j {text-transform: uppercase;}"},
          {"k {font-weight: bold}", "Weight Property", "bold", Part::Popup, "inherit", "k {font-weight: inherit;}"},
      });
}

TEST_F(TextStylePage, DecorationBoxesWriteTheirWordsInOrder) {
  openPage(makeTextStylePage("Text Style Property"), "h1 {color: red}\r\np {text-decoration: underline blink}");
  auto& weight = item<ComboBox>("Weight Property");
  auto& size = item<CssValueEditingView>("Size Property");
  choose(weight, "bold");
  choose(*size.unit(), "pt");
  typeInto(size.number()->handle(), "12");
  const auto box = [&](const char* name) -> Button& { return item<Button>(name); };
  // A click as the control takes it from the mouse: pressed and released over the box.
  const auto click = [&](const char* name) {
    Button& b = box(name);
    const bool before = b.isChecked();
    SendMessageA(b.handle(), BM_CLICK, 0, 0);
    ASSERT_TRUE(waitFor([&] { return b.isChecked() != before; })) << name;
    settle();
  };
  click("underline");
  click("blink");
  EXPECT_EQ(rule(), "h1 {color: red;font-weight: bold;font-size: 12pt;text-decoration: underline blink;}");

  // "none" wins, and greys the four lines without unchecking them.
  click("none");
  EXPECT_EQ(rule(), "h1 {color: red;font-weight: bold;font-size: 12pt;text-decoration: none;}");
  for (const char* name : {"underline", "overline", "line-through", "blink"}) EXPECT_FALSE(enabled(box(name))) << name;
  EXPECT_TRUE(box("underline").isChecked());
  EXPECT_TRUE(box("blink").isChecked());
  click("none");
  EXPECT_EQ(rule(), "h1 {color: red;font-weight: bold;font-size: 12pt;text-decoration: underline blink;}");
  EXPECT_TRUE(enabled(box("overline")));
  click("underline");
  click("blink");
  EXPECT_EQ(rule(), "h1 {color: red;font-weight: bold;font-size: 12pt;}");

  // A rule's words check their boxes, exactly.
  select(2);
  EXPECT_TRUE(box("underline").isChecked());
  EXPECT_TRUE(box("blink").isChecked());
  EXPECT_FALSE(box("overline").isChecked());
  EXPECT_FALSE(box("none").isChecked());
}

TEST_F(TextStylePage, WarningsFollowTheTargets) {
  openPage(makeTextStylePage("Text Style Property"), "p {color: red}");
  sheets.dialogs.view.browsers = {"CSS1"};
  select(1);
  EXPECT_TRUE(warns("font-stretch"));
  EXPECT_TRUE(warns("font-size-adjust"));
  EXPECT_FALSE(warns("color"));
  sheets.dialogs.view.browsers = {"CSS2"};
  select(1);
  for (const char* css : {"color", "font-size", "font-weight", "font-variant", "font-style", "text-decoration",
                          "text-transform", "font-size-adjust", "font-stretch"})
    EXPECT_FALSE(warns(css)) << css;
}

TEST_F(TextStylePage, ASystemFontGreysWhatItSets) {
  openPage(makeTextStylePage("Text Style Property"),
           "p {font-family: caption}\r\nq {font-family: serif; background-color: red}\r\nr {font-size-adjust: 0.58}"
           "\r\ns {color: red}");
  for (const char* name :
       {"Size Property", "Style Property", "Weight Property", "Variant Property", "Stretch Property"})
    EXPECT_FALSE(item<WindowItem>(name).isActive()) << name;
  EXPECT_TRUE(item<WindowItem>("Font Size Adjust Property").isActive());
  select(2);
  EXPECT_TRUE(item<WindowItem>("Weight Property").isActive());
  // background-color is kept but not shown; a colour chosen is a colour of its own.
  EXPECT_EQ(item<WindowItem>("Color Property").text(), " ");
  choose(item<ComboBox>("Color Type Chooser"), "blue");
  EXPECT_EQ(rule(), "q {font-family: serif;background-color: red;color: blue;}");

  // A cleared size adjust shows an empty number, not the last rule's.
  select(3);
  auto& adjust = item<CssValueEditingView>("Font Size Adjust Property");
  EXPECT_EQ(adjust.text(), "0.58");
  select(4);
  EXPECT_EQ(adjust.text(), "");
  EXPECT_TRUE(adjust.number()->isVisible());
  EXPECT_EQ(adjust.number()->text(), "");
}

// The size's unit starts on "em", its own first choice, and keeps it over rules without a
// size; once a size has been shown, a rule without one shows the cleared editor's "px".
TEST_F(TextStylePage, TheSizeStartsInEmsUntilASizeIsShown) {
  openPage(makeTextStylePage("Text Style Property"), "p {color: red}\r\nq {font-size: 12pt}\r\nr {color: blue}");
  auto& size = item<CssValueEditingView>("Size Property");
  const auto shows = [&](const std::string& unit, const std::string& number) {
    EXPECT_EQ(windowText(size.unit()->handle()), unit);
    EXPECT_EQ(size.number()->text(), number);
    EXPECT_TRUE(size.number()->isVisible());
  };
  shows("em", "");
  select(3);
  shows("em", "");
  // A number typed now is a size in ems.
  typeInto(size.number()->handle(), "2");
  EXPECT_EQ(rule(), "r {color: blue;font-size: 2em;}");
  select(2);
  shows("pt", "12");
  select(1);
  shows("px", "");
}

// The font, the CSS2 font and the text controls stand each in the frame of their title, and
// the colour in none.
TEST_F(TextStylePage, TheControlsStandInTheirFrames) {
  openPage(makeTextStylePage("Text Style Property"), "p {color: red}");
  std::vector<std::string> titles = frameTitles(page());
  std::sort(titles.begin(), titles.end());
  EXPECT_EQ(titles, (std::vector<std::string>{"CSS2 Font Properties", "Font Properties", "Text Properties"}));
  const std::vector<std::pair<std::string, std::vector<std::string>>> framed{
      {"Font Properties", {"Size Property", "Weight Property", "Style Property", "Variant Property"}},
      {"CSS2 Font Properties", {"Font Size Adjust Property", "Stretch Property"}},
      {"Text Properties", {"Text Transform Property", "underline", "overline", "line-through", "blink", "none"}},
  };
  for (const auto& [title, items] : framed)
    for (const auto& name : items)
      EXPECT_TRUE(frameHolds(page(), title, item<WindowItem>(name))) << name << " in " << title;
  for (const char* title : {"Font Properties", "CSS2 Font Properties", "Text Properties"})
    EXPECT_FALSE(frameHolds(page(), title, item<WindowItem>("Color Property"))) << title;
}

}  // namespace
}  // namespace qw::testing

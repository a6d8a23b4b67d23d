// The background page: each control writes its own property, repeat and attachment follow
// the image, and the two position editors make one position.
#include <gtest/gtest.h>

#include "editors/page_fixture.h"
#include "editors/properties/box_pages.h"
#include "editors/reading.h"
#include "editors/values/css_color_editing_view.h"
#include "editors/values/css_url_editing_view.h"
#include "editors/values/css_value_editing_view.h"

namespace qw::testing {
namespace {

class BackgroundPage : public PageTest {
 protected:
  void open(const std::string& css) { openPage(makeBackgroundPage("Background Property"), css); }
  CssColorEditingView& color() { return item<CssColorEditingView>("Background Color Property"); }
  CssUrlEditingView& image() { return item<CssUrlEditingView>("Background Image Property"); }
  ComboBox& repeat() { return item<ComboBox>("Background Repeat Property"); }
  ComboBox& attachment() { return item<ComboBox>("Background Attachment Property"); }
  CssValueEditingView& across() { return item<CssValueEditingView>("Background Horizontal Position Property"); }
  CssValueEditingView& down() { return item<CssValueEditingView>("Background Vertical Position Property"); }
};

TEST_F(BackgroundPage, EachControlShowsAndWritesItsOwnProperty) {
  open(
      "p { color: red; background-color: #00ff00; background-image: url(a.gif); background-repeat: repeat-x; "
      "background-attachment: fixed; background-position: 10pt 5pt }");
  EXPECT_FALSE(window->sheet->isDirty());
  EXPECT_EQ(color().text(), "#00ff00");
  EXPECT_EQ(image().text(), "url(a.gif)");
  EXPECT_EQ(repeat().text(), "repeat-x");
  EXPECT_EQ(attachment().text(), "fixed");
  EXPECT_EQ(across().text(), "10pt");
  EXPECT_EQ(down().text(), "5pt");
  const std::string rest = "background-image: url(a.gif);background-repeat: repeat-x;background-attachment: fixed;";

  retype(color().hexField()->handle(), "f00");
  EXPECT_EQ(rule(), "p {color: red;background-color: #f00;" + rest + "background-position: 10pt 5pt;}");
  choose(*color().chooser(), " ");
  EXPECT_EQ(rule(), "p {color: red;" + rest + "background-position: 10pt 5pt;}");

  // A change of one position editor rewrites both in their own units.
  retype(down().number()->handle(), "7");
  EXPECT_EQ(rule(), "p {color: red;" + rest + "background-position: 10pt 7pt;}");
  choose(repeat(), "no-repeat");
  choose(attachment(), " ");
  EXPECT_EQ(rule(),
            "p {color: red;background-image: url(a.gif);background-repeat: no-repeat;"
            "background-position: 10pt 7pt;}");

  // "none" is an image too, but nothing repeats: repeat and attachment are for a url.
  choose(*image().chooser(), "none");
  EXPECT_EQ(rule(),
            "p {color: red;background-image: none;background-repeat: no-repeat;"
            "background-position: 10pt 7pt;}");
  EXPECT_FALSE(enabled(repeat()));
  EXPECT_FALSE(enabled(attachment()));
  choose(*image().chooser(), "url");
  retype(image().field()->handle(), "b.png");
  EXPECT_TRUE(enabled(repeat()));
  EXPECT_EQ(rule(),
            "p {color: red;background-image: url(b.png);background-repeat: no-repeat;"
            "background-position: 10pt 7pt;}");
}

TEST_F(BackgroundPage, APositionIsOneOrTwoWordsAndNeverAVerticalAlone) {
  open(
      "p { background-position: left top }\r\n\r\nq { background-position: 50% }\r\n\r\n"
      "r { background-position: 5px 10px }");
  EXPECT_EQ(across().text(), "left");
  EXPECT_EQ(down().text(), "top");
  choose(*down().unit(), " ");
  EXPECT_EQ(rule(), "p {background-position: left;}") << "no blank after a lone horizontal value";

  select(2);
  EXPECT_EQ(across().text(), "50%");
  EXPECT_EQ(down().text(), "");
  EXPECT_TRUE(enabled(*down().unit()));

  // Emptying the horizontal number takes the position out; the vertical waits for it.
  select(3);
  retype(across().number()->handle(), "");
  EXPECT_EQ(rule(), "r {}");
  EXPECT_FALSE(enabled(*down().unit()));
  EXPECT_EQ(down().text(), "10px");
  typeInto(across().number()->handle(), "3");
  EXPECT_EQ(rule(), "r {background-position: 3px 10px;}");
}

TEST_F(BackgroundPage, ChoosingTheBlankForAnAbsentPropertyTouchesOnlyThePagesList) {
  open("p { background-image: url(a.gif) }");
  choose(attachment(), "scroll");
  choose(attachment(), " ");
  EXPECT_EQ(rule(), "p {background-image: url(a.gif);}");
  choose(repeat(), " ");
  EXPECT_EQ(rule(), "p {background-image: url(a.gif);}");
  EXPECT_EQ(listed(), (std::vector<std::string>{"background-image: url(a.gif)", "background-repeat: "}));
}

TEST_F(BackgroundPage, ALocatedImageIsRelativeToTheSavedSheet) {
  open("p { }");
  window->path.reset();
  choose(*color().chooser(), "#");
  typeInto(color().hexField()->handle(), "ff0000");
  EXPECT_EQ(rule(), "p {background-color: #ff0000;}");
  EXPECT_EQ(color().swatchColor(), (RgbColor{65535, 0, 0}));

  choose(*image().chooser(), "locate");
  ASSERT_EQ(window->alerts.size(), 1u);
  EXPECT_TRUE(window->alerts.front().starts_with("Locate Image: ")) << window->alerts.front();
  EXPECT_EQ(rule(), "p {background-color: #ff0000;}");

  window->path = "C:\\site\\css\\main.css";
  window->chosen = "C:\\site\\img\\my logo.gif";
  choose(*image().chooser(), "locate");
  EXPECT_EQ(rule(), "p {background-color: #ff0000;background-image: url(../img/my%20logo.gif);}");
  EXPECT_TRUE(enabled(repeat()));

  choose(*across().unit(), "left");
  choose(*down().unit(), "top");
  EXPECT_EQ(rule(),
            "p {background-color: #ff0000;background-image: url(../img/my%20logo.gif);"
            "background-position: left top;}");
}

TEST_F(BackgroundPage, WarningsAndTheDisabledPage) {
  open("p { background-attachment: fixed }\r\n\r\n/* no rule */");
  sheets.dialogs.view.browsers = {"NS4.0"};
  select(1);
  for (const char* css :
       {"background-color", "background-image", "background-repeat", "background-attachment", "background-position"})
    EXPECT_TRUE(warns(css)) << css;
  select(2);
  EXPECT_EQ(attachment().text(), " ");
  for (WindowItem* control : {(WindowItem*)color().chooser(), (WindowItem*)image().chooser(), (WindowItem*)&repeat(),
                              (WindowItem*)across().unit(), (WindowItem*)down().unit()})
    EXPECT_FALSE(enabled(*control)) << control->name();
}

// Every control of the page explains itself in the words of its help, the colour editor's
// and the image chooser's included.
TEST_F(BackgroundPage, TheControlsCarryTheirHelpTexts) {
  open("p { color: red }");
  const std::vector<std::pair<WindowItem*, std::string>> texts{
      {&item<StaticControl>("Color Label"),
       "There are three ways you can edit the background color:\n1. Use the pop-up menu to select a color keyword.\n"
       "2. Click the sample color then use the color picker.\n3. Type a hex color value into the text field."},
      {&item<StaticControl>("Repeat Label"),
       "The background image can repeat itself in various ways to cover the canvas."},
      {color().swatch(),
       "Click here and then use the color picker to select your color.\nThis color will then appear here, and its hex "
       "color value will appear in the text field."},
      {color().hexField(),
       "Shows the current hex color value.\n\nYou can enter this field and type if you know the hex color value of the "
       "color you want."},
      {color().keywordField(),
       "Shows the current color keyword.\n\nYou can enter this field and type if you know the color keyword of the "
       "color you want."},
      {color().chooser(),
       "Select a color keyword and this color will appear in the color indicator.\nSelect \"transparent\" if you want "
       "the parent element to \"shine through\".\nSelect # if you want to type the hex color value in the text field."},
      {image().field(),
       "Shows the URL of the current background image.\n\nYou can enter this field and type if you know the URL of the "
       "backgound image you want to use."},
      {image().chooser(),
       "Choose \"URL\" then type the URL in the text field.\nChoose \"Locate...\" to find the image and paste its URL "
       "in "
       "the text field.\nChoose \"none\" to not inherit a background image from a parent element."},
      {&attachment(),
       "Use this pop-up menu to define whether you want the background image to scroll with the content, or remain "
       "fixed to the canvas.\n\nThis property really only makes sense for the \"body\" tag."},
  };
  for (const auto& [control, text] : texts) EXPECT_EQ(qw::testing::helpOf(*control), text) << control->name();
}

}  // namespace
}  // namespace qw::testing

// The border page: the "all" group and the four edge groups, what each control writes, and
// colour and width waiting for a style.
#include <gtest/gtest.h>

#include "editors/page_fixture.h"
#include "editors/properties/box_pages.h"
#include "editors/values/css_color_editing_view.h"
#include "editors/values/css_value_editing_view.h"
#include "framework/windows/multiple_view.h"
#include "inhouse/grey_scale.h"

namespace qw::testing {
namespace {

class BorderPage : public PageTest {
 protected:
  void open(const std::string& css) { openPage(makeBorderPage("Border Property"), css); }
  ComboBox& style(const std::string& edge) { return item<ComboBox>("Border " + edge + " Style Property"); }
  CssColorEditingView& color(const std::string& edge) {
    return item<CssColorEditingView>("Border " + edge + " Color Property");
  }
  CssValueEditingView& width(const std::string& edge) {
    return item<CssValueEditingView>("Border " + edge + " Width Property");
  }
  // A selector button's click, as the button reports it.
  void show(const std::string& selector) {
    auto& button = item<GsSelectButton>(selector);
    ASSERT_TRUE(button.clickBehavior().post({window.get(), &button}));
    EXPECT_EQ(item<BevelButtonGroup>("Border Selector").value(), ItemValue(selector));
  }
  std::string shownGroup() { return item<MultipleView>("Multiple Border View").currentView().value_or(""); }
};

TEST_F(BorderPage, AStyleComesFirstThenColourAndWidthWriteTheShorthand) {
  open("p { }");
  EXPECT_FALSE(enabled(*color("All").chooser()));
  EXPECT_FALSE(enabled(*width("All").unit()));
  choose(style("All"), "solid");
  EXPECT_EQ(rule(), "p {border: solid;}");
  EXPECT_TRUE(enabled(*color("All").chooser()));
  typeInto(width("All").number()->handle(), "2");
  choose(*color("All").chooser(), "red");
  EXPECT_EQ(rule(), "p {border: 2px red solid;}");

  // An edge writes its own shorthand beside the one of all four.
  show("Top Border Selector");
  EXPECT_EQ(shownGroup(), "Border Top Properties");
  choose(style("Top"), "dashed");
  EXPECT_EQ(rule(), "p {border: 2px red solid;border-top: dashed;}");

  // "none" leaves nothing to colour: the edge's colour and width wait.
  choose(style("Top"), "none");
  EXPECT_FALSE(enabled(*color("Top").chooser()));
  EXPECT_FALSE(enabled(*width("Top").number()));
  choose(style("Top"), "inherit");
  EXPECT_TRUE(enabled(*color("Top").chooser()));
  // With nothing left of it, the edge's shorthand goes.
  choose(style("Top"), " ");
  EXPECT_EQ(rule(), "p {border: 2px red solid;}");
  // The group shown stays when another rule is shown.
  select(1);
  EXPECT_EQ(shownGroup(), "Border Top Properties");
}

TEST_F(BorderPage, TheAllGroupWritesTheSeparatePropertiesARuleHolds) {
  open("p { border-style: solid }\r\n\r\nq { border-style: dotted; border-width: thin }\r\n\r\nr { border: red }");
  EXPECT_EQ(style("All").text(), "solid");
  // A shorthand would reset the style the rule gives: the colour is a property of its own.
  choose(*color("All").chooser(), "red");
  EXPECT_EQ(rule(), "p {border-style: solid;border-color: red;}");

  select(2);
  EXPECT_EQ(width("All").text(), "thin");
  choose(style("All"), "double");
  choose(*width("All").unit(), "thick");
  EXPECT_EQ(rule(), "q {border-style: double;border-width: thick;}");

  select(3);
  EXPECT_EQ(color("All").text(), "red");
  EXPECT_EQ(style("All").text(), " ");
  choose(style("All"), "groove");
  EXPECT_EQ(rule(), "r {border: red groove;}");
}

TEST_F(BorderPage, EachEdgeShowsAndWritesItsOwnShorthand) {
  for (const char* edge : {"Top", "Left", "Bottom", "Right"}) {
    SCOPED_TRACE(edge);
    const std::string css = std::string("border-") + char(std::tolower(edge[0])) + (edge + 1);
    const std::string own = css + ": 1px blue inset";
    TearDown();
    window = std::make_shared<SheetWindow>();
    open("p { float: left; " + own + "; width: 5em }");
    EXPECT_FALSE(window->sheet->isDirty());
    EXPECT_EQ(style(edge).text(), "inset");
    EXPECT_EQ(color(edge).text(), "blue");
    EXPECT_EQ(width(edge).text(), "1px");
    show(std::string(edge) + " Border Selector");
    EXPECT_EQ(shownGroup(), std::string("Border ") + edge + " Properties");
    retype(width(edge).number()->handle(), "3");
    EXPECT_EQ(rule(), "p {float: left;" + css + ": 3px blue inset;width: 5em;}");
    retype(width(edge).number()->handle(), "");
    choose(*color(edge).chooser(), " ");
    EXPECT_EQ(rule(), "p {float: left;" + css + ": inset;width: 5em;}");
    choose(style(edge), " ");
    EXPECT_EQ(rule(), "p {float: left;width: 5em;}");
  }
}

TEST_F(BorderPage, WarningsAndTheDisabledPage) {
  open("p { border-left: solid }\r\n\r\n/* none */");
  sheets.dialogs.view.browsers = {"IE4.0"};
  select(1);
  EXPECT_TRUE(warns("border-style"));
  EXPECT_FALSE(warns("border-left-color"));
  select(2);
  for (const char* edge : {"All", "Top", "Left", "Bottom", "Right"}) {
    EXPECT_FALSE(enabled(style(edge))) << edge;
    EXPECT_FALSE(enabled(*color(edge).chooser())) << edge;
  }
}

}  // namespace
}  // namespace qw::testing

// The display page over a real sheet: the display type shows the controls that apply to it,
// and changing it takes out the properties that do not apply and brings back those the page
// took out before.
#include <gtest/gtest.h>

#include "control_cases.h"
#include "editors/properties/display_page.h"
#include "editors/properties/text_pages.h"

namespace qw::testing {
namespace {

class DisplayPage : public ControlTable {
 protected:
  CssClassificationPropertyEditingView& display() {
    return dynamic_cast<CssClassificationPropertyEditingView&>(page());
  }
  std::string shownView() { return display().displayTypeView()->currentView().value_or(""); }
  bool active(const char* name) { return item<WindowItem>(name).isActive(); }
};

TEST(DisplayRules, WhatEachDisplayTypeGoverns) {
  using Id = PropertyId;
  const struct {
    const char* display;
    const char* view;
    std::vector<Id> applies;
  } cases[] = {
      {"none", "none View", {}},
      {"inline", "none View", {}},
      {"inherit", "none View", {}},
      {" ", "none View", {}},
      {"", "none View", {}},
      {"run-in", "none View", {}},
      {"table-row", "none View", {}},
      {"block", "block View", {Id::Whitespace}},
      {"list-item", "list-item View", {Id::ListStyleType, Id::ListStylePosition, Id::ListStyleImage}},
      {"marker", "marker View", {Id::MarkerOffset}},
      {"table", "table View", {Id::BorderCollapse, Id::TableLayout}},
      {"inline-table", "table View", {Id::BorderCollapse, Id::TableLayout}},
      {"table-cell", "table View", {Id::RowSpan, Id::ColumnSpan}},
      {"table-caption", "table View", {Id::RowSpan, Id::ColumnSpan}},
      {"table-column", "table View", {Id::ColumnSpan}},
      {"table-column-group", "table View", {Id::ColumnSpan}},
  };
  for (const auto& c : cases) {
    const DisplayRule rule = displayRule(c.display);
    EXPECT_EQ(rule.view, c.view) << c.display;
    EXPECT_EQ(std::vector<Id>(rule.applies.begin(), rule.applies.end()), c.applies) << c.display;
  }
}

TEST_F(DisplayPage, EveryControlShowsAndWritesOnlyItsProperty) {
  run(makeDisplayPage("Classification Properties"),
      {
          {"a {display: block; white-space: pre}", "Whitespace Property", "pre", Part::Popup, "nowrap",
           "a {display: block;white-space: nowrap;}"},
          {"b {display: block; white-space: pre}", "Whitespace Property", "pre", Part::Popup, " ",
           "b {display: block;}"},
          {"c {display: list-item; list-style-type: disc}", "List Style Type Property", "disc", Part::Popup, "square",
           "c {display: list-item;list-style-type: square;}"},
          {"d {display: list-item; list-style-position: inside}", "List Style Position Property", "inside", Part::Popup,
           "outside", "d {display: list-item;list-style-position: outside;}"},
          {"e {display: table; table-layout: fixed}", "Table Layout Property", "fixed", Part::Popup, "auto",
           "e {display: table;table-layout: auto;}"},
          {"f {display: table; border-collapse: collapse}", "Border Collapse Property", "collapse", Part::Popup, " ",
           "f {display: table;}"},
          {"g {display: table-cell; row-span: 2}", "Row Span Property", "2", Part::Number, "3",
           "g {display: table-cell;row-span: 3;}"},
          {"h {display: table-column; column-span: 2}", "Column Span Property", "2", Part::Number, "",
           "h {display: table-column;}"},
          {"i {display: marker; marker-offset: 2em}", "Marker Offset Property", "2em", Part::Unit, "px",
           "i {display: marker;marker-offset: 2px;}"},
          {"j {color: red}", "Display Property", " ", Part::Popup, "inline", "j {color: red;display: inline;}"},
      });
}

TEST_F(DisplayPage, ADisplayChangeDropsWhatDoesNotApplyAndBringsItBack) {
  openPage(makeDisplayPage("Classification Properties"),
           "t {display: inline-table; border-collapse: collapse}\r\n"
           "u {display: list-item; list-style-type: square; white-space: pre; list-style: inside}\r\n"
           "v {display: marker; marker-offset: 0}\r\n"
           "w {color: red}");
  EXPECT_EQ(shownView(), "table View");
  EXPECT_EQ(item<WindowItem>("Border Collapse Property").text(), "collapse");
  EXPECT_TRUE(active("Border Collapse Property"));
  EXPECT_TRUE(active("Table Layout Property"));
  EXPECT_FALSE(active("Row Span Property"));
  EXPECT_FALSE(active("Column Span Property"));

  auto& displayPopup = item<ComboBox>("Display Property");
  choose(displayPopup, "table-cell");
  EXPECT_EQ(rule(), "t {display: table-cell;}");
  EXPECT_TRUE(active("Row Span Property"));
  retype(item<CssValueEditingView>("Row Span Property").number()->handle(), "2");
  EXPECT_EQ(rule(), "t {display: table-cell;row-span: 2;}");
  choose(displayPopup, "inline-table");
  EXPECT_EQ(rule(), "t {display: inline-table;border-collapse: collapse;}");
  choose(displayPopup, "table-caption");
  EXPECT_EQ(rule(), "t {display: table-caption;row-span: 2;}");
  choose(displayPopup, "inline");
  EXPECT_EQ(rule(), "t {display: inline;}");
  EXPECT_EQ(shownView(), "none View");

  // Block keeps white-space and drops the list styles; the shorthand stays through it all.
  select(2);
  choose(displayPopup, "block");
  EXPECT_EQ(rule(), "u {display: block;white-space: pre;list-style: inside;}");
  EXPECT_EQ(shownView(), "block View");
  choose(displayPopup, " ");
  EXPECT_EQ(rule(), "u {list-style: inside;}");
  EXPECT_EQ(shownView(), "none View");

  // A value its control shows otherwise is not pushed back over.
  select(3);
  EXPECT_EQ(item<WindowItem>("Marker Offset Property").text(), "0px");
  choose(displayPopup, "marker");
  EXPECT_EQ(rule(), "v {display: marker;marker-offset: 0;}");

  // A blank choice in a popup whose property the rule lacks changes nothing in the rule.
  select(4);
  choose(displayPopup, " ");
  EXPECT_EQ(rule(), "w {color: red;}");
}

TEST_F(DisplayPage, NothingSelectedLeavesEveryControlBlankAndInactive) {
  openPage(makeDisplayPage("Classification Properties"), "p {display: block; white-space: pre}\r\n/* note */");
  select(2);
  for (const char* name :
       {"Display Property", "Whitespace Property", "List Style Type Property", "List Style Image Property",
        "List Style Position Property", "Row Span Property", "Column Span Property", "Border Collapse Property",
        "Table Layout Property", "Marker Offset Property"})
    EXPECT_FALSE(active(name)) << name;
  EXPECT_EQ(item<WindowItem>("Whitespace Property").text(), " ");
  EXPECT_EQ(item<WindowItem>("Display Property").text(), " ");
}

}  // namespace
}  // namespace qw::testing

// The layout page: every control writes its own property; offsets and overflow follow the
// position, and only a change of the position takes them out of the rule or puts them back.
#include <gtest/gtest.h>

#include "editors/page_fixture.h"
#include "editors/properties/box_pages.h"
#include "editors/values/css_value_editing_view.h"
#include "framework/controls/button.h"

namespace qw::testing {
namespace {

class LayoutPage : public PageTest {
 protected:
  void open(const std::string& css) { openPage(makeLayoutPage("Layout Properties"), css); }
  ComboBox& popup(const std::string& name) { return item<ComboBox>(name + " Property"); }
  CssValueEditingView& editor(const std::string& name) { return item<CssValueEditingView>(name + " Property"); }
  void showSize() {
    auto& set = item<RadioSet>("Layout Half");
    auto& button = item<RadioButton>("Size Choice");
    SendMessageA(button.handle(), BM_CLICK, 0, 0);
    ASSERT_TRUE(waitFor([&] { return set.chosen() == "Size Choice"; }));
    settle();
  }
};

struct ControlCase {
  const char* control;  // without " Property"
  const char* css;
  const char* shown;    // the rule's value
  const char* changed;  // chosen, or typed into the number
  const char* written;
};

class EveryLayoutControl : public LayoutPage, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(EveryLayoutControl, ShowsAndWritesItsOwnPropertyOnly) {
  const ControlCase& c = GetParam();
  const bool position = c.css == std::string("position");
  const std::string before = position ? "" : "position: absolute;";
  open("div { " + before + "color: red; " + c.css + ": " + c.shown + " }");
  EXPECT_FALSE(window->sheet->isDirty());
  WindowItem& control = item<WindowItem>(std::string(c.control) + " Property");
  EXPECT_EQ(control.text(), c.shown);
  const auto expect = [&](const std::string& value) {
    EXPECT_EQ(rule(), "div {" + before + "color: red;" + (value.empty() ? "" : c.css + (": " + value + ";")) + "}");
  };
  if (auto* e = dynamic_cast<CssValueEditingView*>(&control)) {
    if (!IsWindowVisible(e->number()->handle())) showSize();
    retype(e->number()->handle(), c.changed);
    expect(c.written);
    retype(e->number()->handle(), "");
  } else {
    auto& p = static_cast<ComboBox&>(control);
    choose(p, c.changed);
    expect(c.written);
    choose(p, " ");
  }
  expect("");
}

INSTANTIATE_TEST_SUITE_P(Controls, EveryLayoutControl,
                         ::testing::Values(ControlCase{"Position", "position", "absolute", "fixed", "fixed"},
                                           ControlCase{"Top", "top", "-1em", "2", "-2em"},
                                           ControlCase{"Left", "left", "5px", "7", "7px"},
                                           ControlCase{"Bottom", "bottom", "10%", "3", "3%"},
                                           ControlCase{"Right", "right", "+2pt", "4", "+4pt"},
                                           ControlCase{"Width", "width", "50%", "25", "25%"},
                                           ControlCase{"Height", "height", "3em", "6", "6em"},
                                           ControlCase{"Min Width", "min-width", "10px", "12", "12px"},
                                           ControlCase{"Max Width", "max-width", "80%", "90", "90%"},
                                           ControlCase{"Z-Index", "z-index", "3", "5", "5"},
                                           ControlCase{"Visibility", "visibility", "hidden", "visible", "visible"},
                                           ControlCase{"Overflow", "overflow", "hidden", "scroll", "scroll"},
                                           ControlCase{"Float", "float", "left", "right", "right"},
                                           ControlCase{"Clear", "clear", "both", "none", "none"}),
                         [](const auto& info) {
                           std::string name = info.param.css;
                           std::erase(name, '-');
                           return name;
                         });

TEST_F(LayoutPage, OnlyAChangeOfPositionTakesOffsetsAndOverflowOutOrBack) {
  open("div { overflow: auto; top: 10px; width: 5px }");
  EXPECT_FALSE(window->sheet->isDirty()) << "showing a rule leaves it as it is";
  EXPECT_FALSE(enabled(*editor("Top").unit()));
  EXPECT_FALSE(enabled(popup("Overflow")));
  EXPECT_EQ(editor("Top").text(), "10px");

  showSize();
  retype(editor("Width").number()->handle(), "50");
  EXPECT_EQ(rule(), "div {overflow: auto;top: 10px;width: 50px;}");

  choose(popup("Position"), "relative");
  EXPECT_EQ(rule(), "div {top: 10px;width: 50px;position: relative;}");
  EXPECT_TRUE(enabled(*editor("Top").unit()));
  EXPECT_FALSE(enabled(popup("Overflow")));
  EXPECT_EQ(popup("Overflow").text(), "auto") << "a disabled control keeps showing its value";

  // What the position dropped comes back as its control shows it.
  choose(popup("Position"), "absolute");
  EXPECT_EQ(rule(), "div {top: 10px;width: 50px;position: absolute;overflow: auto;}");

  // "static" and the blank allow none of them.
  choose(popup("Position"), "static");
  EXPECT_EQ(rule(), "div {width: 50px;position: static;}");
  choose(popup("Position"), " ");
  EXPECT_EQ(rule(), "div {width: 50px;}");
  choose(popup("Position"), "fixed");
  EXPECT_EQ(rule(), "div {width: 50px;position: fixed;top: 10px;}");
}

TEST_F(LayoutPage, WhatThePageCannotShowStaysInTheRule) {
  // An overflow kept as written is no property of the page; the clip it has no control for
  // is one, but unseen: both stay through every change.
  open("div { position: absolute; overflow: -moz-scrollbars-none; clip: rect(0, 10px, 10px, 0) }");
  EXPECT_EQ(popup("Overflow").text(), " ");
  choose(popup("Position"), "relative");
  choose(popup("Position"), "absolute");
  EXPECT_EQ(rule(), "div {position: absolute;overflow: -moz-scrollbars-none;clip: rect(0 10px 10px 0);}");
  EXPECT_EQ(listed().size(), 2u);
}

// A comment in front of an entry hides nothing from the page, and stays in front of it.
TEST_F(LayoutPage, ShowsAnEntryWithACommentInFrontAndKeepsTheComment) {
  open("c { /* why */ width: 1px; color: red }");
  EXPECT_EQ(editor("Width").text(), "1px");
  showSize();
  retype(editor("Width").number()->handle(), "5");
  EXPECT_EQ(rule(), "c {/* why */ width: 5px;color: red;}");
  EXPECT_EQ(listed(), std::vector<std::string>{"width: 5px"});
}

TEST_F(LayoutPage, ZIndexIsANumberOrAuto) {
  open("div { z-index: -1 }");
  EXPECT_EQ(editor("Z-Index").text(), "-1");
  choose(*editor("Z-Index").unit(), "auto");
  EXPECT_EQ(rule(), "div {z-index: auto;}");
  choose(*editor("Z-Index").unit(), "  ");
  EXPECT_EQ(editor("Z-Index").unit()->text(), "  ");
  EXPECT_EQ(rule(), "div {z-index: -1;}") << "the number field kept its number";
  retype(editor("Z-Index").number()->handle(), "3");
  EXPECT_EQ(rule(), "div {z-index: 3;}");
}

TEST_F(LayoutPage, WarningsOfATargetedBrowser) {
  open("div { }");
  sheets.dialogs.view.browsers = {"IE4.0"};
  select(1);
  EXPECT_TRUE(warns("bottom"));
  EXPECT_TRUE(warns("position"));
  sheets.dialogs.view.browsers = {};
  select(1);
  for (const char* css : {"position", "top", "left", "bottom", "right", "width", "height", "min-width", "max-width",
                          "z-index", "visibility", "overflow", "float", "clear"})
    EXPECT_FALSE(warns(css)) << css;
}

}  // namespace
}  // namespace qw::testing

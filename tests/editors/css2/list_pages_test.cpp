// The quotes, counters and text shadow pages: rows added, changed and removed from the
// fields, a keyword instead of the rows, and every change written into the rule at once.
#include <gtest/gtest.h>

#include "editors/css2/css2_pages.h"
#include "editors/page_fixture.h"
#include "editors/picture.h"
#include "editors/reading.h"
#include "editors/values/css_color_editing_view.h"
#include "editors/values/css_notifying_edit_text.h"
#include "editors/values/css_value_editing_view.h"
#include "framework/controls/button.h"
#include "framework/controls/drag_scroll_list.h"

namespace qw::testing {
namespace {

class ListPages : public PageTest {
 protected:
  KvDragScrollList& list(const std::string& name) { return item<KvDragScrollList>(name); }
  CssNotifyingEditText& field(const std::string& name) { return item<CssNotifyingEditText>(name); }
  PushButton& button(const std::string& name) { return item<PushButton>(name); }
  // Presses the button and waits until the rule has changed.
  void press(const std::string& name) {
    const std::string before = rule();
    EXPECT_TRUE(enabled(button(name))) << name;
    EXPECT_TRUE(clickUntil(button(name).handle(), [&] { return rule() != before; })) << name << " in " << before;
  }
};

TEST_F(ListPages, QuotesAreAddedAsPairsOfCssStrings) {
  openPage(makeQuotesPage("Quotes Properties"), "q { color: red }");
  EXPECT_EQ(item<ComboBox>("Quotes Value Chooser").text(), "list");
  struct Case {
    const char* opening;
    const char* closing;
    const char* row;
  };
  std::string value;
  for (const Case& c : {Case{"(", ")", "\"(\" \")\""}, Case{"\"", "x", "'\"' \"x\""}, Case{"'('", "')'", "'(' ')'"},
                        Case{"a b", "x", "\"a b\" \"x\""}}) {
    retype(field("Opening Quote").handle(), c.opening);
    retype(field("Closing Quote").handle(), "");
    EXPECT_FALSE(enabled(button("Add"))) << "Add waits for both quotes";
    retype(field("Closing Quote").handle(), c.closing);
    press("Add");
    EXPECT_EQ(list("Quotes Property").items().back(), c.row);
    value += (value.empty() ? "" : " ") + std::string(c.row);
    EXPECT_EQ(rule(), "q {color: red;quotes: " + value + ";}");
  }
  // The pair with a blank inside loads back as it was written.
  select(1);
  EXPECT_EQ(list("Quotes Property").items().back(), "\"a b\" \"x\"");

  // Click shows the pair in the fields; Change replaces the first selected, Remove takes all.
  clickRow(list("Quotes Property"), 1);
  EXPECT_EQ(field("Opening Quote").text(), "(");
  EXPECT_EQ(field("Closing Quote").text(), ")");
  list("Quotes Property").setSelection({1, 3});
  retype(field("Opening Quote").handle(), "<");
  retype(field("Closing Quote").handle(), ">");
  press("Change");
  EXPECT_EQ(list("Quotes Property").items(), (Rows{"\"<\" \">\"", "'\"' \"x\"", "'(' ')'", "\"a b\" \"x\""}));
  press("Remove");
  EXPECT_EQ(rule(), "q {color: red;quotes: '\"' \"x\" \"a b\" \"x\";}");
}

TEST_F(ListPages, AKeywordSetsTheRowsAsideAndOnlyTheListEditsThem) {
  openPage(makeQuotesPage("Quotes Properties"), "q { quotes: \"<< \" \" >>\" }");
  EXPECT_EQ(list("Quotes Property").items(), Rows{"\"<< \" \" >>\""});
  clickRow(list("Quotes Property"), 1);
  EXPECT_EQ(field("Opening Quote").text(), "<< ");
  choose(item<ComboBox>("Quotes Value Chooser"), "none");
  EXPECT_EQ(rule(), "q {quotes: none;}");
  for (const char* name : {"Add", "Change", "Remove"}) EXPECT_FALSE(enabled(button(name))) << name;
  EXPECT_FALSE(enabled(list("Quotes Property")));
  choose(item<ComboBox>("Quotes Value Chooser"), "list");
  EXPECT_EQ(rule(), "q {quotes: \"<< \" \" >>\";}");
  choose(item<ComboBox>("Quotes Value Chooser"), " ");
  EXPECT_EQ(rule(), "q {}");
  choose(item<ComboBox>("Quotes Value Chooser"), "list");
  clickRow(list("Quotes Property"), 1);
  press("Remove");
  EXPECT_EQ(rule(), "q {}") << "the last pair removed takes the property out";
}

TEST_F(ListPages, CountersKeepTheirHalvesApart) {
  openPage(makeCountersPage("Counter Properties"), "h1 { counter-reset: chapter 1 section; counter-increment: a b 2 }");
  EXPECT_EQ(list("Counter Reset Property").items(), (Rows{"chapter 1", "section "}));
  EXPECT_EQ(list("Counter Increment Property").items(), (Rows{"a", "b 2"}));

  clickRow(list("Counter Increment Property"), 2);
  EXPECT_EQ(field("Counter Increment Identifier").text(), "b");
  EXPECT_EQ(field("Counter Increment Set To").text(), "2");
  EXPECT_EQ(field("Counter Reset Identifier").text(), "");

  retype(field("Counter Reset Identifier").handle(), "page");
  EXPECT_TRUE(enabled(button("Add Counter Reset"))) << "a name alone may be added";
  press("Add Counter Reset");
  EXPECT_EQ(list("Counter Reset Property").items(), (Rows{"chapter 1", "section ", "page "}));
  EXPECT_NE(rule().find("counter-reset: chapter 1 section page"), std::string::npos) << rule();

  choose(item<ComboBox>("Counter Increment Value Chooser"), "none");
  EXPECT_NE(rule().find("counter-increment: none"), std::string::npos) << rule();
  EXPECT_EQ(field("Counter Increment Identifier").text(), "b");
  EXPECT_FALSE(enabled(button("Add Counter Increment"))) << "only the list is edited row by row";
  EXPECT_FALSE(enabled(field("Counter Increment Identifier")));
  EXPECT_TRUE(enabled(button("Add Counter Reset")));
  choose(item<ComboBox>("Counter Increment Value Chooser"), " ");
  EXPECT_EQ(rule().find("counter-increment"), std::string::npos) << rule();
}

class TextShadow : public ListPages {
 protected:
  CssValueEditingView& length(const char* part) {
    return item<CssValueEditingView>(std::string("Text Shadow ") + part + " Property");
  }
  void type(const char* part, const std::string& number) { retype(length(part).number()->handle(), number); }
};

// Left is the horizontal offset, written first; Top the vertical one, written second.
TEST_F(TextShadow, EffectsAreAddedDraggedAndRemovedAndTheRowsAreWhatIsWritten) {
  openPage(makeTextShadowPage("Text Shadow Property"), "h1 { color: red }");
  type("Top", "2");
  EXPECT_FALSE(enabled(button("Add")));
  type("Left", "3");
  choose(*item<CssColorEditingView>("Text Shadow Color Property").chooser(), "red");
  press("Add");
  EXPECT_EQ(rule(), "h1 {color: red;text-shadow: 3px 2px red;}");
  type("Top", "1");
  type("Left", "1");
  type("Blur", "2");
  choose(*item<CssColorEditingView>("Text Shadow Color Property").chooser(), " ");
  press("Add");
  EXPECT_EQ(rule(), "h1 {color: red;text-shadow: 3px 2px red, 1px 1px 2px;}");
  EXPECT_EQ(list("All Text Shdow Effects").items(), (Rows{"3px 2px red", "1px 1px 2px"}));

  // A drag is written at once; Remove takes the dragged row, now the second.
  list("All Text Shdow Effects").moveItems(2, {1});
  EXPECT_TRUE(waitFor([&] { return rule() == "h1 {color: red;text-shadow: 1px 1px 2px, 3px 2px red;}"; })) << rule();
  press("Remove");
  EXPECT_EQ(rule(), "h1 {color: red;text-shadow: 1px 1px 2px;}");

  choose(item<ComboBox>("Text Shadow Value Type"), " ");
  EXPECT_EQ(rule(), "h1 {color: red;}") << "the blank type takes the property out";
  type("Top", "4");
  press("Add");
  EXPECT_EQ(rule(), "h1 {color: red;text-shadow: 1px 1px 2px, 1px 4px 2px;}");
  EXPECT_EQ(item<ComboBox>("Text Shadow Value Type").text(), "list");
}

TEST_F(TextShadow, AnEffectWithCommasStaysWholeAndOnlyLengthsMakeAnEffect) {
  openPage(makeTextShadowPage("Text Shadow Property"), "h1 { text-shadow: 2px 3px rgb(255, 0, 0), 1px 1px }");
  EXPECT_EQ(list("All Text Shdow Effects").items(), (Rows{"2px 3px rgb(255, 0, 0)", "1px 1px"}));
  clickRow(list("All Text Shdow Effects"), 1);
  EXPECT_EQ(length("Left").text(), "2px");
  EXPECT_EQ(length("Top").text(), "3px");
  EXPECT_EQ(item<CssColorEditingView>("Text Shadow Color Property").text(), "rgb(255, 0, 0)");
  type("Top", "5");
  press("Change");
  EXPECT_EQ(rule(), "h1 {text-shadow: 2px 5px rgb(255, 0, 0), 1px 1px;}");

  // An offset that is no length adds nothing and changes nothing.
  choose(*length("Top").unit(), "%");
  EXPECT_FALSE(enabled(button("Add")));
  EXPECT_FALSE(enabled(button("Change")));

  choose(item<ComboBox>("Text Shadow Value Type"), "none");
  EXPECT_EQ(rule(), "h1 {text-shadow: none;}");
  EXPECT_FALSE(enabled(*length("Top").number()));
  EXPECT_FALSE(enabled(button("Add")));
  select(1);
  EXPECT_EQ(item<ComboBox>("Text Shadow Value Type").text(), "none");
  EXPECT_TRUE(list("All Text Shdow Effects").items().empty());
}

// The lengths and the colour are plain popups: no "inherit" among their entries.
TEST_F(TextShadow, ThePopupsOfTheFieldsOfferNoInherit) {
  openPage(makeTextShadowPage("Text Shadow Property"), "h1 { color: red }");
  const Rows units{" ", "auto", "em", "ex", "px", "pc", "pt", "in", "cm", "mm", "%"};
  for (const char* part : {"Top", "Left", "Blur"})
    EXPECT_EQ(popupEntries(length(part).unit()->handle()), units) << part;
  const Rows colors = popupEntries(item<CssColorEditingView>("Text Shadow Color Property").chooser()->handle());
  EXPECT_EQ(colors.size(), 47u);
  const Rows ends{colors.front(), colors[1], colors[17], colors[18], colors[44], colors[45], colors.back()};
  EXPECT_EQ(ends, (Rows{" ", "transparent", "yellow", "activeborder", "windowtext", "rgb", "#"}));
  EXPECT_EQ(std::count(colors.begin(), colors.end(), "inherit"), 0);
  // The value type is a CSS popup, which does offer it.
  EXPECT_EQ(popupEntries(item<ComboBox>("Text Shadow Value Type").handle()), (Rows{"inherit", " ", "none", "list"}));
}

// Two untitled frames, each under its label: one holds the effects, the other the fields
// and the buttons. The labels stand over the frames, not on their edges as titles would.
TEST_F(TextShadow, TheEffectsAndTheFieldsStandEachInAFrameUnderItsLabel) {
  openPage(makeTextShadowPage("Text Shadow Property"), "h1 { text-shadow: 2px 3px red }");
  savePictureIfAsked(window->handle(), "Text Shadow page");
  EXPECT_EQ(frameTitles(page()), (std::vector<std::string>{"", ""}));
  const GroupBoxFake* effects = frameOf(page(), list("All Text Shdow Effects"));
  const GroupBoxFake* fields = frameOf(page(), length("Top"));
  ASSERT_TRUE(effects && fields);
  EXPECT_EQ(effects->name(), "Graphic Item #4");
  EXPECT_EQ(fields->name(), "Graphic Item");
  for (const char* name : {"Text Shadow Top Property", "Text Shadow Left Property", "Text Shadow Blur Property",
                           "Text Shadow Color Property", "Add", "Change", "Remove"})
    EXPECT_EQ(frameOf(page(), item<WindowItem>(name)), fields) << name;
  EXPECT_EQ(frameOf(page(), item<ComboBox>("Text Shadow Value Type")), nullptr);
  struct Heading {
    const char* label;
    const char* text;
    const GroupBoxFake* frame;
  };
  for (const Heading& h :
       {Heading{"11", "Current Shadow Effects", effects}, Heading{"Graphic Item #3", "Edit Shadow Effect", fields}}) {
    const auto& label = item<StaticControl>(h.label);
    EXPECT_EQ(label.text(), h.text);
    EXPECT_EQ(frameOf(page(), label), nullptr) << h.text;
    const RECT over = screenRect(label), frame = screenRect(*h.frame);
    // Just over the frame's line.
    EXPECT_LE(over.bottom, frame.top + GroupBoxFake::kLineOffset) << h.text;
    EXPECT_GT(over.bottom, frame.top) << h.text;
    EXPECT_EQ(over.left, frame.left) << h.text;
  }
  expectPageLaidOut();
}

}  // namespace
}  // namespace qw::testing

// The selector editors on real windows, driven by the keyboard and the mouse.
#include <gtest/gtest.h>

#include "editors/selectors/editor_fixture.h"
#include "editors/selectors/selector_text.h"

namespace qw::testing {
namespace {

using SelectorEditors = EditorFixture;

// Opening a selector's editor and pressing Return leaves the selector as it was written,
// also where the controls cannot show all of it.
TEST_F(SelectorEditors, OkWithoutAChangeKeepsEverySelector) {
  const char* texts[] = {"p",
                         "BLOCKQUOTE",
                         "h1, h2",
                         "h1,h2",
                         "ul li",
                         "ul > li",
                         "h1 + p",
                         "a[title=\"x y\"] b",
                         "tr:row[3%+1]+p",
                         "p.note",
                         ".note",
                         "#main",
                         "div#main",
                         "P:FIRST-LETTER",
                         "p::before",
                         "a:link",
                         "A:focus",
                         ":hover",
                         "A#top:hover",
                         "A[href]:link",
                         ".nav:visited",
                         "P:hover",
                         "p:lang(sv)",
                         "li:lang(en-GB)",
                         "td:first-child",
                         "input[type~=\"text\"]",
                         "a[href]",
                         "a[href^=\"x\"]",
                         "li:nth-child(2n)",
                         "h1 ~ p",
                         "tr:row[3%+1]",
                         "tr:row-odd",
                         "tr:ROW-ODD",
                         "TR:row[3]"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    auto selector = CssSelector::fromText(text);
    User user;
    user.until("an editor", [](Window& w) { return GetForegroundWindow() == w.handle(); }).settle().key(VK_RETURN);
    EXPECT_TRUE(editSelector(*selector, user));
    EXPECT_EQ(selector->value(), text);
    EXPECT_FALSE(frontEditor());
  }
}

TEST_F(SelectorEditors, ElementFromTheListAndTyped) {
  CssBasicSelector selector;
  User user;
  user.sees("HTML Element Selector")
      .check([](Window& w) {
        EXPECT_EQ(w.find<ScrollList>("Selector List")->rowCount(), 53);
        EXPECT_FALSE(isActive(w, "Create"));
      })
      .choose("Use HTML Set", "Table Set")
      .until("ten rows", [](Window& w) { return w.find<ScrollList>("Selector List")->rowCount() == 10; })
      .clickRow("Selector List", "td (table data cell)")
      .until("td", [](Window& w) { return textOf(w, "Current Selector") == "td"; })
      .check([](Window& w) {
        EXPECT_EQ(textOf(w, "Explanation"), "Selects elements marked up as <td>");
        EXPECT_TRUE(isActive(w, "Create"));
      })
      .click("Create");
  EXPECT_TRUE(editSelector(selector, user));
  EXPECT_EQ(selector.value(), "td");
  EXPECT_TRUE(sheet->isDirty());

  // Typed over, then cancelled: nothing changes.
  User again;
  again.sees("HTML Element Selector")
      .clear("Current Selector")
      .type("h1")
      .until("h1", [](Window& w) { return textOf(w, "Current Selector") == "h1"; })
      .click("Cancel");
  EXPECT_FALSE(editSelector(selector, again));
  EXPECT_EQ(selector.value(), "td");
}

}  // namespace
}  // namespace qw::testing

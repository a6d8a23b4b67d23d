// The property pages in the running editor, worked with real keys and clicks: what is typed
// on a page stays in its rule whatever command follows at once, a field entered and left as
// it was changes nothing, and the warnings follow the browsers chosen at once.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "document/css_style_sheet.h"
#include "editors/values/css_value_editing_view.h"
#include "framework/controls/combo_box.h"
#include "journey.h"
#include "sheet_steps.h"
#include "shell/style_sheet_window.h"
#include "support/windows/user_script.h"

namespace qw::testing {
namespace {

const char kSheet[] = "h1 { color: red }\r\n\r\nh3 { color: blue }\r\n\r\np { text-shadow: 2px 3px red }\r\n";

class PropertyPageJourney : public Journey {
 protected:
  bool isClean() { return !sheet().styleSheet()->isDirty() && !enabled("Save") && !enabled("Revert"); }
  CssValueEditingView& size() {
    auto* editor = dynamic_cast<CssValueEditingView*>(onPage("Size Property")());
    EXPECT_NE(editor, nullptr);
    return *editor;
  }
  void typeSizeThenMakeAComment(const std::string& unit) {
    start(folder.file("a.css", kSheet));
    ASSERT_TRUE(play({selectStatement("h3"), typeIn(numberOf(onPage("Size Property")), "14")}));
    if (!unit.empty()) {
      ASSERT_TRUE(
          play({pick(partOf(onPage("Size Property"),
                            [](WindowItem& e) -> WindowItem* { return static_cast<CssValueEditingView&>(e).unit(); }),
                     unit)}));
      ASSERT_TRUE(waitFor([&] { return GetFocus() == size().number()->handle(); }))
          << "choosing a unit hands the keys to the number";
    }
    const std::string value = "14" + (unit.empty() ? std::string("em") : unit);
    ASSERT_TRUE(
        play({keys('M', VK_CONTROL), pick(inDialog("Selector Type Chooser", "Selector Type"), "Comment"),
              clickFor(inDialog("Selector Type Chooser", "Create"),
                       [] { return frontWindow("Selector Type Chooser") == nullptr; }),
              typeIn(inDialog("Comment Editor", "Comment"), "note"),
              clickFor(inDialog("Comment Editor", "OK"), [] { return frontWindow("Comment Editor") == nullptr; }),
              until([&] { return rows().size() == 4; })}));
    ASSERT_TRUE(play({selectStatement("h3")}));
    EXPECT_NE(declarations().find("font-size: " + value), std::string::npos) << declarations();
    EXPECT_EQ(size().text(), value);
    typeChord(VK_CONTROL, 'S');
    ASSERT_TRUE(waitFor([&] { return !sheet().styleSheet()->isDirty(); }));
    const std::string saved = folder.read("a.css");
    EXPECT_NE(saved.find("font-size: " + value), std::string::npos) << saved;
    EXPECT_EQ(saved.find(": ;"), std::string::npos) << "no empty declaration: " << saved;
    EXPECT_NE(saved.find("/* note */"), std::string::npos) << saved;
  }
  // The warning buttons of the page in sight that are shown, and those whose place on the
  // screen still shows a drawing: a hidden one must leave nothing behind.
  std::vector<std::string> shownWarnings(const std::vector<std::string>& names) {
    std::vector<std::string> shown;
    for (const std::string& css : names)
      if (WindowItem* button = onPage(css + " Warning")(); button && button->isVisible()) shown.push_back(css);
    return shown;
  }
  std::vector<std::string> drawnWarnings(const std::vector<std::string>& names) {
    std::vector<std::string> drawn;
    for (const std::string& css : names) {
      WindowItem* button = onPage(css + " Warning")();
      if (!button || !button->owner()) continue;
      const Rect r = button->nativeFrame();
      // The point just above the button shows the page's own background.
      if (pixelsUnlike(button->owner()->handle(), {r.left, r.top, r.right, r.bottom}, {r.left + 2, r.top - 2}) > 8)
        drawn.push_back(css);
    }
    return drawn;
  }
};

// The number is typed (and a unit chosen) and Ctrl+M pressed at once, before the field is
// left: the size stays in h3 while a comment is made, and nothing of it is lost or emptied.
TEST_F(PropertyPageJourney, ASizeTypedThenANewStatementAtOnceStaysInItsRule) { typeSizeThenMakeAComment(""); }
TEST_F(PropertyPageJourney, ASizeTypedWithAUnitThenANewStatementAtOnceStaysInItsRule) {
  typeSizeThenMakeAComment("pt");
}

// An empty Size field entered and left, and a size saved at once and then left: neither is a
// change, so the sheet stays clean and closes without a question.
TEST_F(PropertyPageJourney, AFieldLeftAsItWasChangesNothing) {
  start(folder.file("a.css", kSheet));
  ASSERT_TRUE(play({selectStatement("h1"), click(numberOf(onPage("Size Property"))),
                    until([&] { return GetFocus() == size().number()->handle(); }), selectStatement("h3")}));
  settle();
  EXPECT_TRUE(isClean()) << declarations();
  EXPECT_EQ(folder.read("a.css"), kSheet);

  ASSERT_TRUE(play({typeIn(numberOf(onPage("Size Property")), "14"), keys('P'), keys('T')}));
  ASSERT_TRUE(waitFor([&] { return declarations().find("font-size: 14pt") != std::string::npos; })) << declarations();
  typeChord(VK_CONTROL, 'S');
  ASSERT_TRUE(waitFor([&] { return !sheet().styleSheet()->isDirty(); }));
  ASSERT_TRUE(play({selectStatement("h1"), selectStatement("h3")}));
  settle();
  EXPECT_TRUE(isClean()) << "the size saved is no new change";
  EXPECT_NE(folder.read("a.css").find("font-size: 14pt"), std::string::npos);
  EXPECT_EQ(size().text(), "14pt");
}

// A new target judges the warnings of the page in sight again, at once and both ways: those
// shown go, on the screen as well, and those the target lacks come.
TEST_F(PropertyPageJourney, TheWarningsOfThePageInSightFollowTheTarget) {
  start(folder.file("a.css", kSheet));
  const std::vector<std::string> shadow{"text-shadow"};
  ASSERT_TRUE(play({selectStatement("p"), chooseTab(Page::TextShadow)}));
  ASSERT_TRUE(waitFor([&] { return drawnWarnings(shadow) == shadow; })) << "CSS1 lacks text-shadow";
  ASSERT_TRUE(play({pick(onSheet("Targetted Browsers"), "CSS2")}));
  EXPECT_TRUE(waitFor([&] { return shownWarnings(shadow).empty() && drawnWarnings(shadow).empty(); }))
      << "CSS2 has text-shadow";

  const std::vector<std::string> style{"color",          "font-size",    "font-weight",      "font-style",
                                       "font-variant",   "font-stretch", "font-size-adjust", "text-transform",
                                       "text-decoration"};
  ASSERT_TRUE(play({chooseTab(Page::TextStyle), pick(onSheet("Targetted Browsers"), "Netscape Navigator 4")}));
  ASSERT_TRUE(waitFor([&] { return drawnWarnings(style).size() >= 8; })) << drawnWarnings(style).size();
  const std::vector<std::string> lacking = shownWarnings(style);
  EXPECT_EQ(drawnWarnings(style), lacking);
  ASSERT_TRUE(play({pick(onSheet("Targetted Browsers"), "CSS2")}));
  EXPECT_TRUE(waitFor([&] { return shownWarnings(style).empty() && drawnWarnings(style).empty(); }))
      << drawnWarnings(style).size() << " still drawn";
  EXPECT_TRUE(sheet().styleSheet()->isDirty()) << "the target is written into the sheet";
}

// The Font page's Add is there only for a font to add: not for a typed name the rule's list
// holds already, nor with no font chosen in a group, nor right after an add.
TEST_F(PropertyPageJourney, TheFontPagesAddWaitsForAFontToAdd) {
  start(folder.file("a.css", "body { font-family: \"Trebuchet MS\", sans-serif }\r\n"));
  const auto addable = [] { return isActive(onPage("Add Font")()); };
  ASSERT_TRUE(play({selectStatement("body"), chooseTab(Page::Font), pick(onPage("Font Choice Chooser"), "Other Font"),
                    typeIn(onPage("New Font Name"), "Trebuchet MS")}));
  settle();
  EXPECT_FALSE(addable()) << "the list holds the name";
  ASSERT_TRUE(play({typeIn(onPage("New Font Name"), "Verdana"), until(addable), click(onPage("Add Font")),
                    until([&] { return declarations().find("sans-serif, Verdana;") != std::string::npos; })}));
  settle();
  EXPECT_FALSE(addable()) << "right after the add";
  EXPECT_NE(declarations().find("font-family: \"Trebuchet MS\", sans-serif, Verdana;"), std::string::npos)
      << declarations();
  ASSERT_TRUE(play({pick(onPage("Font Choice Chooser"), "Windows Fonts")}));
  settle();
  EXPECT_FALSE(addable()) << "no font chosen";
}

// A target chosen since the last save goes with the other changes: Revert brings back the
// file's own with its warnings, and the sheet is as clean as the file, so closing asks nothing.
TEST_F(PropertyPageJourney, RevertBringsBackTheTargetOfTheFileWithItsWarnings) {
  start(folder.file("a.css", kSheet));
  const std::vector<std::string> shadow{"text-shadow"};
  const auto target = [&] { return windowText(sheet().browserPopup().handle()); };
  ASSERT_TRUE(play({selectStatement("p"), chooseTab(Page::TextShadow), pick(onSheet("Targetted Browsers"), "CSS2"),
                    pick(onSheet("Targetted Browsers"), "CSS1 & CSSP"), keys('S', VK_CONTROL),
                    until([&] { return isClean(); })}));
  const std::string saved = folder.read("a.css");
  ASSERT_NE(saved.find("Targeted browsers: CSS1\r\n"), std::string::npos) << saved;

  ASSERT_TRUE(play({pick(onSheet("Targetted Browsers"), "CSS2"), until([&] { return shownWarnings(shadow).empty(); }),
                    selectStatement("h1"), typeIn(onSheet("Statement Name"), "h2"), keys(VK_TAB),
                    until([&] { return rows().front() == "h2"; }), chooseInFileMenu("Revert"), click(inModal("Yes")),
                    until([&] { return rows().front() == "h1"; })}));
  EXPECT_EQ(target(), "CSS1 & CSSP");
  EXPECT_TRUE(waitFor([&] { return isClean(); })) << "the sheet is the file again";
  ASSERT_TRUE(play({selectStatement("p")}));
  EXPECT_TRUE(waitFor([&] { return drawnWarnings(shadow) == shadow; })) << "CSS1 lacks text-shadow again";
  typeChord(VK_CONTROL, 'W');
  EXPECT_TRUE(waitFor([&] { return app().allStyleSheets().empty(); })) << "closed without a question";
  EXPECT_EQ(folder.read("a.css"), saved);
}

}  // namespace
}  // namespace qw::testing

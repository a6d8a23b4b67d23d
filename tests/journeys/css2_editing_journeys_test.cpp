// The @page rule, generated content, text shadows and system fonts in the running editor: statements made
// in their modal editors, pages chosen by their tabs, every value typed, picked or clicked,
// and the rule checked as the document holds it and as the saved file reads.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include "base/text.h"
#include "document/css_style_sheet.h"
#include "editors/values/css_color_editing_view.h"
#include "editors/values/css_value_editing_view.h"
#include "framework/controls/tab_control.h"
#include "journey.h"
#include "sheet_steps.h"
#include "shell/style_sheet_window.h"
#include "shell/style_sheet_window_items.h"
#include "support/windows/user_script.h"

namespace qw::testing {
namespace {

class Css2EditingJourney : public Journey {
 protected:
  Step declares(std::string text) {
    return until([this, text] { return declarations().find(text) != std::string::npos; });
  }
};

TEST_F(Css2EditingJourney, AnAtPageRuleIsMadeInItsEditorAndPrintedOnThePrintingPage) {
  start();
  ASSERT_NE(sheetWindow(), nullptr);
  std::string explained;
  ASSERT_TRUE(play({
      keys('M', VK_CONTROL),
      pick(inDialog("Selector Type Chooser", "Selector Type"), "@page Rule"),
      opens(inDialog("Selector Type Chooser", "Create"), "@page Rule Editor"),
      pick(inDialog("@page Rule Editor", "Which Page?"), "left"),
      typeIn(inDialog("@page Rule Editor", "Page Name"), "cover"),
      until([&] {
        explained = textOf(inDialog("@page Rule Editor", "Explanation")());
        return explained.find("cover") != std::string::npos;
      }),
      closes("@page Rule Editor", "OK"),
  }));
  EXPECT_EQ(explained, "Applies to left pages with the name \"cover\"");
  EXPECT_EQ(selector(), "@page cover:left");

  ASSERT_TRUE(play({
      chooseTab(Page::Printing),
      pick(onPage("Size Property"), "absolute"),
      typeIn(numberOf(onPage("Width Property")), "21"),
      typeIn(numberOf(onPage("Height Property")), "30"),
      declares("size: 21cm 30cm"),
      pick(onPage("Crop Property"), "crop and cross"),
      typeIn(numberOf(onPage("Margin Top Property")), "2cm"),
      declares("margin-top: 2cm"),
  }));
  EXPECT_NE(declarations().find("marks: crop cross"), std::string::npos) << declarations();
  EXPECT_EQ(declarations().find("size: auto"), std::string::npos) << "one length is no size yet: " << declarations();

  ASSERT_TRUE(play({chooseTab(Page::Margin), until(pageIsBlankAndGrey)})) << "only the printing page edits @page";

  // Saved, closed and opened again, the page shows what it wrote.
  const std::string path = folder.path() + "\\print.css";
  auto dialog = answerNextFileDialog(path);
  ASSERT_TRUE(play({keys('S', VK_CONTROL), until([&] { return !folder.read("print.css").empty(); }),
                    keys('W', VK_CONTROL), until([&] { return frontSheetWindow() == nullptr; })}));
  const std::string saved = folder.read("print.css");
  for (const char* written : {"@page cover:left", "size: 21cm 30cm", "marks: crop cross", "margin-top: 2cm"})
    EXPECT_NE(saved.find(written), std::string::npos) << written << " in " << saved;
  dialog = answerNextFileDialog(path);
  ASSERT_TRUE(play({keys('O', VK_CONTROL), until([&] { return frontSheetWindow() != nullptr; }),
                    chooseTab(Page::Printing), until([] { return textOf(onPage("Size Property")()) == "absolute"; })}));
  EXPECT_EQ(valueText(onPage("Width Property")()), "21cm");
  EXPECT_EQ(valueText(onPage("Height Property")()), "30cm");
  EXPECT_EQ(textOf(onPage("Crop Property")()), "crop and cross");
  EXPECT_EQ(valueText(onPage("Margin Top Property")()), "2cm");
}

TEST_F(Css2EditingJourney, GeneratedContentIsBuiltFromItsItemDialogs) {
  start(folder.file("content.css", "h2:before {color: red}\r\n\r\nh2 {color: blue}\r\n"));
  ASSERT_NE(sheetWindow(), nullptr);
  bool okWasGrey = false;
  std::vector<std::string> titles;
  auto titleOf = [&](std::string dialog) {
    return until([&titles, dialog] {
      Window* shown = frontWindow(dialog);
      if (shown) titles.push_back(windowText(shown->handle()));
      return shown != nullptr;
    });
  };
  ASSERT_TRUE(play({
      chooseTab(Page::Content),
      opens(onPage("Add String"), "String Editor"),
      titleOf("String Editor"),
      typeIn(inDialog("String Editor", "String"), "Chapter "),
      closes("String Editor", "OK"),
      opens(onPage("Add Counter"), "Counter Editor"),
      titleOf("Counter Editor"),
      until([] { return textOf(inDialog("Counter Editor", "Counter")()) == "counter"; }),
      check([&] { okWasGrey = !isActive(inDialog("Counter Editor", "OK")()); }),
      typeIn(inDialog("Counter Editor", "Identifier"), "chapter"),
      until([] { return isActive(inDialog("Counter Editor", "OK")()); }),
      pick(inDialog("Counter Editor", "Style"), "upper-roman"),
      closes("Counter Editor", "OK"),
      opens(onPage("Add Attribute"), "Attribute Editor"),
      typeIn(inDialog("Attribute Editor", "Attribute Name"), "title"),
      closes("Attribute Editor", "OK"),
      declares("attr(title)"),
  }));
  EXPECT_TRUE(okWasGrey) << "OK waits for the counter's identifier";
  EXPECT_NE(declarations().find("content: \"Chapter \" counter(chapter, upper-roman) attr(title)"), std::string::npos)
      << declarations();
  EXPECT_EQ(titles, (std::vector<std::string>{"Edit String...", "Edit Counter..."}));

  // The counter's row opens its dialog on what it holds; Cancel changes nothing.
  const std::string before = declarations();
  std::string identifier, style;
  ASSERT_TRUE(play({
      clickRow(onPage("Content Property"), 2, true),
      until([&] {
        identifier = textOf(inDialog("Counter Editor", "Identifier")());
        style = textOf(inDialog("Counter Editor", "Style")());
        return !identifier.empty();
      }),
      closes("Counter Editor", "Cancel"),
  }));
  EXPECT_EQ(identifier, "chapter");
  EXPECT_EQ(style, "upper-roman");
  EXPECT_EQ(declarations(), before);

  // A rule of plain h2 has no generated content.
  ASSERT_TRUE(play({selectStatement("h2"), until(pageIsBlankAndGrey)}));

  choose("Save");
  const std::string saved = folder.read("content.css");
  EXPECT_NE(saved.find("content: \"Chapter \" counter(chapter, upper-roman) attr(title)"), std::string::npos) << saved;
}

TEST_F(Css2EditingJourney, TextShadowsAreAddedDraggedAndRemovedAsRows) {
  start(folder.file("shadow.css", "h1 {color: red}\r\n"));
  ASSERT_NE(sheetWindow(), nullptr);
  bool addWasGrey = false;
  ASSERT_TRUE(play({
      chooseTab(Page::TextShadow),
      typeIn(numberOf(onPage("Text Shadow Top Property")), "3px"),
      check([&] { addWasGrey = !isActive(onPage("Add")()); }),
      typeIn(numberOf(onPage("Text Shadow Left Property")), "2px"),
      pick(chooserOf(onPage("Text Shadow Color Property")), "red"),
      click(onPage("Add")),
      declares("text-shadow: 2px 3px red"),
      typeIn(numberOf(onPage("Text Shadow Top Property")), "1px"),
      typeIn(numberOf(onPage("Text Shadow Left Property")), "1px"),
      typeIn(numberOf(onPage("Text Shadow Blur Property")), "2px"),
      pick(chooserOf(onPage("Text Shadow Color Property")), " "),
      click(onPage("Add")),
      declares("text-shadow: 2px 3px red, 1px 1px 2px"),
  }));
  EXPECT_TRUE(addWasGrey) << "Add waits for both offsets";

  // The rows are the truth: row 1 dragged below row 2 is the one Remove takes.
  const HWND rows = onPage("All Text Shdow Effects")()->handle();
  ASSERT_EQ(listRows(rows), (std::vector<std::string>{"2px 3px red", "1px 1px 2px"}));
  dragFromTo(rows, rowCentre(rows, 1), rowCentre(rows, 2));
  ASSERT_TRUE(waitFor([&] { return listRows(rows) == std::vector<std::string>{"1px 1px 2px", "2px 3px red"}; }));
  ASSERT_TRUE(play({declares("text-shadow: 1px 1px 2px, 2px 3px red"), click(onPage("Remove")),
                    until([&] { return declarations().find("2px 3px red") == std::string::npos; })}));
  EXPECT_NE(declarations().find("text-shadow: 1px 1px 2px"), std::string::npos) << declarations();

  ASSERT_TRUE(play({pick(onPage("Text Shadow Value Type"), " "),
                    until([&] { return declarations().find("text-shadow") == std::string::npos; })}));
  choose("Save");
  const std::string saved = folder.read("shadow.css");
  EXPECT_NE(saved.find("color: red"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("text-shadow"), std::string::npos) << saved;
}

// What a site's sheet holds, typed as a user would: an attribute value with the characters
// of a link target, and a shadow whose Left and Top a browser reads as across and down.
TEST_F(Css2EditingJourney, AnAttributeValueAndAShadowAreWrittenAsBrowsersReadThem) {
  start(folder.file("site.css", "h1 {text-shadow: 3px 1px blue}\r\n"));
  ASSERT_NE(sheetWindow(), nullptr);
  ASSERT_TRUE(play({
      keys('M', VK_CONTROL),
      pick(inDialog("Selector Type Chooser", "Selector Type"), "Attribute Selector"),
      opens(inDialog("Selector Type Chooser", "Create"), "Attribute Selector Editor"),
      typeIn(inDialog("Attribute Selector Editor", "Current Selector"), "a"),
      typeIn(inDialog("Attribute Selector Editor", "Attribute Name"), "target"),
      pick(inDialog("Attribute Selector Editor", "Attribute Kind"), "is set to"),
      typeIn(inDialog("Attribute Selector Editor", "Attribute Value"), "_blank"),
      closes("Attribute Selector Editor", "Create"),
      until([&] { return selector() == "a[target=\"_blank\"]"; }),
      chooseTab(Page::TextShadow),
      typeIn(numberOf(onPage("Text Shadow Left Property")), "4px"),
      typeIn(numberOf(onPage("Text Shadow Top Property")), "2px"),
      pick(chooserOf(onPage("Text Shadow Color Property")), "red"),
      click(onPage("Add")),
      declares("text-shadow: 4px 2px red"),
  }));
  choose("Save");
  const std::string saved = folder.read("site.css");
  EXPECT_NE(saved.find("a[target=\"_blank\"] {"), std::string::npos) << saved;
  EXPECT_NE(saved.find("text-shadow: 4px 2px red;"), std::string::npos) << saved;
  EXPECT_NE(saved.find("text-shadow: 3px 1px blue;"), std::string::npos) << saved;

  // What was read shows in the fields it was written from.
  std::string left, top;
  ASSERT_TRUE(play({selectStatement("h1"), clickRow(onPage("All Text Shdow Effects"), 1),
                    until([&] { return valueText(onPage("Text Shadow Color Property")()) == "blue"; }), check([&] {
                      left = valueText(onPage("Text Shadow Left Property")());
                      top = valueText(onPage("Text Shadow Top Property")());
                    })}));
  EXPECT_EQ(left, "3px");
  EXPECT_EQ(top, "1px");
}

// A system font is set by the font shorthand alone: the Font page writes `font: menu` where
// the family list stood, a save and a new opening keep it, and the blank choice gives the
// rule its families again.
TEST_F(Css2EditingJourney, ASystemFontIsWrittenAsTheFontShorthand) {
  const std::string path = folder.file("font.css", "p {color: red; font-family: Georgia, serif; font-size: 12px}\r\n");
  start(path);
  ASSERT_NE(sheetWindow(), nullptr);
  ASSERT_TRUE(play({
      selectStatement("p"),
      chooseTab(Page::Font),
      pick(onPage("System Font"), "menu"),
      until([&] {
        const std::string now = declarations();
        return now.find("font: menu") != std::string::npos && now.find("font-size") == std::string::npos;
      }),
      check([&] { EXPECT_FALSE(isActive(onPage("Font Family List")())); }),
      keys('S', VK_CONTROL),
      until([&] { return !enabled("Save"); }),
  }));
  const std::string saved = folder.read("font.css");
  EXPECT_NE(saved.find("\tcolor: red;\r\n\tfont: menu;\r\n}"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("font-size"), std::string::npos) << saved;

  // The blank choice: the families of the list again.
  ASSERT_TRUE(play({pick(onPage("System Font"), " "), declares("font-family: Georgia, serif")}));
  EXPECT_EQ(declarations().find("font: menu"), std::string::npos) << declarations();

  // Closed without saving and opened again: the saved system font, on the page and in the
  // Value tab.
  auto question = answerNextAlert("No");
  ASSERT_TRUE(play({keys('W', VK_CONTROL)}));
  ASSERT_TRUE(waitFor([&] { return question->answered && app().allStyleSheets().empty(); }));
  {
    const StepPlayer user({typeFileName(path)});
    choose("Open");
  }
  std::string value;
  ASSERT_TRUE(play(
      {selectStatement("p"), chooseTab(Page::Font), until([&] { return textOf(onPage("System Font")()) == "menu"; }),
       check([&] { EXPECT_FALSE(isActive(onPage("Font Family List")())); }), chooseTab(Page::Value), until([&] {
         value = windowText(sheet().valueField().handle());
         return value.find("font: menu") != std::string::npos;
       })}));
  EXPECT_EQ(value.find("font-family"), std::string::npos) << value;
}

}  // namespace
}  // namespace qw::testing

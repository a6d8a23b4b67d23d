// The selector editors on real windows, driven by the keyboard and the mouse.
#include <gtest/gtest.h>

#include "editors/picture.h"
#include "editors/reading.h"
#include "editors/selectors/editor_fixture.h"
#include "editors/selectors/selector_text.h"
#include "framework/app/clipboard.h"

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

namespace qw::testing {
namespace {

TEST_F(SelectorEditors, ClassNameAndTheSolitaryForm) {
  User user;
  user.sees("Class Selector")
      .clickRow("Selector List", "p (paragraph)", true)
      .until("p", [](Window& w) { return textOf(w, "Current Selector") == "p"; })
      .check([](Window& w) { EXPECT_FALSE(isActive(w, "Create")); })
      .focus("Class Name")
      .type("1no.te")
      .until("note", [](Window& w) { return textOf(w, "Class Name") == "note"; })
      .check([](Window& w) {
        EXPECT_EQ(textOf(w, "Explanation"), "Selects elements marked up as <p> of the class \"note\"");
      })
      .key(VK_RETURN);
  EXPECT_EQ(makeSelector("Class Selector", user), "p.note");

  auto selector = CssSelector::fromText("p.note");
  User solitary;
  solitary.sees("Class Selector")
      .click("Solitary")
      .until("no element", [](Window& w) { return textOf(w, "Current Selector").empty(); })
      .check([](Window& w) {
        EXPECT_FALSE(isActive(w, "Current Selector"));
        EXPECT_FALSE(isActive(w, "Selector List"));
      })
      .click("Create");
  EXPECT_TRUE(editSelector(*selector, solitary));
  EXPECT_EQ(selector->value(), ".note");
}

// Each run disables the window it was started from and gives back exactly that.
TEST_F(SelectorEditors, NestedRunsDisableOnlyTheWindowTheyStartFrom) {
  HWND group = nullptr;
  User user;
  user.sees("Selector Group Editor")
      .check([&](Window& w) {
        group = w.handle();
        EXPECT_EQ(textOf(w, "Explanation"), "This Selector will not select any elements");
        EXPECT_FALSE(IsWindowEnabled(owner->handle()));
      })
      .clickRow("Selector List", "h1 (heading)")
      .click("Add")
      .until("a member", [](Window& w) { return w.find<ScrollList>("Group List")->rowCount() == 1; })
      .check([](Window& w) { EXPECT_FALSE(isActive(w, "Create")); })
      .click("Add Other")
      .sees("Choose a Selector Type")
      .check([&](Window&) {
        EXPECT_FALSE(IsWindowEnabled(group));
        EXPECT_FALSE(IsWindowEnabled(owner->handle()));
      })
      .choose("Selector Type", "ID Selector")
      .click("Create")
      .sees("ID Selector")
      .check([&](Window&) {
        EXPECT_FALSE(IsWindowEnabled(group));
        EXPECT_FALSE(IsWindowEnabled(owner->handle()));
      })
      .click("Solitary ID")
      .focus("Identifier")
      .type("main")
      .click("Create")
      .sees("Selector Group Editor")
      .check([&](Window& w) {
        EXPECT_EQ(w.find<ScrollList>("Group List")->items(), (Rows{"h1", "#main"}));
        EXPECT_TRUE(IsWindowEnabled(group));
        EXPECT_FALSE(IsWindowEnabled(owner->handle()));
        // The inner editor's OK changes nothing in the sheet by itself.
        EXPECT_FALSE(sheet->isDirty());
      })
      .click("Create");
  EXPECT_EQ(makeSelector("Selector Group", user), "h1, #main");
  EXPECT_TRUE(IsWindowEnabled(owner->handle()));
  EXPECT_TRUE(sheet->isDirty());
}

TEST_F(SelectorEditors, CurrentSelectorsOfTheSheetGoIntoAChain) {
  readSheet("p.note {color: red} h1 {color: red} @media print { #main {color: red} }");
  User user;
  user.sees("Contextual Selector Editor")
      .clickRow("Selector List", "div (")
      .click("Add")
      .click("Add Other")
      .sees("Choose a Selector Type")
      .choose("Selector Type", "Current Selectors")
      .click("Create")
      .sees("Current Selectors")
      .check([](Window& w) {
        EXPECT_EQ(w.find<ScrollList>("Current Selectors")->items(), (Rows{"p.note", "#main"}));
      })
      .clickRow("Current Selectors", "p.note")
      .click("Create")
      .sees("Contextual Selector Editor")
      .click("Create");
  EXPECT_EQ(makeSelector("Contextual Selector", user), "div p.note");
}

TEST_F(SelectorEditors, LinksAndTheStatesOfOtherElements) {
  User user;
  user.sees("Link Pseudo Class Selector")
      .choose("Link Type", "Class")
      .focus("Class")
      .type("nav")
      .choose("Class Chooser", "visited")
      .until("the explanation", [](Window& w) { return textOf(w, "Explanation").starts_with("Selects "); })
      .click("Create");
  EXPECT_EQ(makeSelector("Link Pseudo Class Selector", user), "A.nav:visited");

  // An existing link opens on its own form, not on the first one.
  auto link = CssSelector::fromText("A.nav:visited");
  User reopened;
  reopened.sees("Link Pseudo Class Selector")
      .check([](Window& w) {
        EXPECT_EQ(textOf(w, "Link Type"), "Class");
        const WindowItem* name = w.findItem("Class");
        ASSERT_NE(name, nullptr);
        EXPECT_TRUE(IsWindowVisible(name->handle())) << "the class form is on show";
        EXPECT_EQ(name->text(), "nav");
      })
      .click("Cancel");
  EXPECT_FALSE(editSelector(*link, reopened));

  auto hover = CssSelector::fromText("P:hover");
  User dynamic;
  dynamic.sees("Dynamic Pseudo Class Selector Editor").click("Cancel");
  EXPECT_FALSE(editSelector(*hover, dynamic));
  EXPECT_EQ(hover->value(), "P:hover");
}

TEST_F(SelectorEditors, RowsCountedInTheCountDialog) {
  User user;
  user.sees("Row and Column Selector")
      .focus("Current Selector")
      .type("tr")
      .choose("Every nth", "every nth...")
      .sees("Every nth")
      .focus("nth?")
      .type("3")
      .click("OK")
      .sees("Row and Column Selector")
      .check([](Window& w) { EXPECT_EQ(textOf(w, "Every nth"), "every 3rd"); })
      .clear("Starting At")
      .type("1")
      .click("Create");
  EXPECT_EQ(makeSelector("Row and Column Selector", user), "tr:row[3%+1]");

  auto selector = CssSelector::fromText("tr:row[3%+1]");
  User odd;
  odd.sees("Row and Column Selector")
      .check([](Window& w) { EXPECT_EQ(textOf(w, "Every nth"), "every 3rd"); })
      .choose("Every nth", "every odd")
      .until("no start", [](Window& w) { return !isActive(w, "Starting At"); })
      .click("Create");
  EXPECT_TRUE(editSelector(*selector, odd));
  EXPECT_EQ(selector->value(), "tr:row-odd");

  // A count of 0 is no count: the popup goes back to "every".
  User zero;
  zero.sees("Row and Column Selector")
      .choose("Every nth", "the nth...")
      .sees("Every nth")
      .focus("nth?")
      .type("0")
      .click("OK")
      .sees("Row and Column Selector")
      .check([](Window& w) {
        EXPECT_EQ(textOf(w, "Every nth"), "every");
        EXPECT_TRUE(isActive(w, "Starting At"));
      })
      .click("Cancel");
  EXPECT_FALSE(makeSelector("Row and Column Selector", zero));
}

// A start that is no number, pasted in, brings up the alert when the field is left, and OK
// waits until it is one.
TEST_F(SelectorEditors, AStartThatIsNoNumberIsRefused) {
  User user;
  user.sees("Row and Column Selector")
      .focus("Current Selector")
      .type("tr")
      .then("copy", [] { return Clipboard().putText(true, "1x"); })
      .clear("Starting At")
      .chord(VK_CONTROL, 'V')
      .until("the pasted start", [](Window& w) { return textOf(w, "Starting At") == "1x"; })
      .check([](Window& w) { EXPECT_FALSE(isActive(w, "Create")); })
      .key(VK_TAB)
      .until("the alert", [](Window& w) { return textOf(w, "Verify Text") == "\"Starting at\" must be an integer"; })
      .click("Yes")
      .sees("Row and Column Selector")
      .check([](Window& w) {
        EXPECT_EQ(textOf(w, "Starting At"), "1x");
        EXPECT_FALSE(isActive(w, "Create"));
      })
      .clear("Starting At")
      .type("2")
      .until("OK again", [](Window& w) { return isActive(w, "Create"); })
      .click("Create");
  EXPECT_EQ(makeSelector("Row and Column Selector", user), "tr:row[1%+2]");
}

// Members dragged with the mouse into another order are written in that order.
TEST_F(SelectorEditors, DraggedMembersKeepTheirNewOrder) {
  auto group = CssSelector::fromText("h1, p.note, a:hover");
  const auto rows = [](const Rows& order) {
    return [order](Window& w) { return w.find<ScrollList>("Group List")->items() == order; };
  };
  User user;
  user.sees("Selector Group Editor")
      .drag("Group List", "a:hover", "h1")
      .until("a:hover second", rows({"h1", "a:hover", "p.note"}))
      .drag("Group List", "h1", "p.note")
      .until("h1 last", rows({"a:hover", "p.note", "h1"}))
      .click("Create");
  EXPECT_TRUE(editSelector(*group, user));
  EXPECT_EQ(group->value(), "a:hover, p.note, h1");
}

TEST_F(SelectorEditors, WhatTheControlsWriteIsSafeCss) {
  // "is set" tests no value, whatever is left in the value field.
  auto attribute = CssSelector::fromText("input[type~=\"text\"]");
  User isSet;
  isSet.sees("Attribute Selector Editor").choose("Attribute Kind", "is set").click("Create");
  EXPECT_TRUE(editSelector(*attribute, isSet));
  EXPECT_EQ(attribute->value(), "input[type]");

  // A comment's text cannot end the comment.
  CssComment comment;
  User note;
  note.sees("Comment Editor").focus("Comment").type("a */ p").click("OK");
  EXPECT_TRUE(editStatement(comment, note));
  EXPECT_EQ(comment.value(), "/* a * / p */");
}

// An attribute's value is a string: it takes what addresses and types hold, but no quote
// or backslash that would end or escape it; the name keeps to the characters of a name.
TEST_F(SelectorEditors, AttributeValuesTakeWhatStringsHold) {
  User attribute;
  attribute.sees("Attribute Selector Editor")
      .focus("Current Selector")
      .type("a")
      .focus("Attribute Name")
      .type("tar_get")
      .choose("Attribute Kind", "is set to")
      .focus("Attribute Value")
      .type("_blank \"x\\")
      .until("the value", [](Window& w) { return textOf(w, "Attribute Value") == "_blank x"; })
      .check([](Window& w) { EXPECT_EQ(textOf(w, "Attribute Name"), "target"); })
      .clear("Attribute Value")
      .type("_blank")
      .until("_blank", [](Window& w) { return textOf(w, "Attribute Value") == "_blank"; })
      .click("Create");
  EXPECT_EQ(makeSelector("Attribute Selector", attribute), "a[target=\"_blank\"]");

  User link;
  link.sees("Link Pseudo Class Selector")
      .choose("Link Type", "Attribute")
      .focus("Attribute Name")
      .type("href")
      .choose("Attribute Kind", "includes")
      .focus("Attribute Value")
      .type("text/css a.html")
      .until("the value", [](Window& w) { return textOf(w, "Attribute Value") == "text/css a.html"; })
      .click("Create");
  EXPECT_EQ(makeSelector("Link Pseudo Class Selector", link), "A[href~=\"text/css a.html\"]:link");
}

// Escape presses Cancel, in a one-line field and in the comment's many lines alike; with a
// popup's list down it only puts the list away.
TEST_F(SelectorEditors, EscapeCancels) {
  auto selector = CssSelector::fromText("p");
  const auto dropped = [](Window&) {
    return SendMessageA(User::control("Use HTML Set"), CB_GETDROPPEDSTATE, 0, 0) != 0;
  };
  User user;
  user.sees("HTML Element Selector")
      .focus("Current Selector")
      .type("x")
      .click("Use HTML Set")
      .until("the list down", dropped)
      .key(VK_ESCAPE)
      .until("the list away", [&](Window& w) { return !dropped(w); })
      .check([](Window& w) { EXPECT_EQ(w.title(), "HTML Element Selector"); })
      .focus("Current Selector")
      .key(VK_ESCAPE);
  EXPECT_FALSE(editSelector(*selector, user));
  EXPECT_EQ(selector->value(), "p");
  EXPECT_FALSE(frontEditor());
  EXPECT_FALSE(sheet->isDirty());

  // Return presses the button that has the keyboard, and OK only when none has.
  User onCancel;
  onCancel.sees("HTML Element Selector").focus("Current Selector").type("x").focus("Cancel").key(VK_RETURN);
  EXPECT_FALSE(editSelector(*selector, onCancel));
  EXPECT_EQ(selector->value(), "p");
  // A radio button with the keyboard is no button to press: Return presses OK.
  auto solitary = CssSelector::fromText("p.note");
  User onRadio;
  onRadio.sees("Class Selector")
      .click("Solitary")
      .until("no element", [](Window& w) { return textOf(w, "Current Selector").empty(); })
      .key(VK_RETURN)
      .closes();
  EXPECT_TRUE(editSelector(*solitary, onRadio));
  EXPECT_EQ(solitary->value(), ".note");

  CssComment comment;
  comment.setValue("/* kept */");
  User note;
  note.sees("Comment Editor").focus("Comment").type("more").key(VK_ESCAPE);
  EXPECT_FALSE(editStatement(comment, note));
  EXPECT_EQ(comment.value(), "/* kept */");
  EXPECT_FALSE(frontEditor());
}

TEST_F(SelectorEditors, AQuitEndsTheRunAsCancelled) {
  auto selector = CssSelector::fromText("p");
  User user;
  user.sees("HTML Element Selector").focus("Current Selector").type("x").then("quit", [] {
    return application()->quit();
  });
  EXPECT_FALSE(editSelector(*selector, user));
  EXPECT_EQ(selector->value(), "p");
  EXPECT_FALSE(frontEditor());
  EXPECT_FALSE(sheet->isDirty());
}

TEST(SelectorText, MembersAreCutOutsideStringsAndBrackets) {
  struct Case {
    const char* text;
    char separator;
    Rows members;
  };
  for (const Case& c :
       {Case{"h1, h2", ',', {"h1", "h2"}}, Case{"h1,h2", ',', {"h1", "h2"}}, Case{"h1,  h2", ',', {"h1", "h2"}},
        Case{"", ',', {}}, Case{"a[title=\"x, y\"], b", ',', {"a[title=\"x, y\"]", "b"}},
        Case{"a[title=\"x y\"] b", ' ', {"a[title=\"x y\"]", "b"}}, Case{"div  p", ' ', {"div", "p"}},
        Case{"ul > li", '>', {"ul", "li"}}, Case{"tr:row[3%+1]+p", '+', {"tr:row[3%+1]", "p"}},
        Case{"p:lang(a,b), q", ',', {"p:lang(a,b)", "q"}}}) {
    EXPECT_EQ(splitMembers(c.text, c.separator), c.members) << c.text;
  }
  EXPECT_EQ(joinMembers({"ul", "li", "a"}, '>'), "ul>li>a");
  EXPECT_EQ(joinMembers({"h1", "p.note"}, ','), "h1, p.note");
  EXPECT_EQ(joinMembers({"div", "p"}, ' '), "div p");
}

TEST(SelectorText, RowAndColumnSentences) {
  struct Case {
    RowColumnParts parts;
    const char* choice;
  };
  for (const Case& c :
       {Case{{"row", "0", std::nullopt}, "every"}, Case{{"row", "0", "1"}, "every"},
        Case{{"row", "1", "3"}, "every 3rd"}, Case{{"column", "0", "11"}, "every 11th"},
        Case{{"row", "0", "21"}, "every 21st"}, Case{{"row", "4", std::nullopt}, "the 4th"},
        Case{{"ROW-ODD", "0", std::nullopt}, "every odd"}, Case{{"column-even", "0", std::nullopt}, "every even"}}) {
    EXPECT_EQ(rowColumnChoice(c.parts), c.choice) << c.choice;
  }
  struct Written {
    const char* choice;
    const char* start;
    const char* pseudoClass;
    const char* startingAt;
    std::optional<std::string> every;
  };
  for (const Written& w :
       {Written{"every", "1", "row", "1", "1"}, Written{"every odd", "1", "row-odd", "1", "2"},
        Written{"every even", "1", "row-even", "1", "2"}, Written{"the 3rd", "1", "row", "3", std::nullopt},
        Written{"every 3rd", "1", "row", "1", "3"}}) {
    const auto parts = rowColumnParts(w.choice, "row", w.start);
    EXPECT_EQ(parts.pseudoClass, w.pseudoClass) << w.choice;
    EXPECT_EQ(parts.startingAt, w.startingAt) << w.choice;
    EXPECT_EQ(parts.everyNth, w.every) << w.choice;
  }
  EXPECT_EQ(countChoice("every", "3"), "every 3rd");
  EXPECT_EQ(countChoice("the", "0"), std::nullopt);
  EXPECT_EQ(countChoice("the", ""), std::nullopt);
  EXPECT_EQ(countChoice("the", "99999999999"), std::nullopt);
}

TEST(SelectorText, AttributeValuesStayOneString) {
  EXPECT_EQ(attributeValueToStore("text"), "text");
  EXPECT_EQ(attributeValueToStore("'text'"), "text");
  EXPECT_EQ(attributeValueToStore("\"text\""), "text");
  EXPECT_EQ(attributeValueToStore("x\"y"), "x\\\"y");
  EXPECT_EQ(attributeValueToStore("x\\\"y"), "x\\\"y");
  EXPECT_EQ(attributeValueToStore("x\\"), "x\\\\");
}

}  // namespace
}  // namespace qw::testing

namespace qw::testing {
namespace {

// The keyboard alone: the list takes the arrows, Tab goes on to the field, Return accepts.
TEST_F(SelectorEditors, KeyboardAlone) {
  User user;
  user.sees("HTML Element Selector")
      .focus("Selector List")
      .key(VK_DOWN)
      .until("the first element", [](Window& w) { return textOf(w, "Current Selector") == "a"; })
      .key(VK_TAB)
      .until("the field", [](Window&) { return GetFocus() == User::control("Current Selector"); })
      .key(VK_END)
      .type("bbr")
      .until("abbr", [](Window& w) { return textOf(w, "Current Selector") == "abbr"; })
      .key(VK_RETURN);
  EXPECT_EQ(makeSelector("HTML Element Selector", user), "abbr");
}

// The keyboard on the item in front of the user: for an until step.
std::function<bool(Window&)> hasKeyboard(const std::string& item) {
  return [item](Window&) { return GetFocus() && GetFocus() == User::control(item); };
}

// Add and Remove turn grey once they have done their work; the keyboard then moves on to
// the next button that is still active, where Tab, Return and Escape go on working.
TEST_F(SelectorEditors, TheKeyboardLeavesAButtonThatTurnsGrey) {
  User group;
  group.sees("Selector Group Editor")
      .focus("Selector List")
      .type("h")
      .key(VK_DOWN, true)
      .key(VK_DOWN, true)
      .until("h1 to h3", [](Window& w) { return isActive(w, "Add"); })
      .key(VK_TAB)
      .key(VK_TAB)
      .key(VK_TAB)
      .until("Add", hasKeyboard("Add"))
      .key(VK_SPACE)
      .until("Add is grey", [](Window& w) { return !isActive(w, "Add"); })
      .until("Remove", hasKeyboard("Remove"))
      .key(VK_TAB)
      .until("Create", hasKeyboard("Create"))
      .key(VK_RETURN)
      .closes();
  EXPECT_EQ(makeSelector("Selector Group", group), "h1, h2, h3");

  auto chain = CssSelector::fromText("ul li");
  User contextual;
  contextual.sees("Contextual Selector Editor")
      .focus("Group List")
      .key(VK_DOWN)
      .until("a member", [](Window& w) { return isActive(w, "Remove"); })
      .key(VK_TAB)
      .key(VK_TAB)
      .until("Remove", hasKeyboard("Remove"))
      .key(VK_SPACE)
      .until("Remove is grey", [](Window& w) { return !isActive(w, "Remove"); })
      .until("Cancel, Create being grey too", hasKeyboard("Cancel"))
      .key(VK_ESCAPE)
      .closes();
  EXPECT_FALSE(editSelector(*chain, contextual));
  EXPECT_EQ(chain->value(), "ul li");
}

// The form that the first popup shows is in the tab order: its fields come after the popup
// and before the state, on every form.
TEST_F(SelectorEditors, TabReachesTheFieldsOfTheLinkFormOnShow) {
  const auto shown = [](const char* item) {
    return [item](Window&) { return IsWindowVisible(User::control(item)) != FALSE; };
  };
  User user;
  user.sees("Link Pseudo Class Selector")
      .focus("Link Type")
      .key(VK_DOWN)
      .until("the class form", shown("Class"))
      .key(VK_TAB)
      .until("Class", hasKeyboard("Class"))
      .type("nav")
      .key(VK_TAB)
      .until("the state", hasKeyboard("Class Chooser"))
      .key(VK_TAB, true)
      .until("Class again", hasKeyboard("Class"))
      .key(VK_TAB, true)
      .until("Link Type", hasKeyboard("Link Type"))
      .key(VK_DOWN)
      .until("the ID form", shown("ID"))
      .key(VK_TAB)
      .until("ID", hasKeyboard("ID"))
      .key(VK_TAB, true)
      .key(VK_DOWN)
      .until("the attribute form", shown("Attribute Name"))
      .key(VK_TAB)
      .until("Attribute Name", hasKeyboard("Attribute Name"))
      .type("rel")
      .key(VK_TAB)
      .until("Attribute Kind", hasKeyboard("Attribute Kind"))
      .key(VK_DOWN)
      .until("a value to fill", [](Window& w) { return isActive(w, "Attribute Value"); })
      .key(VK_TAB)
      .until("Attribute Value", hasKeyboard("Attribute Value"))
      .type("next")
      .key(VK_TAB)
      .until("the state", hasKeyboard("Class Chooser"))
      .key(VK_RETURN)
      .closes();
  EXPECT_EQ(makeSelector("Link Pseudo Class Selector", user), "A[rel=\"next\"]:link");
}

// A letter typed in an element list selects the first element it begins, and the editor takes
// that element as it takes a click: into "Current Selector" and the explanation, or, in the
// group and chain editors, as something Add can add.
TEST_F(SelectorEditors, TypingInAnElementListChoosesTheElement) {
  struct Case {
    const char* kind;
    const char* title;
    bool explains;  // the element alone; the others wait for a name
  };
  for (const Case& c : {Case{"HTML Element Selector", "HTML Element Selector", true},
                        Case{"Class Selector", "Class Selector", false}, Case{"ID Selector", "ID Selector", false},
                        Case{"Pseudo Element Selector", "Pseudo Element Selector Editor", true},
                        Case{"Dynamic Pseudo Class Selector", "Dynamic Pseudo Class Selector Editor", true},
                        Case{"First Child Selector", "First Child Selector Editor", true},
                        Case{"Language Pseudo Class Selector", "Language Pseudo Class Selector Editor", true},
                        Case{"Attribute Selector", "Attribute Selector Editor", false},
                        Case{"Row and Column Selector", "Row and Column Selector", true}}) {
    SCOPED_TRACE(c.kind);
    User user;
    user.sees(c.title)
        .focus("Selector List")
        .type("u")
        .until("ul", [](Window& w) { return textOf(w, "Current Selector") == "ul"; })
        .check([explains = c.explains](Window& w) {
          if (explains) {
            EXPECT_NE(textOf(w, "Explanation").find("<ul>"), std::string::npos);
          }
        })
        .click("Cancel");
    EXPECT_EQ(makeSelector(c.kind, user), std::nullopt);
  }
  for (const char* kind : {"Selector Group", "Contextual Selector", "Child Selector", "Adjacent Selector"}) {
    SCOPED_TRACE(kind);
    User user;
    user.sees(std::string(kind) + " Editor")
        .focus("Selector List")
        .type("u")
        .until("Add", [](Window& w) { return isActive(w, "Add"); })
        .click("Add")
        .until("ul added", [](Window& w) { return w.find<ScrollList>("Group List")->items() == Rows{"ul"}; })
        .click("Cancel");
    EXPECT_EQ(makeSelector(kind, user), std::nullopt);
  }
}

// An explanation longer than its box scrolls in it: the user can read a group of twelve
// selectors to its last line with the box's own scroll bar.
TEST_F(SelectorEditors, ALongExplanationScrollsToItsLastLine) {
  // The last character's whole line lies inside the box.
  const auto lastCharacterShows = [](Window&) {
    HWND box = User::control("Explanation");
    const auto length = int(GetWindowTextLengthA(box));
    const LRESULT at = SendMessageA(box, EM_POSFROMCHAR, WPARAM(length - 1), 0);
    TEXTMETRICA metrics{};
    HDC dc = GetDC(box);
    HGDIOBJ old = SelectObject(dc, HGDIOBJ(SendMessageA(box, WM_GETFONT, 0, 0)));
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(box, dc);
    RECT client{};
    GetClientRect(box, &client);
    const int y = short(HIWORD(at));
    return length > 0 && at != -1 && y >= 0 && y + metrics.tmHeight <= client.bottom;
  };
  const auto scrollBar = [](Window&) {
    char name[16]{};
    HWND box = User::control("Explanation");
    GetClassNameA(box, name, sizeof name);
    return std::string_view(name) == "Edit" && (GetWindowLongA(box, GWL_STYLE) & WS_VSCROLL) != 0;
  };
  struct Case {
    const char* title;
    const char* selector;
    const char* last;  // what the explanation ends with
  };
  for (const Case& c :
       {Case{"Selector Group Editor", "h1, h2, h3, h4, h5, h6, p.note, ul li, ol > li, a:hover, div#main, blockquote",
             "<blockquote>"},
        Case{"Attribute Selector Editor",
             "blockquote[data-quotation-source-reference~=\"chapter-twelve-of-the-second-volume-of-the-collected-"
             "letters-and-papers\"]",
             "papers"}}) {
    SCOPED_TRACE(c.title);
    auto selector = CssSelector::fromText(c.selector);
    User user;
    user.sees(c.title)
        .check([&](Window& w) {
          EXPECT_TRUE(scrollBar(w));
          EXPECT_NE(textOf(w, "Explanation").find(c.last), std::string::npos) << textOf(w, "Explanation");
          EXPECT_FALSE(lastCharacterShows(w)) << "the explanation needs more lines than the box shows";
        })
        .then("scroll to the end",
              [&] {
                Window* w = frontEditor();
                if (!w || !scrollBar(*w)) return false;
                if (lastCharacterShows(*w)) return true;
                // The scroll bar's lower arrow, right of the client area at its bottom.
                HWND box = User::control("Explanation");
                RECT client{};
                GetClientRect(box, &client);
                (void)User::clickOnce(box, {client.right + GetSystemMetrics(SM_CXVSCROLL) / 2, client.bottom - 4});
                return false;
              })
        .then("picture", picture(std::string("long explanation in ") + c.title))
        .click("Cancel");
    EXPECT_FALSE(editSelector(*selector, user));
  }
}

// A member opened again in its own editor comes back in its place.
TEST_F(SelectorEditors, AMemberIsEditedInItsOwnEditor) {
  auto group = CssSelector::fromText("h1, p.note, a:hover");
  User user;
  user.sees("Selector Group Editor")
      .clickRow("Group List", "p.note", true)
      .sees("Class Selector")
      .clear("Class Name")
      .type("intro")
      .click("Create")
      .sees("Selector Group Editor")
      .check([](Window& w) {
        EXPECT_EQ(w.find<ScrollList>("Group List")->items(), (Rows{"h1", "p.intro", "a:hover"}));
        EXPECT_NE(textOf(w, "Explanation").find("intro"), std::string::npos);
      })
      .click("Create");
  EXPECT_TRUE(editSelector(*group, user));
  EXPECT_EQ(group->value(), "h1, p.intro, a:hover");
}

// The editors read as sentences of labels and controls, line by line, as they appear.
TEST_F(SelectorEditors, SuffixesAndAnchorsReadAsTheirWords) {
  const auto line = [](Window& w, const std::string& item) { return lineOf(w.view(), *w.findItem(item)); };
  using Words = std::vector<std::string>;
  User language;
  language.sees("Language Pseudo Class Selector Editor")
      .check([line](Window& w) {
        EXPECT_EQ(line(w, "Language Chooser"),
                  (Words{"[Current Selector]", "elements", "[Language Chooser]", "whose language code is"}));
      })
      .click("Cancel");
  EXPECT_FALSE(makeSelector("Language Pseudo Class Selector", language));

  // Each anchor form stands in the frame beside the state it is followed by.
  User link;
  link.sees("Link Pseudo Class Selector").check([line](Window& w) {
    EXPECT_EQ(line(w, "Link Type"), (Words{"[Link Type]", "[Pseudo Class Selector Warning]"}));
    EXPECT_EQ(line(w, "Class Chooser"), (Words{"A:", "[Class Chooser]"}));
  });
  for (const auto& [type, words] :
       {std::pair{"Class", Words{"A.", "[Class]", ":", "[Class Chooser]"}},
        std::pair{"ID", Words{"A#", "[ID]", ":", "[Class Chooser]"}},
        std::pair{"Attribute", Words{"attribute", "[Attribute Name]", ":", "[Class Chooser]"}}}) {
    const std::string field = words[1].substr(1, words[1].size() - 2);
    link.choose("Link Type", type).check([line, expected = words, field](Window& w) {
      savePictureIfAsked(w.handle(), "Link " + field);
      EXPECT_EQ(line(w, "Class Chooser"), expected);
      EXPECT_TRUE(frameHolds(w.view(), "", *w.findItem("Class Chooser")));
      EXPECT_TRUE(frameHolds(w.view(), "", *w.findItem(field)));
    });
  }
  link.click("Cancel");
  EXPECT_FALSE(makeSelector("Link Pseudo Class Selector", link));
}

TEST_F(SelectorEditors, TheRowAndColumnSentenceStandsInItsFrame) {
  using Words = std::vector<std::string>;
  User user;
  user.sees("Row and Column Selector")
      .check([](Window& w) {
        EXPECT_EQ(frameTitles(w.view()), Words{"Selects"});
        for (const char* item : {"Every nth", "Element Chooser", "Current Selector", "Starting At"})
          EXPECT_TRUE(frameHolds(w.view(), "Selects", *w.findItem(item))) << item;
        EXPECT_EQ(lineOf(w.view(), *w.findItem("Every nth")),
                  (Words{"[Every nth]", "[Element Chooser]", "of", "[Current Selector]"}));
        EXPECT_EQ(lineOf(w.view(), *w.findItem("Starting At")),
                  (Words{"elements", "starting at number", "[Starting At]"}));
      })
      .click("Cancel");
  EXPECT_FALSE(makeSelector("Row and Column Selector", user));
}

// The attribute test reads as a sentence inside the frame of its first word; the element
// editor's field stands under its list with no label of its own.
TEST_F(SelectorEditors, TheAttributeSentenceStandsInItsFrame) {
  using Words = std::vector<std::string>;
  User attribute;
  attribute.sees("Attribute Selector Editor")
      .check([](Window& w) {
        EXPECT_EQ(frameTitles(w.view()), Words{"Select"});
        for (const char* item : {"Current Selector", "Attribute Name", "Attribute Kind", "Attribute Value"})
          EXPECT_TRUE(frameHolds(w.view(), "Select", *w.findItem(item))) << item;
        EXPECT_FALSE(frameHolds(w.view(), "Select", *w.findItem("Selector List")));
        EXPECT_EQ(lineOf(w.view(), *w.findItem("Current Selector")), Words{"[Current Selector]"});
        EXPECT_EQ(labelTexts(w.view()),
                  (Words{"Choose the Selector from", "elements where the value of the attribute"}));
        EXPECT_EQ(lineOf(w.view(), *w.findItem("Attribute Kind")),
                  (Words{"[Attribute Name]", "[Attribute Kind]", "[Attribute Value]"}));
      })
      .click("Cancel");
  EXPECT_FALSE(makeSelector("Attribute Selector", attribute));

  User element;
  element.sees("HTML Element Selector")
      .check([](Window& w) {
        // The labels are the list's and the explanation, empty for now.
        EXPECT_EQ(labelTexts(w.view()), (Words{"Choose the Selector from", ""}));
        EXPECT_EQ(lineOf(w.view(), *w.findItem("Current Selector")), Words{"[Current Selector]"});
        EXPECT_TRUE(frameTitles(w.view()).empty());
      })
      .click("Cancel");
  EXPECT_FALSE(makeSelector("HTML Element Selector", element));
}

// The editors built on the pseudo-element editor show its balloon texts on the items they
// share with it, word for word; "Create" shows its text for while it is not available.
TEST_F(SelectorEditors, BorrowedHelpTextsStayWordForWord) {
  const std::string create =
      "Creates a new pseudo element selector statement. Not available because you haven't chosen a basic, class or "
      "ID selector to work with.";
  const std::string list =
      "Pseudo element selectors select the first line or the first letter of elements selected by a particular "
      "selector. Choose a basic selector you want to work with from this list, and it will appear in the text field "
      "below.";
  const std::string set =
      "Choose which set of basic selectors you would like to see in the scrolling list below. The \"Simple Set\" is a "
      "collection of selectors commonly used in text based documents.";
  const std::string other =
      "Pseudo element selectors can select the first line or letter of class or ID selectors as well as basic "
      "editors. To define a class or ID selector you want to work with, click this button.";
  const std::string explanation = "Indicates which elements of an HTML document will be selected by this selector.";
  const std::string current =
      "The basic, class or ID selector currently chosen. If you click Create this statement will select the first "
      "line or first letter of all elements marked up with this selector.";
  const std::string element =
      "Choose to select the first line or the first letter of a particular element using this pop-up menu.";
  struct Case {
    const char* kind;
    const char* title;
    std::vector<std::pair<std::string, std::string>> texts;
  };
  const std::vector<Case> cases{
      {"Attribute Selector",
       "Attribute Selector Editor",
       {{"Create", create},
        {"Selector List", list},
        {"Use HTML Set", set},
        {"Explanation", explanation},
        {"Current Selector", current}}},
      {"Row and Column Selector",
       "Row and Column Selector",
       {{"Create", create},
        {"Selector List", list},
        {"Use HTML Set", set},
        {"Explanation", explanation},
        {"Add Other", other},
        {"Element Chooser", element},
        {"Current Selector", current}}},
      {"Language Pseudo Class Selector",
       "Language Pseudo Class Selector Editor",
       {{"Create", create},
        {"Selector List", list},
        {"Use HTML Set", set},
        {"Explanation", explanation},
        {"Add Other", other}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    User user;
    user.sees(c.title)
        .check([&c](Window& w) {
          for (const auto& [item, text] : c.texts) EXPECT_EQ(helpOf(*w.findItem(item)), text) << item;
        })
        .click("Cancel");
    EXPECT_FALSE(makeSelector(c.kind, user));
  }
}

}  // namespace
}  // namespace qw::testing

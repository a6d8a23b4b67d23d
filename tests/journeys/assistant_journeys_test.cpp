// The assistant as the user reads it: opened from the Help menu with the keys, it shows the
// text for each kind of window that comes to the front, read from the running assistant
// window's message. The texts are written here as the assistant must say them, line by line.
#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "framework/app/desktop.h"
#include "journey.h"
#include "support/windows/user_script.h"

namespace qw::testing {
namespace {

const char kSheet[] = "H1 {color: red}\r\n\r\nP {font-family: serif}\r\n";

// Each text by the name of its message, without the closing "Assistant Message".
const std::map<std::string, std::vector<std::string>> kTexts{
    {"Style Sheet Selected",
     {"The front window is the Style Sheet Window. You use this window to create and edit the statements of your style "
      "sheets.",
      "", "To edit the properties of a statement", "",
      "1) select the statement whose properties you want to edit in the list at the left of the window.", "",
      "2) open the relevant editor by choosing its name in the Properties menu, or clicking its button in the "
      "launcher."}},
    {"Style Sheet",
     {"The front window is the Style Sheet Window. You use this window to create and edit the statements of your style "
      "sheets.",
      "", "A style sheet is simply a series of statements. Creating a style sheet involves creating these statements.",
      "", "To create a statement for this style sheet", "", "1) choose New Statement from the Statement menu."}},
    {"Selector Type Chooser",
     {"A statement comprises a selector and a set of properties. ", "",
      "A selector tells a web browser which elements on a web page are affected by the statement.", "",
      "In this dialog box you choose the type of the selector for the statement. The most straight forward type of "
      "selector is the HTML Element Selector.",
      "", "To choose the type of the selector", "", "1) choose the type from the popup menu", "2) click OK"}},
    {"Row and Column",
     {"A row selector selects rows of a table, while a column selector selects columns of a table. These selectors are "
      "however quite sophisticated, and allow you to select every row or column, a particular row or column, or every "
      "second, fifth, or however many columns or rows, starting at a particular row or column."}},
    {"First Child Element Selector Editor",
     {"First Child element selectors select the first child element of an element.", "",
      "To create a first child selector class ", "",
      "1) choose an element from the list. The first child of this element will be selected"}},
    {"Child Element Selector Editor",
     {"Child selectors are very specific contextual selectors. They select elements contained directly within a "
      "particular type of element.",
      "", "To create a child selector", "",
      "1) add selectors from the list of HTML elements by selecting them in the list and clicking Add.",
      "You can add other kinds of selectors to the list by clicking Other Selector...", "2) Click OK"}},
    {"Adjacent Element Selector Editor",
     {"Adjacent element selectors select an element only when it is immediately preceeded by a specific element or "
      "elements.",
      "", "To create an adjacent selector", "",
      "1) add selectors from the list of HTML elements by selecting them in the list and clicking Add.",
      "You can add other kinds of selectors to the list by clicking Other Selector...", "2) Click OK"}},
    {"Attribute Element Selector Editor",
     {"Attribute selectors select elements on the basis of whether a particular attribute is set, or on the basis of "
      "an attribute's value.",
      "", "To create an attribute selector", "",
      "1) choose the kind of elements that are to be selected from the list of element types",
      "2) enter the name of the relevant attribute",
      "3) choose whether the attribute must simply be set, or must take a particular value using the popup menu",
      "4) if a value must be set, enter it in the text field to the right of the popup menu", "5) click OK"}},
    {"Contextual Selector Editor",
     {"Contextual selectors select elements only when they are contained inside specific elements.", "",
      "To create a contextual selector", "",
      "1) add selectors from the list of HTML elements by selecting them in the list and clicking Add.",
      "You can add other kinds of selectors to the list by clicking Other Selector...", "2) Click OK"}},
    {"Group Selector Editor",
     {"Selector groups allow you to create one set of properties for several selectors at once. For instance, you can "
      "assign properties to every level of heading at once.",
      "", "To create a selector group", "",
      "1) add selectors from the list of HTML elements by selecting them in the list and clicking Add.",
      "You can add other kinds of selectors to the list by clicking Other Selector...", "2) Click OK"}},
    {"Dynamic Pseudo Class Selector Editor",
     {"Pseudo classes select any element in the following states", "", "active (while being clicked)",
      "hover (while the mouse is over them)", "focus (while they have the keyboard focus)", "",
      "To create a dynamic pseudo class selector", "", "1) choose the element for which the selector applies",
      "2) choose the state for the element from the popup menu to the right of the editor", "3) click OK"}},
    {"Language Pseudo Class Selector Editor",
     {"Language pseudo class selectors select an element when it is encoded as being in a particular language (such as "
      "English or Chinese).",
      "", "To create a language pseudo class ", "", "1) choose an element from the list",
      "2) choose the language that this element must be encoded as from the popup menu on the right of the window."}},
    {"Pseudo Element Selector Editor",
     {"Pseudo element selectors select the first line or the first letter of an element.", "",
      "To create a pseudo class ", "", "1) choose an element from the list",
      "2) choose first-line or first-letter from the popup menu on the right of the window."}},
    {"Class Selector Editor",
     {"Class selectors are more specific than HTML element selectors. Using them you can select any element of a "
      "particular class.",
      "", "To create a class selector", "", "1) choose the type of element from the list above",
      "2) enter the name for the class in the Class Name field", "3) Click OK"}},
    {"Pseudo Class Selector Editor",
     {"Pseudo classes select links in the following states", "", "link (before being visited)",
      "active (while being clicked)", "hover (while the mouse is over them)", "visited (links that have been visited)",
      "", "To create a pseudo class selector", "",
      "1) choose the state for the link from the popup menu to the right of the editor", "2) click OK"}},
    {"At Page Rule Editor",
     {"@page rules define how pages will be printed.", "",
      "An @page rule can apply to all pages, right hand side or left hand side pages. To specify which pages this rule "
      "applies to choose all, left or right from the popup menu at the top of the page.",
      "", "Pages may also have names. To give a page a name, enter it in the field labeled 'Name'."}},
    {"At Media Rule Editor",
     {"@media rules allow you to define subsections of a style sheet that only apply when a page is being displayed in "
      "a particular medium.",
      "", "To add media to the list of those applicable, select their names in the list on the left and click Add."}},
    {"@rule CSS2 Editor",
     {"@import rules allow style sheets to import other style sheets.", "",
      "To import from another style sheet, enter the url for the style sheet in the field above, or click Locate and "
      "then locate the style sheet to be imported.",
      "",
      "You may also specify one or media to which this rule applies. To add media to the list of those applicable, "
      "select their names in the list on the left and click Add."}},
    {"Comment Editor",
     {"Comments make style sheets easier to develop and debug, especially where they are shared between a number of "
      "developers.",
      "", "To create a comment", "", "1) enter the text of the coment in the field above", "2) click OK"}},
    {"Any Selector Editor",
     {"If you are comfortable with the syntax of selectors, you can enter the value for a selector directly in this "
      "editor.",
      "You can also edit the value directly in the Selector field of the style sheet window."}},
    {"HTML Comment Token Editor",
     {"HTML comments around embedded style sheets hide the style sheet from browsers which do not recognise them. They "
      "aren't needed for linked style sheets."}},
    {"ID Selector Editor",
     {"ID selectors are more specific than HTML element selectors. Using them you can select any element of a "
      "particular ID.",
      "", "To create an ID selector", "", "1) choose the type of element from the list above",
      "2) enter the name for the ID in the ID field", "3) Click OK"}},
    {"Basic Selector Editor",
     {"HTML element selectors, the simplest kind of selector, select any element of a particular type on a web page.",
      "For example, they can select any paragraph.", "", "To create a selector for a particular type of HTML element",
      "", "1) choose the tag of the element from the list in the window", "2) click OK"}},
    {"No Window",
     {"To create a new style sheet, choose New from the File menu.", "",
      "To open an existing style sheet, choose Open... from the File menu."}},
};

// The kinds of statement the New Statement chooser offers, and the text the editor of each
// must bring; an editor that has no text of its own gets the text for no window.
const std::vector<std::pair<std::string, std::string>> kEditorTexts{
    {"HTML Element Selector", "Basic Selector Editor"},
    {"Class Selector", "Class Selector Editor"},
    {"ID Selector", "ID Selector Editor"},
    {"Contextual Selector", "Contextual Selector Editor"},
    {"Link Pseudo Class Selector", "Pseudo Class Selector Editor"},
    {"Dynamic Pseudo Class Selector", "Dynamic Pseudo Class Selector Editor"},
    {"Language Pseudo Class Selector", "Language Pseudo Class Selector Editor"},
    {"Pseudo Element Selector", "Pseudo Element Selector Editor"},
    {"Selector Group", "Group Selector Editor"},
    {"Child Selector", "Child Element Selector Editor"},
    {"Adjacent Selector", "Adjacent Element Selector Editor"},
    {"First Child Selector", "First Child Element Selector Editor"},
    {"Attribute Selector", "Attribute Element Selector Editor"},
    {"Row and Column Selector", "Row and Column"},
    {"Any Selector", "Any Selector Editor"},
    {"Comment", "Comment Editor"},
    {"HTML Comment Tag", "HTML Comment Token Editor"},
    {"@import Rule", "@rule CSS2 Editor"},
    {"@page Rule", "At Page Rule Editor"},
    {"@media Rule", "At Media Rule Editor"},
    {"@font-face Rule", "No Window"},
};

// The lines of a text, whichever of CR, LF or CR LF breaks them.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += text[i];
    }
  }
  return lines;
}

class AssistantJourney : public Journey {
 protected:
  // What the open assistant's message shows, line by line; nothing when none is open.
  std::vector<std::string> shown() {
    const auto assistants = app().desktop()->findFloaters("Assistant");
    if (assistants.empty()) return {};
    auto* window = dynamic_cast<Window*>(assistants.front().get());
    // What is out of sight is not read.
    if (window == nullptr || !IsWindowVisible(window->handle())) return {"(the assistant is hidden)"};
    WindowItem* message = window ? window->findItem("Assistant Message") : nullptr;
    return message ? linesOf(message->text()) : std::vector<std::string>{};
  }
  // The assistant shows the text of that name: waited for, then compared line by line.
  void expectShown(const std::string& name) {
    const std::vector<std::string>& expected = kTexts.at(name);
    (void)waitFor([&] { return shown() == expected; }, 3000);
    EXPECT_EQ(shown(), expected) << "the text for " << name;
  }
  // Chooses the window's item in the Windows menu with the arrow keys and Return: Up from the
  // menu's first item goes round to its last one, and the keys pass over separators.
  void bringUp(const std::string& title) {
    // The list as the menu will show it: its opening brings it up to date.
    bar().updateMenus(Event());
    const HMENU windows = GetSubMenu(GetMenu(mainWindow().handle()), 5);
    int presses = 0;
    bool found = false;
    for (int i = GetMenuItemCount(windows) - 1; i >= 0 && !found; --i) {
      char text[256] = {};
      GetMenuStringA(windows, UINT(i), text, sizeof text, MF_BYPOSITION);
      if (text[0] == '\0') continue;
      ++presses;
      found = title == text;
    }
    ASSERT_TRUE(found) << title << " is in the Windows menu";
    typeChord(VK_MENU, 'W');
    for (int i = 0; i < presses; ++i) typeKey(VK_UP);
    typeKey(VK_RETURN);
    ASSERT_TRUE(waitFor([&] { return sheetWindow() != nullptr && windowText(sheet().handle()) == title; }));
  }
  Step shows(const std::string& name) {
    return check([this, name] { expectShown(name); });
  }
};

TEST_F(AssistantJourney, EachKindOfWindowInFrontBringsItsOwnText) {
  ASSERT_EQ(kTexts.size(), 24u);
  start();
  ASSERT_NE(sheetWindow(), nullptr);
  typeChord(VK_CONTROL, 'W');
  ASSERT_TRUE(waitFor([&] { return frontSheetWindow() == nullptr; }));
  settle();

  // Help > Style Sheets Assistant, the menu's first item, with the keys.
  typeChord(VK_MENU, 'H');
  typeKey(VK_RETURN);
  ASSERT_TRUE(waitFor([&] { return !shown().empty(); })) << "the assistant opened";
  expectShown("No Window");

  typeChord(VK_CONTROL, 'N');
  ASSERT_TRUE(waitFor([&] { return sheetWindow() != nullptr; }));
  expectShown("Style Sheet");

  auto dialog = answerNextFileDialog(folder.file("a.css", kSheet));
  typeChord(VK_CONTROL, 'O');
  ASSERT_TRUE(waitFor([&] { return sheetWindow() != nullptr && windowText(sheet().handle()) == "a.css"; }));
  EXPECT_TRUE(dialog->answered);
  // Each sheet brought to the front from the Windows menu, with the keys: the new one has no
  // statement to select, a.css has its first one selected.
  bringUp("Untitled-2");
  expectShown("Style Sheet");
  bringUp("a.css");
  expectShown("Style Sheet Selected");

  const auto editorInFront = [] {
    const Desktop* theDesktop = desktop();
    const auto front = theDesktop && theDesktop->isModal() ? theDesktop->frontWindow() : nullptr;
    return front && front->name() != "Selector Type Chooser" && IsWindowVisible(front->handle());
  };
  for (const auto& [kind, text] : kEditorTexts) {
    SCOPED_TRACE(kind);
    EXPECT_TRUE(
        play({keys('M', VK_CONTROL), until([] { return inDialog("Selector Type Chooser", "Create")() != nullptr; }),
              shows("Selector Type Chooser"), pick(inDialog("Selector Type Chooser", "Selector Type"), kind),
              click(inDialog("Selector Type Chooser", "Create")), until(editorInFront), shows(text),
              picture("assistant-" + text), click(inModal("Cancel")), until([] { return !desktop()->isModal(); })}));
    // Back in front, the sheet brings its text again.
    expectShown("Style Sheet Selected");
  }
}

// The assistant stays on the screen over a window that opens while it is the active window,
// as the system's order of windows says it is: its message's pale yellow is seen there.
TEST_F(AssistantJourney, StaysInSightOverANewSheetOpenedFromIt) {
  start();
  ASSERT_NE(sheetWindow(), nullptr);
  typeChord(VK_MENU, 'H');
  typeKey(VK_RETURN);
  ASSERT_TRUE(waitFor([&] { return !shown().empty(); })) << "the assistant opened";
  auto* assistant = dynamic_cast<Window*>(app().desktop()->findFloaters("Assistant").front().get());
  ASSERT_NE(assistant, nullptr);
  ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == assistant->handle(); }));
  // A corner of the message, where no text runs.
  const Rect message = assistant->findItem("Assistant Message")->frame();
  POINT corner{message.right - 3, message.bottom - 3};
  ClientToScreen(assistant->view().handle(), &corner);
  const auto drawn = [&] {
    HDC screen = GetDC(nullptr);
    const COLORREF pixel = GetPixel(screen, corner.x, corner.y);
    ReleaseDC(nullptr, screen);
    return pixel == RGB(255, 255, 187);
  };
  ASSERT_TRUE(waitFor(drawn)) << "the assistant is drawn";

  typeChord(VK_CONTROL, 'N');
  ASSERT_TRUE(waitFor([&] { return sheetWindow() != nullptr && windowText(sheet().handle()) == "Untitled-2"; }));
  settle();
  EXPECT_TRUE(IsWindowVisible(assistant->handle()));
  EXPECT_TRUE(waitFor(drawn)) << "the assistant is still drawn over the new sheet";
}

}  // namespace
}  // namespace qw::testing

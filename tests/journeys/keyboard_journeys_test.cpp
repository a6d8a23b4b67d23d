// The editor with the keyboard alone: a button that turns grey under the keyboard hands it
// on, a page that replaces the one holding the keyboard takes it, and Tab goes into what a
// choice shows.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "editors/values/css_color_editing_view.h"
#include "framework/controls/button.h"
#include "framework/controls/scroll_list.h"
#include "journey.h"
#include "sheet_steps.h"
#include "support/windows/user_script.h"

namespace qw::testing {
namespace {

using KeyboardJourney = Journey;

// Waits until the named item of the dialog in front has the keyboard.
Step keyboardOn(std::string dialog, std::string item) {
  return until([control = inDialog(std::move(dialog), std::move(item))] {
    WindowItem* found = control();
    return found && found->handle() && GetFocus() == found->handle();
  });
}

Step typed(const char* letters) {
  return [letters] {
    typeText(letters);
    return true;
  };
}

// The control of the page in sight that has the keyboard; none when the keyboard is elsewhere.
WindowItem* keyboardOnPage() {
  auto* window = dynamic_cast<StyleSheetWindow*>(documentWindow().get());
  auto* page = window ? dynamic_cast<View*>(window->currentEditingView()) : nullptr;
  const HWND focus = GetFocus();
  if (!page || !focus || !IsWindowVisible(page->handle()) || !IsWindowVisible(focus)) return nullptr;
  WindowItem* item = page->itemOfHandle(focus);
  return item && item != page && item->targetable() ? item : nullptr;
}

Step keyboardOn(Locator control) {
  return until([control = std::move(control)] {
    WindowItem* found = control();
    return found && found->handle() && GetFocus() == found->handle();
  });
}

// The keyboard goes on from a page's control with Tab, and comes back with Shift+Tab.
Step tabsOnThePage() {
  auto from = std::make_shared<WindowItem*>(nullptr);
  auto back = std::make_shared<bool>(false);
  return [from, back] {
    WindowItem* now = keyboardOnPage();
    if (!now) return waitingFor("the keyboard on a control of the page");
    if (!*from) {
      *from = now;
      typeKey(VK_TAB);
      return false;
    }
    if (*back) return now == *from || waitingFor("Shift+Tab to bring the keyboard back");
    if (now == *from) return waitingFor("Tab to move the keyboard on");
    *back = true;
    typeChord(VK_SHIFT, VK_TAB);
    return false;
  };
}

// A page shown in place of the one whose field has the keyboard, from the Properties menu
// and from Preview > Preview Style, with keys given to the display as a user's come: the
// keyboard goes to the first control of the page
// shown, or to the statement list when it has none, and Tab, Shift+Tab and the arrows work
// there.
TEST_F(KeyboardJourney, ThePageShownTakesTheKeyboardOfThePageThatLeft) {
  start(folder.file("a.css", "h1 { margin: 1px }\r\n\r\np { color: red }\r\n"));
  const Locator top = numberOf(onPage("Margin Top Property"));
  ASSERT_TRUE(play({selectStatement("h1")}));
  EXPECT_TRUE(play({
      chooseTab(Page::Margin),
      click(top),
      keyboardOn(top),
      [] { return keysOnDisplay("alt+p p"); },
      until([&] { return currentTab() == int(Page::Padding) - 1 && keyboardOnPage() != nullptr; }),
      tabsOnThePage(),
  })) << "Alt+P, Edit Padding Properties";
  EXPECT_TRUE(play({
      chooseTab(Page::Margin),
      click(top),
      keyboardOn(top),
      [] { return keysOnDisplay("alt+r Return"); },
      until([&] { return currentTab() == int(Page::Preview) - 1 && GetFocus() == list(); }),
      keys(VK_DOWN),
      until([&] { return selector() == "p"; }),
  })) << "Preview > Preview Style, then Down in the statement list";
}

// Tab from a colour editor's chooser goes into its "#" or "rgb" field, on every page that
// has one, and Shift+Tab goes back.
TEST_F(KeyboardJourney, TabReachesTheFieldOfAColour) {
  start(folder.file("a.css",
                    "h1 { color: #102030; background-color: rgb(1, 2, 3); border: solid #00ff00; "
                    "text-shadow: 2px 3px #0000ff; outline-color: #123456 }\r\n"));
  ASSERT_TRUE(play({selectStatement("h1")}));
  struct Case {
    Page page;
    const char* editor;
    bool hex;
  };
  for (const Case& c :
       {Case{Page::TextStyle, "Color Property", true}, Case{Page::Background, "Background Color Property", false},
        Case{Page::Border, "Border All Color Property", true},
        Case{Page::TextShadow, "Text Shadow Color Property", true},
        Case{Page::Interface, "Outline Color Property", true}}) {
    const Locator editor = onPage(c.editor);
    const Locator field = partOf(editor, [hex = c.hex](WindowItem& e) -> WindowItem* {
      auto* color = dynamic_cast<CssColorEditingView*>(&e);
      if (!color) return nullptr;
      return hex ? color->hexField() : color->rgbField();
    });
    const Locator chooser = chooserOf(editor);
    EXPECT_TRUE(play({
        chooseTab(c.page),
        until([&] { return isActive(chooser()) && IsWindowVisible(field()->handle()); }),
        click(chooser),
        keys(VK_ESCAPE),
        keyboardOn(chooser),
        keys(VK_TAB),
        keyboardOn(field),
        keys(VK_TAB, VK_SHIFT),
        keyboardOn(chooser),
    })) << c.editor;
  }
}

// The Layout page's buttons name the half shown, after the page was left and shown again.
TEST_F(KeyboardJourney, TheLayoutPageShowsTheHalfItsButtonNames) {
  start(folder.file("a.css", "img.thumb { width: 10px; position: absolute }\r\n\r\np { color: red }\r\n"));
  const auto shows = [](const char* half) {
    return [half] {
      WindowItem* item = onPage(half)();
      return item && item->handle() && IsWindowVisible(item->handle()) != FALSE;
    };
  };
  const auto checked = [](const char* button) {
    return [button] {
      WindowItem* item = onPage(button)();
      return item && SendMessageA(item->handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
    };
  };
  ASSERT_TRUE(play({
      selectStatement("img.thumb"),
      chooseTab(Page::Layout),
      until(shows("Position Property")),
      click(onPage("Size Choice")),
      until(shows("Width Property")),
      chooseTab(Page::Value),
      selectStatement("p"),
      selectStatement("img.thumb"),
      chooseTab(Page::Layout),
      until(checked("Size Choice")),
  }));
  EXPECT_TRUE(shows("Width Property")());
  EXPECT_FALSE(shows("Position Property")());
  ASSERT_TRUE(play({
      click(onPage("Position Choice")),
      until([&] { return shows("Position Property")() && !shows("Width Property")(); }),
      click(onPage("Size Choice")),
      until([&] { return shows("Width Property")() && !shows("Position Property")(); }),
  }));
}

TEST_F(KeyboardJourney, TheEditorsAreUsedWithTheKeyboardAlone) {
  start();
  ASSERT_NE(sheetWindow(), nullptr);
  const std::string group = "Selector Group Editor";
  ASSERT_TRUE(play({
      keys('M', VK_CONTROL),
      pick(inDialog("Selector Type Chooser", "Selector Type"), "Selector Group"),
      opens(inDialog("Selector Type Chooser", "Create"), group),
      keyboardOn(group, "Selector List"),
      typed("h"),
      keys(VK_DOWN, VK_SHIFT),
      keys(VK_DOWN, VK_SHIFT),
      until([] { return isActive(inDialog("Selector Group Editor", "Add")()); }),
      keys(VK_TAB),
      keys(VK_TAB),
      keys(VK_TAB),
      keyboardOn(group, "Add"),
      keys(VK_SPACE),
      until([] { return !isActive(inDialog("Selector Group Editor", "Add")()); }),
      keyboardOn(group, "Remove"),
      keys(VK_TAB),
      keyboardOn(group, "Create"),
      keys(VK_RETURN),
      until([&] { return frontWindow(group) == nullptr && selector() == "h1, h2, h3"; }),
  }));

  const std::string link = "Pseudo Class Selector";
  ASSERT_TRUE(play({
      keys('M', VK_CONTROL),
      pick(inDialog("Selector Type Chooser", "Selector Type"), "Link Pseudo Class Selector"),
      opens(inDialog("Selector Type Chooser", "Create"), link),
      keyboardOn(link, "Link Type"),
      keys(VK_DOWN),
      until([] { return IsWindowVisible(inDialog("Pseudo Class Selector", "Class")()->handle()) != FALSE; }),
      keys(VK_TAB),
      keyboardOn(link, "Class"),
      typed("nav"),
      keys(VK_TAB),
      keyboardOn(link, "Class Chooser"),
      keys(VK_RETURN),
      until([&] { return frontWindow(link) == nullptr && selector() == "A.nav:link"; }),
  }));

  const std::string fontFace = "@font-face Rule Editor";
  ASSERT_TRUE(play({
      keys('M', VK_CONTROL),
      pick(inDialog("Selector Type Chooser", "Selector Type"), "@font-face Rule"),
      opens(inDialog("Selector Type Chooser", "Create"), fontFace),
      keyboardOn(fontFace, "Local Source"),
      keys(VK_TAB),
      keys(VK_TAB),
      keys(VK_TAB),
      keys(VK_TAB),
      keys(VK_TAB),
      keys(VK_TAB),
      keyboardOn(fontFace, "Font Families List"),
      keys(VK_DOWN),
      keys(VK_TAB),
      keyboardOn(fontFace, "Add Font"),
      keys(VK_SPACE),
      until([] {
        auto* list = dynamic_cast<ScrollList*>(inDialog("@font-face Rule Editor", "font-family Descriptor List")());
        return list && list->rowCount() == 1;
      }),
      // With nothing left to add, Add greys and hands the keyboard on to the family list.
      keyboardOn(fontFace, "font-family Descriptor List"),
      keys(VK_RETURN),
      until([&] { return frontWindow(fontFace) == nullptr; }),
  }));
  EXPECT_NE(declarations().find("font-family: "), std::string::npos) << declarations();
}

}  // namespace
}  // namespace qw::testing

namespace qw::testing {
namespace {

// Waits for a condition without an application of the test's own.
bool poll(const std::function<bool()>& condition, DWORD milliseconds = 30000) {
  const DWORD start = GetTickCount();
  while (!condition()) {
    if (GetTickCount() - start > milliseconds) return false;
    Sleep(20);
  }
  return true;
}

// The control of the shipped program that has the keyboard, when it is a field or a popup.
std::string focusedKind(HWND main) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(main, nullptr), &info) || !info.hwndFocus) return "none";
  char kind[32] = {};
  GetClassNameA(info.hwndFocus, kind, sizeof kind);
  return IsWindowVisible(info.hwndFocus) ? kind : std::string("hidden ") + kind;
}

// The shipped editor, with keys given to the display: a control of the Margin page has the
// keyboard when Properties > Edit Padding Properties shows the Padding page, whose first
// field then takes what is typed, which a save writes; and when Preview > Preview Style
// shows the preview, which has no control, the statement list takes it.
TEST(ShippedKeyboardJourney, ThePageShownTakesTheKeyboardOfThePageThatLeft) {
  TemporaryFolder folder;
  folder.file("a.css", "h1 { margin: 1px }\r\n");
  ShippedProgram program("a.css", folder.path());
  HWND main = nullptr;
  ASSERT_TRUE(poll(
      [&] {
        main = FindWindowA("Quillwork 1.8MainWindow", "Quillwork 1.8 Pro");
        for (HWND window : program.windows())
          if (windowText(window) == "About Quillwork") return false;
        return main && focusedKind(main) == "ListBox";
      },
      60000))
      << "the statement list has the keyboard, the splash gone";
  ASSERT_TRUE(keysOnDisplayAndWait("alt+p m Tab Tab"));
  ASSERT_TRUE(poll([&] { return focusedKind(main) == "ComboBox"; })) << "the Margin page's first popup";
  ASSERT_TRUE(keysOnDisplayAndWait("alt+p p"));
  ASSERT_TRUE(poll([&] { return focusedKind(main) == "Edit"; }))
      << "the Padding page's first field, not " << focusedKind(main);
  ASSERT_TRUE(keysOnDisplayAndWait("7 Tab ctrl+s"));
  EXPECT_TRUE(poll([&] { return folder.read("a.css").find("padding: 7px") != std::string::npos; }))
      << folder.read("a.css");

  ASSERT_TRUE(keysOnDisplayAndWait("alt+p m Tab Tab"));
  ASSERT_TRUE(poll([&] { return focusedKind(main) == "ComboBox"; }));
  ASSERT_TRUE(keysOnDisplayAndWait("alt+r Return"));
  EXPECT_TRUE(poll([&] { return focusedKind(main) == "ListBox"; }))
      << "Preview > Preview Style: the statement list, not " << focusedKind(main);
  // Closed as a user closes it: nothing of it is left for the next journey.
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_TRUE(program.endsWithin(30000));
}

}  // namespace
}  // namespace qw::testing

// The statement editors with the keyboard alone, in the running editor: a button that turns
// grey under the keyboard hands it on, and Tab goes into what a choice shows.
#include <gtest/gtest.h>

#include <windows.h>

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

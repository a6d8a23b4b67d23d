// The page fixture with what the CSS2 pages' tests need besides: dialogs opened on their
// own, clicks that wait for the mouse, and the check that a window holds its controls.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editors/properties/page_fixture.h"
#include "editors/selectors/editor_driver.h"
#include "framework/controls/scroll_list.h"

namespace qw::testing {

class Css2Test : public PageTest {
 protected:
  void TearDown() override {
    for (auto& other : app.windows())
      if (auto* open = dynamic_cast<Window*>(other.get()); open && open != window.get()) (void)open->closeWindow();
    PageTest::TearDown();
  }

  // Types the text; a character the keyboard layout has no key for goes in as a Unicode
  // character, as an input method would give it.
  static void type(const std::string& text);
  // Replaces a field's whole text by typing.
  void retype(HWND field, const std::string& text) {
    focus(field);
    SendMessageA(field, EM_SETSEL, 0, -1);
    if (text.empty())
      typeKey(VK_DELETE);
    else
      type(text);
    settle();
  }
  void typeInto(HWND control, const std::string& text) {
    focus(control);
    type(text);
    settle();
  }

  void openDialog(Window& dialog) {
    ASSERT_TRUE(dialog.open());
    SetForegroundWindow(dialog.handle());
    ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == dialog.handle(); }));
  }
  // A click in the middle of an item's native window.
  static void click(HWND item, bool twice = false) {
    RECT r;
    GetClientRect(item, &r);
    clickHere(item, {r.right / 2, r.bottom / 2}, twice);
  }
  // Clicks until the click has had its effect: a busy display now and then loses one.
  static bool clickUntil(HWND item, const std::function<bool()>& effect);
  // Moves the mouse to the point and waits until it is there before pressing, so that the
  // press cannot land where the mouse was before.
  static void clickHere(HWND window, POINT client, bool twice = false);
  // Clicks row n (from 1) of a list, with Ctrl held to add it to the selection.
  static void clickRow(ScrollList& list, int n, bool control = false, bool twice = false);
  // Every visible control lies inside the client area of the window that holds it, and no
  // two controls side by side overlap: nothing is clipped or covered.
  static void expectFits(HWND window);
  // A step of the user's script that clicks the named item of the dialog in front, the
  // press carrying its point so that it cannot land where the mouse was.
  static void clickIn(User& user, const std::string& item);
  // Runs the script of the user while the action (which opens a modal dialog) runs.
  static void whileUser(User& user, const std::function<void()>& action) {
    user.start();
    action();
    EXPECT_TRUE(user.finished()) << "stuck at: " << user.stuckAt();
  }
};

}  // namespace qw::testing

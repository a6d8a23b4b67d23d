// A window holding one property page over a real style sheet, standing in for the style
// sheet window: the page finds the sheet through the window, and the tests type and click
// on the page for real and read the rule's text back. The CSS1 and CSS2 pages' tests share
// it, with the dialogs some pages open and the check that a page is laid out cleanly.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/css_style_sheet.h"
#include "document/sheet_fakes.h"
#include "editors/properties/css_property_editing_view.h"
#include "editors/selectors/editor_driver.h"
#include "editors/values/editor_fixture.h"
#include "framework/controls/combo_box.h"
#include "framework/controls/scroll_list.h"

namespace qw::testing {

class PageTest : public EditorTest {
 protected:
  // Windows a test opened besides the page's (dialogs) are closed with it.
  void TearDown() override {
    for (auto& other : app.windows())
      if (auto* open = dynamic_cast<Window*>(other.get()); open && open != window.get()) (void)open->closeWindow();
    EditorTest::TearDown();
  }

  // Opens the sheet, and the window with the page on it, and selects the first statement.
  void openPage(std::shared_ptr<PropertyPage> page, const std::string& css) {
    page_ = std::dynamic_pointer_cast<CssPropertyEditingView>(page);
    window->sheet = sheets.open("C:\\site\\main.css", css);
    ASSERT_TRUE(window->sheet) << css;
    window->view().add(page);
    window->sizeToContent(0);
    openWindow();
    select(1);
  }
  // Selects a statement and loads the page, as the style sheet window does.
  void select(int row) {
    sheets.dialogs.view.selected = {row};
    page_->editProperties(window->sheet->selectedProperties());
  }
  CssPropertyEditingView& page() const { return *page_; }
  // The selected statement on one line: "p {margin: 1em;}".
  std::string rule() const {
    std::string line;
    for (char c : window->sheet->currentStatement()->value())
      if (c != '\r' && c != '\n' && c != '\t') line += c;
    return line;
  }
  // The page's properties, as written.
  std::vector<std::string> listed() const {
    std::vector<std::string> texts;
    for (const auto& property : page_->properties()) texts.push_back(property->getValue());
    return texts;
  }
  template <typename T>
  T& item(const std::string& name) {
    auto* found = window->view().find<T>(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  // Chooses an entry of a popup as the user does: the control's choice, then its report.
  static void choose(ComboBox& popup, const std::string& entry) {
    const Rows items = popup.items();
    const auto at = std::find(items.begin(), items.end(), entry);
    ASSERT_NE(at, items.end()) << entry << " is not in " << popup.name();
    SendMessageA(popup.handle(), CB_SETCURSEL, WPARAM(at - items.begin()), 0);
    SendMessageA(GetParent(popup.handle()), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(popup.handle()), CBN_SELCHANGE),
                 LPARAM(popup.handle()));
  }
  // Types into a control that is given the keyboard first.
  void typeInto(HWND control, const std::string& keys) {
    focus(control);
    type(keys);
    settle();
  }
  // Replaces a field's whole text by typing.
  void retype(HWND field, const std::string& keys) {
    focus(field);
    SendMessageA(field, EM_SETSEL, 0, -1);
    if (keys.empty())
      typeKey(VK_DELETE);
    else
      type(keys);
    settle();
  }
  // A warning button, visible and active.
  bool warns(const std::string& css) {
    auto* button = window->view().findItem(css + " Warning");
    EXPECT_NE(button, nullptr) << css;
    return button && button->isVisible() && button->isActive();
  }
  static bool enabled(const WindowItem& item) { return IsWindowEnabled(item.handle()) != FALSE; }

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
  // The page's rows inside its area: every control and button shown lies inside the page,
  // none covers another, and the question buttons of all lines stand in one column.
  void expectPageLaidOut();
  // A step of the user's script that clicks the named item of the dialog in front, the
  // press carrying its point so that it cannot land where the mouse was.
  static void clickIn(User& user, const std::string& item);
  // Runs the script of the user while the action (which opens a modal dialog) runs.
  static void whileUser(User& user, const std::function<void()>& action) {
    user.start();
    action();
    EXPECT_TRUE(user.finished()) << "stuck at: " << user.stuckAt();
  }

  SheetFixture sheets;

 private:
  std::shared_ptr<CssPropertyEditingView> page_;
};

}  // namespace qw::testing

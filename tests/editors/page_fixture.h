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

// Every visible control lies inside the client area of the window that holds it, and no
// two controls side by side overlap: nothing is clipped or covered.
void expectFits(HWND window);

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
    EXPECT_TRUE(chooseEntry(popup.handle(), entry)) << entry << " is not in " << popup.name();
  }
  // Replaces a field's whole text by typing.
  void retype(HWND field, const std::string& keys) {
    focus(field);
    SendMessageA(field, EM_SETSEL, 0, -1);
    if (keys.empty())
      typeKey(VK_DELETE);
    else
      typeText(keys);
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
  // A click in the middle of an item's native window, once the input before it is handled.
  static void click(HWND item, bool twice = false) {
    settle();
    clickAt(item, centreOf(item), twice);
    settle();
  }
  // Clicks until the click has had its effect: a busy display now and then loses one.
  static bool clickUntil(HWND item, const std::function<bool()>& effect);
  // Clicks row n (from 1) of a list, or double-clicks it.
  static void clickRow(ScrollList& list, int n, bool twice = false);
  // The page's rows inside its area: every control and button shown lies inside the page,
  // none covers another, and the question buttons of all lines stand in one column.
  void expectPageLaidOut();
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

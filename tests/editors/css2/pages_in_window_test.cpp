// Every property page in the real style sheet window, at the window's default size and at
// its smallest: each shown control lies inside the area below the tabs, so nothing is cut
// off. With QW_SHOTS set to a folder, the window with each page is saved there as a picture.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>

#include "document/css_style_sheet.h"
#include "editors/picture.h"
#include "editors/properties/css_property_editing_view.h"
#include "editors/values/css_color_editing_view.h"
#include "editors/values/css_url_editing_view.h"
#include "editors/values/css_value_editing_view.h"
#include "framework/controls/combo_box.h"
#include "page_cases.h"
#include "shell/sheet_window_fixture.h"

namespace qw::testing {
namespace {

class PagesInTheWindow : public SheetWindowTest {
 protected:
  void SetUp() override {
    SheetWindowTest::SetUp();
    for (const PageCase& c : everyPage()) dialogs.parts.pages[c.page] = c.make;
  }

  // Every visible native control below the page, in the window's client coordinates,
  // lies inside the area.
  void expectInside(HWND page, const Rect& area, const char* tab) {
    for (HWND c = GetWindow(page, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
      if (!IsWindowVisible(c)) continue;
      RECT r;
      GetWindowRect(c, &r);
      MapWindowPoints(HWND_DESKTOP, window().handle(), reinterpret_cast<POINT*>(&r), 2);
      char name[64] = {};
      GetClassNameA(c, name, sizeof name);
      EXPECT_TRUE(r.left >= area.left && r.top >= area.top && r.right <= area.right && r.bottom <= area.bottom)
          << tab << ": " << name << " \"" << windowText(c) << "\" at " << r.left << "," << r.top << "-" << r.right
          << "," << r.bottom << " outside " << area.left << "," << area.top << "-" << area.right << "," << area.bottom;
      expectInside(c, area, tab);
    }
  }

  // Opens a sheet of the case's rule, selects the rule and shows the page; answers the
  // page's tab title.
  std::string showPageOf(const PageCase& c) {
    const std::string tab(pageTab(c.page).title);
    openSheet(c.css, "C:\\site\\" + tab + ".css");
    clickRow(1);
    window().showPage(c.page);
    settle();
    return tab;
  }

  void expectPageFits(const std::string& tab, const char* size) {
    WindowItem* page = window().tabs().shownPage();
    ASSERT_NE(page, nullptr) << tab;
    const Rect area = window().tabs().displayRect();
    // The pages are laid out for this size; a window whose tabs leave less cuts them off.
    EXPECT_GE(area.height(), kPageSize.height) << tab << " at the " << size << " size";
    EXPECT_GE(area.width(), kPageSize.width) << tab << " at the " << size << " size";
    expectInside(page->handle(), area, (tab + " at the " + size + " size").c_str());
  }
};

TEST_F(PagesInTheWindow, EveryPageFitsBelowTheTabsAtTheDefaultAndSmallestSizes) {
  for (const PageCase& c : everyPage()) {
    const std::string tab = showPageOf(c);
    expectPageFits(tab, "default");
    savePictureIfAsked(window().handle(), tab);
    window().setSize({0, 0});  // as small as the window goes
    settle();
    expectPageFits(tab, "smallest");
    (void)static_cast<Window&>(window()).closeWindow();
  }
}

// Tab enters the page from the selector field, walks its rows from top to bottom and leaves
// for the browser popup; Shift+Tab goes back the same way.
TEST_F(PagesInTheWindow, TabWalksThePageShownInReadingOrder) {
  for (const PageCase& c : everyPage()) {
    const std::string tab = showPageOf(c);
    const auto& rows = dynamic_cast<CssPropertyEditingView&>(*window().tabs().shownPage()).rows();
    // The row whose control holds the keyboard, -1 for none.
    const auto rowOfFocus = [&] {
      for (std::size_t i = 0; i < rows.size(); ++i) {
        HWND row = rows[i].control->handle();
        if (row && (GetFocus() == row || IsChild(row, GetFocus()))) return int(i);
      }
      return -1;
    };
    const auto walk = [&](bool backward) {
      std::vector<int> visited;
      for (int presses = 0; presses < 40; ++presses) {
        typeKey(VK_TAB, backward);
        settle();
        if (!IsChild(window().tabs().shownPage()->handle(), GetFocus())) break;
        const int row = rowOfFocus();
        if (row >= 0 && (visited.empty() || row != visited.back())) visited.push_back(row);
      }
      return visited;
    };
    focus(window().nameField().handle());
    const std::vector<int> forward = walk(false);
    EXPECT_EQ(GetFocus(), window().browserPopup().handle()) << tab << ": Tab leaves the page for the browsers";
    EXPECT_TRUE(std::is_sorted(forward.begin(), forward.end())) << tab;
    const std::vector<int> back = walk(true);
    EXPECT_EQ(GetFocus(), window().nameField().handle()) << tab << ": Shift+Tab leaves it for the selector";
    EXPECT_TRUE(std::is_sorted(back.rbegin(), back.rend())) << tab;
    int reachable = 0;
    for (const auto& row : rows) {
      HWND control = row.control->handle();
      reachable += control && IsWindowVisible(control) && IsWindowEnabled(control);
    }
    EXPECT_EQ(int(forward.size()), reachable) << tab << ": Tab reaches every row that can be edited";
    (void)static_cast<Window&>(window()).closeWindow();
  }
}

// A field entered and left as it was, and a popup given again the entry it shows, change
// nothing on any page: the sheet stays clean and its rule as it was read.
TEST_F(PagesInTheWindow, FieldsLeftAsTheyWereChangeNothing) {
  for (const PageCase& c : everyPage()) {
    const std::string tab = showPageOf(c);
    const CssStyleSheet& sheet = *window().styleSheet();
    const std::string before = sheet.value();
    WindowItem* page = window().tabs().shownPage();
    focus(window().nameField().handle());
    for (int presses = 0; presses < 40; ++presses) {
      typeKey(VK_TAB);
      settle();
      if (!IsChild(page->handle(), GetFocus())) break;
    }
    std::vector<ComboBox*> popups;
    for (const auto& row : dynamic_cast<CssPropertyEditingView&>(*page).rows()) {
      if (auto* popup = dynamic_cast<ComboBox*>(row.control)) popups.push_back(popup);
      if (auto* value = dynamic_cast<CssValueEditingView*>(row.control))
        popups.insert(popups.end(), {value->unit(), value->sign()});
      if (auto* color = dynamic_cast<CssColorEditingView*>(row.control)) popups.push_back(color->chooser());
      if (auto* url = dynamic_cast<CssUrlEditingView*>(row.control)) popups.push_back(url->chooser());
    }
    for (ComboBox* popup : popups) {
      if (!popup || !IsWindowVisible(popup->handle()) || !IsWindowEnabled(popup->handle())) continue;
      EXPECT_TRUE(chooseEntry(popup->handle(), windowText(popup->handle()))) << tab << ": " << popup->name();
      settle();
    }
    EXPECT_FALSE(sheet.isDirty()) << tab;
    EXPECT_EQ(sheet.value(), before) << tab;
    (void)static_cast<Window&>(window()).closeWindow();
  }
}

}  // namespace
}  // namespace qw::testing

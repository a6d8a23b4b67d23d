// The right-click menu: what a showing leaves of the entries, and a real right click that
// brings its window forward and runs the chosen item.
#include "inhouse/contextual_menu_window.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/windows/input.h"
#include "support/windows/test_application.h"

namespace qw {
namespace {

using testing::TestApplication;

// The names of the entries, "-" for a separator.
std::vector<std::string> entryNames(const ContextualMenu& menu) {
  std::vector<std::string> names;
  for (const auto& entry : menu.menu()->entries()) names.push_back(entry ? entry->name() : "-");
  return names;
}

int chosen = 0;

// A menu from a list of names, "-" for a separator.
std::function<MenuDefinition()> menuOf(std::vector<std::string> names) {
  return [names] {
    MenuDefinition definition{.name = "Test Menu"};
    for (const std::string& name : names) {
      if (name == "-") {
        definition.items.push_back(separator());
      } else {
        definition.items.push_back({.name = name, .title = name, .action = [](MenuChoice&) { ++chosen; }});
      }
    }
    return definition;
  };
}

class MenuWindow : public ContextualMenuWindow {
 public:
  MenuWindow(std::function<MenuDefinition()> menu, std::vector<std::string> enable, Point at = {60, 60},
             std::vector<std::string> disable = {})
      : ContextualMenuWindow({.name = "Menu Window",
                              .title = "Menu Window",
                              .location = at,
                              .size = {200, 300},
                              .child = false,
                              .hasMenubar = false},
                             std::move(menu)),
        enable_(std::move(enable)),
        disable_(std::move(disable)) {}

  void setUpContextualMenu(ContextualMenu& menu) override {
    ContextualMenuWindow::setUpContextualMenu(menu);
    for (const std::string& name : enable_) menu.setItemEnabled(name, true);
    for (const std::string& name : disable_) menu.setItemEnabled(name, false);
  }
  using ContextualMenuWindow::setUpContextualMenu;

 private:
  std::vector<std::string> enable_;
  std::vector<std::string> disable_;
};

TEST(ContextualMenuTest, AShowingDropsDisabledItemsAndRepeatedSeparators) {
  TestApplication app(testing::recordingOptions());
  struct Case {
    std::vector<std::string> entries;
    std::vector<std::string> enabled;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {{"A", "-", "B", "-", "C"}, {"A", "C"}, {"A", "-", "C"}},
      {{"A", "-", "-", "-", "-", "B", "-", "-", "C", "-"}, {"A", "B", "C"}, {"A", "-", "B", "-", "C"}},
      {{"A", "-", "B", "-"}, {}, {}},
      {{"-", "A"}, {"A"}, {"-", "A"}},
  };
  for (const Case& c : cases) {
    auto window = std::make_shared<MenuWindow>(menuOf(c.entries), c.enabled);
    ASSERT_TRUE(window->open());
    ContextualMenu& menu = *window->contextualMenu();
    menu.restore();
    for (const std::string& name : c.entries) menu.setItemEnabled(name, false);
    for (const std::string& name : c.enabled) menu.setItemEnabled(name, true);
    menu.setItemEnabled("Nothing Of That Name", true);
    menu.removeDisabledItems();
    menu.removeMultipleSeparators();
    EXPECT_EQ(entryNames(menu), c.shown);
    EXPECT_EQ(GetMenuItemCount(menu.menu()->handle()), int(c.shown.size()));
    // The next restoring brings every entry back.
    menu.restore();
    EXPECT_EQ(entryNames(menu), c.entries);
    EXPECT_TRUE(window->closeWindow());
  }
}

// While the popup is tracked: what it shows, then the keys that choose its first item.
std::vector<std::string> shownTitles;
std::vector<bool> shownEnabled;
HWND frontWhileShown = nullptr;

void CALLBACK whileTracking(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND popup = FindWindowA("#32768", nullptr);
  if (popup == nullptr || !IsWindowVisible(popup)) return;
  KillTimer(nullptr, timer);
  frontWhileShown = GetForegroundWindow();
  const HMENU menu = reinterpret_cast<HMENU>(SendMessageA(popup, 0x01E1 /* MN_GETHMENU */, 0, 0));
  for (int i = 0; menu && i < GetMenuItemCount(menu); ++i) {
    char text[64] = {};
    GetMenuStringA(menu, UINT(i), text, sizeof text, MF_BYPOSITION);
    shownTitles.push_back(text[0] ? text : "-");
    shownEnabled.push_back((GetMenuState(menu, UINT(i), MF_BYPOSITION) & MF_GRAYED) == 0);
  }
  INPUT keys[4] = {};
  const WORD vks[2] = {VK_DOWN, VK_RETURN};
  for (int i = 0; i < 4; ++i) {
    keys[i].type = INPUT_KEYBOARD;
    keys[i].ki.wVk = vks[i / 2];
    keys[i].ki.dwFlags = i % 2 ? KEYEVENTF_KEYUP : 0;
  }
  SendInput(4, keys, sizeof(INPUT));
}

// A right click in the middle of the window's frame.
void rightClick(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  POINT centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ScreenToClient(window, &centre);
  testing::rightClickAt(window, centre);
}

TEST(ContextualMenuTest, ARightClickBringsTheWindowForwardAndRunsTheChosenItem) {
  TestApplication app(testing::recordingOptions());
  // "Keep" is never touched by the window: it shows greyed but stays.
  auto back = std::make_shared<MenuWindow>(menuOf({"Remove", "Keep", "-", "Hidden", "-", "What's This?"}),
                                           std::vector<std::string>{"Remove"}, Point{60, 60},
                                           std::vector<std::string>{"Hidden"});
  auto front = std::make_shared<MenuWindow>(menuOf({"Other"}), std::vector<std::string>{"Other"}, Point{60, 420});
  ASSERT_TRUE(back->open());
  ASSERT_TRUE(front->open());
  front->bringToFront();
  ASSERT_TRUE(testing::waitFor([&] { return GetForegroundWindow() == front->handle(); }));

  chosen = 0;
  shownTitles.clear();
  shownEnabled.clear();
  const UINT_PTR timer = SetTimer(nullptr, 0, 30, whileTracking);
  rightClick(back->handle());
  EXPECT_TRUE(testing::waitFor([] { return chosen == 1; })) << "the first item was chosen";
  KillTimer(nullptr, timer);
  EXPECT_EQ(frontWhileShown, back->handle()) << "the clicked window came to the front";
  EXPECT_EQ(shownTitles, (std::vector<std::string>{"Remove", "Keep", "-", "What's This?"}));
  EXPECT_EQ(shownEnabled, (std::vector<bool>{true, false, false, true}));
  ASSERT_TRUE(back->contextualMenu()->location().has_value());
  RECT r;
  GetWindowRect(back->handle(), &r);
  POINT click{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ScreenToClient(back->handle(), &click);
  const Point at = *back->contextualMenu()->location();
  EXPECT_LE(std::abs(at.v - click.y) + std::abs(at.h - click.x), 2) << "the click in the window's coordinates";
  EXPECT_TRUE(back->closeWindow());
  EXPECT_TRUE(front->closeWindow());
}

}  // namespace
}  // namespace qw

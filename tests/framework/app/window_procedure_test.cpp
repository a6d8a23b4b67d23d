// The window procedure on real windows: typed messages reach their window with an event of
// their own, untyped ones and those for unknown handles get the system's processing.
#include "framework/app/window_procedure.h"

#include <gtest/gtest.h>

#include "support/windows/input.h"
#include "support/windows/test_application.h"

namespace qw {
namespace {

using testing::TestApplication;

TEST(WindowProcedure, NestedMessagesKeepTheirOwnEventAndResult) {
  TestApplication app(testing::recordingOptions());
  auto window = app.openWindow({.name = "Editor"});
  std::vector<UINT> seenAfterNested;
  window->onEvent = [&](const std::string& call, Event& event) {
    if (call != "onCommand") return;
    if (event.wParam() == 1) {
      event.setResult(111);
      // A nested message, sent while the outer one is handled.
      EXPECT_EQ(SendMessageA(window->handle(), WM_COMMAND, 2, 0), 222);
      seenAfterNested.push_back(event.message());
      EXPECT_EQ(event.wParam(), 1u);
      EXPECT_EQ(event.result(), 111);
    } else if (event.wParam() == 2) {
      event.setResult(222);
    }
  };
  EXPECT_EQ(SendMessageA(window->handle(), WM_COMMAND, 1, 0), 111);
  EXPECT_EQ(seenAfterNested, std::vector<UINT>{WM_COMMAND});
  EXPECT_EQ(SendMessageA(window->handle(), WM_COMMAND, 3, 0), 0) << "a handler that sets nothing returns 0";
}

TEST(WindowProcedure, AHandlerMayCloseItsOwnWindow) {
  TestApplication app(testing::recordingOptions());
  std::weak_ptr<testing::TestWindow> watched;
  {
    auto window = app.openWindow({.name = "Closing"});
    watched = window;
    window->onEvent = [&](const std::string&, Event&) { watched.lock()->dismiss(); };
    PostMessageA(window->handle(), WM_COMMAND, 1, 0);
  }
  EXPECT_TRUE(testing::waitFor([&] { return watched.expired(); }));
}

TEST(WindowProcedure, UnknownHandlesAndUntypedMessagesGetDefaultProcessing) {
  TestApplication app(testing::recordingOptions());
  // A window of the program's class that is not (yet) registered: its paint must be
  // validated by the system, or WM_PAINT comes back for ever.
  HWND stray = CreateWindowExA(0, app.desktop()->className().c_str(), "Stray", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                               100, 100, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(stray, nullptr);
  UpdateWindow(stray);
  EXPECT_FALSE(GetUpdateRect(stray, nullptr, FALSE));
  // Untyped: WM_SETTEXT reaches DefWindowProcA, which stores the text.
  SendMessageA(stray, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Named"));
  char title[32] = {};
  GetWindowTextA(stray, title, sizeof title);
  EXPECT_STREQ(title, "Named");
  DestroyWindow(stray);
}

TEST(WindowProcedure, PaintReachesTheRegisteredWindow) {
  TestApplication app(testing::recordingOptions());
  auto window = app.openWindow({.name = "Painted"});
  InvalidateRect(window->handle(), nullptr, TRUE);
  UpdateWindow(window->handle());
  EXPECT_NE(std::find(window->calls.begin(), window->calls.end(), "update"), window->calls.end());
}

TEST(WindowProcedure, MdiActivationTellsTheActivatedWindow) {
  TestApplication app(testing::recordingOptions());
  auto first = app.openWindow({.name = "First"});
  auto second = app.openWindow({.name = "Second"});
  SendMessageA(second->handle(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(first->handle()),
               reinterpret_cast<LPARAM>(second->handle()));
  SendMessageA(first->handle(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(first->handle()),
               reinterpret_cast<LPARAM>(second->handle()));
  EXPECT_EQ(second->activations, std::vector<bool>{true});
  EXPECT_EQ(first->activations, std::vector<bool>{false});
}

// A subclassed control: its own procedure still handles what the program does not type.
WNDPROC originalButtonProcedure = nullptr;

class WindowWithControl : public testing::TestWindow {
 public:
  using TestWindow::TestWindow;
  HWND control = nullptr;
  WNDPROC originalProcedureOf(HWND window) override { return window == control ? originalButtonProcedure : nullptr; }
};

TEST(WindowProcedure, SubclassedControlsKeepTheirOwnProcessing) {
  TestApplication app(testing::recordingOptions());
  auto window = std::make_shared<WindowWithControl>(testing::WindowOptions{.name = "Form"});
  window->open();
  window->control =
      CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, window->handle(), nullptr, nullptr, nullptr);
  originalButtonProcedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(window->control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(app.desktop()->windowProcedure())));
  SendMessageA(window->control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("kept"));
  char text[16] = {};
  GetWindowTextA(window->control, text, sizeof text);
  EXPECT_STREQ(text, "kept");
  // A typed comma is a key event, not a character the control inserts on its own.
  SendMessageA(window->control, WM_CHAR, ',', 0);
  GetWindowTextA(window->control, text, sizeof text);
  EXPECT_STREQ(text, "kept");
  window->dismiss();
}

TEST(WindowProcedure, HitTestOnTheMenuBarQueuesOneMenuUpdate) {
  TestApplication app(testing::recordingOptions());
  HMENU bar = CreateMenu();
  AppendMenuA(bar, MF_STRING, 100, "File");
  SetMenu(app.main->handle(), bar);
  MENUBARINFO info{};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetMenuBarInfo(app.main->handle(), OBJID_MENU, 0, &info));
  const LPARAM point = MAKELPARAM(info.rcBar.left + 2, info.rcBar.top + 2);
  ASSERT_TRUE(testing::waitFor([&] { return !app.commander()->isMenuUpdatePending(); }));
  EXPECT_EQ(SendMessageA(app.main->handle(), WM_NCHITTEST, 0, point), HTMENU);
  EXPECT_TRUE(app.commander()->isMenuUpdatePending());
}

TEST(WindowProcedure, TheTwinRoutesLikeTheFirstAndLeavesDestructionAlone) {
  TestApplication app(testing::recordingOptions());
  auto window = app.openWindow({.name = "Twin"});
  SetWindowLongPtrA(window->handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&kitWindowProcedureTwin));
  int commands = 0;
  window->onEvent = [&](const std::string& call, Event&) { commands += call == "onCommand"; };
  SendMessageA(window->handle(), WM_COMMAND, 1, 0);
  EXPECT_EQ(commands, 1);
  HWND stray = CreateWindowExA(0, app.desktop()->className().c_str(), "Stray", WS_OVERLAPPED, 0, 0, 50, 50, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(stray, nullptr);
  EXPECT_EQ(kitWindowProcedureTwin(stray, WM_GETTEXTLENGTH, 0, 0), 5) << "untyped messages get default processing";
  EXPECT_EQ(kitWindowProcedureTwin(stray, WM_NCDESTROY, 0, 0), 0);
  EXPECT_EQ(kitWindowProcedureTwin(stray, WM_DESTROY, 0, 0), 0);
  DestroyWindow(stray);
}

}  // namespace
}  // namespace qw

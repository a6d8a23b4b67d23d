// Events: the type each message gets, the key code and kind, and the parameter halves.
#include "framework/app/event.h"

#include <gtest/gtest.h>

namespace qw {
namespace {

TEST(EventType, MessagesGetTheirTypes) {
  HWND topLevel = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  HWND child = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 5, 5, topLevel, nullptr, nullptr, nullptr);
  ASSERT_NE(child, nullptr);
  struct Case {
    HWND window;
    UINT message;
    WPARAM wParam;
    EventType type;
  };
  const Case cases[] = {
      {topLevel, WM_CHAR, ',', EventType::KeyDown},  // a typed comma is a key like any other
      {topLevel, WM_KEYDOWN, VK_SNAPSHOT, EventType::None},
      {topLevel, WM_KEYDOWN, 'A', EventType::KeyDown},
      {topLevel, WM_KEYUP, 'A', EventType::None},
      {topLevel, WM_SYSKEYDOWN, 'F', EventType::None},
      {topLevel, WM_USER, 0xC001, EventType::OpenDocument},
      {topLevel, WM_USER, 0, EventType::None},    // no atom
      {child, WM_USER, 0xC001, EventType::None},  // DM_GETDEFID inside a dialog
      {topLevel, WM_PASTE, 0, EventType::None},
      {topLevel, WM_LBUTTONDBLCLK, 0, EventType::DoubleDown},
      {topLevel, WM_RBUTTONDBLCLK, 0, EventType::None},
      {topLevel, WM_CTLCOLOREDIT, 0, EventType::ControlColor},
      {topLevel, WM_CTLCOLORSTATIC, 0, EventType::None},
      {topLevel, WM_CTLCOLORDLG, 0, EventType::None},
      {topLevel, WM_DRAWITEM, 0, EventType::Command},
      {topLevel, WM_MEASUREITEM, 0, EventType::Command},
      {topLevel, WM_MDIACTIVATE, 0, EventType::None},
      {topLevel, WM_NCHITTEST, 0, EventType::None},
      {topLevel, WM_SIZE, 0, EventType::Grow},
      {topLevel, WM_MOVE, 0, EventType::Move},
      {topLevel, WM_ERASEBKGND, 0, EventType::Background},
      {topLevel, WM_RBUTTONUP, 0, EventType::RightUp},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(eventTypeOf(c.window, c.message, c.wParam), c.type) << "message " << c.message << " wParam " << c.wParam;
  }
  DestroyWindow(topLevel);
}

TEST(EventKeys, KeysBecomeCodeAndKind) {
  struct Case {
    UINT message;
    WPARAM code;
    Key key;
  };
  const Case cases[] = {
      {WM_KEYDOWN, VK_F1, {Key::kF1, KeyKind::Special}},
      {WM_KEYDOWN, VK_F2, {VK_F2, KeyKind::Character}},
      {WM_KEYDOWN, 'A', {0, KeyKind::Special}},
      {WM_CHAR, 'a', {'a', KeyKind::Character}},
      {WM_KEYDOWN, VK_TAB, {Key::kTab, KeyKind::Special}},
      {WM_KEYDOWN, VK_RETURN, {Key::kReturn, KeyKind::Special}},
      {WM_CHAR, '\r', {'\r', KeyKind::Character}},
      {WM_KEYDOWN, VK_SPACE, {' ', KeyKind::Character}},
      {WM_CHAR, ' ', {' ', KeyKind::Character}},
      {WM_KEYDOWN, VK_OEM_COMMA, {VK_OEM_COMMA, KeyKind::Character}},
      {WM_KEYDOWN, VK_INSERT, {Key::kInsert, KeyKind::Special}},
      {WM_KEYDOWN, VK_HELP, {Key::kHelp, KeyKind::Special}},
      {WM_KEYDOWN, VK_LEFT, {Key::kLeft, KeyKind::Special}},
  };
  for (const Case& c : cases) {
    const std::optional<Key> key = Event(nullptr, c.message, c.code, 0).checkKey();
    ASSERT_TRUE(key) << c.code;
    EXPECT_EQ(*key, c.key) << "message " << c.message << " code " << c.code;
  }
  EXPECT_FALSE(Event(nullptr, WM_CHAR, '\t', 0).checkKey()) << "a typed Tab reaches no item";
}

TEST(EventParameters, HalvesAreUnsignedAndMousePointsSigned) {
  const Event event(nullptr, WM_MOUSEMOVE, 0x00010002, static_cast<LPARAM>(0xFFF6000A));
  EXPECT_EQ(event.lParamHi(), 65526);
  EXPECT_EQ(event.lParamLo(), 10);
  EXPECT_EQ(event.wParamHi(), 1);
  EXPECT_EQ(event.wParamLo(), 2);
  EXPECT_EQ(event.mousePoint(), (Point{-10, 10}));
  const Event left(nullptr, WM_MOUSEMOVE, 0, MAKELPARAM(-10, 20));
  EXPECT_EQ(left.mousePoint(), (Point{20, -10}));
}

TEST(EventParameters, ActivateFlag) {
  EXPECT_TRUE(Event(nullptr, WM_ACTIVATE, WA_ACTIVE, 0).activateFlag());
  EXPECT_TRUE(Event(nullptr, WM_ACTIVATE, WA_CLICKACTIVE, 0).activateFlag());
  EXPECT_TRUE(Event(nullptr, WM_ACTIVATE, MAKEWPARAM(2, 1), 0).activateFlag());
  EXPECT_FALSE(Event(nullptr, WM_ACTIVATE, WA_INACTIVE, 0).activateFlag());
  EXPECT_FALSE(Event(nullptr, WM_ACTIVATE, 3, 0).activateFlag());
  // WM_MDIACTIVATE names the deactivated window in wParam and the activated one in lParam.
  const HWND activated = reinterpret_cast<HWND>(0x1234);
  const HWND deactivated = reinterpret_cast<HWND>(0x5678);
  EXPECT_TRUE(
      Event(activated, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(deactivated), reinterpret_cast<LPARAM>(activated))
          .activateFlag());
  EXPECT_FALSE(
      Event(deactivated, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(deactivated), reinterpret_cast<LPARAM>(activated))
          .activateFlag());
}

}  // namespace
}  // namespace qw

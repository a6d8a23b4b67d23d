#include "framework/app/event.h"

#include <windowsx.h>

namespace qw {

namespace {
constexpr UINT kMciNotify = 0x03B9;  // MM_MCINOTIFY
}  // namespace

EventType eventTypeOf(HWND window, UINT message, WPARAM wParam) {
  switch (message) {
    case WM_USER:
      // The hand-over from another copy goes to a top-level window and carries an atom; the
      // same number is DM_GETDEFID inside dialogs and controls.
      return wParam != 0 && GetParent(window) == nullptr ? EventType::OpenDocument : EventType::None;
    case WM_DROPFILES:
      return EventType::AcceptDrag;
    case WM_COMMAND:
    case WM_MEASUREITEM:
    case WM_DRAWITEM:
      return EventType::Command;
    case WM_NOTIFY:
      return EventType::Notify;
    case WM_LBUTTONDOWN:
      return EventType::LeftClick;
    case WM_RBUTTONDOWN:
      return EventType::RightClick;
    case WM_MBUTTONDOWN:
      return EventType::MiddleClick;
    case WM_MOUSEMOVE:
      return EventType::MouseMove;
    case WM_LBUTTONUP:
      return EventType::LeftUp;
    case WM_MBUTTONUP:
      return EventType::MiddleUp;
    case WM_RBUTTONUP:
      return EventType::RightUp;
    case WM_MOVE:
      return EventType::Move;
    case WM_SIZE:
      return EventType::Grow;
    case WM_CHAR:
      return EventType::KeyDown;
    // Print Screen is left to the system.
    case WM_KEYDOWN:
      return wParam == VK_SNAPSHOT ? EventType::None : EventType::KeyDown;
    case WM_PAINT:
      return EventType::Update;
    case WM_CLOSE:
      return EventType::Close;
    case WM_ACTIVATE:
      return EventType::Activate;
    case WM_ACTIVATEAPP:
      return EventType::ActivateApp;
    case WM_HSCROLL:
      return EventType::HScroll;
    case WM_VSCROLL:
      return EventType::VScroll;
    case WM_LBUTTONDBLCLK:
      return EventType::DoubleDown;
    case WM_ERASEBKGND:
      return EventType::Background;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSCROLLBAR:
      return EventType::ControlColor;
    case kMciNotify:
      return EventType::MciNotify;
    default:
      return EventType::None;
  }
}

Event::Event(HWND window, UINT message, WPARAM wParam, LPARAM lParam, std::int64_t when)
    : hwnd_(window), message_(message), wParam_(wParam), lParam_(lParam), when_(when) {
  const DWORD position = GetMessagePos();
  where_ = {GET_Y_LPARAM(position), GET_X_LPARAM(position)};
}

Point Event::mousePoint() const { return {GET_Y_LPARAM(lParam_), GET_X_LPARAM(lParam_)}; }

bool Event::activateFlag() const {
  if (message_ == WM_MDIACTIVATE) return reinterpret_cast<HWND>(lParam_) == hwnd_;
  const int state = wParamLo();
  return state == WA_ACTIVE || state == WA_CLICKACTIVE;
}

Point Event::localWhere(HWND client) const {
  POINT point{where_.h, where_.v};
  ScreenToClient(client, &point);
  return {point.y, point.x};
}

namespace {

// Virtual-key codes and the special-key numbers that items act on.
int specialKeyNumber(WPARAM code) {
  switch (code) {
    case VK_CLEAR:
      return 1;
    case VK_ESCAPE:
      return 2;
    case VK_RETURN:
      return 3;
    case VK_LEFT:
      return 4;
    case VK_RIGHT:
      return 5;
    case VK_UP:
      return 6;
    case VK_DOWN:
      return 7;
    case VK_BACK:
      return 8;
    case VK_TAB:
      return 9;
    case VK_DELETE:
      return 10;
    case VK_PRIOR:
      return 11;
    case VK_NEXT:
      return 12;
    case VK_HELP:
      return 14;
    case VK_HOME:
      return 15;
    case VK_END:
      return 16;
    case VK_F1:
      return 17;
    case VK_INSERT:
      return 33;
    default:
      return 0;
  }
}

bool isDown(int key) { return (GetAsyncKeyState(key) & 0x8000) != 0; }

}  // namespace

std::optional<Key> Event::checkKey() const {
  const WPARAM code = wParam_;
  // Keys up to F1 (letters and digits among them) become special keys; F2 and above, and
  // the space bar, pass as plain codes so that items can hand them to native controls.
  if (code != VK_SPACE && code <= VK_F1 && message_ != WM_CHAR) return Key{specialKeyNumber(code), KeyKind::Special};
  if (code == '\t') return std::nullopt;
  return Key{static_cast<int>(code), KeyKind::Character};
}

bool Event::shiftKey() { return isDown(VK_SHIFT); }
bool Event::controlKey() { return isDown(VK_CONTROL); }
bool Event::altKey() { return isDown(VK_MENU); }

}  // namespace qw

// One message as the program handles it. The window procedure makes one Event per call, so a
// message sent while another is being handled gets its own, and the outer one is intact when
// the inner call returns. Handlers put the value that the system expects into `result`.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

#include "base/geometry.h"

namespace qw {

// What the framework makes of a message; None goes to default processing.
enum class EventType : std::uint8_t {
  None,
  OpenDocument,  // another copy hands over a document (WM_USER to a top-level window)
  AcceptDrag,    // files dropped
  Command,       // WM_COMMAND, WM_MEASUREITEM, WM_DRAWITEM
  Notify,
  LeftClick,
  RightClick,
  MiddleClick,
  MouseMove,
  LeftUp,
  MiddleUp,
  RightUp,
  Move,
  Grow,
  KeyDown,  // WM_KEYDOWN and WM_CHAR
  Update,   // WM_PAINT
  Close,
  Activate,
  ActivateApp,
  HScroll,
  VScroll,
  DoubleDown,  // left double click only
  Background,  // WM_ERASEBKGND
  ControlColor,
  MciNotify,
};

// The type a message gets; the WM_USER and WM_KEYDOWN rules look at the handle and wParam.
EventType eventTypeOf(HWND window, UINT message, WPARAM wParam);

// A key as it is routed to the target: kind 0 carries a character or plain key code, kind 2
// a special-key number (Tab 9, Return 3, arrows 4 to 7, Backspace 8, Delete 10, ...).
struct Key {
  int code = 0;
  int kind = 0;
  friend constexpr bool operator==(const Key&, const Key&) = default;
};
inline constexpr int kPlainKey = 0;
inline constexpr int kSpecialKey = 2;

struct Event {
  EventType type = EventType::None;
  HWND window = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  // Milliseconds on the program's clock when the message was taken from the queue.
  std::int64_t when = 0;
  // The cursor in screen coordinates when the message was queued.
  Point where{};
  // True when the mouse-down being routed is a double click.
  bool doubleDown = false;
  // What the window procedure returns for a typed message; 0 unless a handler sets it.
  LRESULT result = 0;

  // An event for a message the window procedure received: time and cursor of the message
  // that the thread took last from its queue.
  static Event fromMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, std::int64_t when);

  // The 16-bit halves, unsigned.
  unsigned wParamHi() const { return (static_cast<std::uintptr_t>(wParam) >> 16) & 0xFFFF; }
  unsigned wParamLo() const { return static_cast<std::uintptr_t>(wParam) & 0xFFFF; }
  unsigned lParamHi() const { return (static_cast<std::uintptr_t>(lParam) >> 16) & 0xFFFF; }
  unsigned lParamLo() const { return static_cast<std::uintptr_t>(lParam) & 0xFFFF; }
  // The point a mouse message carries in lParam, read as signed coordinates: a captured
  // mouse left of the window gives a negative h.
  Point mousePoint() const;
  // The notification code of a command message.
  unsigned notifyCode() const { return wParamHi(); }
  bool isCommand() const { return message == WM_COMMAND; }
  // Whether the window of the event is being activated. WM_MDIACTIVATE names the window
  // being activated in lParam; every other message carries WA_ACTIVE or WA_CLICKACTIVE.
  bool activateFlag() const;
  // The cursor position of the message in the client coordinates of the given window.
  Point localWhere(HWND client) const;
  // The key code and kind; nothing for a typed Tab character, which items never see.
  std::optional<Key> checkKey() const;
  // The system's own processing of this message.
  LRESULT defaultWindowProc() const { return DefWindowProcA(window, message, wParam, lParam); }

  // The modifier keys as they are now, not as they were when the message was queued.
  static bool shiftKey();
  static bool controlKey();
  static bool altKey();
};

}  // namespace qw

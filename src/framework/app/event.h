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

// A key as it is routed to the target: a typed character or plain key code, or a number of
// the special-key table (Key::kReturn and the others).
enum class KeyKind { Character = 0, Control = 1, Special = 2 };

struct Key {
  int code = 0;
  KeyKind kind = KeyKind::Character;

  // Codes of the special-key table.
  static constexpr int kClear = 1, kEscape = 2, kReturn = 3, kLeft = 4, kRight = 5, kUp = 6, kDown = 7, kBackspace = 8,
                       kTab = 9, kDelete = 10, kPageUp = 11, kPageDown = 12, kHelp = 14, kHome = 15, kEnd = 16,
                       kF1 = 17, kInsert = 33;

  bool isSpecial(int specialCode) const { return kind != KeyKind::Character && code == specialCode; }
  friend bool operator==(const Key&, const Key&) = default;
};

class Event {
 public:
  Event() = default;
  // A message as the window procedure received it, with the time given and the cursor
  // position of the message the thread took last from its queue.
  Event(HWND window, UINT message, WPARAM wParam, LPARAM lParam, std::int64_t when = 0);

  EventType type() const { return type_; }
  void setType(EventType type) { type_ = type; }
  HWND hwnd() const { return hwnd_; }
  void setHwnd(HWND window) { hwnd_ = window; }
  UINT message() const { return message_; }
  WPARAM wParam() const { return wParam_; }
  LPARAM lParam() const { return lParam_; }
  // The 16-bit halves, unsigned (0 to 65535).
  int wParamHi() const { return static_cast<int>((static_cast<std::uintptr_t>(wParam_) >> 16) & 0xFFFF); }
  int wParamLo() const { return static_cast<int>(static_cast<std::uintptr_t>(wParam_) & 0xFFFF); }
  int lParamHi() const { return static_cast<int>((static_cast<std::uintptr_t>(lParam_) >> 16) & 0xFFFF); }
  int lParamLo() const { return static_cast<int>(static_cast<std::uintptr_t>(lParam_) & 0xFFFF); }
  // The point a mouse message carries in lParam, read as signed coordinates: a captured
  // mouse left of the window gives a negative h.
  Point mousePoint() const;

  // Milliseconds on the program's clock when the message was taken.
  std::int64_t when() const { return when_; }
  void setWhen(std::int64_t when) { when_ = when; }
  // The cursor in screen coordinates when the message was queued.
  Point where() const { return where_; }
  void setWhere(Point where) { where_ = where; }
  // The cursor position in the client coordinates of the given window.
  Point localWhere(HWND client) const;

  // What the window procedure returns for a typed message; 0 unless a handler sets it.
  LRESULT result() const { return result_; }
  void setResult(LRESULT result) { result_ = result; }
  // True when the mouse-down being routed is a double click.
  bool doubleDown() const { return doubleDown_; }
  void setDoubleDown(bool flag) { doubleDown_ = flag; }

  // The notification code of a command message.
  int notifyCode() const { return wParamHi(); }
  bool isCommand() const { return message_ == WM_COMMAND; }
  // Whether the window of the event is being activated. WM_MDIACTIVATE names the window
  // being activated in lParam; every other message carries WA_ACTIVE or WA_CLICKACTIVE.
  bool activateFlag() const;
  // The key code and kind; nothing for a typed Tab character, which items never see.
  std::optional<Key> checkKey() const;
  // The system's own processing of this message (DefWindowProcA).
  LRESULT defaultWindowProc() const { return DefWindowProcA(hwnd_, message_, wParam_, lParam_); }

  // The modifier keys as they are now, not as they were when the message was queued.
  static bool shiftKey();
  static bool controlKey();
  static bool altKey();

 private:
  EventType type_ = EventType::None;
  HWND hwnd_ = nullptr;
  UINT message_ = 0;
  WPARAM wParam_ = 0;
  LPARAM lParam_ = 0;
  std::int64_t when_ = 0;
  Point where_{};
  LRESULT result_ = 0;
  bool doubleDown_ = false;
};

}  // namespace qw

// The registry of open windows and the first stop of every routed event: it finds the window
// that owns a native handle, the main window and the front window, routes mouse, command,
// notification and colour events to their window (refusing clicks on other windows while a
// modal window is in front), tracks the cursor on idle, and hands out the numbers used as
// menu command and control ids. Opening it registers the program's window class.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "framework/app/desktop_window.h"
#include "framework/app/responder.h"
#include "framework/media/device.h"
#include "framework/media/handle.h"

namespace qw {

// Posted to a window once it is active, or to the main window once it has been placed or its
// frame drawn again, so that the floating windows are stacked over it and under what opened
// over them.
constexpr UINT kRestackFloatersMessage = WM_APP + 1;

class Event;
class MenuBar;

// A display. The program knows the primary one only.
struct Screen {
  // The client area of a full-screen window on it, from (0, 0).
  Rect bounds() const;
  static std::vector<Screen> screens() { return {Screen{}}; }
};

// The whole screen as the current device, for the scope's lifetime.
class ScreenDrawing {
 public:
  ScreenDrawing() : screen_(nullptr), current_(screen_.get()) {}

 private:
  WindowDc screen_;
  CurrentDevice current_;
};

class Desktop : public Responder {
 public:
  using WindowList = std::vector<std::shared_ptr<DesktopWindow>>;

  Desktop() = default;
  ~Desktop() override;

  // Registers the window class, initialises the common controls and opens the main window
  // through the application.
  virtual void open();
  // Closes every window, the main window last, and unregisters the class.
  virtual void close();

  // The class every window of the program and its views are created with; see
  // windowProcedure() for subclassing native controls.
  const std::string& className() const { return className_; }
  // The program's window procedure (null while the desktop is closed).
  WNDPROC windowProcedure() const { return windowProcedure_; }

  // Registration. A window is added once it has its native handle; removing a window that
  // is not registered does nothing and answers false.
  void addWindow(std::shared_ptr<DesktopWindow> window);
  bool removeWindow(const DesktopWindow& window);
  void addFloating(std::shared_ptr<DesktopWindow> window);
  bool removeFloating(const DesktopWindow& window);

  // Copies, so that a caller may close windows while it walks them.
  WindowList windows() const { return windows_; }
  WindowList floatingWindows() const { return floating_; }
  WindowList findWindows(std::string_view name) const;
  WindowList findFloaters(std::string_view name) const;
  // Stacks the shown floating windows over the main window and its documents again, and the
  // program's menus, dropped lists and dialogs over them: the display may have raised the main
  // window over the floating windows when it or one of its documents became active, while the
  // system still holds them in front, and a floating window raised over a menu or a dialog
  // goes back under it. While a dialog is up the floating windows are not topmost.
  void restackFloaters();
  // The window was placed, stacked or had its frame drawn again (a menu bar's update does
  // that): when it is the main window, the display may have raised it over the floating
  // windows without the system's order changing, so a restack is posted, once until it runs.
  void windowPlaced(HWND window);
  // The keyboard is about to move to the window: when it lies in the main window and a
  // floating window is shown, the desktop watches for the window to be told it has it.
  void keyboardMoving(HWND window);
  // The window has just taken the keyboard. The display has raised its top-level window with
  // it: when that is the main window, the floating windows are stacked over it again at once,
  // before they are seen under it.
  void keyboardTaken(HWND window);

  // The registered window that owns the handle: the handle itself or its nearest registered
  // ancestor; null when none does.
  std::shared_ptr<DesktopWindow> windowOf(HWND handle) const;
  std::shared_ptr<DesktopWindow> mainWindow() const;
  // The window that menus and keys address: the active document window of an MDI program,
  // or, while a modal window is up, the last opened window that is neither floating nor a
  // document window. Null when there is none.
  std::shared_ptr<DesktopWindow> frontWindow() const;
  MenuBar* menuBar() const;

  // A number for a menu command or a control, from 4 to 4999 (WM_COMMAND carries 16 bits and
  // the MDI frame takes 5000 and up for its window list); released numbers are handed out
  // again, the lowest first. Nothing when all are in use.
  std::optional<int> uniqueId();
  void releaseId(int id);

  bool isModal() const { return modal_; }
  // Once the last modal window is gone while the program is in front, the floating windows
  // that coming back left hidden show again.
  void setModal(bool modal);
  // While a question or a file dialog keeps the floating windows out of sight (ModalScope),
  // nothing shows them again: a window activated meanwhile brings none of them back.
  // Counted, for a question asked while another is up.
  void holdFloatersHidden() { ++floatersHeld_; }
  void releaseFloaters() { --floatersHeld_; }
  // Whether a click on the window may go through: false only when another modal window is
  // in front.
  bool allowsClick(const DesktopWindow& window) const;

  // The target becomes the new one, else the old one, else the desktop itself.
  void setTarget(Responder* oldTarget, Responder* newTarget);

  // Routing, each to the window of the event's handle.
  void mouseDown(Event& event);
  void mouseDownRight(Event& event);
  void mouseDownMiddle(Event& event);
  void mouseUp(Event& event);
  void mouseUpRight(Event& event);
  void mouseUpMiddle(Event& event);
  void mouseMoved(Event& event);
  void onCommand(Event& event);
  void onNotify(Event& event);
  void changeColor(Event& event);
  // The window under the cursor sets the cursor, when the cursor is over its client area.
  void changeCursor(const Event& event);

  // The program gains or loses the foreground: the floating windows, then the front window.
  virtual void resume();
  virtual void suspend();
  // The floating windows take up their state again, unless they are held hidden.
  void resumeFloaters();

  // The whole screen.
  Rect bounds() const;
  // Drawing goes to the screen instead of the current device while the scope lives; nothing
  // when no device is current.
  std::unique_ptr<ScreenDrawing> setUpDrawing() const;

 private:
  // Whether the window is the main window or lies inside it; whether a floating window is shown.
  bool inMainWindow(HWND window) const;
  bool floatersShown() const;

  WindowList windows_;
  WindowList floating_;
  bool modal_ = false;
  int floatersHeld_ = 0;
  bool restackPosted_ = false;
  bool restacking_ = false;
  std::string className_;
  WNDPROC windowProcedure_ = nullptr;
  // Drops the presses that the system hands to another window of the program than the one
  // under the pointer, while the desktop is open.
  HookHandle strayPresses_;
  // Sees the keyboard about to move, while a floating window is open; and, from a move into the
  // main window until the window that takes it is told, the messages sent to the thread's windows.
  HookHandle focusMoves_;
  HookHandle focusArrival_;
  int nextId_ = 4;
  std::set<int> releasedIds_;
};

}  // namespace qw

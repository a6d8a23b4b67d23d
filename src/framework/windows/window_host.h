// What windows need of the application around them: the event of a message, the keyboard
// target interface, and the host that registers open windows, hands out unique numbers,
// keeps the application's target and runs one turn of the command loop. The application
// installs its host when it starts; tests install their own.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "base/geometry.h"

namespace qw {

class Window;
class WindowItem;

// One message as the program handles it, carrying the answer for the system.
class Event {
 public:
  Event() = default;
  Event(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
      : hwnd_(window), message_(message), wParam_(wParam), lParam_(lParam) {
    const DWORD pos = GetMessagePos();
    where_ = {GET_Y_LPARAM_(pos), GET_X_LPARAM_(pos)};
  }

  HWND hwnd() const { return hwnd_; }
  UINT message() const { return message_; }
  WPARAM wParam() const { return wParam_; }
  LPARAM lParam() const { return lParam_; }
  int wParamLo() const { return LOWORD(wParam_); }
  int wParamHi() const { return HIWORD(wParam_); }
  int lParamLo() const { return LOWORD(lParam_); }
  int lParamHi() const { return HIWORD(lParam_); }
  // Where the cursor was when the message was sent, in screen coordinates.
  Point where() const { return where_; }
  void setWhere(Point where) { where_ = where; }

  LRESULT result() const { return result_; }
  void setResult(LRESULT result) { result_ = result; }
  // The system's default processing has been done (or must not be done) for this message.
  bool handled() const { return handled_; }
  void setHandled(bool handled = true) { handled_ = handled; }

  // Marks a press as a double click for the behaviour that receives it.
  bool doubleDown() const { return doubleDown_; }
  void setDoubleDown(bool flag) { doubleDown_ = flag; }

 private:
  static int GET_X_LPARAM_(DWORD v) { return static_cast<short>(LOWORD(v)); }
  static int GET_Y_LPARAM_(DWORD v) { return static_cast<short>(HIWORD(v)); }

  HWND hwnd_ = nullptr;
  UINT message_ = 0;
  WPARAM wParam_ = 0;
  LPARAM lParam_ = 0;
  Point where_;
  LRESULT result_ = 0;
  bool handled_ = false;
  bool doubleDown_ = false;
};

// The application's keyboard target: the desktop, a window or a window item.
class KeyTarget {
 public:
  virtual void cut() {}
  virtual void copy() {}
  virtual void paste() {}
  virtual void clear() {}
  virtual void duplicate() {}
  virtual void selectAll() {}
  virtual void idle() {}

 protected:
  ~KeyTarget() = default;
};

// The application as the windows see it.
class WindowHost {
 public:
  virtual ~WindowHost() = default;

  // The registry of open windows, in the order they opened.
  virtual void addWindow(const std::shared_ptr<Window>& window) = 0;
  virtual void removeWindow(Window& window) = 0;
  virtual std::vector<std::shared_ptr<Window>> windows() const = 0;
  virtual void addFloating(Window& window) = 0;
  virtual void removeFloating(Window& window) = 0;
  // The open window of the main window's class, or none.
  virtual Window* mainWindow() const = 0;
  // The window in front: the active document window in an MDI program unless a modal
  // window is up, else the first open window that is not a palette.
  virtual Window* frontWindow() const = 0;
  // The open window that owns the handle or one of its ancestors.
  virtual Window* windowOf(HWND handle) const = 0;

  // Numbers for control ids and menu commands; the first is 4.
  virtual int uniqueId() = 0;

  // The application's target: the item, or the window when there is no item.
  virtual void setTarget(Window* window, WindowItem* item) = 0;
  virtual void setModal(bool modal) = 0;
  virtual bool modal() const = 0;

  virtual bool isMdi() const = 0;
  virtual bool is3d() const = 0;
  virtual bool isForeground() const = 0;
  // False once the application has quit.
  virtual bool isRunning() const = 0;
  // The application's quit, which may ask about unsaved documents and be cancelled.
  virtual void quit() = 0;

  // One turn of the command loop: waits for and handles one message, or one idle step.
  virtual void doNextCommand() = 0;

  // The program's window class and its procedure, which subclassed controls get too.
  virtual const char* className() const = 0;
  virtual WNDPROC windowProcedure() const = 0;
};

WindowHost& windowHost();
void setWindowHost(WindowHost* host);

}  // namespace qw

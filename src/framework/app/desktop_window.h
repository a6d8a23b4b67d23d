// What the desktop and the window procedure need of a window; framework/windows' Window
// implements it. A window is registered with the desktop while it is open (Desktop::
// addWindow after its native window exists, Desktop::removeWindow before it is destroyed).
//
// Routing contract: the desktop finds the registered window that owns a message's handle
// (the handle itself or its nearest registered ancestor), pins it with a shared_ptr for the
// length of the call and calls one of the operations below with the event. A handler may
// close or remove its own window. Typed messages get no default processing unless the
// handler asks for it (Event::defaultWindowProc or defaultProcessing in window_procedure.h).
#pragma once

#include <windows.h>

#include <memory>
#include <string_view>

#include "base/geometry.h"
#include "framework/app/responder.h"

namespace qw {

class Event;
class MenuBar;

class DesktopWindow : public Responder {
 public:
  DesktopWindow* ownerWindow() override { return this; }

  // The native window; null before it is created.
  virtual HWND handle() const = 0;
  // The name that Desktop::findWindows looks for.
  virtual std::string_view name() const = 0;
  virtual bool isFloating() const { return false; }
  // An MDI document window.
  virtual bool isChild() const { return false; }
  virtual bool isModal() const { return false; }
  // The application's main window (there is one, registered first).
  virtual bool isMainWindow() const { return false; }
  // The menu bar of this window: its own, or the main window's.
  virtual MenuBar* menuBar() { return nullptr; }
  // The item of this window that holds the keyboard, null when none does.
  virtual std::shared_ptr<Responder> currentTarget() { return nullptr; }

  // Mouse events. LeftClick, DoubleDown, HScroll and VScroll arrive at mouseDown (the
  // event's type says which); Move at drag, Grow at grow, Close at close. Clicks on other
  // windows while a modal window is in front never arrive.
  virtual void mouseDown(Event&) {}
  virtual void mouseDownRight(Event&) {}
  virtual void mouseDownMiddle(Event&) {}
  virtual void mouseUp(Event&) {}
  virtual void mouseUpRight(Event&) {}
  virtual void mouseUpMiddle(Event&) {}
  virtual void mouseMoved(Event&) {}
  virtual void drag(Event&) {}
  virtual void grow(Event&) {}
  // Closes the window; false when it refused (the desktop stops closing windows then).
  [[nodiscard]] virtual bool close() { return true; }
  // Closes the main window without quitting the application.
  virtual void closeMainWindow() {}

  virtual void onCommand(Event&) {}
  virtual void onNotify(Event&) {}
  virtual void changeColor(Event&) {}
  // WM_PAINT (type Update) and WM_ERASEBKGND (type Background).
  virtual void update(Event&) {}
  // On idle and on mouse moves without capture, when the cursor is over the client area;
  // the event's window is the handle under the cursor.
  virtual void changeCursor(Event&) {}
  // The program gains or loses the foreground.
  virtual void resume() {}
  virtual void suspend() {}

  // Dialog keys and accelerators; true when the message was taken and must be neither
  // translated nor dispatched.
  [[nodiscard]] virtual bool pretranslate(MSG&) { return false; }

  // The window itself or the item that owns the native handle, null when neither does.
  virtual std::shared_ptr<Responder> ownerOf(HWND window);
  // The previous window procedure of a subclassed control of this window, null for any
  // other handle.
  virtual WNDPROC originalProcedureOf(HWND) { return nullptr; }
  // For the MDI main window: the MDI client and its active document window.
  virtual HWND mdiClient() const { return nullptr; }
  virtual std::shared_ptr<DesktopWindow> activeChild() { return nullptr; }
};

}  // namespace qw

#include "framework/app/window_procedure.h"

#include <exception>
#include <memory>

#include "framework/app/application.h"
#include "framework/app/application_commander.h"
#include "framework/app/desktop.h"
#include "framework/app/event.h"
#include "framework/app/event_handler.h"
#include "framework/app/menu_bar.h"

namespace qw {

std::string windowClassName() {
  const Application* app = application();
  return (app != nullptr ? app->name() : std::string()) + "MainWindow";
}

LRESULT defaultProcessing(const Event& event) {
  const Desktop* theDesktop = desktop();
  const std::shared_ptr<DesktopWindow> window = theDesktop ? theDesktop->windowOf(event.hwnd()) : nullptr;
  if (event.message() == WM_NCACTIVATE && event.wParam() == 0 && window) {
    // The main window keeps its active caption while a palette takes the focus.
    const HWND other = reinterpret_cast<HWND>(event.lParam());
    const std::shared_ptr<DesktopWindow> otherWindow = other ? theDesktop->windowOf(other) : nullptr;
    if (otherWindow && (window->isFloating() || otherWindow->isFloating())) return 1;
  }
  if (window && event.hwnd() != window->handle()) {
    if (const WNDPROC original = window->originalProcedureOf(event.hwnd())) {
      return CallWindowProcA(original, event.hwnd(), event.message(), event.wParam(), event.lParam());
    }
  }
  if (window && event.hwnd() == window->handle() && isMdi()) {
    if (window->isChild()) return DefMDIChildProcA(event.hwnd(), event.message(), event.wParam(), event.lParam());
    if (window->isMainWindow()) {
      return DefFrameProcA(event.hwnd(), window->mdiClient(), event.message(), event.wParam(), event.lParam());
    }
  }
  // A document window that is still being created, or is being destroyed, is not registered
  // but must still have the MDI child's processing.
  if ((GetWindowLongPtrA(event.hwnd(), GWL_EXSTYLE) & WS_EX_MDICHILD) != 0) {
    return DefMDIChildProcA(event.hwnd(), event.message(), event.wParam(), event.lParam());
  }
  return event.defaultWindowProc();
}

namespace {

// WM_MDIACTIVATE and WM_NCHITTEST first tell the window or item that owns the handle.
template <typename Call>
void tellOwner(const Desktop* theDesktop, Event& event, Call call) {
  if (theDesktop == nullptr) return;
  for (const auto& window : theDesktop->windows()) {
    if (const std::shared_ptr<Responder> owner = window->ownerOf(event.hwnd())) {
      call(*owner, event);
      return;
    }
  }
}

LRESULT handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool twin) {
  Event event(window, message, wParam, lParam, clock().now());
  Desktop* theDesktop = desktop();
  if (message == kRestackFloatersMessage) {
    if (theDesktop != nullptr) theDesktop->restackFloaters();
    return 0;
  }
  if (message == WM_WINDOWPOSCHANGED && theDesktop != nullptr) theDesktop->windowPlaced(window);
  if (message == WM_MDIACTIVATE) tellOwner(theDesktop, event, [](Responder& r, Event& e) { r.activate(e); });
  if (message == WM_NCHITTEST) tellOwner(theDesktop, event, [](Responder& r, Event& e) { r.hitTest(e); });

  // The main window's menu is about to open, or one of its shortcuts to be judged: its
  // items are brought up to date first, so that what changed since the last idle pass counts.
  if (message == WM_INITMENU && theDesktop != nullptr) {
    if (const auto main = theDesktop->mainWindow(); main && main->handle() == window) {
      if (MenuBar* bar = main->menuBar()) bar->updateMenus(event);
    }
  }

  const bool destroying = message == WM_DESTROY || message == WM_NCDESTROY;
  event.setType(twin && message == WM_DESTROY ? EventType::None : eventTypeOf(window, message, wParam));
  ApplicationCommander* theCommander = commander();
  // A typed message for a window the program does not know (yet, or any more) still needs
  // the system: an unanswered WM_PAINT would come back for ever.
  const bool owned = theDesktop != nullptr && theDesktop->windowOf(window) != nullptr;
  if (event.type() != EventType::None && theCommander != nullptr && owned) {
    theCommander->eventHandler().doEvent(event);
    return event.result();
  }
  if (twin && destroying) return 0;
  event.setType(EventType::None);
  const LRESULT result = defaultProcessing(event);
  if (message == WM_NCHITTEST && result == HTMENU && theCommander != nullptr) theCommander->postMenuUpdate();
  return result;
}

template <bool twin>
LRESULT guarded(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Nothing may unwind into the system's code.
  try {
    return handle(window, message, wParam, lParam, twin);
  } catch (...) {
    return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace

LRESULT CALLBACK kitWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return guarded<false>(window, message, wParam, lParam);
}

LRESULT CALLBACK kitWindowProcedureTwin(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return guarded<true>(window, message, wParam, lParam);
}

}  // namespace qw

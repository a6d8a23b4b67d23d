#include "framework/app/responder.h"

#include "framework/app/desktop_window.h"
#include "framework/app/event.h"

namespace qw {

void Responder::keyDown(Key, Event&) {}
void Responder::idle(Event&) {}
void Responder::updateMenus(MenuBar&, const Event&, bool) {}
void Responder::activate(Event&) {}
void Responder::hitTest(Event&) {}

std::shared_ptr<Responder> DesktopWindow::ownerOf(HWND window) {
  if (window == nullptr || window != handle()) return nullptr;
  return shared_from_this();
}

}  // namespace qw

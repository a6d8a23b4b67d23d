#include "shell/palette.h"

#include <windows.h>

#include "framework/app/application.h"
#include "framework/app/desktop.h"
#include "inhouse/document_arrivals.h"
#include "inhouse/help_window.h"

namespace qw {

namespace {

Window::Options paletteOptions(const CssPalette::Definition& definition) {
  Window::Options options;
  options.name = definition.name;
  options.title = definition.title;
  options.location = definition.location;
  // Room to grow to, for a long text.
  options.maximumSize = {1000, 1000};
  options.floating = true;
  options.child = false;
  options.hasMenubar = false;
  // Growable, with a caption and its close box, but no other box.
  options.border = WindowBorder{WS_THICKFRAME, true, false, false, true};
  return options;
}

// Whether any part of the window would lie on a screen at that place.
bool onAScreen(Point location, Size size) {
  const RECT r{location.h, location.v, location.h + size.width, location.v + size.height};
  return MonitorFromRect(&r, MONITOR_DEFAULTTONULL) != nullptr;
}

}  // namespace

CssPalette::CssPalette(const Definition& definition) : ContextualMenuWindow(paletteOptions(definition)) {}

bool CssPalette::open(std::shared_ptr<Window> owner) {
  if (!isOpen()) {
    if (Preferences* remembered = preferences()) {
      if (const std::optional<Point> location = remembered->editorLocation(name());
          location && onAScreen(*location, size()))
        setLocation(*location);
    }
  }
  return ContextualMenuWindow::open(std::move(owner));
}

bool CssPalette::close() {
  const bool closed = ContextualMenuWindow::close();
  rememberLocation();
  return closed;
}

void CssPalette::drag(Event& event) {
  ContextualMenuWindow::drag(event);
  if (isOpen() && event.hwnd() == handle()) rememberLocation();
}

void CssPalette::resume() {
  if (Desktop* theDesktop = desktop(); theDesktop && theDesktop->isModal()) return;
  Window::resume();
  setShowingContextualHelp(false);
}

void CssPalette::rememberLocation() {
  if (Preferences* remembered = preferences()) remembered->setEditorLocation(name(), location());
}

}  // namespace qw

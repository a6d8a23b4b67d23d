#include "shell/css_main_window.h"

#include <shellapi.h>

#include "base/messages.h"
#include "document/css_style_sheet.h"
#include "framework/app/application.h"
#include "framework/app/desktop.h"
#include "shell/assistant.h"
#include "shell/style_sheet_window.h"

namespace qw {

namespace {

Window::Options mainWindowOptions(const std::optional<WindowFrame>& frame) {
  Window::Options options = MainToolbarWindow::defaults();
  options.location = {20, 20};
  options.size = {446, 608};
  options.maximumSize = {5000, 5000};
  if (!frame) {
    options.flags |= WS_MAXIMIZE;
  } else if (MonitorFromPoint(POINT{frame->location.h, frame->location.v}, MONITOR_DEFAULTTONULL) != nullptr) {
    options.location = frame->location;
    options.size = frame->size;
  }
  return options;
}

}  // namespace

CssMainWindow::CssMainWindow(const std::optional<WindowFrame>& storedFrame)
    : MainToolbarWindow(mainWindowOptions(storedFrame), std::make_unique<Toolbar>(editorToolbar())),
      maximise_(!storedFrame) {}

bool CssMainWindow::open(std::shared_ptr<Window> owner) {
  // Titled before the native window is made, so that it never shows another title.
  const Application* app = application();
  if (app) setTitle(app->isActive() ? getMessage("Quillwork Pro App Name") : app->name());
  if (!Window::open(std::move(owner))) return false;
  if (maximise_) SendMessageA(handle(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  DragAcceptFiles(handle(), TRUE);
  return true;
}

void CssMainWindow::hilite(bool flag) {
  MainToolbarWindow::hilite(flag);
  if (!flag) return;
  const std::shared_ptr<DesktopWindow> front = qw::frontWindow();
  (void)showAssistantMessage(front.get() != this ? dynamic_cast<const Window*>(front.get()) : nullptr);
}

void CssMainWindow::grow(Event& event) {
  MainToolbarWindow::grow(event);
  if (event.hwnd() != handle()) return;
  const bool minimised = event.wParam() == SIZE_MINIMIZED;
  // A sheet does not look at its file while the editor is minimised, and the editor comes back
  // from the taskbar already the active program: the front sheet looks once it shows again.
  if (minimised_ && !minimised) {
    if (const auto* front = dynamic_cast<StyleSheetWindow*>(qw::frontWindow().get())) {
      if (CssStyleSheet* sheet = front->styleSheet()) sheet->resume();
    }
  }
  minimised_ = minimised;
}

bool CssMainWindow::isMaximized() const { return handle() != nullptr && IsZoomed(handle()); }

bool CssMainWindow::isMinimized() const { return handle() != nullptr && IsIconic(handle()); }

void CssMainWindow::restoreWindow() {
  if (handle() != nullptr) ShowWindow(handle(), SW_RESTORE);
}

void CssMainWindow::bringApplicationToFront() {
  if (handle() != nullptr) SetForegroundWindow(handle());
}

std::optional<WindowFrame> CssMainWindow::currentFrame() const {
  if (handle() == nullptr || isMaximized() || isMinimized()) return std::nullopt;
  RECT frame{};
  if (!GetWindowRect(handle(), &frame)) return std::nullopt;
  return WindowFrame{{.v = frame.top, .h = frame.left},
                     {.height = frame.bottom - frame.top, .width = frame.right - frame.left}};
}

}  // namespace qw

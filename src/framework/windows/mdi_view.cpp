#include "framework/windows/mdi_view.h"

#include "framework/app/application.h"
#include "framework/app/desktop.h"
#include "framework/windows/window.h"

namespace qw {

MdiView::MdiView(std::string name) : View(std::move(name)) {}

MdiView::MdiView(std::string name, const View::Options& options) : View(std::move(name), options) {}

DWORD MdiView::style() const {
  return WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL | MDIS_ALLCHILDSTYLES;
}

HWND MdiView::createWindow() {
  Container* up = owner();
  if (!up || !up->handle()) return nullptr;
  CLIENTCREATESTRUCT create{};
  // The editor's Windows menu keeps its own list, so the system adds none unless a menu of
  // this name exists.
  if (Window* w = window())
    if (WindowMenuBar* bar = w->ownMenubar()) create.hWindowMenu = bar->menuNamed("Windows Menu");
  create.idFirstChild = kFirstChildId;
  const Rect r = nativeFrame();
  const HWND client =
      CreateWindowExA(0, "MDICLIENT", name().c_str(), style(), r.left, r.top, r.width(), r.height(), up->handle(),
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id())), GetModuleHandleA(nullptr), &create);
  // The client is made with scroll bars so that it can scroll to a document window beyond
  // it, and shows them until its first recalculation, which it only posts: while nothing
  // runs the loop (the splash at start) they would stand beside one small sheet. An empty
  // client has nothing to scroll to; its ranges are emptied as that recalculation would.
  if (client != nullptr) {
    SCROLLINFO empty{};
    empty.cbSize = sizeof empty;
    empty.fMask = SIF_RANGE;
    SetScrollInfo(client, SB_HORZ, &empty, FALSE);
    SetScrollInfo(client, SB_VERT, &empty, TRUE);
  }
  return client;
}

void MdiView::cascade(bool includeDisabled) {
  if (handle()) SendMessageA(handle(), WM_MDICASCADE, includeDisabled ? 0 : MDITILE_SKIPDISABLED, 0);
}

void MdiView::tile(bool sideBySide, bool includeDisabled) {
  const WPARAM how = (sideBySide ? 0 : MDITILE_HORIZONTAL) | (includeDisabled ? 0 : MDITILE_SKIPDISABLED);
  if (handle()) SendMessageA(handle(), WM_MDITILE, how, 0);
}

void MdiView::closeAll() {
  const std::shared_ptr<DesktopWindow> main = desktop()->mainWindow();
  // A copy taken once: windows that close meanwhile do not disturb the walk.
  for (const auto& window : desktop()->windows()) {
    if (window == main) continue;
    if (!window->close()) return;
  }
}

Window* MdiView::activeChild() const {
  if (!handle()) return nullptr;
  HWND active = reinterpret_cast<HWND>(SendMessageA(handle(), WM_MDIGETACTIVE, 0, 0));
  return active ? dynamic_cast<Window*>(desktop()->windowOf(active).get()) : nullptr;
}

}  // namespace qw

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

void MdiView::showScrollBarsWhenNeeded(HWND client) {
  if (client == nullptr || (GetWindowLongA(client, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL)) != 0) return;
  RECT inside{};
  GetClientRect(client, &inside);
  RECT all = inside;
  for (HWND child = GetWindow(client, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    const LONG style = GetWindowLongA(child, GWL_STYLE);
    // A maximised document window fills the client: there is nothing to scroll to.
    if ((style & WS_MAXIMIZE) != 0) return;
    if ((style & WS_VISIBLE) == 0) continue;
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, client, reinterpret_cast<POINT*>(&r), 2);
    UnionRect(&all, &all, &r);
  }
  // The ranges the client's own recalculation gives, so that its next one keeps them: from
  // the left (top) of what the windows cover to how far they reach beyond the client, at the
  // position of the client's edge in it. A bar shows where its range is not empty.
  auto set = [client](int bar, LONG low, LONG beyond, LONG position) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_POS;
    info.nMin = low;
    info.nMax = beyond;
    info.nPos = position;
    SetScrollInfo(client, bar, &info, TRUE);
  };
  if (all.left < inside.left || all.right > inside.right)
    set(SB_HORZ, all.left, all.right - inside.right, inside.left - all.left);
  if (all.top < inside.top || all.bottom > inside.bottom)
    set(SB_VERT, all.top, all.bottom - inside.bottom, inside.top - all.top);
}

}  // namespace qw

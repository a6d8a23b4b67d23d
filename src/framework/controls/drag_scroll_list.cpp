#include "framework/controls/drag_scroll_list.h"

#include <algorithm>

#include "framework/app/drawing_routines.h"
#include "framework/media/device.h"
#include "framework/windows/window.h"

namespace qw {

void ScrollListDraggor::open(const Rect& list, HRGN rows, Point mouseDown) {
  Draggor::open(list, rows, mouseDown, Restriction::Vertical);
  setRestrictRect(restrictRect().inset(-kScrollBoundary, 0));
}

KvDragScrollList::KvDragScrollList(std::string name) : KvDragScrollList(std::move(name), Options{}) {}

namespace {

// The rows are in the system font: the list has no font of its own.
ScrollList::Options withoutFont(ScrollList::Options options) {
  options.font.reset();
  return options;
}

}  // namespace

KvDragScrollList::KvDragScrollList(std::string name, const Options& options)
    : ScrollList(std::move(name), withoutFont(options)) {}

void KvDragScrollList::mouseDown(Point where, Event& event) {
  auto pin = shared_from_this();
  if (!isActive() || followThumb(event)) return;
  const bool click = passPress(event);
  const bool moved = isOpen() && handle_ && processClick(where, event);
  if (click && !moved && isOpen() && window() && window()->isOpen()) postClick(event);
}

std::optional<Rect> KvDragScrollList::rowRect(int n) const {
  RECT r{};
  if (!handle_ || send(LB_GETITEMRECT, WPARAM(n - 1), LPARAM(&r)) == LB_ERR) return std::nullopt;
  return Rect{r.top, r.left, r.bottom, r.right};
}

int KvDragScrollList::whichItem(Point local) const {
  const int count = rowCount();
  const auto first = rowRect(1);
  const auto last = rowRect(count);
  if (!first || !last) return 0;
  return rowAtPosition(local.v, first->top, first->height(), last->bottom, count);
}

bool KvDragScrollList::processClick(Point where, Event& event) {
  // The scroll bar's band, a press on the bar itself, a Shift-click and a quick click do
  // not drag.
  Rect rows = frame();
  rows.right -= 16;
  if (!rows.contains(where) || event.type() == EventType::VScroll) return false;
  if (GetKeyState(VK_SHIFT) & 0x8000) return false;
  if (!stillDown()) return false;

  // The outline is drawn in the list's own window, in its client coordinates.
  const WindowDc dc(handle_);
  const CurrentDevice current(dc.get());
  // Where the button went down, in the list's own coordinates: the mouse may have moved on.
  const Point press = event.hwnd() == handle_ ? event.mousePoint() : mouseIn(dc.get());
  const int row = whichItem(press);
  if (row < 1) return false;
  RowNumbers dragged = selection();
  if (std::find(dragged.begin(), dragged.end(), row) == dragged.end()) dragged = {row};
  RegionHandle outline;
  for (int n : dragged) {
    const auto r = rowRect(n);
    if (!r) break;
    RegionHandle part(CreateRectRgn(r->left, r->top, r->right, r->bottom));
    if (!outline) {
      outline = std::move(part);
    } else {
      CombineRgn(outline.get(), outline.get(), part.get(), RGN_OR);
    }
  }
  RECT client{};
  GetClientRect(handle_, &client);
  ScrollListDraggor draggor;
  draggor.open({client.top, client.left, client.bottom, client.right}, outline.release(), press);
  const Point moved = draggor.doDrag();
  draggor.close();
  // A move of two pixels or less is a click.
  if (moved.v >= -2 && moved.v <= 2) return false;
  const int target = whichItem(mouseIn(dc.get()));
  // A drop on the dragged row, or outside the list, moves nothing: the press was a click.
  const auto destination = dragDestination(dragged.front(), target, rowCount());
  moveItems(target, dragged);
  return destination && *destination != dragged.front();
}

void KvDragScrollList::moveItems(int target, const RowNumbers& rows) {
  if (rows.empty()) return;
  const int from = rows.front();
  const auto destination = dragDestination(from, target, rowCount());
  const auto text = row(from);
  if (!destination || !text) return;
  removeRow(from);
  insertRow(*text, *destination);
  setSelection({*destination});
  if (onMove_) onMove_.post({window(), this});
}

}  // namespace qw

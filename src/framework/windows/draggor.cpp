#include "framework/windows/draggor.h"

#include <cmath>
#include <cstdlib>

#include "framework/app/drawing_routines.h"
#include "framework/media/device.h"
#include "framework/media/pen.h"

namespace qw {

Point pinRect(const Rect& rect, Point point) {
  if (rect.contains(point)) return point;
  Point pinned = point;
  if (pinned.h < rect.left)
    pinned.h = rect.left;
  else if (pinned.h > rect.right)
    pinned.h = rect.right;
  if (pinned.v < rect.top)
    pinned.v = rect.top;
  else if (pinned.v > rect.bottom)
    pinned.v = rect.bottom;
  return pinned;
}

Point snapToGrid(Point point, std::optional<Point> grid) {
  if (!grid) return point;
  auto snap = [](int c, int step) {
    if (step == 0) return c;
    return static_cast<int>(std::nearbyint(static_cast<double>(c) / step)) * step;
  };
  return {snap(point.v, grid->v), snap(point.h, grid->h)};
}

void drawRect(HDC dc, const Rect& r) {
  MoveToEx(dc, r.left, r.top, nullptr);
  LineTo(dc, r.right, r.top);
  LineTo(dc, r.right, r.bottom);
  LineTo(dc, r.left, r.bottom);
  LineTo(dc, r.left, r.top);
}

void Draggor::open(const Rect& limit, HRGN region, Point mouseDown, Restriction restriction) {
  restrict_ = limit;
  limit_ = limit;
  region_.reset(region);
  mouseDown_ = mouseDown;
  restriction_ = restriction;
  const Point at = regionLocation();
  offset_ = {at.v - mouseDown.v, at.h - mouseDown.h};
}

Point Draggor::mouse() { return mouseIn(currentDevice()); }

Draggor::NextPoint Draggor::nextPoint() { return {true, mouse(), stillDown()}; }

void Draggor::computeDragRestriction() {
  if (restriction_ != Restriction::Decide) return;
  const Point now = mouse();
  const int dv = std::abs(now.v - mouseDown_.v), dh = std::abs(now.h - mouseDown_.h);
  restriction_ = dv > dh ? Restriction::Vertical : Restriction::Horizontal;
}

Point Draggor::calculateNewLocation(Point mouse) const {
  const Point snapped = snapToGrid({mouse.v + offset_.v, mouse.h + offset_.h}, grid_);
  const Point current = regionLocation();
  switch (restriction_) {
    case Restriction::Free:
      return snapped;
    case Restriction::Horizontal:
      return {current.v, snapped.h};
    default:
      return {snapped.v, current.h};
  }
}

Point Draggor::regionLocation() const {
  RECT box{};
  if (region_) GetRgnBox(region_.get(), &box);
  return {box.top, box.left};
}

bool Draggor::setRegionLocation(Point location) {
  if (!region_) return false;
  RECT box{};
  GetRgnBox(region_.get(), &box);
  const Rect pin{limit_.top, limit_.left, limit_.bottom - (box.bottom - box.top),
                 limit_.right - (box.right - box.left)};
  const Point pinned = pinRect(pin, location);
  const int dv = pinned.v - box.top, dh = pinned.h - box.left;
  OffsetRgn(region_.get(), dh, dv);
  return dv != 0 || dh != 0;
}

void Draggor::drawRegion() {
  if (frameDrawn_) return;
  if (HDC dc = currentDevice(); dc && region_)
    FrameRgn(dc, region_.get(), static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)), 2, 2);
  frameDrawn_ = true;
}

void Draggor::eraseRegion() {
  if (!frameDrawn_) return;
  // The same drawing again: in the inverting mode it restores the pixels.
  if (HDC dc = currentDevice(); dc && region_)
    FrameRgn(dc, region_.get(), static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)), 2, 2);
  frameDrawn_ = false;
}

Point Draggor::doDrag() {
  HDC dc = currentDevice();
  if (dc) Pen::useNormal();
  const int oldMode = dc ? SetROP2(dc, R2_NOTXORPEN) : 0;
  const PenHandle dotted(CreatePen(PS_DOT, 0, RGB(255, 255, 255)));
  HGDIOBJ oldPen = dc ? SelectObject(dc, dotted.get()) : nullptr;
  const Point start = regionLocation();
  computeDragRestriction();
  if (HWND window = dc ? WindowFromDC(dc) : nullptr) SetCapture(window);
  for (;;) {
    const NextPoint next = nextPoint();
    if (!restrict_.contains(next.point)) {
      if (next.hideOutside) {
        dragValid_ = false;
        eraseRegion();
      }
    } else {
      dragValid_ = true;
      const Point to = calculateNewLocation(next.point);
      if (to != regionLocation()) {
        eraseRegion();
        if (setRegionLocation(to)) drawRegion();
      }
    }
    if (!next.stillDown) break;
    // Polling, not spinning: the mouse does not move faster than this. What other threads
    // and programs send meanwhile is answered, so that a held button never looks like a
    // program that stopped answering; the queue's own messages wait for the drop.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_SENDMESSAGE);
    MSG sent;
    PeekMessageA(&sent, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
  const Point end = regionLocation();
  const Point moved = dragValid_ ? Point{end.v - start.v, end.h - start.h} : Point{0, 0};
  eraseRegion();
  if (dc) {
    SelectObject(dc, oldPen);
    SetROP2(dc, oldMode);
  }
  ReleaseCapture();
  return moved;
}

}  // namespace qw

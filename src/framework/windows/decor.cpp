#include "framework/windows/decor.h"

#include <cmath>

#include "framework/media/drawing.h"
#include "framework/windows/window_item.h"

namespace qw {

Rect Border::frame() const {
  if (!owner_) return {};
  if (style_) return style_->frame(*owner_);
  const Size pen = penSize();
  Rect r = owner_->frame().inset(-pen.height, -pen.width);
  if (kind_ == Kind::Select && selected_) r = r.inset(-3, -3);
  return r;
}

COLORREF Border::colorRef() const { return pen_ ? rgbToColorRef(pen_->color) : RGB(0, 0, 0); }

void Border::draw(HDC dc) const {
  if (!owner_ || !dc) return;
  if (style_) {
    style_->draw(dc, frame());
    return;
  }
  const Size pen = penSize();
  // The regular frame lies just outside the item, whether or not the selection shows.
  const Rect r = owner_->frame().inset(-pen.height, -pen.width);
  HBRUSH brush = CreateSolidBrush(colorRef());
  HRGN region = CreateRectRgn(r.left, r.top, r.right, r.bottom);
  FrameRgn(dc, region, brush, pen.width, pen.height);
  DeleteObject(region);
  if (kind_ == Kind::Select && selected_) {
    const RECT outer = {r.left - 3, r.top - 3, r.right + 3, r.bottom + 3};
    FrameRect(dc, &outer, brush);
  }
  DeleteObject(brush);
}

void Border::drawPressed(HDC dc) const {
  if (style_ && owner_ && dc) style_->drawPressed(dc, frame());
}

void Border::drawRaised(HDC dc) const {
  if (style_ && owner_ && dc) style_->drawRaised(dc, frame());
}

void Border::redraw(bool erase) const {
  if (!owner_ || !owner_->owner()) return;
  HWND target = owner_->owner()->handle();
  if (!target) return;
  const Rect r = frame();
  const RECT area{r.left, r.top, r.right, r.bottom};
  InvalidateRect(target, &area, erase);
}

void Background::open() {
  close();
  brush_ = CreateSolidBrush(colorRef());
}

void Background::close() {
  if (brush_) DeleteObject(brush_);
  brush_ = nullptr;
}

COLORREF Background::colorRef() const { return rgbToColorRef(color_); }

void Background::use(HDC dc) const {
  if (dc) SetBkColor(dc, colorRef());
}

int Resize::map(Edge code, int edge, int change, double ratio) {
  switch (code) {
    case Edge::Follow:
      return edge + change;
    case Edge::Scale:
      return static_cast<int>(std::nearbyint(edge * ratio));  // halves to even, the default rounding
    case Edge::Half:
      return edge + change / 2;
    case Edge::Stay:
      break;
  }
  return edge;
}

Rect Resize::apply(const Rect& frame, Size oldSize, Size newSize) const {
  const int dv = newSize.height - oldSize.height;
  const int dh = newSize.width - oldSize.width;
  const double rv = oldSize.height == 0 ? 1.0 : double(newSize.height) / oldSize.height;
  const double rh = oldSize.width == 0 ? 1.0 : double(newSize.width) / oldSize.width;
  return {map(top_, frame.top, dv, rv), map(left_, frame.left, dh, rh), map(bottom_, frame.bottom, dv, rv),
          map(right_, frame.right, dh, rh)};
}

}  // namespace qw

#include "framework/media/pen.h"

#include "framework/media/device.h"
#include "framework/media/drawing.h"
#include "framework/media/graphic_resource.h"

namespace qw {

PenHandle Pen::createPen() const { return PenHandle(CreatePen(style, size.v, rgbToColorRef(foreColor))); }

void Pen::use() const {
  HDC dc = currentDevice();
  if (!dc) return;
  PenHandle handle = createPen();
  if (!handle) return;
  leaveSelected(dc, std::move(handle));
  SetROP2(dc, mode);
  if (pattern) leaveSelected(dc, brush());
  SetTextColor(dc, rgbToColorRef(foreColor));
  SetBkColor(dc, rgbToColorRef(backColor));
}

void Pen::useNormal() {
  HDC dc = currentDevice();
  if (!dc) return;
  leaveStockSelected(dc, BLACK_PEN);
  leaveStockSelected(dc, WHITE_BRUSH);
  SetROP2(dc, R2_COPYPEN);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(COLOR_WINDOW));
}

void Pen::setSize(Point newSize) {
  size = newSize;
  if (!apply) return;
  leaveSelected(currentDevice(), createPen());
}

BrushHandle Pen::brush() const {
  if (pattern) {
    if (HBITMAP bitmap = pattern->handle()) return BrushHandle(CreatePatternBrush(bitmap));
  }
  return BrushHandle(CreateSolidBrush(rgbToColorRef(foreColor)));
}

void Pen::open() const {
  if (pattern) pattern->open();
}

void Pen::close() const {
  if (pattern) pattern->close();
}

}  // namespace qw

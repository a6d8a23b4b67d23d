#include "framework/windows/offscreen.h"

namespace qw {

namespace {

// (source AND brush) OR (NOT source AND destination).
constexpr DWORD kMergeBrushRop = 0x00E20746;

}  // namespace

void Offscreen::open(Size size) {
  close();
  WindowDc screen(nullptr);
  if (!screen.get()) return;
  BitmapHandle bitmap(CreateCompatibleBitmap(screen.get(), size.width, size.height));
  DcHandle memory = makeCompatibleDc(screen.get());
  if (!memory) return;
  // The bitmap is released only after the device that holds it is gone.
  if (bitmap) SelectObject(memory.get(), bitmap.get());
  bitmap_ = std::move(bitmap);
  port_ = std::move(memory);
  if (erase) PatBlt(port_.get(), 0, 0, size.width, size.height, BLACKNESS);
}

void Offscreen::close() {
  port_.reset();
  bitmap_.reset();
}

bool Offscreen::setPort(std::optional<CurrentDevice>& scope) const {
  if (!port_) return false;
  scope.emplace(port_.get());
  return true;
}

void Offscreen::draw(HDC destination, const Rect& source, const Rect& target, int mode) const {
  if (!port_ || !destination) return;
  if (mode == kTransparent) {
    drawTransparent(destination, source, target);
    return;
  }
  const DWORD rop = mode == kMergeBrush ? kMergeBrushRop : SRCCOPY;
  const bool other = mode != kCopy && mode != kMergeBrush;
  COLORREF oldColor = 0;
  int oldMode = 0;
  if (other) {
    oldColor = SetBkColor(destination, RGB(0, 0, 0));
    oldMode = SetBkMode(destination, 3);
  }
  if (source.size() != target.size()) {
    StretchBlt(destination, target.left, target.top, target.width(), target.height(), port_.get(), source.left,
               source.top, source.width(), source.height(), rop);
  } else {
    BitBlt(destination, target.left, target.top, target.width(), target.height(), port_.get(), source.left, source.top,
           rop);
  }
  if (other) {
    if (oldMode != 0) SetBkMode(destination, oldMode);  // 0: the system refused the mode
    SetBkColor(destination, oldColor);
  }
}

void Offscreen::drawTransparent(HDC destination, const Rect& source, const Rect& target) const {
  // The masked copy needs a white background (and black text) on the destination.
  const COLORREF oldDestination = SetBkColor(destination, RGB(255, 255, 255));
  const int width = source.right;
  const int height = source.bottom;
  const COLORREF key = GetPixel(port_.get(), 0, height - 1);
  // The monochrome mask is white where the offscreen shows the key colour, black elsewhere;
  // the copy covers it whole, so it starts with no bits of its own.
  DcHandle maskDc = makeCompatibleDc(destination);
  BitmapHandle mask(CreateBitmap(width, height, 1, 1, nullptr));
  if (maskDc && mask) {
    const Selection selected(maskDc.get(), mask.get());
    const COLORREF oldOffscreen = SetBkColor(port_.get(), key);
    BitBlt(maskDc.get(), 0, 0, width, height, port_.get(), 0, 0, SRCCOPY);
    SetBkColor(port_.get(), oldOffscreen);
    // Where the mask is white the two inversions cancel out; elsewhere the offscreen remains.
    const int x = target.left, y = target.top, w = target.width(), h = target.height();
    BitBlt(destination, x, y, w, h, port_.get(), source.left, source.top, SRCINVERT);
    BitBlt(destination, x, y, w, h, maskDc.get(), source.left, source.top, SRCAND);
    BitBlt(destination, x, y, w, h, port_.get(), source.left, source.top, SRCINVERT);
  }
  SetBkColor(destination, oldDestination);
}

}  // namespace qw

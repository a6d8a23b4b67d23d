// A drawing surface outside the screen: a memory device with a bitmap of its own, into which
// the drawing operations draw while it is the current device, and which is then copied onto
// a window's device plainly, stretched, with a raster operation of its own, or transparently.
#pragma once

#include <windows.h>

#include <optional>

#include "base/geometry.h"
#include "framework/media/device.h"
#include "framework/media/handle.h"

namespace qw {

class Offscreen {
 public:
  // How draw() copies: plain, leaving out every pixel of the key colour, through the
  // source-and-brush operation, or plainly on a transparent background.
  enum Mode : int { kCopy = 0, kTransparent = 1, kMergeBrush = 2 };

  Offscreen() = default;
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;

  // Makes the memory device and a bitmap of the size, compatible with the screen; a device
  // and bitmap made before are freed. Stays closed when the system refuses.
  void open(Size size);
  // Only the bottom-right corner counts: the area from (0, 0).
  void open(const Rect& size) { open(Size{size.bottom, size.right}); }
  // Frees the device and its bitmap.
  void close();

  bool isOpen() const { return static_cast<bool>(port_); }
  HDC port() const { return port_.get(); }
  // Whether open() fills the new bitmap with black.
  bool erase = true;

  // Makes the offscreen the current device for the scope's lifetime; false, leaving the
  // current device alone, while closed.
  [[nodiscard]] bool setPort(std::optional<CurrentDevice>& scope) const;

  // Copies the source rectangle (offscreen pixels) to the target one (destination's
  // coordinates), stretching when their sizes differ; nothing while closed or without a
  // destination. The transparent copy does not stretch: its key colour is the pixel at the
  // bottom-left corner of the area from (0, 0) to the source's bottom-right corner.
  void draw(HDC destination, const Rect& source, const Rect& target, int mode) const;

 private:
  void drawTransparent(HDC destination, const Rect& source, const Rect& target) const;

  BitmapHandle bitmap_;
  DcHandle port_;
};

}  // namespace qw

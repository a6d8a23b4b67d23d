// The drawing state that is selected into a device: line width, colours, raster mode, pen
// style and an optional pattern. Borders, views, graphics and graphic resources draw with
// it. What it selects is left in the device (see device.h).
#pragma once

#include <windows.h>

#include <memory>

#include "base/geometry.h"
#include "framework/media/handle.h"

namespace qw {

class Picture;

class Pen {
 public:
  // Selects the size into the current device at once when it changes.
  bool apply = false;
  // The first (vertical) component is the pen's width in device units.
  Point size{1, 1};
  int mode = R2_COPYPEN;
  RgbColor foreColor{0, 0, 0};
  RgbColor backColor{65535, 65535, 65535};
  int style = PS_SOLID;
  // A bitmap whose brush fills in place of the solid colour; none by default.
  std::shared_ptr<Picture> pattern;

  // A new pen from the style, width and colour; the caller owns it.
  PenHandle createPen() const;
  // Selects a new pen, the raster mode and the colours (and the pattern's brush) into the
  // current device.
  void use() const;
  // Resets the current device to the normal state: black pen, white brush, copy mode and the
  // window colours.
  static void useNormal();
  // A width n is the size (n, n).
  void setSize(int width) { setSize(Point{width, width}); }
  void setSize(Point newSize);
  // The pattern's brush, or a new solid brush of the pen's colour; the caller owns it.
  BrushHandle brush() const;
  // Open and close the pattern, when there is one.
  void open() const;
  void close() const;
};

}  // namespace qw

// What a graphic item asks of the thing it shows: a graphic (a line, a text) or a graphic
// resource (an icon, a picture). Every operation has a harmless default.
#pragma once

#include <string>
#include <string_view>

#include "base/geometry.h"

namespace qw {

class Drawable {
 public:
  virtual ~Drawable() = default;

  virtual void open() {}
  virtual void close() {}
  // Draws into the frame on the current device.
  virtual void draw(const Rect& frame, bool active, bool transparent) { (void)frame, (void)active, (void)transparent; }
  // Draws into the frame on the printer's device.
  virtual void print(const Rect& frame, bool active) { (void)frame, (void)active; }
  // Inverts the rectangle on the current device.
  virtual void invert(const Rect& rectangle);
  // Told when the item's frame changes.
  virtual void setFrame(const Rect& frame) { (void)frame; }
  virtual bool hasFont() const { return false; }
  virtual bool hasRegion() const { return false; }
  // The drawable's own size (height, width); (0, 0) when it has none.
  virtual Size size() { return {}; }
  // The value in text form: a text's text, a resource's name or number.
  virtual std::string value() const { return {}; }
  virtual void setValue(std::string_view value) { (void)value; }
};

}  // namespace qw

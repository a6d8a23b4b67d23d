// A Draggor lets the user drag the outline of a region while the mouse button is held and
// tells how far it moved. The outline is drawn inverted, so that drawing it again removes
// it. The drag can be confined: the mouse must stay in one rectangle for the drag to count,
// the region stays in another, the movement can keep to one axis and snap to a grid. The
// drag polls the mouse in a loop of its own: no message is handled until the button goes up.
// Coordinates are those of the current device.
#pragma once

#include <windows.h>

#include <optional>

#include "base/geometry.h"
#include "framework/media/handle.h"

namespace qw {

// The point itself when it is inside the rectangle; otherwise each coordinate raised to the
// left (top) edge or lowered to the right (bottom) one, which count as inside.
Point pinRect(const Rect& rect, Point point);
// Each coordinate to the nearest multiple of the grid's step, halves going to the even one.
Point snapToGrid(Point point, std::optional<Point> grid);
// Draws the rectangle's outline with the device's pen.
void drawRect(HDC dc, const Rect& rect);

class Draggor {
 public:
  enum class Restriction { Free = 0, Horizontal = 1, Vertical = 2, Decide = 3 };

  Draggor() = default;
  Draggor(const Draggor&) = delete;
  Draggor& operator=(const Draggor&) = delete;
  virtual ~Draggor() = default;

  // Takes the region over; the mouse must stay in the limit, and the region too.
  virtual void open(const Rect& limit, HRGN region, Point mouseDown, Restriction restriction);
  // Deletes the region.
  void close() { region_.reset(); }

  // Runs the drag until the button is released; the region's movement, or (0, 0) when the
  // drag ended with the mouse outside the restriction.
  Point doDrag();

  struct NextPoint {
    bool hideOutside = true;  // the outline disappears while the mouse is outside
    Point point;
    bool stillDown = false;
  };
  // The mouse now; subclasses may say otherwise.
  virtual NextPoint nextPoint();
  // Settles a restriction of Decide from how far the mouse has moved since the press.
  void computeDragRestriction();
  Point calculateNewLocation(Point mouse) const;
  Point regionLocation() const;
  // Moves the region to the location, kept inside the limit; true when it moved.
  bool setRegionLocation(Point location);
  void drawRegion();
  void eraseRegion();

  HRGN region() const { return region_.get(); }
  const Rect& restrictRect() const { return restrict_; }
  void setRestrictRect(const Rect& rect) { restrict_ = rect; }
  const Rect& limitRect() const { return limit_; }
  Restriction restriction() const { return restriction_; }
  void setGrid(std::optional<Point> grid) { grid_ = grid; }
  Point mouseDownLocation() const { return mouseDown_; }
  bool frameDrawn() const { return frameDrawn_; }
  bool dragValid() const { return dragValid_; }

 protected:
  // The mouse in the current device's coordinates.
  static Point mouse();

 private:
  RegionHandle region_;
  Rect restrict_;
  Point mouseDown_;
  Rect limit_;
  Restriction restriction_ = Restriction::Free;
  std::optional<Point> grid_;
  bool frameDrawn_ = false;
  Point offset_;
  bool dragValid_ = true;
};

}  // namespace qw

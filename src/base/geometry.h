// Points, sizes, rectangles and colours in the program's own order: points are
// (vertical, horizontal), sizes (height, width), rectangles top, left, bottom, right, and
// colours three 16-bit components.
#pragma once

#include <cstdint>

namespace qw {

struct Point {
  int v = 0;
  int h = 0;
  friend constexpr bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int height = 0;
  int width = 0;
  friend constexpr bool operator==(const Size&, const Size&) = default;
};

struct Rect {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;

  constexpr int height() const { return bottom - top; }
  constexpr int width() const { return right - left; }
  constexpr Point topLeft() const { return {top, left}; }
  constexpr Size size() const { return {height(), width()}; }
  constexpr bool isEmpty() const { return bottom <= top || right <= left; }
  constexpr bool contains(Point p) const { return p.v >= top && p.v < bottom && p.h >= left && p.h < right; }
  constexpr Rect offset(int dv, int dh) const { return {top + dv, left + dh, bottom + dv, right + dh}; }
  constexpr Rect inset(int dv, int dh) const { return {top + dv, left + dh, bottom - dv, right - dh}; }
  static constexpr Rect at(Point p, Size s) { return {p.v, p.h, p.v + s.height, p.h + s.width}; }
  // The part both rectangles cover; the empty rectangle when they do not meet.
  constexpr Rect intersection(const Rect& o) const {
    const Rect r{top > o.top ? top : o.top, left > o.left ? left : o.left, bottom < o.bottom ? bottom : o.bottom,
                 right < o.right ? right : o.right};
    return r.isEmpty() ? Rect{} : r;
  }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct RgbColor {
  std::uint16_t red = 0;
  std::uint16_t green = 0;
  std::uint16_t blue = 0;
  friend constexpr bool operator==(const RgbColor&, const RgbColor&) = default;
};

}  // namespace qw

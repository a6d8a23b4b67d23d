// Colour and rectangle arithmetic shared by the drawing code: the program's 16-bit colours
// against the system's COLORREF, and centring one rectangle in another.
#pragma once

#include <cstdint>

#include "base/geometry.h"

namespace qw {

// The high byte of each component, red in the lowest byte.
constexpr std::uint32_t rgbToColorRef(RgbColor c) {
  return (std::uint32_t{c.red} >> 8) | (std::uint32_t{c.green} & 0xFF00u) | ((std::uint32_t{c.blue} << 8) & 0xFF0000u);
}

// The colour reference of a colour whose components are 0 to 255: red in the low byte.
constexpr std::uint32_t makeColorRef(RgbColor color) {
  return (color.red & 0xFFu) | ((color.green & 0xFFu) << 8) | ((color.blue & 0xFFu) << 16);
}

// Each byte x of the COLORREF becomes x * 256 + 255, and 0 stays 0, so that white comes back
// as full white.
constexpr RgbColor colorRefToRgb(std::uint32_t colorRef) {
  auto widen = [](std::uint32_t x) { return static_cast<std::uint16_t>(x == 0 ? 0 : x * 256 + 255); };
  return {widen(colorRef & 0xFF), widen((colorRef >> 8) & 0xFF), widen((colorRef >> 16) & 0xFF)};
}

// The inner rectangle's size placed in the middle of the outer one; a larger inner
// rectangle sticks out equally on both sides.
constexpr Rect centerRect(const Rect& outer, const Rect& inner) {
  const int width = inner.right - inner.left;
  const int height = inner.bottom - inner.top;
  const int left = outer.left + (outer.right - outer.left - width) / 2;
  const int top = outer.top + (outer.bottom - outer.top - height) / 2;
  return {top, left, top + height, left + width};
}

struct Xywh {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend constexpr bool operator==(const Xywh&, const Xywh&) = default;
};

constexpr Xywh rectToXywh(const Rect& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

}  // namespace qw

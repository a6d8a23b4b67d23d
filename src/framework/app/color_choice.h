// The system's colour dialog, opened with the custom colour part shown and the initial
// colour selected.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <span>

#include "base/geometry.h"

namespace qw {

// The colour reference of a colour whose components are 0 to 255: red in the low byte.
constexpr std::uint32_t makeColorRef(RgbColor color) {
  return (color.red & 0xFFu) | ((color.green & 0xFFu) << 8) | ((color.blue & 0xFFu) << 16);
}

// The chosen colour (16-bit components), or nothing when the user cancels. The custom
// colours have components of 0 to 255; the first sixteen are offered, and none gives sixteen
// greys from white down.
std::optional<RgbColor> chooseColor(HWND owner, RgbColor initial, std::span<const RgbColor> customColors = {});

}  // namespace qw

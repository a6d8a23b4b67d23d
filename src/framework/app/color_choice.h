// The system's colour dialog, opened with the custom colour part shown and the initial
// colour selected.
#pragma once

#include <windows.h>

#include <optional>
#include <span>

#include "base/geometry.h"
#include "framework/media/drawing.h"

namespace qw {

// The chosen colour (16-bit components), or nothing when the user cancels. The custom
// colours have components of 0 to 255; the first sixteen are offered, and none gives sixteen
// greys from white down.
std::optional<RgbColor> chooseColor(HWND owner, RgbColor initial, std::span<const RgbColor> customColors = {});

}  // namespace qw

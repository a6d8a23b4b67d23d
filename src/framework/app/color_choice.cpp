#include "framework/app/color_choice.h"

#include <commdlg.h>

#include <algorithm>
#include <array>

namespace qw {

namespace {

// The high byte of each 16-bit component.
COLORREF toColorRef(RgbColor color) { return RGB(color.red >> 8, color.green >> 8, color.blue >> 8); }

// Each byte b becomes b * 256 + 255, and 0 stays 0, so that white comes back as full white.
RgbColor fromColorRef(COLORREF color) {
  auto widen = [](unsigned byte) { return static_cast<std::uint16_t>(byte == 0 ? 0 : byte * 256 + 255); };
  return {widen(GetRValue(color)), widen(GetGValue(color)), widen(GetBValue(color))};
}

}  // namespace

std::optional<RgbColor> chooseColor(HWND owner, RgbColor initial, std::span<const RgbColor> customColors) {
  std::array<COLORREF, 16> custom{};
  if (customColors.empty()) {
    for (std::size_t i = 0; i < custom.size(); ++i) {
      const auto grey = static_cast<std::uint16_t>(255 - 16 * i);
      custom[i] = makeColorRef({grey, grey, grey});
    }
  } else {
    const std::size_t count = std::min(customColors.size(), custom.size());
    for (std::size_t i = 0; i < count; ++i) custom[i] = makeColorRef(customColors[i]);
  }
  CHOOSECOLORA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.rgbResult = toColorRef(initial);
  dialog.lpCustColors = custom.data();
  dialog.Flags = CC_RGBINIT | CC_FULLOPEN;
  if (!ChooseColorA(&dialog)) return std::nullopt;
  return fromColorRef(dialog.rgbResult);
}

}  // namespace qw

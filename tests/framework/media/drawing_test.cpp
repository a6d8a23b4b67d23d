// Colour and rectangle arithmetic.
#include "framework/media/drawing.h"

#include <gtest/gtest.h>

namespace qw {
namespace {

TEST(Drawing, ColorsConvertByTheirHighBytes) {
  EXPECT_EQ(rgbToColorRef({65535, 32768, 255}), 0x80FFu);
  EXPECT_EQ(colorRefToRgb(0x80FF), (RgbColor{65535, 33023, 0}));
  EXPECT_EQ(colorRefToRgb(0), (RgbColor{0, 0, 0}));
  EXPECT_EQ(colorRefToRgb(65536), (RgbColor{0, 0, 511}));
  EXPECT_EQ(colorRefToRgb(0xFFFFFF), (RgbColor{65535, 65535, 65535}));
}

TEST(Drawing, CenterRectPlacesTheInnerSizeInTheMiddle) {
  EXPECT_EQ(centerRect({0, 0, 10, 10}, {0, 0, 1, 1}), (Rect{4, 4, 5, 5}));
  EXPECT_EQ(centerRect({0, 0, 10, 10}, {0, 0, 3, 3}), (Rect{3, 3, 6, 6}));
  EXPECT_EQ(centerRect({0, 0, 10, 10}, {0, 0, 1, 12}).left, -1);
  EXPECT_EQ(rectToXywh({4, 16, 168, 369}), (Xywh{16, 4, 353, 164}));
  EXPECT_EQ((Rect{5, 10, 20, 4}).width(), -6);
}

}  // namespace
}  // namespace qw

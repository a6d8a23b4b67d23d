// Offscreen drawing copied onto a memory bitmap that stands for a window's device.
#include "framework/windows/offscreen.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "framework/media/graphic.h"
#include "framework/media/pen.h"

namespace qw {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

void fill(HDC dc, const RECT& r, COLORREF color) {
  BrushHandle brush(CreateSolidBrush(color));
  FillRect(dc, &r, brush.get());
}

// A 200 by 200 white bitmap in a memory device.
class Destination : public testing::Test {
 protected:
  void SetUp() override {
    dc_ = makeCompatibleDc(nullptr);
    WindowDc screen(nullptr);
    bitmap_.reset(CreateCompatibleBitmap(screen.get(), 200, 200));
    ASSERT_TRUE(dc_ && bitmap_);
    selected_.emplace(dc_.get(), bitmap_.get());
    fill(dc_.get(), {0, 0, 200, 200}, kWhite);
  }
  void TearDown() override { selected_.reset(); }
  HDC dc() const { return dc_.get(); }
  COLORREF at(int x, int y) const { return GetPixel(dc_.get(), x, y); }

  DcHandle dc_;
  BitmapHandle bitmap_;
  std::optional<Selection> selected_;
};

TEST_F(Destination, DrawingGoesIntoTheOffscreenAndCopiesPlainlyOrStretched) {
  Offscreen offscreen;
  offscreen.open(Rect{0, 0, 50, 80});
  ASSERT_TRUE(offscreen.isOpen());
  EXPECT_EQ(GetPixel(offscreen.port(), 79, 49), RGB(0, 0, 0));  // erased to black
  {
    std::optional<CurrentDevice> scope;
    ASSERT_TRUE(offscreen.setPort(scope));
    EXPECT_EQ(currentDevice(), offscreen.port());
    Pen pen;
    pen.foreColor = {65535, 0, 0};
    Line line({0, 0}, {0, 40});
    line.pen = pen;
    line.draw({}, true, false);  // a red line along the top, forty pixels long
    Pen::useNormal();
  }
  EXPECT_EQ(currentDevice(), nullptr);
  EXPECT_EQ(GetPixel(offscreen.port(), 10, 0), kRed);

  offscreen.draw(dc(), {0, 0, 50, 80}, {10, 10, 60, 90}, Offscreen::kCopy);
  EXPECT_EQ(at(10 + 39, 10), kRed);
  EXPECT_EQ(at(10 + 41, 10), RGB(0, 0, 0));
  EXPECT_EQ(at(95, 10), kWhite);  // outside the target

  // Twice the size: the line runs to eighty pixels and is two high.
  fill(dc(), {0, 0, 200, 200}, kWhite);
  offscreen.draw(dc(), {0, 0, 50, 80}, {10, 10, 110, 170}, Offscreen::kCopy);
  EXPECT_EQ(at(10 + 78, 11), kRed);
  EXPECT_EQ(at(10 + 82, 11), RGB(0, 0, 0));
  EXPECT_EQ(at(169, 109), RGB(0, 0, 0));
  EXPECT_EQ(at(171, 111), kWhite);
}

TEST_F(Destination, TheTransparentCopyLeavesOutTheKeyColour) {
  Offscreen offscreen;
  offscreen.erase = false;
  offscreen.open(Size{40, 40});
  ASSERT_TRUE(offscreen.isOpen());
  fill(offscreen.port(), {0, 0, 40, 40}, kGreen);  // the bottom-left corner gives the key
  fill(offscreen.port(), {10, 10, 20, 20}, kRed);
  fill(dc(), {0, 0, 200, 200}, kBlue);
  const COLORREF before = SetBkColor(dc(), RGB(1, 2, 3));

  offscreen.draw(dc(), {0, 0, 40, 40}, {100, 100, 140, 140}, Offscreen::kTransparent);
  EXPECT_EQ(at(105, 105), kBlue);  // green left out
  EXPECT_EQ(at(115, 115), kRed);
  EXPECT_EQ(at(139, 139), kBlue);
  EXPECT_EQ(GetBkColor(dc()), RGB(1, 2, 3));  // the destination's colour comes back
  SetBkColor(dc(), before);
}

TEST_F(Destination, OtherModesRestoreTheBackgroundAndTheMergeCombinesWithTheBrush) {
  Offscreen offscreen;
  offscreen.open(Size{20, 20});
  fill(offscreen.port(), {0, 0, 20, 10}, kWhite);  // top half white, bottom half black
  SetBkColor(dc(), RGB(9, 9, 9));
  SetBkMode(dc(), OPAQUE);
  offscreen.draw(dc(), {0, 0, 20, 20}, {0, 0, 20, 20}, 7);
  EXPECT_EQ(at(5, 5), kWhite);
  EXPECT_EQ(at(5, 15), RGB(0, 0, 0));
  EXPECT_EQ(GetBkMode(dc()), OPAQUE);
  EXPECT_EQ(GetBkColor(dc()), RGB(9, 9, 9));

  // White source takes the brush, black source keeps the destination.
  fill(dc(), {0, 0, 200, 200}, kBlue);
  BrushHandle red(CreateSolidBrush(kRed));
  {
    const Selection brush(dc(), red.get());
    offscreen.draw(dc(), {0, 0, 20, 20}, {0, 0, 20, 20}, Offscreen::kMergeBrush);
  }
  EXPECT_EQ(at(5, 5), kRed);
  EXPECT_EQ(at(5, 15), kBlue);
}

TEST_F(Destination, AClosedOffscreenDrawsNothingAndReopeningFreesTheOldBitmap) {
  Offscreen offscreen;
  std::optional<CurrentDevice> scope;
  EXPECT_FALSE(offscreen.setPort(scope));
  EXPECT_FALSE(scope);
  for (int mode : {0, 1, 2, 7}) offscreen.draw(dc(), {0, 0, 10, 10}, {0, 0, 10, 10}, mode);
  EXPECT_EQ(at(5, 5), kWhite);

  offscreen.open(Size{10, 10});
  offscreen.draw(nullptr, {0, 0, 10, 10}, {0, 0, 10, 10}, Offscreen::kCopy);  // no destination: nothing
  HDC first = offscreen.port();
  HGDIOBJ firstBitmap = GetCurrentObject(first, OBJ_BITMAP);
  offscreen.open(Size{10, 10});
  EXPECT_EQ(GetObjectType(first), 0u);
  EXPECT_EQ(GetObjectType(firstBitmap), 0u);
  HGDIOBJ secondBitmap = GetCurrentObject(offscreen.port(), OBJ_BITMAP);
  offscreen.close();
  EXPECT_FALSE(offscreen.isOpen());
  EXPECT_EQ(GetObjectType(secondBitmap), 0u);
}

}  // namespace
}  // namespace qw

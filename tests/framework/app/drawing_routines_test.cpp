// The drawing routines on a memory bitmap, read back pixel by pixel.
#include "framework/app/drawing_routines.h"

#include <gtest/gtest.h>

#include "support/windows/test_application.h"

namespace qw {
namespace {

// A white 100 x 100 bitmap selected into a memory device.
class Canvas {
 public:
  Canvas() : device_(CreateCompatibleDC(nullptr)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = 100;
    info.bmiHeader.biHeight = -100;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    bitmap_ = CreateDIBSection(device_, &info, DIB_RGB_COLORS, nullptr, nullptr, 0);
    old_ = SelectObject(device_, bitmap_);
    RECT all{0, 0, 100, 100};
    FillRect(device_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  }
  ~Canvas() {
    SelectObject(device_, old_);
    DeleteObject(bitmap_);
    DeleteDC(device_);
  }
  HDC dc() const { return device_; }
  bool isBlack(int x, int y) const { return GetPixel(device_, x, y) == RGB(0, 0, 0); }
  // The columns of row y that are not white.
  std::pair<int, int> inkedColumns(int y) const {
    int first = -1, last = -1;
    for (int x = 0; x < 100; ++x) {
      if (GetPixel(device_, x, y) != RGB(255, 255, 255)) {
        if (first < 0) first = x;
        last = x;
      }
    }
    return {first, last};
  }

 private:
  HDC device_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
};

TEST(DrawingRoutines, LinesAndRectangles) {
  Canvas canvas;
  SelectObject(canvas.dc(), GetStockObject(BLACK_PEN));
  moveTo(canvas.dc(), 10, 5);
  lineTo(canvas.dc(), 60, 5);
  EXPECT_TRUE(canvas.isBlack(10, 5));
  EXPECT_TRUE(canvas.isBlack(59, 5));
  EXPECT_FALSE(canvas.isBlack(60, 5)) << "the end point is not drawn";

  SelectObject(canvas.dc(), GetStockObject(BLACK_BRUSH));
  frameRect(canvas.dc(), {20, 20, 40, 50});
  EXPECT_TRUE(canvas.isBlack(20, 20));
  EXPECT_TRUE(canvas.isBlack(49, 39));
  EXPECT_FALSE(canvas.isBlack(30, 30)) << "only the outline";
  fillRectangle(canvas.dc(), {60, 60, 70, 70});
  EXPECT_TRUE(canvas.isBlack(65, 65));
  // No device: nothing happens, nothing crashes.
  moveTo(nullptr, 0, 0);
  lineTo(nullptr, 5, 5);
  drawBitmap(nullptr, nullptr, {});
}

TEST(DrawingRoutines, BitmapsAreStretchedIntoTheRectangleAndStayTheirOwners) {
  Canvas canvas;
  HDC screen = GetDC(nullptr);
  HBITMAP square = CreateCompatibleBitmap(screen, 16, 16);
  ReleaseDC(nullptr, screen);
  {
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(memory, square);
    RECT all{0, 0, 16, 16};
    FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SelectObject(memory, old);
    DeleteDC(memory);
  }
  drawBitmap(canvas.dc(), square, {0, 0, 32, 64});
  EXPECT_TRUE(canvas.isBlack(63, 31));
  EXPECT_FALSE(canvas.isBlack(64, 31));
  EXPECT_FALSE(canvas.isBlack(63, 32));
  BITMAP info{};
  EXPECT_EQ(GetObjectA(square, sizeof info, &info), static_cast<int>(sizeof info)) << "the bitmap still exists";
  DeleteObject(square);
}

TEST(DrawingRoutines, TextBoxIsOneClippedLineInsideTheBox) {
  const Rect box{10, 10, 30, 90};
  auto draw = [&](TextJustification justification, const char* text) {
    auto canvas = std::make_unique<Canvas>();
    SelectObject(canvas->dc(), GetStockObject(DEFAULT_GUI_FONT));
    textBox(canvas->dc(), text, justification, box);
    return canvas;
  };
  int firstRow = 0;
  auto leftCanvas = draw(TextJustification::Left, "Wide");
  for (int y = 0; y < 100 && firstRow == 0; ++y)
    if (leftCanvas->inkedColumns(y).first >= 0) firstRow = y;
  ASSERT_GT(firstRow, 0);
  int row = firstRow + 3;
  const auto left = leftCanvas->inkedColumns(row);
  const auto center = draw(TextJustification::Centered, "Wide")->inkedColumns(row);
  const auto right = draw(TextJustification::Right, "Wide")->inkedColumns(row);
  EXPECT_GE(left.first, 12);
  EXPECT_LT(left.first, center.first);
  EXPECT_LT(center.first, right.first);
  EXPECT_LE(right.second, 87) << "two pixels inside the right edge";

  auto longText = draw(TextJustification::Left, "A line far too long to fit into the box at all, by far");
  for (int y = 0; y < 100; ++y) {
    const auto ink = longText->inkedColumns(y);
    if (ink.first < 0) continue;
    EXPECT_LE(ink.second, 87) << "cut at the box";
    EXPECT_LT(y, 28) << "no second line";
  }
}

TEST(DrawingRoutines, TickCountMovesInWholeSeconds) {
  testing::TestApplication app(testing::recordingOptions());
  app.clock->set(999);
  const std::int64_t before = tickCount();
  app.clock->set(1000);
  EXPECT_EQ(tickCount() - before, 50);
  app.clock->set(1999);
  EXPECT_EQ(tickCount(), before + 50);
  app.clock->set(std::int64_t{30} * 24 * 3600 * 1000);
  EXPECT_GT(tickCount(), 0) << "no wrap after weeks of uptime";
}

TEST(DrawingRoutines, MouseInAScrolledDeviceAddsItsOrigin) {
  testing::TestApplication app(testing::recordingOptions());
  HWND window = app.main->handle();
  POINT corner{0, 0};
  ClientToScreen(window, &corner);
  SetCursorPos(corner.x + 30, corner.y + 20);
  HDC device = GetDC(window);
  const Point plain = mouseIn(device);
  SetWindowOrgEx(device, 100, 200, nullptr);
  const Point scrolled = mouseIn(device);
  SetWindowOrgEx(device, 0, 0, nullptr);
  ReleaseDC(window, device);
  EXPECT_EQ(scrolled.v - plain.v, 200);
  EXPECT_EQ(scrolled.h - plain.h, 100);
}

}  // namespace
}  // namespace qw

// Items and views printed into a printer-compatible memory device, and the scrolling of a
// view through its own scroll bars, on real native windows.
#include <gtest/gtest.h>

#include "framework/media/device.h"
#include "framework/media/graphic.h"
#include "framework/media/printer.h"
#include "framework/windows/graphic_item.h"
#include "framework/windows/view.h"
#include "framework/windows/window.h"
#include "support/windows/test_application.h"

namespace qw::testing {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// A 400 by 300 white page in a memory device that is the printer's for the test's length.
class Page : public ::testing::Test {
 protected:
  void SetUp() override {
    WindowDc screen(nullptr);
    paper_.reset(CreateCompatibleBitmap(screen.get(), 400, 300));
    DcHandle printer = makeCompatibleDc(nullptr);
    ASSERT_TRUE(paper_ && printer);
    device_ = printer.get();
    SelectObject(device_, paper_.get());
    PatBlt(device_, 0, 0, 400, 300, WHITENESS);
    setPrinterDc(std::move(printer));
  }
  void TearDown() override { setPrinterDc(DcHandle()); }

  COLORREF at(int x, int y) const { return GetPixel(device_, x, y); }
  int inkIn(const RECT& r) const {
    int inked = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) inked += at(x, y) != kWhite;
    return inked;
  }
  Point printerOrigin() const {
    POINT p{};
    GetWindowOrgEx(device_, &p);
    return {p.y, p.x};
  }

  TestApplication app;
  BitmapHandle paper_;
  HDC device_ = nullptr;
};

class Sheet : public Window {
 public:
  Sheet()
      : Window({.name = "Sheet",
                .location = {60, 60},
                .size = {320, 420},
                .child = false,
                .hasMenubar = false,
                .border = WindowBorder::dialog()}) {
    label = &view().add<GraphicItem>(
        "Label", {.frame = {20, 30, 40, 90}, .border = Border(Border::Kind::Regular), .graphic = text("WWW")});
    hidden = &view().add<GraphicItem>("Hidden", {.frame = {60, 30, 80, 90}, .visible = false, .graphic = text("WWW")});
    list = &view().add<View>("List", {.frame = {100, 100, 200, 300},
                                      .verticalScroll = true,
                                      .horizontalScroll = true,
                                      .limits = Rect{0, 0, 400, 500}});
    rule = &list->add<GraphicItem>("Rule", {.frame = {10, 0, 11, 150}, .graphic = std::make_shared<Line>()});
  }
  static std::shared_ptr<Text> text(std::string s) {
    return std::make_shared<Text>(s, std::make_shared<Font>("Arial", -14));
  }

  GraphicItem* label;
  GraphicItem* hidden;
  View* list;
  GraphicItem* rule;
};

TEST_F(Page, AViewPrintsItsVisibleItemsWithTheirBordersIntoThePrinter) {
  auto sheet = std::make_shared<Sheet>();
  ASSERT_TRUE(sheet->open());
  sheet->view().print({0, 0, 300, 400});

  EXPECT_GT(inkIn({30, 20, 90, 40}), 10);  // the text
  EXPECT_EQ(at(29, 30), kBlack);           // the border just outside the item's frame
  EXPECT_EQ(at(60, 19), kBlack);
  EXPECT_EQ(at(60, 41), kWhite);          // drawn one pen outside: rows 19 to 40
  EXPECT_EQ(inkIn({30, 60, 90, 80}), 0);  // the hidden item
  // The nested view moved the printer's origin to itself and gave it back to its owner.
  EXPECT_EQ(printerOrigin(), (Point{0, 0}));

  // A page that the view does not meet prints nothing.
  PatBlt(device_, 0, 0, 400, 300, WHITENESS);
  sheet->label->print({200, 200, 220, 220});
  EXPECT_EQ(inkIn({0, 0, 400, 300}), 0);
}

TEST_F(Page, AnItemPrintsRelativeToThePageCorner) {
  auto sheet = std::make_shared<Sheet>();
  GraphicItem& item = sheet->view().add<GraphicItem>(
      "Framed", {.frame = {50, 60, 70, 120},
                 .border = Border(Border::Kind::Regular, BorderPen{{2, 3}, {65535, 0, 0}}),
                 .graphic = Sheet::text("WWW")});
  ASSERT_TRUE(sheet->open());
  item.print({40, 40, 300, 400});
  EXPECT_GT(inkIn({20, 10, 80, 30}), 10);
  // The border's pen: three wide on the sides, two high along the top, in its colour.
  EXPECT_EQ(at(17, 15), RGB(255, 0, 0));
  EXPECT_EQ(at(16, 15), kWhite);
  EXPECT_EQ(at(40, 8), RGB(255, 0, 0));
  EXPECT_EQ(at(40, 7), kWhite);
  GraphicItem bare("Bare", {.frame = {0, 0, 10, 10}});
  bare.print({0, 0, 10, 10});  // no graphic: nothing
  bare.printBorder();          // no border: nothing
}

TEST_F(Page, TheUpdateRectIsTheVisiblePartInContentCoordinates) {
  auto sheet = std::make_shared<Sheet>();
  ASSERT_TRUE(sheet->open());
  View& list = *sheet->list;
  const Size visible = list.viewSize();
  EXPECT_EQ(visible, (Size{100 - GetSystemMetrics(SM_CYHSCROLL), 200 - GetSystemMetrics(SM_CXVSCROLL)}));
  list.scrollTo({30, 20});
  EXPECT_EQ(list.origin(), (Point{30, 20}));
  EXPECT_EQ(list.windowOrigin(), (Point{70, 80}));
  EXPECT_EQ(list.updateRect({100, 100, 150, 150}), (Rect{30, 20, 80, 70}));
  EXPECT_EQ(list.updateRect({0, 0, 300, 400}), Rect::at({30, 20}, visible));
  EXPECT_EQ(list.updateRect({0, 0, 50, 50}), Rect{});
  PatBlt(device_, 0, 0, 400, 300, WHITENESS);
  list.print({0, 0, 50, 50});  // outside the visible part: nothing, origin untouched
  EXPECT_EQ(inkIn({0, 0, 400, 300}), 0);
  EXPECT_EQ(printerOrigin(), (Point{0, 0}));
  list.setUpPrinting({0, 0, 50, 50});
  EXPECT_EQ(printerOrigin(), (Point{70, 80}));  // the smaller of the view's and the page's corner
}

TEST_F(Page, ScrollingFollowsTheBarsWithinTheLimits) {
  auto sheet = std::make_shared<Sheet>();
  ASSERT_TRUE(sheet->open());
  View& list = *sheet->list;
  HWND h = list.handle();
  // Scrolled to the end of either bar, the last row and column of the limits are the last
  // ones shown: the range ends one visible extent before the limits do.
  const Size visible = list.viewSize();
  int low = -1, high = -1;
  GetScrollRange(h, SB_VERT, &low, &high);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high + visible.height, 400);
  GetScrollRange(h, SB_HORZ, &low, &high);
  EXPECT_EQ(high + visible.width, 500);

  // Line a quarter, page all of the visible extent; thumb tracking, top and bottom none.
  const int extent = visible.height;
  const struct {
    int part;
    int distance;
  } parts[] = {{SB_LINEUP, -(extent / 4)}, {SB_LINEDOWN, extent / 4}, {SB_PAGEUP, -extent}, {SB_PAGEDOWN, extent},
               {SB_THUMBPOSITION, 0},      {SB_THUMBTRACK, 0},        {SB_TOP, 0},          {SB_BOTTOM, 0}};
  for (const auto& p : parts) EXPECT_EQ(list.scrollDistance(p.part, false), p.distance) << p.part;

  // A page down moves the origin and the bar, and is kept within the range at the end.
  SendMessageA(h, WM_VSCROLL, SB_PAGEDOWN, 0);
  EXPECT_EQ(list.origin().v, extent);
  EXPECT_EQ(GetScrollPos(h, SB_VERT), extent);
  for (int i = 0; i < 10; ++i) SendMessageA(h, WM_VSCROLL, SB_PAGEDOWN, 0);
  EXPECT_EQ(list.viewRect().bottom, 400);
  for (int i = 0; i < 10; ++i) SendMessageA(h, WM_HSCROLL, SB_PAGEDOWN, 0);
  EXPECT_EQ(list.viewRect().right, 500);

  // Limits smaller than the view leave no room: the bar and the origin come back to the top
  // when the size changes.
  list.setLimits(Rect{0, 0, 10, 10});
  GetScrollRange(h, SB_VERT, &low, &high);
  EXPECT_EQ(high, 0);
  list.setSize({100, 200});
  EXPECT_EQ(list.origin(), (Point{0, 0}));
  list.scrollTo(list.origin());  // no distance: nothing moves
  EXPECT_EQ(list.origin(), (Point{0, 0}));

  View loose("Loose");  // without an owner only the origin is stored
  loose.setOrigin({5, 6});
  EXPECT_EQ(loose.origin(), (Point{5, 6}));
  EXPECT_EQ(loose.windowOrigin(), (Point{0, 0}));
}

}  // namespace
}  // namespace qw::testing

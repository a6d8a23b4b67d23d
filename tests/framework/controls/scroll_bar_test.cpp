// Scroll bars of their own and of their owner's window, with the scroll codes they get.
#include "framework/controls/scroll_bar.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/windows/window.h"
#include "support/windows/test_application.h"

namespace qw::testing {
namespace {

class BarWindow : public Window {
 public:
  BarWindow()
      : Window({.name = "Bars",
                .title = "Bars",
                .location = {60, 60},
                .size = {200, 200},
                .child = false,
                .hasMenubar = false,
                .border = WindowBorder::dialog()}) {
    own = &view().add<ScrollBar>(
        "Own", {.frame = {10, 150, 150, 166}, .bar = ScrollBar::Bar::OwnVertical, .maximum = 20, .value = 5});
    own->onClick([this](const ItemAction& action) { parts.push_back(action.part); });
    view().add<ScrollBar>("View's", {.bar = ScrollBar::Bar::OwnerVertical, .maximum = 50});
  }
  ScrollBar* own;
  std::vector<int> parts;
};

class ScrollBars : public ::testing::Test {
 protected:
  TestApplication app;
  std::shared_ptr<BarWindow> window = std::make_shared<BarWindow>();
};

int nativePosition(HWND window, int bar) {
  SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
  GetScrollInfo(window, bar, &info);
  return info.nPos;
}

TEST_F(ScrollBars, BarsKeepTheirRangeAndPositionAndReportScrollCodes) {
  ASSERT_TRUE(window->open());
  ScrollBar& own = *window->own;
  ASSERT_NE(own.handle(), nullptr);
  EXPECT_NE(own.handle(), window->view().handle()) << "a bar of its own is a control";
  EXPECT_TRUE(GetWindowLongA(own.handle(), GWL_STYLE) & SBS_VERT);
  EXPECT_EQ(nativePosition(own.handle(), SB_CTL), 5);
  EXPECT_EQ(own.scrollBy(SB_LINEDOWN, 30), 20) << "stops at the maximum";
  EXPECT_EQ(own.scrollBy(SB_PAGEUP, -100), 0) << "and at the minimum";

  const struct {
    WORD code;
    WORD thumb;
    std::vector<int> parts;
    int position;
  } cases[] = {
      {SB_THUMBTRACK, 12, {}, 0},  // followed only when released
      {SB_THUMBPOSITION, 12, {SB_THUMBPOSITION}, 12},
      {SB_ENDSCROLL, 0, {}, 12},
      {SB_LINEDOWN, 0, {SB_LINEDOWN}, 12},
  };
  for (const auto& c : cases) {
    window->parts.clear();
    Event event(window->view().handle(), WM_VSCROLL, MAKEWPARAM(c.code, c.thumb), LPARAM(own.handle()));
    own.mouseDown({}, event);
    EXPECT_EQ(window->parts, c.parts) << c.code;
    EXPECT_EQ(own.position(), c.position) << c.code;
  }

  auto* viewBar = window->find<ScrollBar>("View's");
  EXPECT_EQ(viewBar->handle(), window->view().handle()) << "the view's own bar";
  viewBar->setPosition(7);
  EXPECT_EQ(nativePosition(window->view().handle(), SB_VERT), 7);
  viewBar->setActive(false);
  EXPECT_TRUE(IsWindowEnabled(window->view().handle())) << "disabling the bar leaves its window alone";
  ASSERT_TRUE(window->closeWindow());
  EXPECT_EQ(own.position(), 12) << "a closed bar keeps its position";
  EXPECT_EQ(viewBar->position(), 7);
}

TEST_F(ScrollBars, APressOnABarOfItsOwnReachesItsItem) {
  ASSERT_TRUE(window->open());
  ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == window->handle(); }));
  RECT bar;
  GetClientRect(window->own->handle(), &bar);
  // The arrow at the bottom of the bar.
  clickAt(window->own->handle(), {bar.right / 2, bar.bottom - 4});
  ASSERT_TRUE(waitFor([&] {
    return std::find(window->parts.begin(), window->parts.end(), SB_LINEDOWN) != window->parts.end();
  })) << "the click came through the window's routing";
  ASSERT_TRUE(window->closeWindow());
}

}  // namespace
}  // namespace qw::testing

// The three-dimensional look, drawn into a memory bitmap and read back pixel by pixel.
#include "inhouse/grey_scale.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "framework/media/device.h"
#include "framework/media/graphic_resource.h"
#include "framework/windows/window.h"
#include "support/windows/test_application.h"

namespace qw {
namespace {

constexpr COLORREF kGreen = RGB(0, 160, 0);

// A 120 by 120 bitmap filled with green, which no system colour of the look is.
class Canvas : public ::testing::Test {
 protected:
  void SetUp() override {
    dc_ = makeCompatibleDc(nullptr);
    WindowDc screen(nullptr);
    bitmap_.reset(CreateCompatibleBitmap(screen.get(), 120, 120));
    ASSERT_TRUE(dc_ && bitmap_);
    selected_.emplace(dc_.get(), bitmap_.get());
    clear();
  }
  void TearDown() override {
    releaseLeftSelections(dc_.get());
    selected_.reset();
  }
  void clear() {
    const RECT all{0, 0, 120, 120};
    BrushHandle brush(CreateSolidBrush(kGreen));
    FillRect(dc(), &all, brush.get());
  }
  HDC dc() const { return dc_.get(); }
  COLORREF at(int h, int v) const { return GetPixel(dc_.get(), h, v); }

  DcHandle dc_;
  BitmapHandle bitmap_;
  std::optional<Selection> selected_;
};

const COLORREF kShadow = GetSysColor(COLOR_BTNSHADOW);
const COLORREF kHighlight = GetSysColor(COLOR_BTNHIGHLIGHT);
const COLORREF kDarkShadow = GetSysColor(COLOR_3DDKSHADOW);
const COLORREF kFace = GetSysColor(COLOR_BTNFACE);

GraphicItem itemAt(Rect frame) { return GraphicItem("Field", {.frame = frame}); }

TEST_F(Canvas, TheEtchedFrameLiesOneOutsideTopLeftAndTwoOutsideBottomRight) {
  const GraphicItem field = itemAt({20, 20, 60, 80});
  for (auto style :
       {GreyScaleBorder::Style::Primary, GreyScaleBorder::Style::Box, GreyScaleBorder::Style::SmallBevel}) {
    clear();
    const GreyScaleBorder border(style);
    const Rect r = border.frame(field);
    EXPECT_EQ(r, (Rect{19, 19, 61, 81}));
    border.draw(dc(), r);
    // Shadow outline, highlight just inside it at the top and left, just outside at the
    // bottom and right.
    EXPECT_EQ(at(40, 19), kShadow);
    EXPECT_EQ(at(40, 20), kHighlight);
    EXPECT_EQ(at(40, 60), kShadow);
    EXPECT_EQ(at(40, 61), kHighlight);
    EXPECT_EQ(at(19, 40), kShadow);
    EXPECT_EQ(at(20, 40), kHighlight);
    EXPECT_EQ(at(80, 40), kShadow);
    EXPECT_EQ(at(81, 40), kHighlight);
    EXPECT_EQ(at(40, 40), kGreen);  // the inside is the item's own
    EXPECT_EQ(at(40, 62), kGreen);
    // Only the bevel has looks of its own.
    border.drawPressed(dc(), r);
    border.drawRaised(dc(), r);
    EXPECT_EQ(at(40, 40), kGreen);
  }
}

TEST_F(Canvas, ABevelIsRaisedByDefaultAndPressedOnRequest) {
  const GraphicItem button = itemAt({20, 20, 40, 40});
  const GreyScaleBorder bevel(GreyScaleBorder::Style::Bevel);
  const Rect r = bevel.frame(button);  // 19, 19, 41, 41
  bevel.draw(dc(), r);
  EXPECT_EQ(at(30, 41), kDarkShadow);  // the outer bottom edge
  EXPECT_EQ(at(41, 30), kDarkShadow);
  EXPECT_EQ(at(30, 40), kShadow);     // the inner one
  EXPECT_EQ(at(30, 20), kHighlight);  // lit from the top left
  EXPECT_EQ(at(20, 30), kHighlight);
  EXPECT_EQ(at(30, 21), kFace);

  clear();
  bevel.drawPressed(dc(), r);
  EXPECT_EQ(at(30, 20), kDarkShadow);  // dark at the top left
  EXPECT_EQ(at(20, 30), kDarkShadow);
  EXPECT_EQ(at(30, 21), kShadow);
  EXPECT_EQ(at(30, 30), kGreen);
}

TEST_F(Canvas, ASecondaryBorderTakesTheOwnersFrameAndLeavesTheScreenAlone) {
  const GraphicItem field = itemAt({20, 20, 60, 80});
  const GreyScaleBorder border(GreyScaleBorder::Style::Secondary);
  EXPECT_EQ(border.frame(field), (Rect{20, 20, 60, 80}));
  border.draw(dc(), border.frame(field));
  for (int h = 15; h < 90; h += 5)
    for (int v = 15; v < 70; v += 5) ASSERT_EQ(at(h, v), kGreen) << h << "," << v;
}

TEST_F(Canvas, AnEtchedLineIsDrawnTwiceTheSecondTimeOnePixelLower) {
  {
    const CurrentDevice current(dc());
    EtchedLine({10, 30}, {10, 90}).draw({}, true, false);   // horizontal, at row 10
    EtchedLine({40, 50}, {80, 50}).draw({}, false, false);  // vertical, at column 50
  }
  EXPECT_EQ(at(60, 10), kShadow);
  EXPECT_EQ(at(60, 11), kHighlight);
  EXPECT_EQ(at(50, 40), kShadow);  // only the first pixel of a vertical line stays dark
  EXPECT_EQ(at(50, 41), kHighlight);
  EXPECT_EQ(at(50, 80), kHighlight);
  EXPECT_EQ(at(50, 81), kGreen);
}

TEST_F(Canvas, ASelectedButtonShowsItsIconOnePixelDownAndRightInAPressedBorder) {
  auto render = [&](bool selected) {
    clear();
    GsSelectButton button("Top Border Selector", GsSelectButton::make("border_top", {20, 20}));
    button.setValue(selected);
    Border border = *button.border();  // an item opened in a window opens its border
    border.open(button);
    button.setBorder(border);
    button.graphic()->open();
    button.draw(dc(), {0, 0, 120, 120});
    button.graphic()->close();
    std::vector<COLORREF> pixels;
    for (int v = 0; v < 60; ++v)
      for (int h = 0; h < 60; ++h) pixels.push_back(at(h, v));
    return pixels;
  };
  const std::vector<COLORREF> up = render(false);
  const std::vector<COLORREF> down = render(true);
  EXPECT_EQ(up[20 * 60 + 30], kHighlight);  // raised: lit at the top
  EXPECT_EQ(down[20 * 60 + 30], kDarkShadow);
  // The icon, 16 pixels in the middle of the 20-pixel face, moved by one each way.
  int differences = 0, iconPixels = 0;
  for (int v = 22; v < 38; ++v)
    for (int h = 22; h < 38; ++h) {
      if (up[v * 60 + h] != kFace) ++iconPixels;
      if (up[v * 60 + h] != down[(v + 1) * 60 + h + 1]) ++differences;
    }
  EXPECT_GT(iconPixels, 40);
  EXPECT_EQ(differences, 0);
}

// Held down by the real mouse, a bevel button shows its border pressed and its icon inverted;
// let go, both come back.
TEST(BevelButtonTest, PressingDrawsItPressedAndInvertsItsIcon) {
  testing::TestApplication app;
  auto window = std::make_shared<Window>(Window::Options{.name = "Buttons",
                                                         .title = "Buttons",
                                                         .location = {80, 80},
                                                         .size = {160, 120},
                                                         .child = false,
                                                         .hasMenubar = false,
                                                         .border = WindowBorder::dialog()});
  auto& select =
      window->view().add<GsSelectButton>("Top Border Selector", GsSelectButton::make("border_top", {20, 20}));
  auto& question = window->view().add<GsBevelButton>("Explain", GsBevelButton::question({20, 80}));
  int clicks = 0;
  select.onClick([&] { ++clicks; });
  question.onClick([&] { ++clicks; });
  ASSERT_TRUE(window->open());
  ASSERT_TRUE(testing::bringToFront(window->handle()));
  HWND view = window->view().handle();
  ASSERT_TRUE(testing::waitFor([&] { return GetPixel(WindowDc(view).get(), 30, 20) == kHighlight; }))
      << "raised: lit along the top";

  const auto inverted = [](const GraphicItem& button) {
    return dynamic_cast<const GraphicResource&>(*button.graphic()).isInverted();
  };
  for (GraphicItem* button : {static_cast<GraphicItem*>(&select), static_cast<GraphicItem*>(&question)}) {
    SCOPED_TRACE(button->name());
    const Rect f = button->frame();
    const POINT centre{(f.left + f.right) / 2, (f.top + f.bottom) / 2};
    testing::settle();
    testing::mouseEvent(view, centre, 0);
    testing::mouseEvent(view, centre, MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(testing::waitFor([&] { return button->isInverted(); }));
    EXPECT_TRUE(inverted(*button));
    if (button == &select) {
      EXPECT_EQ(GetPixel(WindowDc(view).get(), 30, 20), kDarkShadow) << "pressed";
    }
    testing::mouseEvent(view, centre, MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(testing::waitFor([&] { return !button->isInverted(); }));
    EXPECT_FALSE(inverted(*button));
  }
  EXPECT_EQ(GetPixel(WindowDc(view).get(), 30, 20), kHighlight) << "raised again";
  ASSERT_TRUE(testing::waitFor([&] { return clicks == 2; })) << "each release over its button is a click";
  ASSERT_TRUE(window->closeWindow());
}

TEST(BevelButtonGroupTest, OneButtonIsSelectedAndAnUnknownNameSelectsNone) {
  BevelButtonGroup group("Border Selector", {.frame = {0, 14, 146, 41}});
  std::vector<GsSelectButton*> buttons;
  int top = 0;
  for (const char* name : {"All Border Selector", "Top Border Selector", "Left Border Selector"}) {
    buttons.push_back(&group.add<GsSelectButton>(name, GsSelectButton::make("border_all", {top, 14})));
    top += 24;
  }
  auto selected = [&] {
    std::vector<bool> on;
    for (auto* b : buttons) on.push_back(b->isSelected());
    return on;
  };
  group.setValue(std::string("Left Border Selector"));
  EXPECT_EQ(selected(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(group.value(), ItemValue(std::string("Left Border Selector")));
  group.updateValue(*buttons[1]);
  EXPECT_EQ(selected(), (std::vector<bool>{false, true, false}));
  group.setValue(std::string("Nothing"));
  EXPECT_EQ(selected(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(group.value(), ItemValue(std::string("Nothing")));
}

TEST(BevelButtonGroupTest, OpensWithTheFirstSelectedButtonElseTheFirstAndClosesEmpty) {
  testing::TestApplication app(testing::recordingOptions());
  for (int preselected : {1, -1}) {
    auto window = std::make_shared<Window>(Window::Options{.name = "Group",
                                                           .title = "Group",
                                                           .location = {80, 80},
                                                           .size = {120, 200},
                                                           .child = false,
                                                           .hasMenubar = false});
    auto& group = window->view().add<BevelButtonGroup>("Border Selector", {.frame = {10, 14, 100, 41}});
    std::vector<GsSelectButton*> buttons;
    for (int i = 0; i < 3; ++i)
      buttons.push_back(&group.add<GsSelectButton>("Button " + std::to_string(i),
                                                   GsSelectButton::make("border_all", {10 + 24 * i, 14})));
    if (preselected >= 0) buttons[preselected]->setValue(true);
    ASSERT_TRUE(window->open());
    const std::string expected = "Button " + std::to_string(preselected >= 0 ? preselected : 0);
    EXPECT_EQ(group.value(), ItemValue(expected));
    EXPECT_TRUE(buttons[preselected >= 0 ? preselected : 0]->isSelected());
    ASSERT_TRUE(window->closeWindow());
    EXPECT_EQ(group.value(), ItemValue(std::string()));
  }
}

}  // namespace
}  // namespace qw

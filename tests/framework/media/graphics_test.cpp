// Fonts, pens, lines and texts drawn on a memory bitmap, and the handles they leave behind.
#include <windows.h>

#include <gtest/gtest.h>

#include "framework/media/device.h"
#include "framework/media/drawing.h"
#include "framework/media/font.h"
#include "framework/media/graphic.h"
#include "framework/media/handle.h"
#include "framework/media/pen.h"
#include "framework/media/printer.h"

namespace qw {
namespace {

constexpr COLORREF kGreen = RGB(0, 160, 0);

// A 120 by 60 bitmap in a memory device, filled green and made the current device.
class Canvas : public testing::Test {
 protected:
  void SetUp() override {
    dc_ = makeCompatibleDc(nullptr);
    WindowDc screen(nullptr);
    bitmap_.reset(CreateCompatibleBitmap(screen.get(), 120, 60));
    ASSERT_TRUE(dc_ && bitmap_);
    selected_.emplace(dc_.get(), bitmap_.get());
    BrushHandle green(CreateSolidBrush(kGreen));
    RECT all{0, 0, 120, 60};
    FillRect(dc_.get(), &all, green.get());
    current_.emplace(dc_.get());
  }
  void TearDown() override {
    current_.reset();
    releaseLeftSelections(dc_.get());
    selected_.reset();
  }

  COLORREF at(int x, int y) const { return GetPixel(dc_.get(), x, y); }
  HDC dc() const { return dc_.get(); }
  int countOf(COLORREF color, const Rect& r) const {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) n += at(x, y) == color;
    return n;
  }

  DcHandle dc_;
  BitmapHandle bitmap_;
  std::optional<Selection> selected_;
  std::optional<CurrentDevice> current_;
};

Pen penOf(RgbColor color, int width = 1) {
  Pen pen;
  pen.foreColor = color;
  pen.size = {width, width};
  return pen;
}

constexpr RgbColor kRed{65535, 0, 0};
constexpr RgbColor kBlue{0, 0, 65535};
constexpr RgbColor kWhite{65535, 65535, 65535};

TEST_F(Canvas, ALineLeavesOutItsLastPixel) {
  Line line({10, 10}, {10, 50});
  line.pen = penOf(kRed);
  line.draw({}, true, false);
  EXPECT_EQ(at(10, 10), RGB(255, 0, 0));
  EXPECT_EQ(at(49, 10), RGB(255, 0, 0));
  EXPECT_EQ(at(50, 10), kGreen);
  EXPECT_EQ(at(30, 11), kGreen);
}

TEST(Line, FittingToAFrameKeepsTheDirection) {
  const struct {
    Point from, to;
    Rect frame;
    Point newFrom, newTo;
  } cases[] = {
      {{0, 0}, {0, 5}, {0, 0, 10, 100}, {4, 0}, {4, 100}},
      {{0, 0}, {0, 5}, {0, 0, 100, 10}, {0, 4}, {100, 4}},
      {{10, 0}, {0, 10}, {0, 0, 20, 30}, {20, 0}, {0, 30}},
      {{0, 0}, {10, 10}, {0, 0, 20, 30}, {0, 0}, {20, 30}},
  };
  for (const auto& c : cases) {
    Line line(c.from, c.to);
    line.setFrame(c.frame);
    EXPECT_EQ(line.endPoints().first, c.newFrom);
    EXPECT_EQ(line.endPoints().second, c.newTo);
  }
}

TEST_F(Canvas, AnOpaqueTextFillsItsFrameWithThePenColour) {
  auto font = std::make_shared<Font>("Arial", -14);
  font->setFontColor(kWhite);
  Text text("Wide WWW", font);
  text.pen = penOf(kBlue);
  text.draw({5, 5, 40, 100}, true, false);
  EXPECT_EQ(at(6, 35), RGB(0, 0, 255));  // the frame, below the text
  EXPECT_EQ(at(101, 20), kGreen);        // outside it
  EXPECT_GT(countOf(RGB(255, 255, 255), {5, 5, 25, 100}), 10);
  EXPECT_EQ(GetBkMode(dc()), OPAQUE);
}

TEST_F(Canvas, ATransparentTextKeepsWhatIsBehindIt) {
  auto font = std::make_shared<Font>("Arial", -14);
  Text text("Wide WWW", font);
  text.pen = penOf(kBlue);
  text.draw({5, 5, 40, 100}, true, true);
  EXPECT_EQ(at(6, 35), kGreen);
  EXPECT_GT(countOf(RGB(0, 0, 0), {5, 5, 25, 100}), 10);
  EXPECT_EQ(GetBkMode(dc()), OPAQUE);  // opaque again afterwards

  Text none;
  none.setText("");
  none.draw({0, 0, 60, 120}, true, false);  // an empty text without a pen fills nothing
  EXPECT_EQ(at(110, 50), kGreen);
}

TEST_F(Canvas, SelectionsDeleteOnlyWhatTheyMade) {
  // A font that a control owns and selected itself survives being displaced.
  FontHandle owned = makeFont("Arial", 20);
  SelectObject(dc(), owned.get());
  Font font("Arial", 12);
  font.use();
  HGDIOBJ first = GetCurrentObject(dc(), OBJ_FONT);
  EXPECT_NE(first, owned.get());
  EXPECT_EQ(GetObjectType(owned.get()), static_cast<DWORD>(OBJ_FONT));
  // Two uses in a row leave one font: the first one is gone.
  font.use();
  EXPECT_NE(GetCurrentObject(dc(), OBJ_FONT), first);
  EXPECT_EQ(GetObjectType(first), 0u);
  font.close();
  EXPECT_EQ(GetCurrentObject(dc(), OBJ_FONT), GetStockObject(SYSTEM_FONT));

  Pen red = penOf(kRed, 2);
  red.use();
  HGDIOBJ pen = GetCurrentObject(dc(), OBJ_PEN);
  LOGPEN description{};
  ASSERT_TRUE(GetObjectA(pen, sizeof description, &description));
  EXPECT_EQ(description.lopnWidth.x, 2);
  EXPECT_EQ(description.lopnColor, RGB(255, 0, 0));
  Pen::useNormal();
  EXPECT_EQ(GetCurrentObject(dc(), OBJ_PEN), GetStockObject(BLACK_PEN));
  EXPECT_EQ(GetCurrentObject(dc(), OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(GetObjectType(pen), 0u);
}

TEST_F(Canvas, PrintingDrawsIntoThePrinterDevice) {
  WindowDc screen(nullptr);
  BitmapHandle paper(CreateCompatibleBitmap(screen.get(), 120, 60));
  DcHandle printer = makeCompatibleDc(nullptr);
  HDC device = printer.get();
  SelectObject(device, paper.get());
  PatBlt(device, 0, 0, 120, 60, WHITENESS);
  setPrinterDc(std::move(printer));

  Text text("WWW", std::make_shared<Font>("Arial", -14));
  text.print({0, 0, 30, 120}, true);
  Line line({0, 0}, {0, 5});
  line.print({40, 0, 41, 120}, true);  // fitted to the frame first
  int inked = 0;
  for (int x = 0; x < 120; ++x) inked += GetPixel(device, x, 7) != RGB(255, 255, 255);
  EXPECT_GT(inked, 3);
  EXPECT_EQ(GetPixel(device, 60, 40), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(dc(), 60, 40), kGreen);  // nothing on the screen's device
  EXPECT_EQ(line.endPoints().first, (Point{40, 0}));
  setPrinterDc(DcHandle());
}

TEST_F(Canvas, ASizeAppliedAtOnceSelectsANewPen) {
  Pen pen;
  pen.setSize(3);
  EXPECT_EQ(pen.size, (Point{3, 3}));
  pen.apply = true;
  pen.setSize(Point{2, 5});
  LOGPEN description{};
  ASSERT_TRUE(GetObjectA(GetCurrentObject(dc(), OBJ_PEN), sizeof description, &description));
  EXPECT_EQ(description.lopnWidth.x, 2);
}

TEST(Font, NothingIsSelectedWithoutADevice) {
  ASSERT_EQ(currentDevice(), nullptr);
  Font font;
  font.use();
  font.close();
  Font::useSystem();
  Pen().use();
  Text().draw({0, 0, 10, 10}, true, false);
  // Printing draws into the printer's device, which is empty.
  ASSERT_EQ(printerDc(), nullptr);
  Text().print({0, 0, 10, 10}, true);
  Font::useSystemForPrinting();
}

TEST_F(Canvas, SizesAreDeviceUnits) {
  auto metricsOf = [&](const Font& font) {
    font.use();
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc(), &metrics);
    return metrics;
  };
  auto heightAskedFor = [&](const Font& font) {
    font.use();
    LOGFONTA description{};
    GetObjectA(GetCurrentObject(dc(), OBJ_FONT), sizeof description, &description);
    return description.lfHeight;
  };
  EXPECT_EQ(heightAskedFor(Font("Arial", 12)), 12);
  EXPECT_EQ(metricsOf(Font("Arial", 12)).tmHeight, 12);  // the cell, not 12 points
  EXPECT_EQ(heightAskedFor(Font("Arial", -16)), -16);
  EXPECT_EQ(heightAskedFor(Font("Arial", 0)), 0);
  // The interface faces at size 8 come out as a readable dialog font.
  for (const char* face : {"MS Sans Serif", "MS Sans", "Default GUI Font"}) {
    const auto dialog = metricsOf(Font(face, 8));
    EXPECT_GE(dialog.tmHeight, 13) << face;
    EXPECT_LE(dialog.tmHeight, 16) << face;
  }
}

TEST(Font, StyleAndSizeSteps) {
  Font font;
  const struct {
    int before, larger, smaller;
  } sizes[] = {{0, 13, 11}, {254, 255, 253}, {255, 255, 254}, {2, 3, 1}, {1, 2, 1}};
  for (const auto& s : sizes) {
    font.setFontSize(s.before);
    font.setFontLarger();
    EXPECT_EQ(font.size(), s.larger) << s.before;
    font.setFontSize(s.before);
    font.setFontSmaller();
    EXPECT_EQ(font.size(), s.smaller) << s.before;
  }
  font.setFontSize(-3);
  EXPECT_EQ(font.size(), 1);

  font.setFontStyle(FontStyle{.weight = 400});
  font.changeFontStyle(FontStyleCode::Bold);
  EXPECT_EQ(font.style().weight, 800);
  font.changeFontStyle(FontStyleCode::Bold);
  EXPECT_EQ(font.style().weight, 0);
  font.setFontStyle(FontStyle{.weight = 700});
  font.changeFontStyle(FontStyleCode::Bold);
  EXPECT_EQ(font.style().weight, 0);

  font.changeFontStyle(FontStyleCode::Italic);
  font.changeFontStyle(FontStyleCode::Underline);
  EXPECT_TRUE(font.style().italic && font.style().underline);
  font.changeFontStyle(FontStyleCode::Italic);
  EXPECT_FALSE(font.style().italic);
  for (int other : {3, 8}) font.changeFontStyle(static_cast<FontStyleCode>(other));
  EXPECT_EQ(font.style(), (FontStyle{.underline = true}));
  font.setFontStyle(FontStyle{800, true, true, true});
  font.changeFontStyle(FontStyleCode::Plain);
  EXPECT_EQ(font.style(), FontStyle{});

  font.setFontStyle(1);
  EXPECT_EQ(font.style(), (FontStyle{.weight = 800}));
  font.setFontStyle(0);
  EXPECT_EQ(font.style(), FontStyle{});

  const struct {
    int value;
    TextJustification justification;
  } justifications[] = {{0, TextJustification::Left},
                        {1, TextJustification::Centered},
                        {-1, TextJustification::Right},
                        {2, TextJustification::Right}};
  for (const auto& j : justifications) {
    font.setJustification(j.value);
    EXPECT_EQ(font.justification(), j.justification) << j.value;
  }
}

TEST(Text, SettingTheTextAndTheFont) {
  Text text;
  EXPECT_EQ(text.value(), "Text");
  EXPECT_TRUE(text.hasFont());
  text.setValue("12");
  EXPECT_EQ(text.text(), "12");
  text.setJustification(-1);
  EXPECT_EQ(text.justification(), TextJustification::Right);
  text.setFont(nullptr);
  EXPECT_EQ(text.justification(), TextJustification::Left);
  EXPECT_TRUE(Line().hasRegion());
  EXPECT_FALSE(Text().hasRegion());
}

TEST(Handles, ReleasingKeepsTheLastErrorAndMovesOwnership) {
  PenHandle pen(CreatePen(PS_SOLID, 1, 0));
  HPEN raw = pen.get();
  PenHandle moved = std::move(pen);
  EXPECT_FALSE(pen);
  EXPECT_EQ(moved.get(), raw);
  SetLastError(1234);
  moved.reset();
  EXPECT_EQ(GetLastError(), 1234u);
  EXPECT_EQ(GetObjectType(raw), 0u);

  FileHandle none;
  EXPECT_EQ(none.get(), INVALID_HANDLE_VALUE);
  EXPECT_FALSE(none);
}

TEST(Devices, TheCurrentDeviceNests) {
  DcHandle outer = makeCompatibleDc(nullptr), inner = makeCompatibleDc(nullptr);
  {
    CurrentDevice a(outer.get());
    {
      CurrentDevice b(inner.get());
      EXPECT_EQ(currentDevice(), inner.get());
    }
    EXPECT_EQ(currentDevice(), outer.get());
  }
  EXPECT_EQ(currentDevice(), nullptr);
}

TEST(Printer, TheRecordIsFilledOnceAndTheDeviceReplaced) {
  Printer printer;
  EXPECT_FALSE(printer.pageSetup());  // no record yet: no dialog
  printer.open(nullptr);
  ASSERT_TRUE(printer.record());
  EXPECT_EQ(printer.record()->lStructSize, sizeof(PRINTDLGA));
  EXPECT_EQ(printer.record()->hwndOwner, nullptr);
  EXPECT_EQ(printer.record()->Flags, static_cast<DWORD>(PD_RETURNDC));
  EXPECT_EQ(printer.record()->nMaxPage, 999);
  printer.open(reinterpret_cast<HWND>(1));
  EXPECT_EQ(printer.record()->hwndOwner, nullptr);  // the first record stays

  DcHandle device = makeCompatibleDc(nullptr);
  HDC raw = device.get();
  setPrinterDc(std::move(device));
  setPrinterDc(DcHandle(raw));  // the same device again is kept, not deleted
  EXPECT_EQ(printerDc(), raw);
  EXPECT_EQ(GetObjectType(raw), static_cast<DWORD>(OBJ_MEMDC));
  printer.close();
  EXPECT_EQ(printerDc(), nullptr);
  EXPECT_FALSE(printer.record());
  EXPECT_FALSE(printer.pageSetup());
  printer.close();  // without a record: nothing more to do
}

}  // namespace
}  // namespace qw

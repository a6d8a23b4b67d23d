// Icons, pictures and raw resources loaded from the test program's own resources, which
// hold the program's icons and a small bitmap.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "base/messages.h"
#include "framework/media/device.h"
#include "framework/media/graphic_resource.h"
#include "framework/media/printer.h"
#include "framework/media/resource.h"

namespace qw {
namespace {

constexpr COLORREF kGrey = RGB(200, 200, 200);

class Board : public testing::Test {
 protected:
  void SetUp() override {
    dc_ = makeCompatibleDc(nullptr);
    WindowDc screen(nullptr);
    bitmap_.reset(CreateCompatibleBitmap(screen.get(), 80, 80));
    selected_.emplace(dc_.get(), bitmap_.get());
    clear();
    current_.emplace(dc_.get());
  }
  void TearDown() override {
    current_.reset();
    releaseLeftSelections(dc_.get());
    selected_.reset();
  }
  void clear() {
    BrushHandle grey(CreateSolidBrush(kGrey));
    RECT all{0, 0, 80, 80};
    FillRect(dc_.get(), &all, grey.get());
  }
  int changedIn(const Rect& r) const {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) n += GetPixel(dc_.get(), x, y) != kGrey;
    return n;
  }
  std::vector<COLORREF> pixels(const Rect& r) const {
    std::vector<COLORREF> all;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) all.push_back(GetPixel(dc_.get(), x, y));
    return all;
  }

  DcHandle dc_;
  BitmapHandle bitmap_;
  std::optional<Selection> selected_;
  std::optional<CurrentDevice> current_;
};

TEST(Resources, NamesAreLookedUpExactly) {
  for (const char* name : {"Stop", "Question", "Exclaim", "small_alert"}) {
    EXPECT_EQ(lookUpName(name).kind, ResourceKind::Icon) << name;
    Icon icon{std::string(name)};
    EXPECT_NE(icon.handle(), nullptr) << name;
  }
  // The graphics are found under their numbers in the program's own resources.
  struct Named {
    const char* name;
    int number;
    LPCSTR type;
  };
  for (const Named& n : {Named{"Question", 23105, RT_GROUP_ICON}, Named{"Stop", 23135, RT_GROUP_ICON},
                         Named{"Exclaim", 23053, RT_GROUP_ICON}, Named{"small_alert", 23208, RT_GROUP_ICON},
                         Named{"splash", 23209, RT_BITMAP}}) {
    EXPECT_EQ(lookUpName(n.name).number, n.number) << n.name;
    EXPECT_NE(FindResourceA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(n.number), n.type), nullptr) << n.name;
  }
  EXPECT_EQ(lookUpName("splash").kind, ResourceKind::Bitmap);
  EXPECT_EQ(resourceNumber(ResourceId{std::string("Question")}), 23105);
  EXPECT_EQ(resourceNumber(ResourceId{std::string("question")}), 0);
  EXPECT_EQ(Icon(std::string("question")).handle(), nullptr);
  EXPECT_EQ(Icon(std::string("Nothing")).handle(), nullptr);
  EXPECT_NE(Icon(23135).handle(), nullptr);
  EXPECT_EQ(Icon(0).handle(), nullptr);
}

TEST(Resources, RawDataStayUntilClosed) {
  Resource group(14, std::string("Stop"));  // the icon's group directory
  group.open();
  ASSERT_TRUE(group.isLoaded());
  EXPECT_GE(group.data().size(), 6u);
  group.setId(std::string("nothing"));
  EXPECT_TRUE(group.isLoaded());
  group.close();
  group.close();
  EXPECT_FALSE(group.isLoaded());
  group.open();
  EXPECT_FALSE(group.isLoaded());
}

TEST_F(Board, AnIconIsDrawnAtItsSizeOrScaledToItsFrame) {
  Icon icon(std::string("Stop"), false);
  icon.draw({0, 0, 16, 16}, true, false);
  EXPECT_GT(changedIn({16, 16, 32, 32}), 20);  // beyond the 16 by 16 frame
  clear();
  icon.setMap(true);
  icon.draw({0, 0, 16, 16}, true, false);
  EXPECT_GT(changedIn({0, 0, 16, 16}), 20);
  EXPECT_EQ(changedIn({16, 0, 40, 40}), 0);
  EXPECT_EQ(icon.size(), (Size{32, 32}));

  clear();
  Icon missing(std::string("nothing"));
  missing.draw({0, 0, 32, 32}, true, false);
  EXPECT_EQ(changedIn({0, 0, 40, 40}), 0);
}

TEST_F(Board, InvertingDrawsTheInverseOrInvertsTheRectangle) {
  Icon plain(std::string("Question"), true);
  plain.draw({0, 0, 16, 16}, true, false);
  const auto normal = pixels({0, 0, 16, 16});

  clear();
  Icon withInverse(std::string("Question"), true);
  withInverse.setInverse(std::make_shared<Icon>(std::string("Question"), true));
  withInverse.invert({0, 0, 16, 16});
  EXPECT_TRUE(withInverse.isInverted());
  EXPECT_EQ(pixels({0, 0, 16, 16}), normal);

  clear();
  Icon bare(std::string("Question"), true);
  bare.invert({0, 0, 16, 16});
  const auto inverted = pixels({0, 0, 16, 16});
  for (std::size_t i = 0; i < normal.size(); ++i) EXPECT_EQ(inverted[i], normal[i] ^ 0xFFFFFFu) << i;

  EXPECT_TRUE(bare.eraseForInvert());
  EXPECT_FALSE(withInverse.eraseForInvert());
  withInverse.setMap(false);
  EXPECT_TRUE(withInverse.eraseForInvert());
}

TEST_F(Board, APictureIsMadeFromItsBitmap) {
  // 128 is not in the name table as "p128", so the number names the resource itself.
  EXPECT_EQ(Picture(128).size(), (Size{2, 4}));
  EXPECT_EQ(Picture(-128).size(), Size{});
  EXPECT_EQ(Picture(std::string("p128")).size(), Size{});  // a name that is not in the table

  Picture picture(128);
  picture.draw({10, 10, 12, 12}, true, false);  // cut to the frame, not scaled
  EXPECT_EQ(GetPixel(dc_.get(), 10, 10), RGB(0, 0, 255));
  EXPECT_EQ(GetPixel(dc_.get(), 11, 10), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc_.get(), 12, 10), kGrey);
  picture.setMap(true);
  picture.draw({20, 20, 40, 60}, true, false);
  EXPECT_EQ(GetPixel(dc_.get(), 21, 21), RGB(0, 0, 255));
  EXPECT_EQ(GetPixel(dc_.get(), 55, 35), RGB(255, 0, 0));

  // A kept bitmap is not made again by a second open; a plain picture is.
  Picture kept(128, false, Picture::Kind::Bitmap);
  HBITMAP first = kept.handle();
  kept.open();
  EXPECT_EQ(kept.handle(), first);
  picture.open();
  kept.close();
  EXPECT_EQ(GetObjectType(first), 0u);
}

TEST_F(Board, PicturesAndIconsPrintIntoThePrinterDeviceOnly) {
  WindowDc screen(nullptr);
  BitmapHandle paper(CreateCompatibleBitmap(screen.get(), 80, 80));
  DcHandle printer = makeCompatibleDc(nullptr);
  HDC device = printer.get();
  SelectObject(device, paper.get());
  PatBlt(device, 0, 0, 80, 80, WHITENESS);
  setPrinterDc(std::move(printer));

  Picture picture(128, true);
  picture.print({20, 20, 40, 60}, true);  // stretched to the frame
  EXPECT_EQ(GetPixel(device, 21, 21), RGB(0, 0, 255));
  EXPECT_EQ(GetPixel(device, 55, 35), RGB(255, 0, 0));
  picture.setMap(false);
  picture.print({0, 0, 2, 2}, false);  // cut to the frame
  EXPECT_EQ(GetPixel(device, 1, 0), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(device, 2, 0), RGB(255, 255, 255));

  // An inverted icon without an inverse prints inverted.
  Icon icon(std::string("Question"), true);
  icon.draw({0, 0, 16, 16}, true, false);
  const auto normal = pixels({0, 0, 16, 16});
  icon.invert({0, 0, 16, 16});
  clear();
  BrushHandle grey(CreateSolidBrush(kGrey));
  RECT corner{0, 0, 16, 16};
  FillRect(device, &corner, grey.get());  // the icon shows what lies below it
  icon.print({0, 0, 16, 16}, true);
  EXPECT_EQ(changedIn({0, 0, 80, 80}), 0);  // nothing on the current device
  for (int i = 0; i < 16 * 16; ++i)
    EXPECT_EQ(GetPixel(device, i % 16, i / 16), normal[static_cast<std::size_t>(i)] ^ 0xFFFFFFu) << i;
  setPrinterDc(DcHandle());
}

std::vector<std::byte> dibHeader(int bits, std::uint32_t colorsUsed) {
  std::vector<std::byte> header(40);
  auto put = [&](std::size_t at, std::uint32_t value, std::size_t size) { std::memcpy(&header[at], &value, size); };
  put(0, 40, 4);
  put(14, static_cast<std::uint32_t>(bits), 2);
  put(32, colorsUsed, 4);
  return header;
}

TEST(Dib, HeadersGiveTheirColourTables) {
  const struct {
    int bits;
    std::uint32_t used;
    int colors, palette;
  } cases[] = {{24, 0, 0, 0}, {8, 0, 256, 1024}, {8, 20, 20, 80}, {4, 0, 16, 64}, {1, 0, 2, 8}, {16, 0, 0, 0}};
  for (const auto& c : cases) {
    const auto header = dibHeader(c.bits, c.used);
    EXPECT_TRUE(isWin30Dib(header));
    EXPECT_EQ(dibNumberOfColors(header), c.colors) << c.bits;
    EXPECT_EQ(dibPaletteSize(header), c.palette) << c.bits;
  }
  // A header that promises more than the data hold makes no bitmap.
  auto truncated = dibHeader(24, 0);
  std::memcpy(&truncated[4], "\x10\x00\x00\x00\x10\x00\x00\x00\x01\x00", 10);
  EXPECT_FALSE(dibToBitmap(nullptr, truncated));
}

}  // namespace
}  // namespace qw

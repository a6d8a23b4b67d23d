// The "Preview" tab's page on a real window: what it shows is read back from its state and
// from the pixels it draws.
#include "preview/preview_view.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "base/text.h"
#include "framework/windows/window.h"
#include "preview/preview_parts.h"
#include "properties/value_converters.h"
#include "support/windows/test_application.h"

namespace qw::testing {
namespace {

class PreviewViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    page = std::dynamic_pointer_cast<PreviewView>(previewPageFactory()("Preview View"));
    ASSERT_TRUE(page);
    window->view().add(page);
    ASSERT_TRUE(window->open());
  }
  void TearDown() override { (void)window->closeWindow(); }

  // The colours drawn inside the sample's frame, counted.
  struct Drawn {
    COLORREF corner = 0;
    int matching = 0;
  };
  Drawn drawn(COLORREF wanted) {
    HWND container = window->findItem("Preview Container")->handle();
    RedrawWindow(window->handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    waitFor([] { return HIWORD(GetQueueStatus(QS_PAINT)) == 0; });
    RECT client;
    GetClientRect(container, &client);
    HDC dc = GetDC(container);
    Drawn result;
    result.corner = GetPixel(dc, 3, 3);
    for (int y = 0; y < client.bottom; y += 1)
      for (int x = 0; x < client.right; x += 2)
        if (GetPixel(dc, x, y) == wanted) ++result.matching;
    ReleaseDC(container, dc);
    return result;
  }
  static COLORREF colorRef(RgbColor c) { return RGB(c.red >> 8, c.green >> 8, c.blue >> 8); }

  TestApplication app;
  std::shared_ptr<Window> window = std::make_shared<Window>(Window::Options{.name = "Sheet",
                                                                            .title = "Preview",
                                                                            .location = {60, 60},
                                                                            .size = {260, 410},
                                                                            .child = false,
                                                                            .hasMenubar = false});
  std::shared_ptr<PreviewView> page;
};

TEST_F(PreviewViewTest, DrawsTheRuleAndGoesBackToThePlainSample) {
  PropertyList rule;
  for (const char* entry :
       {"color: rgb(255, 0, 0)", "background-color: yellow", "font-size: large", "text-transform: uppercase"})
    rule.push_back(makeProperty(entry));
  page->editProperties(&rule);
  EXPECT_TRUE(page->sample().text.starts_with("NOTE THAT THIS SIMPLY PREVIEWS"));
  EXPECT_EQ(page->sample().size, 15);
  EXPECT_EQ(page->sample().color, (RgbColor{65535, 0, 0}));
  const auto yellow = drawn(colorRef(stringToRgbColor("yellow")));
  EXPECT_EQ(yellow.corner, colorRef(stringToRgbColor("yellow")));
  EXPECT_GT(drawn(RGB(255, 0, 0)).matching, 50) << "the text is red";
  holdForPicture();

  // A statement that is no rule set: at once the plain sample on the plain background.
  page->editProperties(nullptr);
  EXPECT_EQ(page->sample(), plainSampleText());
  EXPECT_EQ(drawn(0).corner, RGB(250, 250, 250));
  EXPECT_EQ(drawn(RGB(255, 0, 0)).matching, 0);
  EXPECT_GT(drawn(RGB(0, 0, 0)).matching, 50);
}

}  // namespace
}  // namespace qw::testing

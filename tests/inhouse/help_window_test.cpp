// The help window: put away by "What's This?" on an item without help, closed by a click,
// never raised by opening again.
#include "inhouse/help_window.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "framework/app/desktop.h"
#include "inhouse/document_arrivals.h"

namespace qw {
namespace {

class HelpApplication : public InhouseApplication {
 public:
  HelpApplication() : InhouseApplication("Quillwork Tests") { open(); }
  ~HelpApplication() override { close(); }
};

std::size_t openHelpWindows() {
  std::size_t open = 0;
  for (const auto& window : desktop()->windows())
    if (std::dynamic_pointer_cast<KvHelpWindow>(window)) ++open;
  return open;
}

TEST(HelpWindowTest, ClosingWithNoneOpenLeavesNoneOpen) {
  HelpApplication app;
  closeHelpWindow();
  EXPECT_EQ(openHelpWindows(), 0u);
  // The next one asked for is a new one, not yet open.
  EXPECT_FALSE(helpWindow()->isOpen());
  closeHelpWindow();
  EXPECT_EQ(openHelpWindows(), 0u);
}

TEST(HelpWindowTest, AClickClosesItAndWhatsThisOnAnItemWithoutHelpPutsItAway) {
  HelpApplication app;
  auto help = helpWindow();
  help->setMessage("Click a statement to edit it.");
  ASSERT_TRUE(help->open());
  EXPECT_EQ(helpWindow(), help);
  EXPECT_TRUE(IsWindowVisible(help->handle()));

  // Opening it again only places it again.
  const HWND handle = help->handle();
  EXPECT_TRUE(help->open());
  EXPECT_EQ(help->handle(), handle);

  SendMessageA(help->handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
  EXPECT_FALSE(help->isOpen());
  EXPECT_EQ(openHelpWindows(), 0u);

  ASSERT_TRUE(help->open());
  WindowItem withoutHelp("Plain");
  withoutHelp.whatsThis({0, 0});
  EXPECT_FALSE(help->isOpen());

  // An item with help of its own leaves the help window alone.
  ASSERT_TRUE(help->open());
  WindowItem helped("Helped");
  (void)helped.setBalloonHelp(BalloonHelp(BalloonHelp::Kind::Plain, {}));
  helped.whatsThis({0, 0});
  EXPECT_TRUE(help->isOpen());
  closeHelpWindow();
  EXPECT_FALSE(help->isOpen());
}

}  // namespace
}  // namespace qw

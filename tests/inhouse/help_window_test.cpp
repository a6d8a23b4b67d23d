// The help window: put away by "What's This?" on an item without help, closed by a click,
// never raised by opening again, and run modally by the universal one.
#include "inhouse/help_window.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "framework/app/desktop.h"
#include "inhouse/document_arrivals.h"
#include "support/windows/user_script.h"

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

// The open help windows other than the one given.
std::shared_ptr<KvHelpWindow> otherHelpWindow(const std::shared_ptr<KvHelpWindow>& known) {
  for (const auto& window : desktop()->windows())
    if (auto help = std::dynamic_pointer_cast<KvHelpWindow>(window); help && help != known) return help;
  return nullptr;
}

testing::StepPlayer* player = nullptr;
void CALLBACK endRunOfFailedPlayer(HWND, UINT, UINT_PTR, DWORD) {
  if (player && player->failed())
    if (auto help = otherHelpWindow(nullptr)) (void)help->closeWindow();
}

TEST(HelpWindowTest, TheUniversalOneRunsANewHelpWindowModallyUntilAClick) {
  HelpApplication app;
  auto other = std::make_shared<Window>(
      Window::Options{.name = "Other", .title = "Other", .location = {300, 300}, .child = false, .hasMenubar = false});
  ASSERT_TRUE(other->open());
  const auto current = helpWindow();
  std::shared_ptr<KvHelpWindow> shown;
  testing::StepPlayer user({[&] {
                              shown = otherHelpWindow(current);
                              return shown && IsWindowVisible(shown->handle());
                            },
                            testing::check([&] {
                              EXPECT_TRUE(shown->isModal());
                              EXPECT_FALSE(IsWindowEnabled(other->handle())) << "the other windows wait";
                            }),
                            [&] {
                              return testing::clickWhenReady(shown->handle(), {20, 30});
                            }});
  // Should the click go astray, the run is ended all the same once the user has given up.
  player = &user;
  const UINT_PTR guard = SetTimer(nullptr, 0, 100, endRunOfFailedPlayer);
  EXPECT_TRUE(runHelpWindow());
  KillTimer(nullptr, guard);
  player = nullptr;
  EXPECT_EQ(user.next(), 3u) << "every step was played";
  EXPECT_FALSE(user.failed());
  ASSERT_TRUE(shown);
  EXPECT_NE(shown, current) << "a new help window, not the current one";
  EXPECT_FALSE(shown->isOpen()) << "the click closed it, and the run ended";
  EXPECT_TRUE(IsWindowEnabled(other->handle()));
  EXPECT_FALSE(current->isOpen());
  EXPECT_EQ(openHelpWindows(), 0u);
  ASSERT_TRUE(other->closeWindow());
}

}  // namespace
}  // namespace qw

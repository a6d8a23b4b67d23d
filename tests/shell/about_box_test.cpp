// The about box run modally over the palettes, its credits button, and the splash.
#include "shell/about_box.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "framework/controls/button.h"
#include "framework/windows/layout.h"
#include "framework/windows/multiple_view.h"
#include "palette_app.h"
#include "shell/assistant.h"
#include "shell/palettes.h"

namespace qw {
namespace {

using testing::clippedItems;
using testing::PaletteApplication;

// Run from a timer of the modal loop once the about box is up.
std::function<void(CssAboutWindow&)> whileUp;

void CALLBACK onTick(HWND, UINT, UINT_PTR timer, DWORD) {
  for (const auto& window : desktop()->windows()) {
    if (auto about = std::dynamic_pointer_cast<CssAboutWindow>(window)) {
      KillTimer(nullptr, timer);
      if (whileUp) whileUp(*about);
      (void)about->closeWindow();
      return;
    }
  }
}

bool shows(const std::shared_ptr<Window>& window) { return window && IsWindowVisible(window->handle()); }

TEST(AboutBoxTest, ThePalettesGoWhileItIsUpAndComeBackAfter) {
  PaletteApplication app;
  ASSERT_TRUE(toggleTextPalette("site.css", "H1 {color: red}"));
  openAssistant();
  showPropertyExplanation("color", "The colour of the text.");
  const auto text = std::dynamic_pointer_cast<Window>(desktop()->findFloaters("Text Palette").at(0));
  const auto assistant = std::dynamic_pointer_cast<Window>(desktop()->findFloaters("Assistant").at(0));
  const auto hidden = std::dynamic_pointer_cast<Window>(desktop()->findFloaters("Property Explanation").at(0));
  hidden->setVisible(false);

  bool sawPalettes = true;
  bool sawModal = false;
  std::vector<std::string> clipped{"(not up)"};
  whileUp = [&](CssAboutWindow& about) {
    sawPalettes = shows(text) || shows(assistant);
    sawModal = desktop()->isModal();
    clipped = clippedItems(about);
    EXPECT_EQ(about.findItem("Version")->text(), "Quillwork Pro, version 1.8");
  };
  SetTimer(nullptr, 0, 50, onTick);
  showAboutBox();
  whileUp = nullptr;
  EXPECT_FALSE(sawPalettes);
  EXPECT_TRUE(sawModal);
  EXPECT_EQ(clipped, std::vector<std::string>{});
  EXPECT_FALSE(desktop()->isModal());
  EXPECT_TRUE(shows(text));
  EXPECT_TRUE(shows(assistant));
  EXPECT_FALSE(shows(hidden));
}

TEST(AboutBoxTest, TheButtonAlternatesCreditsAndThanksAndNamesTheNext) {
  PaletteApplication app;
  auto about = std::make_shared<CssAboutWindow>();
  ASSERT_TRUE(about->open());
  auto* people = about->find<MultipleView>("Multiple View");
  auto* toggle = about->find<PushButton>("Toggle");
  ASSERT_TRUE(people && toggle);
  EXPECT_EQ(people->currentView(), std::nullopt);
  EXPECT_EQ(toggle->title(), "Thanks to");
  const std::vector<std::pair<const char*, const char*>> presses{
      {"Credits", "Thanks"}, {"Thanks", "Credits"}, {"Credits", "Thanks"}};
  for (const auto& [view, title] : presses) {
    SendMessageA(toggle->handle(), BM_CLICK, 0, 0);
    ASSERT_TRUE(testing::waitFor([&] { return toggle->title() == title; })) << view;
    EXPECT_EQ(people->currentView(), std::optional<std::string>(view));
  }
  (void)about->closeWindow();
}

TEST(AboutBoxTest, TheSplashShowsItsUpperPartForThreeToFourSecondsHandlingNoInput) {
  PaletteApplication app;
  auto splash = std::make_shared<CssAboutWindow>();
  const Rect address = splash->findItem("address")->frame();
  // Input that arrives meanwhile waits for the splash to go.
  PostThreadMessageA(GetCurrentThreadId(), WM_APP + 7, 0, 0);

  // Watched from another thread, since nothing of this one runs during the wait.
  std::atomic<int> clientHeight = 0;
  std::atomic<bool> stop = false, asked = false, answered = false;
  std::thread watcher([&] {
    while (!stop) {
      if (HWND shown = FindWindowA(nullptr, "About Quillwork"); shown && IsWindowVisible(shown)) {
        RECT client{};
        GetClientRect(shown, &client);
        clientHeight = client.bottom;
        // Asked once it has painted: the program answers other threads while it waits.
        if (!asked && !GetUpdateRect(shown, nullptr, FALSE)) {
          asked = true;
          DWORD_PTR result = 0;
          answered = SendMessageTimeoutA(shown, WM_NULL, 0, 0, SMTO_NORMAL, 2000, &result) != 0;
        }
      }
      Sleep(20);
    }
  });
  const ULONGLONG start = GetTickCount64();
  splash->splash();
  const ULONGLONG took = GetTickCount64() - start;
  EXPECT_GE(took, 3000u);
  EXPECT_LT(took, 4500u);
  stop = true;
  watcher.join();
  EXPECT_GT(clientHeight, address.bottom);
  EXPECT_LT(clientHeight, address.bottom + kMargin + 1);
  EXPECT_FALSE(splash->isOpen());
  EXPECT_TRUE(asked);
  EXPECT_TRUE(answered) << "the splash answered what another thread sent within two seconds";
  MSG waiting;
  EXPECT_TRUE(PeekMessageA(&waiting, nullptr, WM_APP + 7, WM_APP + 7, PM_REMOVE));
}

}  // namespace
}  // namespace qw

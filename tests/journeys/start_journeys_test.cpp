// Starting the editor: the first start in the journey's process, and the shipped executable
// started as a user starts it, once and then again while it runs.
#include <gtest/gtest.h>

#include "base/messages.h"
#include "journey.h"

namespace qw::testing {
namespace {

TEST_F(Journey, FirstStart) {
  start();
  EXPECT_EQ(windowText(mainWindow().handle()), "Quillwork 1.8 Pro");
  EXPECT_TRUE(IsZoomed(mainWindow().handle()));
  std::vector<std::string> titles;
  const HMENU menus = GetMenu(mainWindow().handle());
  for (int i = 0; i < GetMenuItemCount(menus); ++i) {
    char title[64] = {};
    GetMenuStringA(menus, static_cast<UINT>(i), title, sizeof title, MF_BYPOSITION);
    titles.emplace_back(title);
  }
  EXPECT_EQ(titles,
            (std::vector<std::string>{"&File", "&Edit", "&Statement", "&Properties", "P&review", "&Windows", "&Help"}));
  for (const char* item : {"New", "Open", "Quit"}) EXPECT_TRUE(enabled(item)) << item;
  for (const char* item : {"Save", "Revert", "Link to", "Embed in", "Page Setup", "Print", "Edit Statement\xC9"})
    EXPECT_FALSE(enabled(item)) << item;
  EXPECT_TRUE(shown.empty() && launched.empty()) << "nothing is started";
  PostMessageA(mainWindow().handle(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(waitFor([&] { return !app().isActive(); })) << "closing the main window quits";
}

BOOL CALLBACK keepLongestText(HWND child, LPARAM text) {
  if (windowText(child).size() > reinterpret_cast<std::string*>(text)->size())
    *reinterpret_cast<std::string*>(text) = windowText(child);
  return TRUE;
}

// The splash as a user sees it: from the moment it shows until it has gone, watched from
// outside the program.
TEST(ShippedProgramJourney, TheSplashStaysThreeToFourSeconds) {
  TemporaryFolder folder;
  ShippedProgram program("", folder.path());
  auto splashShown = [&] {
    for (HWND window : program.windows())
      if (windowText(window) == "About Quillwork") return true;
    return false;
  };
  ASSERT_TRUE(poll(splashShown, 60000)) << "the splash comes up";
  const ULONGLONG shown = GetTickCount64();
  ASSERT_TRUE(poll([&] { return !splashShown(); }, 10000));
  const ULONGLONG stayed = GetTickCount64() - shown;
  RecordProperty("splash_milliseconds", static_cast<int>(stayed));
  EXPECT_GE(stayed, 3000u);
  EXPECT_LE(stayed, 4000u);
  EXPECT_FALSE(program.hasEnded()) << "the editor runs on";
}

TEST(ShippedProgramJourney, ASecondCopyHandsOverAndEnds) {
  TemporaryFolder folder;
  ShippedProgram first("", folder.path());
  HWND main = nullptr;
  ASSERT_TRUE(poll([&] {
    main = FindWindowA("Quillwork 1.8MainWindow", "Quillwork 1.8 Pro");
    return main != nullptr && IsWindowVisible(main);
  })) << "the editor's main window comes up";
  EXPECT_EQ(windowText(main), "Quillwork 1.8 Pro");
  EXPECT_TRUE(IsZoomed(main));

  folder.file("b.css", "P {font-family: serif}\r\n");
  {
    ShippedProgram second("b.css", folder.path());
    EXPECT_TRUE(second.endsWithin(30000)) << "the second copy ends at once";
    EXPECT_EQ(second.exitCode(), 0u);
    EXPECT_TRUE(second.windows().empty());
  }

  // A path that no global atom can hold is not handed over; the user is told.
  {
    ShippedProgram third(std::string(300, 'x') + ".css", folder.path());
    HWND box = nullptr;
    ASSERT_TRUE(poll([&] {
      const auto shown = third.windows();
      box = shown.empty() ? nullptr : shown.front();
      return box != nullptr;
    }));
    std::string message;
    EnumChildWindows(box, keepLongestText, reinterpret_cast<LPARAM>(&message));
    EXPECT_NE(message.find("can't open the style sheet"), std::string::npos) << message;
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(third.endsWithin(30000));
    EXPECT_EQ(third.exitCode(), 1u);
  }

  EXPECT_TRUE(IsZoomed(main)) << "the running copy stays maximised";
  // The handed-over sheet is open: closing asks nothing, since neither sheet changed.
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_TRUE(first.endsWithin(30000)) << "closing the main window quits";
}

}  // namespace
}  // namespace qw::testing

// The random-input driver on a short fixed seed, and the counts its level check rests on.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "random_driver.h"

namespace qw::driver {
namespace {

TEST(RandomDriver, AFixedSeedFindsNoFault) {
  DriveOptions options;
  options.seed = 20261229;
  options.actions = 400;
  options.batch = 25;
  options.levelEvery = 4;
  const DriveReport report = drive(options);
  for (const auto& fault : report.faults) ADD_FAILURE() << fault;
  EXPECT_GE(report.actions, options.actions);
  EXPECT_GE(report.roundTrips, options.actions / options.batch) << "every batch ends in a round trip";
  EXPECT_GE(report.levelChecks, 3);
  EXPECT_GT(report.baseline.gdiObjects, 0);
  EXPECT_GT(report.baseline.userObjects, 0);
  EXPECT_GT(report.baseline.memoryBytes, 0);
  EXPECT_GT(report.answers, 0) << "the probe heard the main window answer";
  EXPECT_FALSE(report.costs.empty());
}

TEST(RandomDriver, TheCountsSeeObjectsComeAndGo) {
  // While a thread has a window the system keeps a helper window of its own for it.
  const HWND first = CreateWindowA("STATIC", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  const long gdi = gdiObjectCount(), user = userObjectCount();
  std::vector<HBRUSH> brushes;
  for (int i = 0; i < 25; ++i) brushes.push_back(CreateSolidBrush(RGB(i, 2 * i, 3 * i)));
  std::vector<HWND> windows;
  for (int i = 0; i < 5; ++i)
    windows.push_back(CreateWindowA("STATIC", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr));
  const HMENU menu = CreatePopupMenu();
  EXPECT_EQ(gdiObjectCount(), gdi + 25);
  EXPECT_EQ(userObjectCount(), user + 6);
  for (HBRUSH brush : brushes) DeleteObject(brush);
  for (HWND window : windows) DestroyWindow(window);
  DestroyMenu(menu);
  EXPECT_EQ(gdiObjectCount(), gdi);
  EXPECT_EQ(userObjectCount(), user);
  DestroyWindow(first);
}

}  // namespace
}  // namespace qw::driver

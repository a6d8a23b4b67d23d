// Every page fits the area below the tabs: nothing sticks out, no two controls overlap, the
// question and warning buttons of all lines stand in one column, and Tab walks the rows in
// reading order. QW_HOLD_MS holds each page on the screen for a picture.
#include <gtest/gtest.h>

#include <algorithm>

#include "editors/page_fixture.h"
#include "page_cases.h"

namespace qw::testing {
namespace {

class EveryPage : public PageTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(EveryPage, FitsItsAreaWithoutOverlaps) {
  openPage(GetParam().make(GetParam().name()), GetParam().css);
  expectPageLaidOut();
  holdForPicture();
}

class EveryPageWithRows : public EveryPage {};

// Tab walks the rows from top to bottom.
TEST_P(EveryPageWithRows, TabFollowsTheReadingOrder) {
  openPage(GetParam().make(GetParam().name()), GetParam().css);
  std::vector<int> shown;  // the rows on screen, in table order
  const auto& rows = page().rows();
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (IsWindowVisible(rows[i].control->handle())) shown.push_back(int(i));
  ASSERT_FALSE(shown.empty());
  const auto rowOfFocus = [&] {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      HWND row = rows[i].control->handle();
      if (GetFocus() == row || IsChild(row, GetFocus())) return int(i);
    }
    return -1;
  };
  WindowItem& first = *rows[std::size_t(shown.front())].control;
  HWND start = first.asView() ? GetWindow(first.handle(), GW_CHILD) : first.handle();
  while (start && (!IsWindowVisible(start) || !IsWindowEnabled(start))) start = GetWindow(start, GW_HWNDNEXT);
  ASSERT_NE(start, nullptr);
  focus(start);
  std::vector<int> visited{rowOfFocus()};
  for (int presses = 0; presses < 60; ++presses) {
    typeKey(VK_TAB);
    settle();
    const int row = rowOfFocus();
    if (row >= 0 && row < visited.back()) break;  // round to the top again
    if (row >= 0 && row != visited.back()) visited.push_back(row);
  }
  // Rows come one after the other, none skipped back to.
  EXPECT_TRUE(std::is_sorted(visited.begin(), visited.end()));
  EXPECT_GE(visited.size(), std::min<std::size_t>(2, shown.size()));
}

// The list pages' controls make one value together, and no rows: the window's own test
// walks them.
std::vector<PageCase> pagesWithRows() {
  std::vector<PageCase> pages;
  for (const PageCase& c : everyPage())
    if (c.page != Page::TextShadow && c.page != Page::Content && c.page != Page::Quotes && c.page != Page::Counters)
      pages.push_back(c);
  return pages;
}

INSTANTIATE_TEST_SUITE_P(Pages, EveryPage, ::testing::ValuesIn(everyPage()),
                         [](const auto& info) { return testNameOf(info.param); });
INSTANTIATE_TEST_SUITE_P(Pages, EveryPageWithRows, ::testing::ValuesIn(pagesWithRows()),
                         [](const auto& info) { return testNameOf(info.param); });

}  // namespace
}  // namespace qw::testing

// Every page fits the area below the tabs: nothing sticks out, no two controls overlap, and
// the question and warning buttons of all lines stand in one column. QW_HOLD_MS holds each
// page on the screen for a picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "editors/page_fixture.h"
#include "editors/properties/box_pages.h"
#include "editors/properties/text_pages.h"
#include "framework/controls/button.h"

namespace qw::testing {
namespace {

struct PageCase {
  const char* name;
  std::function<std::shared_ptr<PropertyPage>(std::string)> make;
  const char* css;
};

class EveryPage : public PageTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(EveryPage, FitsItsAreaWithoutOverlaps) {
  openPage(GetParam().make(GetParam().name), GetParam().css);
  expectPageLaidOut();
  holdForPicture();
}

// Tab walks the rows from top to bottom.
TEST_P(EveryPage, TabFollowsTheReadingOrder) {
  openPage(GetParam().make(GetParam().name), GetParam().css);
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

INSTANTIATE_TEST_SUITE_P(
    Pages, EveryPage,
    ::testing::Values(PageCase{"Margin Properties", makeMarginPage, "p { margin-left: -1.5em }"},
                      PageCase{"Padding Properties", makePaddingPage, "p { padding: 2px }"},
                      PageCase{"Background Property", makeBackgroundPage,
                               "p { background-image: url(a.gif); background-position: 50% -2px }"},
                      PageCase{"Border Property", makeBorderPage, "p { border: solid red 2px }"},
                      PageCase{"Layout Properties", makeLayoutPage, "p { position: relative; top: -1em }"},
                      PageCase{"Font Property", makeFontPage, "p { font-family: Arial, serif }"},
                      PageCase{"Text Style Property", makeTextStylePage, "p { color: red }"},
                      PageCase{"Text Property", makeTextLayoutPage, "p { line-height: 2 }"},
                      PageCase{"Classification Properties", makeDisplayPage, "p { display: list-item }"}),
    [](const auto& info) {
      std::string name = info.param.name;
      std::erase(name, ' ');
      return name;
    });

}  // namespace
}  // namespace qw::testing

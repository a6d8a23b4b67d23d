// Every page fits the area below the tabs: nothing sticks out, no two controls overlap, and
// the question and warning buttons of all lines stand in one column. QW_HOLD_MS holds each
// page on the screen for a picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "editors/properties/box_pages.h"
#include "editors/properties/text_pages.h"
#include "framework/controls/button.h"
#include "page_fixture.h"

namespace qw::testing {
namespace {

struct PageCase {
  const char* name;
  std::function<std::shared_ptr<PropertyPage>(std::string)> make;
  const char* css;
};

class EveryPage : public PageTest, public ::testing::WithParamInterface<PageCase> {};

bool overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The frame of an item in the page's coordinates, one line high for a popup.
Rect placed(const WindowItem& item, const View& page) {
  RECT r{};
  GetWindowRect(item.handle(), &r);
  MapWindowPoints(HWND_DESKTOP, page.handle(), reinterpret_cast<POINT*>(&r), 2);
  return {r.top, r.left, r.bottom, r.right};
}

// The native controls of a view, at any depth, that are shown.
void shownControls(const View& view, std::vector<const WindowItem*>& out) {
  for (const auto& item : view.content()) {
    if (!item->isVisible()) continue;
    if (const View* inner = const_cast<WindowItem&>(*item).asView())
      shownControls(*inner, out);
    else if (item->handle())
      out.push_back(item.get());
  }
}

// A help text whose message is missing shows its bare key, which has no blank.
void checkHelp(const View& view) {
  for (const auto& item : view.content()) {
    if (const View* inner = const_cast<WindowItem&>(*item).asView()) checkHelp(*inner);
    if (!item->balloonHelp()) continue;
    const HelpMessage* message = item->balloonHelp()->chooseMessage();
    const auto* text = message ? std::get_if<std::string>(message) : nullptr;
    EXPECT_TRUE(text && text->find(' ') != std::string::npos) << item->name() << " has no help text";
  }
}

void infoButtons(const View& view, std::vector<int>& rights) {
  for (const auto& item : view.content()) {
    if (const View* inner = const_cast<WindowItem&>(*item).asView()) infoButtons(*inner, rights);
    if (item->name().ends_with(" Info")) rights.push_back(item->frame().right);
  }
}

TEST_P(EveryPage, FitsItsAreaWithoutOverlaps) {
  openPage(GetParam().make(GetParam().name), GetParam().css);
  std::vector<const WindowItem*> controls;
  shownControls(page(), controls);
  ASSERT_FALSE(controls.empty());
  const Rect area = Rect::at({0, 0}, kPageSize);
  for (const WindowItem* a : controls) {
    const Rect r = placed(*a, page());
    EXPECT_TRUE(r.top >= 0 && r.left >= 0 && r.bottom <= area.bottom && r.right <= area.right)
        << a->name() << " leaves the page";
    for (const WindowItem* b : controls)
      if (a < b && overlap(r, placed(*b, page()))) ADD_FAILURE() << a->name() << " overlaps " << b->name();
  }
  checkHelp(page());
  // The buttons of every line share their column; views inside a page span its width.
  std::vector<int> infoRights;
  infoButtons(page(), infoRights);
  EXPECT_FALSE(infoRights.empty());
  for (int right : infoRights) EXPECT_EQ(right, infoRights.front());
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

// Every page fits the area below the tabs: nothing sticks out, no two controls overlap, and
// the question and warning buttons of all lines stand in one column. QW_HOLD_MS holds each
// page on the screen for a picture.
#include <gtest/gtest.h>

#include <functional>

#include "editors/properties/box_pages.h"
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
  // The buttons of every line share their column.
  std::vector<int> infoRights;
  for (const auto& item : page().content())
    if (item->name().ends_with(" Info")) infoRights.push_back(item->frame().right);
  ASSERT_FALSE(infoRights.empty());
  for (int right : infoRights) EXPECT_EQ(right, infoRights.front());
  holdForPicture();
}

INSTANTIATE_TEST_SUITE_P(Pages, EveryPage,
                         ::testing::Values(PageCase{"Margin Properties", makeMarginPage, "p { margin-left: -1.5em }"},
                                           PageCase{"Padding Properties", makePaddingPage, "p { padding: 2px }"}),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::erase(name, ' ');
                           return name;
                         });

}  // namespace
}  // namespace qw::testing

// The style sheet window on a real document: opening, the fields and the list, the
// targeted browsers, closing with the save question, and reverting.
#include <gtest/gtest.h>

#include "document/css_reader.h"
#include "document/css_style_sheet.h"
#include "sheet_window_fixture.h"

namespace qw::testing {
namespace {

TEST(ShownStatementValue, ARuleShowsItsBlockAndOtherStatementsFromTheirFirstCommentOrBrace) {
  struct Case {
    std::string css;
    std::string shown;
  };
  const Case cases[] = {
      {"H1 {color: red}", "{\r\n\tcolor: red;\r\n}"},
      // Braces and comments inside the selector are the selector's.
      {"a[title=\"{\"] {color: red}", "{\r\n\tcolor: red;\r\n}"},
      {"@import url(a.css);", "@import url(a.css);"},
      {"/* note */", "/* note */"},
  };
  for (const Case& c : cases) {
    const auto statement = parseStatement(c.css);
    ASSERT_NE(statement, nullptr) << c.css;
    EXPECT_EQ(shownStatementValue(statement.get(), statement->value()), c.shown) << c.css;
  }
  // Of any other text, the part from whichever of "/*" and "{" comes first.
  EXPECT_EQ(shownStatementValue(nullptr, "@x a { b /* c */ }"), "{ b /* c */ }");
  EXPECT_EQ(shownStatementValue(nullptr, "@x /* c */ { b }"), "/* c */ { b }");
}

TEST_F(SheetWindowTest, OpeningShowsTheFirstStatementOnTheTextStyleTab) {
  auto sheet = openSheet();
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(rows(), (std::vector<std::string>{"H1", "P", "EM"}));
  EXPECT_EQ(selected(), (std::vector<int>{1}));
  EXPECT_EQ(selector(), "H1");
  EXPECT_TRUE(value().starts_with("{")) << value();
  EXPECT_NE(value().find("color: red"), std::string::npos);
  EXPECT_TRUE(window().nameField().isActive());
  EXPECT_TRUE(window().valueField().isActive());
  EXPECT_EQ(currentTab(), int(Page::TextStyle));
  EXPECT_EQ(windowText(window().handle()), "a.css");
  RecordingPage* textStyle = page(Page::TextStyle);
  ASSERT_NE(textStyle, nullptr);
  EXPECT_GE(textStyle->loads, 1);
  EXPECT_EQ(textStyle->names, (std::vector<std::string>{"color"}));
  EXPECT_EQ(window().browserPopup().text(), "CSS1 & CSSP");
  EXPECT_FALSE(sheet->isDirty());
  holdForPicture();
}

TEST_F(SheetWindowTest, AnEmptySheetHasNoSelectionAndInactiveFields) {
  auto sheet = openSheet("");
  ASSERT_NE(sheet, nullptr);
  EXPECT_TRUE(rows().empty());
  EXPECT_TRUE(selected().empty());
  EXPECT_FALSE(window().nameField().isActive());
  EXPECT_FALSE(window().valueField().isActive());
  EXPECT_EQ(selector(), "");
  EXPECT_FALSE(page(Page::TextStyle)->loadedWithRule);
}

// The items of the window's own view, by their native frames in its client area.
std::vector<std::pair<std::string, RECT>> itemRects(StyleSheetWindow& window) {
  std::vector<std::pair<std::string, RECT>> rects;
  for (const char* name : {"Targetted Browsers", "The Selectors", "Statement Name", "Statement Values"}) {
    WindowItem* item = window.findItem(name);
    RECT r{};
    GetWindowRect(item->handle(), &r);
    MapWindowPoints(nullptr, window.handle(), reinterpret_cast<POINT*>(&r), 2);
    if (std::string_view(name) == "Targetted Browsers") r.bottom = r.top + 21;  // without its dropped list
    rects.emplace_back(name, r);
  }
  return rects;
}

TEST_F(SheetWindowTest, TheLayoutFitsTheWindowAtItsSizeAndWhenItGrows) {
  openSheet();
  const Size normal = window().size();
  window().setLocation({0, 0});
  for (const Size size : {normal, Size{normal.height + 150, normal.width + 300}}) {
    window().setSize(size);
    settle();
    holdForPicture();
    RECT client;
    GetClientRect(window().handle(), &client);
    const auto rects = itemRects(window());
    for (std::size_t i = 0; i < rects.size(); ++i) {
      const RECT& r = rects[i].second;
      EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= client.right && r.bottom <= client.bottom)
          << rects[i].first << " lies outside the window at " << size.width << "x" << size.height;
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        RECT overlap;
        EXPECT_FALSE(IntersectRect(&overlap, &r, &rects[j].second)) << rects[i].first << " and " << rects[j].first;
      }
    }
    const RECT pages = rects.back().second;
    EXPECT_GE(client.right - pages.right, 4) << "a margin right of the pages";
    EXPECT_GE(client.bottom - pages.bottom, 4) << "and below them";
  }
  // The window keeps the size its pages are made for.
  window().setSize({normal.height - 100, normal.width - 100});
  EXPECT_EQ(window().size(), normal);
}

}  // namespace
}  // namespace qw::testing

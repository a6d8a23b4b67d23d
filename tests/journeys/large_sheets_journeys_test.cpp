// Large sheets as they come from real sites: each is opened, browsed on every tab with the
// mouse and the keys, changed in one property through a page and saved. The file must hold
// that one change and nothing else: the rest is what saving the unchanged sheet writes.
// The sheets of tests/data/sheets were written for it: a site's main sheet with its media
// rules, hacks and @rules, a framework of many classes, and a printing sheet of the CSS1 era.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "document/css_style_sheet.h"
#include "journey.h"
#include "sheet_steps.h"
#include "shell/property_page.h"
#include "shell/style_sheet_window.h"
#include "shell/style_sheet_window_items.h"
#include "support/windows/user_script.h"

namespace qw::testing {
namespace {

std::string sampleSheet(const std::string& name) {
  std::ifstream in(windowsPath(QW_SAMPLE_SHEETS "/" + name), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Where two texts part, with a little of each from there.
std::string firstDifference(const std::string& saved, const std::string& expected) {
  const auto at = std::mismatch(saved.begin(), saved.end(), expected.begin(), expected.end());
  const std::size_t from = static_cast<std::size_t>(at.first - saved.begin());
  return "at byte " + std::to_string(from) + ", saved: \"" + saved.substr(from, 80) + "\", expected: \"" +
         expected.substr(from, 80) + "\"";
}

class LargeSheetJourney : public Journey {
 protected:
  int selectedRow() { return static_cast<int>(SendMessageA(list(), LB_GETCARETINDEX, 0, 0)) + 1; }
  // The row scrolled into sight, as the scroll bar would, and clicked; given again until it
  // is the row selected and the list has the keyboard.
  Step selectRow(int row) {
    auto clickedAt = std::make_shared<DWORD>(0);
    return [this, row, clickedAt] {
      if (selectedRow() == row && GetFocus() == list()) return true;
      if (*clickedAt != 0 && GetTickCount() - *clickedAt < 2000)
        return waitingFor("row " + std::to_string(row) + " to be selected");
      SendMessageA(list(), LB_SETTOPINDEX, WPARAM(std::max(row - 4, 0)), 0);
      clickAt(list(), rowCentre(list(), row));
      *clickedAt = GetTickCount();
      return false;
    };
  }
};

struct Edit {
  const char* file;
  const char* selector;  // the row changed
  Page page;
  const char* control;
  const char* entry;
  const char* before;  // the line in the saved statement, and what it becomes
  const char* after;
};

TEST_F(LargeSheetJourney, BrowsingEveryTabAndChangingOnePropertySavesThatChangeAlone) {
  const Edit edits[] = {
      {"site.css", "#header", Page::Layout, "Position Property", "absolute", "\tposition: relative;",
       "\tposition: absolute;"},
      {"framework.css", ".btn", Page::TextLayout, "Text Align Property", "left", "\ttext-align: center;",
       "\ttext-align: left;"},
      {"legacy-print.css", "H3", Page::TextStyle, "Style Property", "oblique", "\tfont-style: italic;",
       "\tfont-style: oblique;"},
  };
  start();
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.file);
    const std::string original = sampleSheet(edit.file);
    ASSERT_GT(std::count(original.begin(), original.end(), '\n'), 2000);
    const std::size_t open = app().allStyleSheets().size();
    ASSERT_NE(app().openSheet(folder.file(edit.file, original)), nullptr);
    settle();
    const auto document = sheet().styleSheet();
    ASSERT_NE(document, nullptr);
    const std::string unchanged = document->fileText().value_or("");
    const std::vector<std::string> rows = listRows(list());
    ASSERT_GT(rows.size(), 500u);

    // Every page shows statements chosen with the mouse and the keys, and none changes them.
    std::vector<Step> steps;
    const int count = static_cast<int>(rows.size());
    for (int page = int(Page::Value); page <= int(Page::Counters); ++page) {
      const int row = 1 + (page - 1) * (count - 3) / (int(Page::Counters) - 1);
      steps.insert(steps.end(),
                   {chooseTab(Page(page)), selectRow(row), keys(VK_DOWN), keys(VK_DOWN),
                    until([this, row] { return selectedRow() > row || waitingFor("the arrows to move on"); }),
                    check([document, page] { EXPECT_FALSE(document->isDirty()) << "looking on page " << page; })});
    }
    // One property changed on its page, and saved.
    const auto row = std::find(rows.begin(), rows.end(), edit.selector);
    ASSERT_NE(row, rows.end()) << edit.selector;
    steps.insert(steps.end(),
                 {selectRow(static_cast<int>(row - rows.begin()) + 1), chooseTab(edit.page),
                  pick(onPage(edit.control), edit.entry), until([document] { return document->isDirty(); }),
                  keys('S', VK_CONTROL), until([document] { return !document->isDirty(); })});
    ASSERT_TRUE(play(std::move(steps)));

    std::string expected = unchanged;
    const std::size_t statement = expected.find("\r\n" + std::string(edit.selector) + " {\r\n");
    ASSERT_NE(statement, std::string::npos);
    const std::size_t line = expected.find(std::string(edit.before) + "\r\n", statement);
    ASSERT_LT(line, expected.find("\r\n}", statement));
    expected.replace(line, std::string_view(edit.before).size(), edit.after);
    const std::string saved = folder.read(edit.file);
    EXPECT_TRUE(saved == expected) << firstDifference(saved, expected);
    choose("Close");
    ASSERT_TRUE(waitFor([&] { return app().allStyleSheets().size() == open; }));
  }
}

// A sheet of 10 MB and more rows than a 16-bit number counts: the thumb dragged through the
// display to the bottom of the bar shows the last rows once let go, and the last row can be
// clicked there.
TEST_F(LargeSheetJourney, TheThumbReachesTheLastRowOfATenMegabyteSheet) {
  std::string css;
  const int count = 104052;
  for (int i = 1; i <= count; ++i)
    css += ".row-" + std::to_string(i) +
           " { color: red; margin: 1px 2px; padding: 0; background: url(images/row.png) no-repeat }\n";
  ASSERT_GT(css.size(), 10'000'000u);
  start(folder.file("large.css", css));
  ASSERT_EQ(int(SendMessageA(list(), LB_GETCOUNT, 0, 0)), count);
  RECT bounds{}, client{};
  GetWindowRect(list(), &bounds);
  GetClientRect(list(), &client);
  const int border = (bounds.bottom - bounds.top - client.bottom) / 2;
  const int bar = bounds.right - border - GetSystemMetrics(SM_CXVSCROLL) / 2;
  const int arrow = GetSystemMetrics(SM_CYVSCROLL);
  const int visible = int(client.bottom / SendMessageA(list(), LB_GETITEMHEIGHT, 0, 0));
  const auto top = [&] { return int(SendMessageA(list(), LB_GETTOPINDEX, 0, 0)) + 1; };
  const auto held = [] { return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0; };

  ASSERT_TRUE(dragOnDisplay({bar, bounds.top + border + arrow + 3}, {bar, bounds.bottom - border - 2}));
  ASSERT_TRUE(waitFor(held)) << "the thumb is pressed";
  ASSERT_TRUE(waitFor([&] { return !held(); }, 20000)) << "and let go";
  settle();
  EXPECT_GE(top(), count - visible) << "the last rows show once let go";

  const POINT last = rowCentre(list(), count);
  POINT screen = last;
  ClientToScreen(list(), &screen);
  ASSERT_TRUE(clickOnDisplay(screen));
  EXPECT_TRUE(waitFor([&] { return selectedRow() == count && selector() == ".row-104052"; }))
      << "row " << selectedRow() << " is selected";
}

}  // namespace
}  // namespace qw::testing

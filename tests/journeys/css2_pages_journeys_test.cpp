// The CSS2 pages in the running editor: a sheet opened from its file, a statement chosen in
// the list, a tab chosen with the mouse, and the page's controls changed by real input.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>

#include "document/css_style_sheet.h"
#include "editors/values/css_color_editing_view.h"
#include "editors/values/css_url_editing_view.h"
#include "editors/values/css_value_editing_view.h"
#include "framework/controls/combo_box.h"
#include "framework/controls/tab_control.h"
#include "journey.h"
#include "shell/style_sheet_window.h"
#include "shell/style_sheet_window_items.h"

namespace qw::testing {
namespace {

class Css2PagesJourney : public Journey {
 protected:
  // Chooses the tab of the page with the arrow keys, as the user can whether or not the
  // tab is scrolled into sight.
  void chooseTab(Page page) {
    HWND tabs = sheet().tabs().handle();
    const int wanted = int(page) - 1;
    SetFocus(tabs);
    ASSERT_TRUE(waitFor([&] { return GetFocus() == tabs; }));
    for (int tries = 0; tries < 40 && SendMessageA(tabs, TCM_GETCURSEL, 0, 0) != wanted; ++tries) {
      typeKey(SendMessageA(tabs, TCM_GETCURSEL, 0, 0) < wanted ? VK_RIGHT : VK_LEFT);
      settle();
    }
    ASSERT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), wanted);
    settle();
  }
  template <typename T>
  T& control(const std::string& name) {
    auto* found = sheet().find<T>(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  // An entry of a drop-down list chosen at once, as a click in its dropped list does:
  // stepping through the entries would choose each on the way ("locate" opens a dialog).
  void choose(ComboBox& box, const std::string& entry) {
    ASSERT_TRUE(chooseEntry(box.handle(), entry)) << entry;
    ASSERT_TRUE(waitFor([&] { return box.text() == entry; })) << box.text();
    settle();
  }
  bool shows(const std::string& text) {
    return waitFor([&] { return declarations().find(text) != std::string::npos; });
  }
};

TEST_F(Css2PagesJourney, PageBreaksAndTheInterfaceWriteLonghandsBesideTheOutline) {
  start(folder.file("links.css", "a { outline: thin red solid }\r\n"));
  clickStatement(1);
  chooseTab(Page::PageBreak);
  choose(control<ComboBox>("Page Break Before Property"), "always");
  typeInto(control<CssValueEditingView>("Widows Property").number()->handle(), "3");
  typeInto(control<CssNotifyingEditText>("Page Property").handle(), "cover");
  for (const char* written : {"page-break-before: always", "widows: 3", "page: cover"})
    EXPECT_TRUE(shows(written)) << written << " in " << declarations();

  chooseTab(Page::Interface);
  EXPECT_EQ(control<ComboBox>("Outline Style Property").text(), "solid");
  EXPECT_EQ(control<CssValueEditingView>("Outline Width Property").text(), "thin");
  EXPECT_EQ(control<CssColorEditingView>("Outline Color Property").text(), "red");
  choose(control<ComboBox>("Outline Style Property"), "dotted");
  choose(*control<CssUrlEditingView>("Cursor Property").chooser(), "crosshair");
  EXPECT_TRUE(shows("cursor: crosshair")) << declarations();
  const std::string text = declarations();
  const auto outline = text.find("outline: thin red solid");
  ASSERT_NE(outline, std::string::npos) << text;
  EXPECT_LT(outline, text.find("outline-style: dotted")) << text;
  EXPECT_LT(text.find("outline-style: dotted"), text.find("cursor: crosshair")) << text;

  // What is saved is what the page wrote.
  Journey::choose("Save");
  EXPECT_TRUE(waitFor([&] { return folder.read("links.css").find("cursor: crosshair") != std::string::npos; }));
  for (const char* written : {"page-break-before: always", "widows: 3", "page: cover", "outline-style: dotted"})
    EXPECT_NE(folder.read("links.css").find(written), std::string::npos) << written;
}

// A cursor with its fallback, and a second image after the first: each field shows the first
// address alone; typed into and left as it was, it changes nothing, and an address typed
// over keeps what follows it.
TEST_F(Css2PagesJourney, AnAddressFieldKeepsWhatFollowsItsAddress) {
  const std::string written =
      "a {\r\n\tcursor: url(cursors/zoom.cur), pointer;\r\n"
      "\tbackground-image: url(a.png), url(b.png);\r\n}\r\n";
  start(folder.file("links.css", written));
  clickStatement(1);
  const auto touch = [&](CssUrlEditingView& editor) {
    clickAt(editor.field()->handle(), {editor.field()->frame().width() - 4, 8});
    settle();
    typeKey(VK_END);
    typeText("s");
    settle();
    typeKey(VK_BACK);
    typeKey(VK_TAB);
    settle();
  };
  chooseTab(Page::Interface);
  auto& cursor = control<CssUrlEditingView>("Cursor Property");
  EXPECT_EQ(cursor.field()->text(), "cursors/zoom.cur");
  touch(cursor);
  chooseTab(Page::Background);
  auto& image = control<CssUrlEditingView>("Background Image Property");
  EXPECT_EQ(image.field()->text(), "a.png");
  touch(image);
  EXPECT_FALSE(sheet().styleSheet()->isDirty()) << declarations();
  for (const char* kept : {"cursor: url(cursors/zoom.cur), pointer;", "background-image: url(a.png), url(b.png);"})
    EXPECT_NE(declarations().find(kept), std::string::npos) << declarations();

  const auto typeOver = [&](CssUrlEditingView& editor, const char* address) {
    focus(editor.field()->handle());
    SendMessageA(editor.field()->handle(), EM_SETSEL, 0, -1);
    typeText(address);
    settle();
  };
  typeOver(image, "c.png");
  EXPECT_TRUE(shows("background-image: url(c.png), url(b.png);")) << declarations();
  chooseTab(Page::Interface);
  typeOver(cursor, "hand.cur");
  EXPECT_TRUE(shows("cursor: url(hand.cur), pointer;")) << declarations();
  typeChord(VK_CONTROL, 'S');
  EXPECT_TRUE(waitFor([&] { return folder.read("links.css").find("url(hand.cur), pointer;") != std::string::npos; }))
      << folder.read("links.css");
}

// Ctrl+V is the Edit menu's shortcut as well as a key the field takes: the field pastes once,
// and a paste into a number is one command that Undo takes back.
TEST_F(Css2PagesJourney, CtrlVPastesOnceIntoAPageFieldAndItsUndoStays) {
  start(folder.file("breaks.css", "h1 { color: red }\r\n"));
  clickStatement(1);
  chooseTab(Page::PageBreak);
  auto& name = control<CssNotifyingEditText>("Page Property");
  setClipboardText("cover");
  focus(name.handle());
  typeChord(VK_CONTROL, 'V');
  EXPECT_TRUE(shows("page: cover")) << declarations();
  settle();
  EXPECT_EQ(name.text(), "cover");
  EXPECT_EQ(declarations().find("covercover"), std::string::npos) << declarations();

  auto& widows = control<CssValueEditingView>("Widows Property");
  setClipboardText("4");
  focus(widows.number()->handle());
  typeChord(VK_CONTROL, 'V');
  EXPECT_TRUE(shows("widows: 4")) << declarations();
  settle();
  // Saved with the shortcut while the number still has the keys: the paste can still be undone.
  typeChord(VK_CONTROL, 'S');
  ASSERT_TRUE(waitFor([&] { return folder.read("breaks.css").find("widows: 4") != std::string::npos; }));
  settle();
  ASSERT_TRUE(enabled("Undo"));
  Journey::choose("Undo");
  EXPECT_TRUE(waitFor([&] { return declarations().find("widows") == std::string::npos; })) << declarations();
  EXPECT_EQ(widows.text(), "");
}

}  // namespace
}  // namespace qw::testing

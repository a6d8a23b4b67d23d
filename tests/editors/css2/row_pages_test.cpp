// The printing, page break and user interface pages: each control writes its own property
// into the rule, the blank takes it out, and each page is active only where it may edit.
#include <gtest/gtest.h>

#include "editors/css2/css2_pages.h"
#include "editors/page_fixture.h"
#include "editors/reading.h"
#include "editors/values/css_color_editing_view.h"
#include "editors/values/css_notifying_edit_text.h"
#include "editors/values/css_url_editing_view.h"
#include "editors/values/css_value_editing_view.h"

namespace qw::testing {
namespace {

class RowPages : public PageTest {
 protected:
  CssValueEditingView& editor(const std::string& name) { return item<CssValueEditingView>(name); }
  ComboBox& popup(const std::string& name) { return item<ComboBox>(name); }
};

TEST_F(RowPages, PrintingShowsThePageSizeAsAKeywordOrTwoLengths) {
  struct Case {
    const char* size;
    const char* shown;
    const char* width;
    const char* height;
  };
  for (const Case& c : {Case{"21cm 30cm", "absolute", "21cm", "30cm"}, Case{"landscape", "landscape", "", ""},
                        Case{"21cm", "absolute", "21cm", ""}}) {
    SCOPED_TRACE(c.size);
    openPage(makePrintingPage("Print Properties"),
             std::string("@page { size: ") + c.size + "; marks: crop cross; margin-top: 2cm }");
    EXPECT_EQ(popup("Size Property").text(), c.shown);
    EXPECT_EQ(editor("Width Property").text(), c.width);
    EXPECT_EQ(editor("Height Property").text(), c.height);
    EXPECT_EQ(enabled(*editor("Width Property").number()), std::string(c.shown) == "absolute");
    EXPECT_EQ(popup("Crop Property").text(), "crop and cross");
    EXPECT_EQ(editor("Margin Top Property").text(), "2cm");
    (void)window->closeWindow();
    window = std::make_shared<SheetWindow>();
  }
}

TEST_F(RowPages, PrintingWritesTheSizeOnlyWhenItIsWhole) {
  openPage(makePrintingPage("Print Properties"), "@page :left { margin: 1cm }");
  choose(popup("Size Property"), "portrait");
  EXPECT_EQ(rule(), "@page :left {margin: 1cm;size: portrait;}");
  choose(popup("Size Property"), " ");
  EXPECT_EQ(rule(), "@page :left {margin: 1cm;}");

  // "absolute" and one length leave the size alone; the second length writes both.
  choose(popup("Size Property"), "landscape");
  choose(popup("Size Property"), "absolute");
  EXPECT_TRUE(enabled(*editor("Height Property").number()));
  retype(editor("Width Property").number()->handle(), "21");
  EXPECT_EQ(rule(), "@page :left {margin: 1cm;size: landscape;}");
  retype(editor("Height Property").number()->handle(), "30");
  EXPECT_EQ(rule(), "@page :left {margin: 1cm;size: 21cm 30cm;}");
  retype(editor("Height Property").number()->handle(), "");
  EXPECT_EQ(rule(), "@page :left {margin: 1cm;size: 21cm 30cm;}");
  // A keyword in place of a length is no page size either.
  retype(editor("Height Property").number()->handle(), "30");
  for (const char* keyword : {"auto", "inherit"}) {
    SCOPED_TRACE(keyword);
    choose(*editor("Width Property").unit(), keyword);
    EXPECT_EQ(rule(), "@page :left {margin: 1cm;size: 21cm 30cm;}");
    EXPECT_EQ(popup("Size Property").text(), "absolute");
    choose(*editor("Width Property").unit(), "mm");
    retype(editor("Width Property").number()->handle(), "210");
    EXPECT_EQ(rule(), "@page :left {margin: 1cm;size: 210mm 30cm;}");
    choose(*editor("Height Property").unit(), keyword);
    EXPECT_EQ(rule(), "@page :left {margin: 1cm;size: 210mm 30cm;}");
    choose(*editor("Height Property").unit(), "cm");
    retype(editor("Height Property").number()->handle(), "30");
    retype(editor("Width Property").number()->handle(), "21");
    choose(*editor("Width Property").unit(), "cm");
  }
  EXPECT_EQ(rule(), "@page :left {margin: 1cm;size: 21cm 30cm;}");

  choose(popup("Crop Property"), "crop and cross");
  EXPECT_EQ(rule(), "@page :left {margin: 1cm;size: 21cm 30cm;marks: crop cross;}");
  retype(editor("Margin Top Property").number()->handle(), "2");
  EXPECT_NE(rule().find("margin-top: 2%;"), std::string::npos) << rule();
  retype(editor("Margin Top Property").number()->handle(), "");
  EXPECT_EQ(rule().find("margin-top"), std::string::npos) << rule();
}

// A keyword chosen as the unit takes the number, and the sign where there is one, off the
// screen until a unit that measures comes back: the sizes' lengths and each margin.
TEST_F(RowPages, PrintingTakesTheNumberOfAKeywordUnitOffTheScreen) {
  openPage(makePrintingPage("Print Properties"), "@page { size: 21cm 30cm; margin-top: 1cm }");
  const HWND view = window->view().handle();
  // What the screen shows of a part of the editor, against the page just under it.
  const auto unlike = [&](const WindowItem* part) {
    UpdateWindow(window->handle());
    RECT area;
    GetWindowRect(part->handle(), &area);
    MapWindowPoints(HWND_DESKTOP, view, reinterpret_cast<POINT*>(&area), 2);
    return pixelsUnlike(view, area, {area.left, area.bottom + 1});
  };
  for (const char* name : {"Width Property", "Height Property", "Margin Top Property", "Margin Left Property"}) {
    SCOPED_TRACE(name);
    CssValueEditingView& value = editor(name);
    std::vector<const WindowItem*> parts{value.number()};
    if (value.sign()) parts.push_back(value.sign());
    for (const char* keyword : {"auto", "inherit"}) {
      SCOPED_TRACE(keyword);
      retype(value.number()->handle(), "2");
      choose(*value.unit(), keyword);
      for (const WindowItem* part : parts) {
        EXPECT_FALSE(IsWindowVisible(part->handle())) << part->name();
        EXPECT_TRUE(waitFor([&] { return unlike(part) == 0; })) << part->name() << " is still painted";
      }
      choose(*value.unit(), "mm");
      for (const WindowItem* part : parts) {
        EXPECT_TRUE(IsWindowVisible(part->handle())) << part->name();
        EXPECT_TRUE(waitFor([&] { return unlike(part) > 0; })) << part->name() << " is not painted";
      }
    }
  }
}

TEST_F(RowPages, PrintingIsClearedAndDisabledOffAnAtPageRule) {
  openPage(makePrintingPage("Print Properties"), "@page { size: landscape }\r\nh1 { margin-top: 1cm }");
  EXPECT_TRUE(enabled(popup("Size Property")));
  select(2);
  for (const char* name : {"Size Property", "Crop Property"}) {
    EXPECT_FALSE(enabled(popup(name))) << name;
    EXPECT_EQ(popup(name).text(), " ") << name;
  }
  EXPECT_FALSE(enabled(*editor("Margin Top Property").number()));
  EXPECT_EQ(editor("Margin Top Property").text(), "");
  select(1);
  EXPECT_EQ(popup("Size Property").text(), "landscape");

  // Any other page is cleared and disabled on an @page rule.
  (void)window->closeWindow();
  window = std::make_shared<SheetWindow>();
  openPage(makePageBreakPage("Page Properties"), "@page { size: landscape }\r\nh1 { page-break-after: avoid }");
  EXPECT_FALSE(enabled(popup("Page Break After Property")));
  select(2);
  EXPECT_EQ(popup("Page Break After Property").text(), "avoid");
  EXPECT_TRUE(enabled(popup("Page Break After Property")));
}

TEST_F(RowPages, PageBreaksWriteEachControlsOwnProperty) {
  openPage(makePageBreakPage("Page Properties"), "h1 { page-break-inside: avoid; orphans: 2 }");
  EXPECT_EQ(popup("Page Break Inside Property").text(), "avoid");
  EXPECT_EQ(editor("Orphans Property").text(), "2");
  EXPECT_EQ(popup("Page Break Before Property").text(), " ");
  EXPECT_EQ(item<CssNotifyingEditText>("Page Property").text(), "") << "cleared to nothing, not a blank";

  choose(popup("Page Break Before Property"), "always");
  EXPECT_EQ(rule(), "h1 {page-break-inside: avoid;orphans: 2;page-break-before: always;}");
  choose(popup("Page Break Before Property"), " ");
  EXPECT_EQ(rule(), "h1 {page-break-inside: avoid;orphans: 2;}");

  typeInto(editor("Widows Property").number()->handle(), "3");
  EXPECT_EQ(rule(), "h1 {page-break-inside: avoid;orphans: 2;widows: 3;}");
  retype(editor("Widows Property").number()->handle(), "");
  EXPECT_EQ(rule(), "h1 {page-break-inside: avoid;orphans: 2;}");
  choose(*editor("Orphans Property").unit(), "inherit");
  EXPECT_EQ(rule(), "h1 {page-break-inside: avoid;orphans: inherit;}");

  typeInto(item<CssNotifyingEditText>("Page Property").handle(), "cover");
  EXPECT_EQ(rule(), "h1 {page-break-inside: avoid;orphans: inherit;page: cover;}");
  retype(item<CssNotifyingEditText>("Page Property").handle(), "");
  EXPECT_EQ(rule(), "h1 {page-break-inside: avoid;orphans: inherit;}");
}

TEST_F(RowPages, InterfaceShowsTheOutlineShorthandAndWritesLonghandsAfterIt) {
  openPage(makeInterfacePage("UI Properties"), "a { outline: thin red solid }\r\n/* note */");
  EXPECT_EQ(popup("Outline Style Property").text(), "solid");
  EXPECT_EQ(editor("Outline Width Property").text(), "thin");
  EXPECT_EQ(item<CssColorEditingView>("Outline Color Property").text(), "red");

  choose(popup("Outline Style Property"), "dotted");
  choose(*item<CssUrlEditingView>("Cursor Property").chooser(), "crosshair");
  EXPECT_EQ(rule(), "a {outline: thin red solid;outline-style: dotted;cursor: crosshair;}");
  choose(popup("Outline Style Property"), " ");
  EXPECT_EQ(rule(), "a {outline: thin red solid;cursor: crosshair;}");

  select(2);  // a comment
  EXPECT_FALSE(enabled(popup("Outline Style Property")));
  select(1);
  EXPECT_TRUE(enabled(popup("Outline Style Property")));
  EXPECT_EQ(popup("Outline Style Property").text(), "solid");
}

// The cursor's address field carries the help of the background image's field, word for word.
TEST_F(RowPages, TheCursorFieldCarriesTheImageFieldsHelp) {
  openPage(makeInterfacePage("UI Properties"), "a { cursor: url(hand.cur) }");
  EXPECT_EQ(qw::testing::helpOf(*item<CssUrlEditingView>("Cursor Property").field()),
            "Shows the URL of the current background image.\n\nYou can enter this field and type if you know the URL "
            "of the backgound image you want to use.");
}

}  // namespace
}  // namespace qw::testing

// The font page over a real sheet: building the family list from the groups of fonts, its
// order kept by a save straight after a drag, and the system fonts.
#include <gtest/gtest.h>

#include "editors/page_fixture.h"
#include "editors/properties/font_page.h"
#include "editors/properties/text_pages.h"

namespace qw::testing {
namespace {

class FontPage : public PageTest {
 protected:
  CssFontEditingView& font() { return dynamic_cast<CssFontEditingView&>(page()); }
  const FontFamilyPicker& picker() { return font().picker(); }
  // A double click on a row as the list reports it: the row selected, then the list's own
  // notification of a double click.
  static void doubleClick(ScrollList& list, int row) {
    SendMessageA(list.handle(), LB_SETSEL, FALSE, -1);
    SendMessageA(list.handle(), LB_SETSEL, TRUE, row - 1);
    SendMessageA(GetParent(list.handle()), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list.handle()), LBN_DBLCLK),
                 LPARAM(list.handle()));
  }

  void press(WindowItem& button) { clickAt(button.handle(), centreOf(button.handle())); }
};

TEST_F(FontPage, FamiliesAddedRemovedAndReorderedReachTheFile) {
  openPage(makeFontPage("Font Property"), "p {font-family: serif}");
  EXPECT_EQ(picker().families(), (Rows{"serif"}));
  EXPECT_EQ(font().systemFont()->text(), " ");

  choose(*picker().chooser(), "Windows Fonts");
  ScrollList& windows = *picker().candidateList("Windows Fonts List");
  ASSERT_TRUE(waitFor([&] { return windows.isVisible(); }));
  const Rows offered = windows.items();
  const int row = int(std::find(offered.begin(), offered.end(), "Times New Roman") - offered.begin()) + 1;
  SendMessageA(windows.handle(), LB_SETTOPINDEX, WPARAM(row - 1), 0);
  doubleClick(windows, row);
  ASSERT_TRUE(waitFor([&] { return rule() == "p {font-family: serif, \"Times New Roman\";}"; })) << rule();
  const Rows left = windows.items();
  EXPECT_EQ(std::find(left.begin(), left.end(), "Times New Roman"), left.end());

  // The order of a drop is in the rule at once, so a save straight after it keeps it.
  picker().familyList()->moveItems(2, {1});
  ASSERT_TRUE(window->sheet->save());
  EXPECT_NE(sheets.files.files["C:\\site\\main.css"].find("font-family: \"Times New Roman\", serif"),
            std::string::npos);

  clickAt(picker().familyList()->handle(), rowCentre(picker().familyList()->handle(), 2));
  ASSERT_TRUE(waitFor([&] { return picker().familyList()->selection() == RowNumbers{2}; }));
  settle();
  picker().familyList()->setSelection({1, 2});
  press(*picker().removeButton());
  ASSERT_TRUE(waitFor([&] { return rule() == "p {}"; })) << rule();
  EXPECT_TRUE(picker().families().empty());
}

TEST_F(FontPage, ASystemFontReplacesTheListAndWhatItSets) {
  openPage(makeFontPage("Font Property"),
           "p {font-family: caption}\r\nq {font-family: Caption}\r\n"
           "r {font-weight: bold; font-family: Arial, sans-serif; font-size: 12pt; color: red; font-style: italic}\r\n"
           "s {color: red}\r\nt {color: red; font: menu}");
  EXPECT_EQ(font().systemFont()->text(), "caption");
  EXPECT_TRUE(picker().families().empty());
  EXPECT_FALSE(picker().familyList()->isActive());
  select(2);
  EXPECT_EQ(font().systemFont()->text(), "caption") << "a system font in any case";
  EXPECT_FALSE(window->sheet->isDirty());

  select(3);
  EXPECT_EQ(picker().families(), (Rows{"Arial", "sans-serif"}));
  EXPECT_TRUE(picker().familyList()->isActive());
  // Written as the shorthand, the one form browsers take for a system font, where the
  // family list stood.
  choose(*font().systemFont(), "menu");
  EXPECT_EQ(rule(), "r {font: menu;color: red;}");
  EXPECT_FALSE(picker().familyList()->isActive());
  // The blank choice gives the rule the list's names again.
  choose(*font().systemFont(), " ");
  EXPECT_EQ(rule(), "r {font-family: Arial, sans-serif;color: red;}");
  EXPECT_TRUE(picker().familyList()->isActive());

  // Without a font-family, the blank choice writes nothing at all.
  select(4);
  choose(*font().systemFont(), " ");
  EXPECT_EQ(rule(), "s {color: red;}");

  select(5);
  EXPECT_EQ(font().systemFont()->text(), "menu");
  EXPECT_FALSE(picker().familyList()->isActive());
  choose(*font().systemFont(), "caption");
  EXPECT_EQ(rule(), "t {color: red;font: caption;}");
  // An empty list: the blank choice takes the font out.
  choose(*font().systemFont(), " ");
  EXPECT_EQ(rule(), "t {color: red;}");
}

}  // namespace
}  // namespace qw::testing

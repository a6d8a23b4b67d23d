// The font family picker on real controls: adding from a group of fonts by double click and
// by the Add button, typing a name of one's own, removing and reordering, each told once.
#include "editors/properties/font_family_picker.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "editors/values/editor_fixture.h"

namespace qw::testing {
namespace {

class Picker : public EditorTest {
 protected:
  void SetUp() override {
    picker.place(window->view(), {.familyList = {10, 10, 110, 200},
                                  .remove = {10, 210, 33, 285},
                                  .chooser = {120, 10, 141, 200},
                                  .candidates = {147, 10, 247, 200},
                                  .add = {147, 210, 170, 285}});
    picker.onChange([this] { told.push_back(familyValue(picker.families())); });
    openWindow();
  }
  static POINT rowCentre(const ScrollList& list, int row) {
    RECT r{};
    SendMessageA(list.handle(), LB_GETITEMRECT, WPARAM(row - 1), LPARAM(&r));
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  // Chooses an entry as the user's choice in the box does: the control's own notification.
  static void choose(ComboBox& box, const std::string& entry) {
    const auto items = box.items();
    const auto at = std::find(items.begin(), items.end(), entry);
    ASSERT_NE(at, items.end()) << entry;
    SendMessageA(box.handle(), CB_SETCURSEL, WPARAM(at - items.begin()), 0);
    SendMessageA(GetParent(box.handle()), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(box.handle()), CBN_SELCHANGE),
                 LPARAM(box.handle()));
  }
  static void click(WindowItem& item) {
    RECT r{};
    GetClientRect(item.handle(), &r);
    clickAt(item.handle(), {r.right / 2, r.bottom / 2});
  }
  // A double click on a row; one that the system took for two clicks is given again.
  void doubleClick(ScrollList& list, int row) {
    const auto rows = picker.families().size();
    for (int attempt = 0; attempt < 2 && picker.families().size() == rows; ++attempt) {
      clickAt(list.handle(), rowCentre(list, row), true);
      waitFor([&] { return picker.families().size() != rows; });
    }
  }
  static bool offers(const ScrollList& list, const std::string& font) {
    const Rows rows = list.items();
    return std::find(rows.begin(), rows.end(), font) != rows.end();
  }

  FontFamilyPicker picker;
  std::vector<std::string> told;
};

TEST_F(Picker, ADoubleClickInAGroupAddsTheFontWhichLeavesEveryGroup) {
  picker.setFamilies({"serif"});
  EXPECT_FALSE(offers(*picker.candidateList("Font Families List"), "serif"));
  choose(*picker.chooser(), "Windows Fonts");
  ScrollList& windows = *picker.candidateList("Windows Fonts List");
  ASSERT_TRUE(
      waitFor([&] { return windows.isVisible() && picker.selectedFont()->currentView() == "Windows Fonts View"; }));
  const Rows offered = windows.items();
  const int row = int(std::find(offered.begin(), offered.end(), "Times New Roman") - offered.begin()) + 1;
  ASSERT_LE(row, int(offered.size()));
  SendMessageA(windows.handle(), LB_SETTOPINDEX, WPARAM(row - 1), 0);
  doubleClick(windows, row);
  ASSERT_TRUE(waitFor([&] { return picker.families().size() == 2; }));
  settle();
  EXPECT_EQ(picker.families(), (Rows{"serif", "\"Times New Roman\""}));
  EXPECT_EQ(told.back(), "serif, \"Times New Roman\"");
  EXPECT_FALSE(offers(windows, "Times New Roman"));
  EXPECT_FALSE(offers(*picker.candidateList("Current Fonts List"), "Times New Roman"));
  EXPECT_TRUE(offers(*picker.candidateList("Current Fonts List"), "Arial"));
  EXPECT_TRUE(picker.addButton()->isActive() == !windows.selection().empty());
}

TEST_F(Picker, RemoveTakesOutExactlyTheSelectedRows) {
  picker.setFamilies({"a", "b", "c", "d", "e"});
  EXPECT_FALSE(picker.removeButton()->isActive()) << "nothing selected";
  clickAt(picker.familyList()->handle(), rowCentre(*picker.familyList(), 2));
  ASSERT_TRUE(waitFor([&] { return picker.removeButton()->isActive(); }));
  picker.familyList()->setSelection({2, 4});
  click(*picker.removeButton());
  ASSERT_TRUE(waitFor([&] { return picker.families().size() == 3; }));
  EXPECT_EQ(picker.families(), (Rows{"a", "c", "e"}));
  EXPECT_EQ(told.back(), "a, c, e");
  EXPECT_FALSE(picker.removeButton()->isActive());

  // A drop tells the new order at once.
  told.clear();
  picker.familyList()->moveItems(3, {1});
  EXPECT_EQ(picker.families(), (Rows{"c", "e", "a"}));
  EXPECT_EQ(told, (std::vector<std::string>{"c, e, a"}));
}

TEST_F(Picker, ATypedNameIsAddedQuotedAndOnlyOnce) {
  picker.setFamilies({"Arial"});
  choose(*picker.chooser(), "Other Font");
  CssNotifyingEditText& field = *picker.newFontName();
  ASSERT_TRUE(waitFor([&] { return field.isVisible(); }));
  focus(field.handle());
  EXPECT_FALSE(picker.addButton()->isActive()) << "no name typed";
  type("My Font");
  ASSERT_TRUE(waitFor([&] { return picker.addButton()->isActive(); }));
  click(*picker.addButton());
  ASSERT_TRUE(waitFor([&] { return picker.families().size() == 2; }));
  EXPECT_EQ(picker.families(), (Rows{"Arial", "\"My Font\""}));
  focus(field.handle());
  settle();
  EXPECT_FALSE(picker.addButton()->isActive()) << "already in the list";

  // With the field emptied an add puts in no empty row, but still tells the list.
  field.setText("");
  told.clear();
  picker.addFont();
  EXPECT_EQ(picker.families(), (Rows{"Arial", "\"My Font\""}));
  EXPECT_EQ(told, (std::vector<std::string>{"Arial, \"My Font\""}));
}

}  // namespace
}  // namespace qw::testing

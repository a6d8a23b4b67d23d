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
  // Chooses an entry as the user's choice in the box does: the control's own notification.
  static void choose(ComboBox& box, const std::string& entry) {
    EXPECT_TRUE(chooseEntry(box.handle(), entry)) << entry;
  }
  static void click(WindowItem& item) { clickAt(item.handle(), centreOf(item.handle())); }
  // A double click on a row as the list reports it: the row selected, then the list's own
  // notification of a double click.
  static void doubleClick(ScrollList& list, int row) {
    SendMessageA(list.handle(), LB_SETSEL, FALSE, -1);
    SendMessageA(list.handle(), LB_SETSEL, TRUE, row - 1);
    SendMessageA(GetParent(list.handle()), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list.handle()), LBN_DBLCLK),
                 LPARAM(list.handle()));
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
}

// Add is active only for something to add: a font chosen in the group shown, and not once it
// has gone into the list.
TEST_F(Picker, AddWaitsForAFontChosenInTheGroup) {
  picker.setFamilies({"serif"});
  choose(*picker.chooser(), "Windows Fonts");
  ScrollList& windows = *picker.candidateList("Windows Fonts List");
  ASSERT_TRUE(waitFor([&] { return windows.isVisible(); }));
  EXPECT_TRUE(windows.selection().empty());
  EXPECT_FALSE(picker.addButton()->isActive()) << "nothing chosen";
  clickAt(windows.handle(), rowCentre(windows.handle(), 1));
  ASSERT_TRUE(waitFor([&] { return picker.addButton()->isActive(); })) << "a font chosen";
  const std::string first = windows.items().front();
  click(*picker.addButton());
  ASSERT_TRUE(waitFor([&] { return picker.families().size() == 2; }));
  EXPECT_EQ(picker.families().back(), namesToAdd({first}).front());
  EXPECT_FALSE(picker.addButton()->isActive()) << "right after the add";
  EXPECT_EQ(told.back(), familyValue(picker.families()));
}

TEST_F(Picker, ATypedNameIsAddedQuotedOnceOnly) {
  choose(*picker.chooser(), "Other Font");
  CssNotifyingEditText& field = *picker.newFontName();
  ASSERT_TRUE(waitFor([&] { return field.isVisible(); }));
  // The name typed, and whether Add takes it: not when the list holds it, however quoted.
  const struct {
    Rows families;
    const char* typed;
    bool addable;
  } cases[] = {
      {{"\"Trebuchet MS\"", "sans-serif"}, "Trebuchet MS", false},
      {{"\"Trebuchet MS\"", "sans-serif"}, "'Trebuchet MS'", false},
      {{"Trebuchet MS", "sans-serif"}, "\"Trebuchet MS\"", false},
      {{"\"Trebuchet MS\"", "sans-serif"}, "sans-serif", false},
      {{"\"Trebuchet MS\"", "sans-serif"}, "Trebuchet", true},
      {{"\"Trebuchet MS\"", "sans-serif"}, "  ", false},
      {{}, "My Font", true},
      {{}, "", false},
  };
  for (const auto& c : cases) {
    field.setText("");
    picker.setFamilies(c.families);
    focus(field.handle());
    typeText(c.typed);
    ASSERT_TRUE(waitFor([&] { return field.text() == c.typed; })) << c.typed;
    EXPECT_EQ(picker.addButton()->isActive(), c.addable) << c.typed;
  }

  picker.setFamilies({"Arial"});
  field.setText("");
  focus(field.handle());
  typeText("My Font");
  ASSERT_TRUE(waitFor([&] { return picker.addButton()->isActive(); }));
  click(*picker.addButton());
  ASSERT_TRUE(waitFor([&] { return picker.families().size() == 2; }));
  EXPECT_EQ(picker.families(), (Rows{"Arial", "\"My Font\""}));
  EXPECT_EQ(told.back(), "Arial, \"My Font\"");
  EXPECT_FALSE(picker.addButton()->isActive()) << "the name is in the list now";
  // Asked once more, the add still writes the name only once.
  picker.addFont();
  EXPECT_EQ(picker.families(), (Rows{"Arial", "\"My Font\""}));
}

TEST_F(Picker, RemoveTakesOutExactlyTheSelectedRows) {
  picker.setFamilies({"a", "b", "c", "d", "e"});
  EXPECT_FALSE(picker.removeButton()->isActive()) << "nothing selected";
  clickAt(picker.familyList()->handle(), rowCentre(picker.familyList()->handle(), 2));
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

}  // namespace
}  // namespace qw::testing

// The native controls in a real window, driven by real input: values before, during and
// after the native window, and the click behaviours the user's actions post.
#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/app/application.h"
#include "framework/app/application_commander.h"
#include "framework/controls/button.h"
#include "framework/controls/combo_box.h"
#include "framework/controls/edit_text.h"
#include "framework/controls/scroll_list.h"
#include "framework/controls/static_control.h"
#include "framework/windows/layout.h"
#include "framework/windows/window.h"
#include "support/windows/test_application.h"

namespace qw::testing {
namespace {

// A dialog built as the editor's are, with one control of each kind and a count of what
// their behaviours saw.
class ControlsDialog : public Window {
 public:
  ControlsDialog()
      : Window({.name = "Controls",
                .title = "Controls",
                .location = {60, 60},
                .child = false,
                .hasMenubar = false,
                .border = WindowBorder::dialog(),
                .tabOrder = {"Name", "Important", "Rows", "Unit", "OK"},
                .defaultItem = "OK"}) {
    Column column = Column::inside();
    auto name = column.labeled();
    label = &view().add<StaticControl>("Name Label", {.frame = name.label, .text = "Selector:"});
    this->name = &view().add<EditText>("Name", {.frame = name.control, .wrap = false});
    important = &view().add<CheckBox>("Important", {.frame = column.next(), .title = "!important"});
    important->onClick([this] { ++importantClicks; });
    align = &view().add<RadioSet>("Align", {.frame = column.next(2 * kLineHeight)});
    align->add<RadioButton>("Left", {.frame = {0, 0, kLineHeight, 120}, .title = "Left"});
    align->add<RadioButton>("Right", {.frame = {kLineHeight, 0, 2 * kLineHeight, 120}, .title = "Right"});
    align->onClick([this] { alignSeen = align->chosen(); });
    rows = &view().add<ScrollList>("Rows",
                                   {.frame = column.next(90), .items = {"a", "b", "c", "d", "e"}, .multiple = false});
    rows->onClick([this](const ItemAction& action) {
      ++rowClicks;
      if (action.doubleClick()) ++rowDoubleClicks;
    });
    auto unit = column.labeled();
    view().add<StaticControl>("Unit Label", {.frame = unit.label, .text = "Unit:"});
    this->unit = &view().add<ComboBox>(
        "Unit", {.frame = {unit.control.top, unit.control.left, unit.control.top + 120, unit.control.left + 80},
                 .items = {"px", "em", "%"},
                 .value = "px"});
    this->unit->onClick([this] { unitSeen = this->unit->text(); });
    Row buttons = column.buttonRow();
    ok = &view().add<PushButton>("OK", {.frame = buttons.right(kButtonSize), .title = "OK"});
    ok->onClick([this] { ++okClicks; });
    sizeToContent();
  }

  StaticControl* label;
  EditText* name;
  CheckBox* important;
  RadioSet* align;
  ScrollList* rows;
  ComboBox* unit;
  PushButton* ok;
  int importantClicks = 0, rowClicks = 0, rowDoubleClicks = 0, okClicks = 0;
  std::string alignSeen, unitSeen;
};

class Controls : public ::testing::Test {
 protected:
  void SetUp() override { dialog = std::make_shared<ControlsDialog>(); }
  void TearDown() override { (void)dialog->closeWindow(); }

  TestApplication app;
  std::shared_ptr<ControlsDialog> dialog;
};

// Each click waits until the input before it has been handled, so that it is not taken as
// the second half of a double click or lost in a press still being tracked.
void click(HWND window, POINT at) {
  settle();
  clickAt(window, at);
}

void doubleClick(HWND window, POINT at) {
  settle();
  clickAt(window, at);
  clickAt(window, at);
}

void holdForPicture() {
  if (const char* hold = std::getenv("QW_HOLD_MS")) {
    const DWORD until = GetTickCount() + std::strtoul(hold, nullptr, 10);
    waitFor([&] { return GetTickCount() > until; });
  }
}

TEST_F(Controls, ValuesSetWhileClosedShowWhenOpenAndSurviveClosing) {
  dialog->important->setValue(true);
  dialog->align->setValue(std::string("Right"));
  dialog->rows->setValue(Rows{"d"});
  dialog->unit->setValue(std::string("em"));
  dialog->name->setValue(std::string("h1.title"));
  dialog->label->setText("Rule:");
  ASSERT_TRUE(dialog->open());

  EXPECT_EQ(SendMessageA(dialog->important->handle(), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageA(dialog->findItem("Right")->handle(), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageA(dialog->findItem("Left")->handle(), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessageA(dialog->rows->handle(), LB_GETCURSEL, 0, 0), 3);
  EXPECT_EQ(windowText(dialog->unit->handle()), "em");
  EXPECT_EQ(windowText(dialog->name->handle()), "h1.title");
  EXPECT_EQ(windowText(dialog->label->handle()), "Rule:");
  EXPECT_EQ(GetWindowLongA(dialog->ok->handle(), GWL_STYLE) & 0xF, BS_DEFPUSHBUTTON) << "OK is the default item";
  EXPECT_TRUE(GetWindowLongA(dialog->findItem("Left")->handle(), GWL_STYLE) & WS_GROUP) << "the set's first button";
  EXPECT_FALSE(GetWindowLongA(dialog->findItem("Right")->handle(), GWL_STYLE) & WS_GROUP);

  // The user's changes, made on the native controls, are what closing keeps.
  SendMessageA(dialog->important->handle(), BM_SETCHECK, BST_UNCHECKED, 0);
  SendMessageA(dialog->rows->handle(), LB_SETCURSEL, 1, 0);
  SendMessageA(dialog->unit->handle(), CB_SETCURSEL, 2, 0);
  SetWindowTextA(dialog->name->handle(), "h2.note");
  ASSERT_TRUE(dialog->closeWindow());
  EXPECT_EQ(dialog->important->value(), ItemValue(false));
  EXPECT_EQ(dialog->rows->value(), ItemValue(Rows{"b"}));
  EXPECT_EQ(dialog->unit->text(), "%");
  EXPECT_EQ(dialog->name->text(), "h2.note") << "a field that never had the keyboard keeps its text too";

  ASSERT_TRUE(dialog->open());
  EXPECT_EQ(SendMessageA(dialog->rows->handle(), LB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(windowText(dialog->unit->handle()), "%");
  EXPECT_EQ(windowText(dialog->name->handle()), "h2.note");
}

// A list given new rows while it is on the screen shows them and a scroll bar that fits them.
TEST_F(Controls, AListGivenNewRowsOnTheScreenShowsThemAndFitsItsScrollBar) {
  ASSERT_TRUE(dialog->open());
  const HWND list = dialog->rows->handle();
  auto range = [&] {
    SCROLLINFO info{};
    info.cbSize = sizeof(SCROLLINFO);
    info.fMask = SIF_RANGE | SIF_PAGE;
    if (!GetScrollInfo(list, SB_VERT, &info)) info = SCROLLINFO{};
    return info;
  };
  auto inkInFirstRow = [&] {
    RECT row{};
    SendMessageA(list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row));
    return pixelsUnlike(list, {row.left, row.top, row.left + 40, row.bottom}, {row.right - 2, row.bottom - 2});
  };
  Rows many;
  for (int i = 1; i <= 300; ++i) many.push_back("row " + std::to_string(i));
  dialog->rows->setItems(many);
  settle();
  EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 300);
  EXPECT_EQ(range().nMax, 299);
  EXPECT_GT(range().nPage, 0u);
  EXPECT_LT(range().nPage, 300u);
  EXPECT_TRUE(IsWindowVisible(list) && (GetWindowLongA(list, GWL_STYLE) & WS_VSCROLL)) << "a bar for 300 rows";
  EXPECT_GT(inkInFirstRow(), 0) << "row 1 is drawn";

  dialog->rows->setItems({"x"});
  settle();
  EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 1);
  EXPECT_FALSE(GetWindowLongA(list, GWL_STYLE) & WS_VSCROLL) << "no bar for one row";
  EXPECT_GT(inkInFirstRow(), 0) << "the one row is drawn";
  dialog->rows->setItems({});
  settle();
  EXPECT_EQ(inkInFirstRow(), 0) << "an empty list shows no row";

  dialog->rows->setVisible(false);
  dialog->rows->setItems(many);
  settle();
  EXPECT_FALSE(IsWindowVisible(list)) << "a hidden list stays hidden";
  EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 300);
  dialog->rows->setVisible(true);
  settle();
  EXPECT_EQ(range().nMax, 299);
  EXPECT_GT(inkInFirstRow(), 0);
}

// What a drop-down list shows on opening: the entry of its value, else the position it
// keeps, else nothing; with nothing chosen its text is still its value.
TEST(ComboBoxes, OpenWithTheirValueElseTheirStoredPosition) {
  TestApplication app;
  const struct {
    const char* what;
    std::string value;
    std::optional<int> selection;
    LRESULT shown;  // the native choice, from 0; CB_ERR for none
    std::string text;
  } cases[] = {
      {"an entry", "url", std::nullopt, 0, "url"},
      {"an entry and another position", "locate", 1, 1, "locate"},
      {"no value and a position", "", 1, 0, "url"},
      {"no value and no position", "", std::nullopt, CB_ERR, ""},
      {"a value that is no entry and a position", "inherit", 2, 1, "locate"},
      {"a value that is no entry", "inherit", std::nullopt, CB_ERR, "inherit"},
  };
  auto window = std::make_shared<Window>(
      Window::Options{.name = "Boxes", .location = {60, 60}, .size = {300, 200}, .child = false, .hasMenubar = false});
  std::vector<ComboBox*> boxes;
  int top = 10;
  for (const auto& c : cases) {
    boxes.push_back(&window->view().add<ComboBox>(
        c.what,
        {.frame = {top, 10, top + 80, 150}, .items = {"url", "locate"}, .value = c.value, .selection = c.selection}));
    top += 24;
  }
  ASSERT_TRUE(window->open());
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    EXPECT_EQ(SendMessageA(boxes[i]->handle(), CB_GETCURSEL, 0, 0), cases[i].shown);
    EXPECT_EQ(boxes[i]->text(), cases[i].text);
  }
  ASSERT_TRUE(window->closeWindow());
}

// A drop-down list is as wide as its longest entry, also when it is narrower than the box
// and when the entries change: no entry of a colour chooser is cut at the right.
TEST(ComboBoxes, TheDroppedListFitsTheLongestEntry) {
  TestApplication app;
  auto window = std::make_shared<Window>(
      Window::Options{.name = "Boxes", .location = {60, 60}, .size = {300, 200}, .child = false, .hasMenubar = false});
  auto& box =
      window->view().add<ComboBox>("Color", {.frame = {10, 10, 210, 70}, .items = {"#", "inactivecaptiontext"}});
  ASSERT_TRUE(window->open());
  const auto fits = [&](const std::string& entry) {
    HDC dc = GetDC(box.handle());
    const HGDIOBJ old = SelectObject(dc, HGDIOBJ(SendMessageA(box.handle(), WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32A(dc, entry.c_str(), int(entry.size()), &extent);
    SelectObject(dc, old);
    ReleaseDC(box.handle(), dc);
    const LRESULT width = SendMessageA(box.handle(), CB_GETDROPPEDWIDTH, 0, 0);
    return width >= extent.cx + GetSystemMetrics(SM_CXVSCROLL);
  };
  EXPECT_TRUE(fits("inactivecaptiontext"));
  box.setItems({"#", "threedlightshadow and more"});
  EXPECT_TRUE(fits("threedlightshadow and more"));
  ASSERT_TRUE(window->closeWindow());
}

TEST_F(Controls, ClicksPostBehavioursAfterTheValueHasChanged) {
  ASSERT_TRUE(dialog->open());
  ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == dialog->handle(); }));
  EXPECT_EQ(dialog->align->chosen(), "Left") << "with no value the first button is chosen";

  click(dialog->important->handle(), {8, 10});
  ASSERT_TRUE(waitFor([&] { return dialog->importantClicks == 1; }));
  EXPECT_EQ(dialog->important->value(), ItemValue(true));
  EXPECT_EQ(target().get(), dialog->important) << "a clicked button takes the target";

  click(dialog->findItem("Right")->handle(), {8, 10});
  ASSERT_TRUE(waitFor([&] { return dialog->alignSeen == "Right"; }));
  EXPECT_EQ(dialog->align->value(), ItemValue(std::string("Right")));
  EXPECT_EQ(dialog->findItem("Left")->value(), ItemValue(false));

  click(dialog->rows->handle(), rowCentre(dialog->rows->handle(), 3));
  ASSERT_TRUE(waitFor([&] { return dialog->rows->value() == ItemValue(Rows{"c"}) && dialog->rowClicks > 0; }))
      << SendMessageA(dialog->rows->handle(), LB_GETCURSEL, 0, 0) << " clicks " << dialog->rowClicks;
  EXPECT_EQ(dialog->rowDoubleClicks, 0);
  EXPECT_EQ(target().get(), dialog->rows);

  dialog->rowClicks = 0;
  doubleClick(dialog->rows->handle(), rowCentre(dialog->rows->handle(), 2));
  ASSERT_TRUE(waitFor([&] { return dialog->rowDoubleClicks > 0; }));
  settle();
  EXPECT_EQ(dialog->rowDoubleClicks, 1) << "one double click is reported once";
  EXPECT_EQ(dialog->rows->value(), ItemValue(Rows{"b"}));

  click(dialog->ok->handle(), centreOf(dialog->ok->handle()));
  ASSERT_TRUE(waitFor([&] { return dialog->okClicks == 1; }));
}

// Return presses a push button that has the keyboard; with a check box or a radio button
// it presses the default item, and the box's own behaviour does not run again.
TEST_F(Controls, ReturnOnACheckBoxOrRadioButtonPressesTheDefaultItem) {
  ASSERT_TRUE(dialog->open());
  ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == dialog->handle(); }));
  click(dialog->important->handle(), {8, 10});
  ASSERT_TRUE(waitFor([&] { return dialog->importantClicks == 1 && target().get() == dialog->important; }));
  typeKey(VK_RETURN);
  ASSERT_TRUE(waitFor([&] { return dialog->okClicks == 1; }));
  EXPECT_EQ(dialog->importantClicks, 1);
  EXPECT_EQ(dialog->important->value(), ItemValue(true));

  click(dialog->findItem("Right")->handle(), {8, 10});
  ASSERT_TRUE(waitFor([&] { return dialog->alignSeen == "Right"; }));
  dialog->alignSeen.clear();
  typeKey(VK_RETURN);
  ASSERT_TRUE(waitFor([&] { return dialog->okClicks == 2; }));
  settle();
  EXPECT_EQ(dialog->alignSeen, "") << "the radio set heard nothing more";
}

TEST_F(Controls, TypingReachesFieldsAndKeysMoveTheChoices) {
  ASSERT_TRUE(dialog->open());
  ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == dialog->handle(); }));
  click(dialog->name->handle(), centreOf(dialog->name->handle()));
  ASSERT_TRUE(waitFor([&] { return target().get() == dialog->name; }));
  for (WORD key : {WORD('P'), WORD(VK_OEM_PERIOD), WORD('N')}) typeKey(key);
  ASSERT_TRUE(waitFor([&] { return dialog->name->text() == "p.n"; })) << dialog->name->text();
  typeKey(VK_RETURN);
  typeKey(VK_HOME);
  typeKey('X');
  ASSERT_TRUE(waitFor([&] { return dialog->name->text() == "xp.n"; }))
      << "Return adds no line break to a one-line field, Home reaches the control: " << dialog->name->text();

  click(dialog->unit->handle(), {6, 8});
  ASSERT_TRUE(waitFor([&] { return target().get() == dialog->unit; }));
  typeKey(VK_ESCAPE);  // the click dropped the list
  typeKey(VK_DOWN);
  ASSERT_TRUE(waitFor([&] { return dialog->unitSeen == "em"; })) << dialog->unitSeen;
  EXPECT_EQ(dialog->unit->value(), ItemValue(std::string("em")));

  click(dialog->rows->handle(), rowCentre(dialog->rows->handle(), 1));
  ASSERT_TRUE(waitFor([&] { return target().get() == dialog->rows; }));
  typeKey(VK_DOWN);
  ASSERT_TRUE(waitFor([&] { return dialog->rows->value() == ItemValue(Rows{"b"}); }));
  holdForPicture();
}

}  // namespace
}  // namespace qw::testing

// Edit fields with the Edit menu's commands and their undo, the styles the fields are made
// with, and tab controls switching their pages, on real controls.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "framework/app/application.h"
#include "framework/app/application_commander.h"
#include "framework/controls/combo_box.h"
#include "framework/controls/edit_text.h"
#include "framework/controls/static_control.h"
#include "framework/controls/tab_control.h"
#include "framework/windows/window.h"
#include "support/windows/test_application.h"

namespace qw::testing {
namespace {

class Page : public Window {
 public:
  Page()
      : Window({.name = "Page",
                .title = "Page",
                .location = {60, 60},
                .size = {300, 420},
                .child = false,
                .hasMenubar = false,
                .border = WindowBorder::dialog()}) {}
  // As the style sheet window does, the window hands its notifications to its items.
  void onNotify(Event& event) override { view().onNotify(event); }
};

class Fields : public ::testing::Test {
 protected:
  void SetUp() override {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
  }
  void TearDown() override { (void)window->closeWindow(); }

  // The commander's undo, which the Edit menu's Undo item performs.
  static bool undo() { return static_cast<Commander&>(*commander()).undo(); }

  TestApplication app;
  std::shared_ptr<Page> window = std::make_shared<Page>();
};

TEST_F(Fields, StylesFollowTheFieldsSettings) {
  const struct {
    EditText::Options options;
    DWORD style;
  } cases[] = {
      {{}, 0x50800044},
      {{.wrap = false}, 0x508000C0},
      {{.editable = false}, 0x50800844},
      {{.border = std::nullopt}, 0x50000044},
      {{.wrap = std::nullopt}, 0x50800040},
  };
  for (const auto& c : cases) EXPECT_EQ(EditText("Field", c.options).style(), c.style) << std::hex << c.style;
  EXPECT_EQ(ScrollText().style(), 0x50A01044u);
  EditText::Options palette = ScrollText::defaults();
  palette.editable = false;
  palette.wrap = false;
  palette.border = Border(Border::Kind::Regular);
  EXPECT_EQ(ScrollText("Text", palette, {.verticalBarWidth = 16, .horizontalBarHeight = 16}).style(), 0x50B018C4u);

  // A titled popup leaves room for its title and drops its list three times as deep.
  const ComboBox popup("Unit", {.frame = {0, 0, 18, 80}, .title = "Combo Box:"});
  EXPECT_EQ(popup.nativeFrame(), (Rect{0, 60, 54, 80}));
  EXPECT_EQ(ComboBox("Unit", {.frame = {0, 0, 18, 80}}).nativeFrame(), (Rect{0, 0, 18, 80}));
}

TEST_F(Fields, CutCopyPasteAndClearAreCommandsThatUndoOnTheField) {
  auto& field = window->view().add<EditText>("Value", {.frame = {10, 10, 32, 250}, .text = "red blue green"});
  ASSERT_TRUE(window->open());

  field.setSelection({4, 9});
  field.cut();
  EXPECT_EQ(field.text(), "red green");
  EXPECT_EQ(clipboardText(), "blue ");
  EXPECT_EQ(commander()->undoItem(), "Undo");
  ASSERT_TRUE(undo());
  EXPECT_EQ(field.text(), "red blue green") << "undo brings the cut text back";
  EXPECT_EQ(commander()->undoItem(), "Redo");
  ASSERT_TRUE(undo());
  EXPECT_EQ(field.text(), "red green") << "and redo takes it away again";

  // Copying changes nothing, so the undo slot keeps the cut.
  field.setSelection({0, 3});
  field.copy();
  EXPECT_EQ(clipboardText(), "red");
  EXPECT_TRUE(commander()->hasUndoCommand());
  ASSERT_TRUE(undo());
  EXPECT_EQ(field.text(), "red blue green") << "undo after a copy still undoes the cut";

  // Clearing leaves the clipboard alone.
  setClipboardText("kept");
  field.setSelection({0, 4});
  field.clear();
  EXPECT_EQ(field.text(), "blue green");
  EXPECT_EQ(clipboardText(), "kept");
  field.setSelection({0, 0});
  field.paste();
  EXPECT_EQ(field.text(), "keptblue green");

  // A shortcut's character does the work in the control itself; the command does nothing.
  {
    const ShortcutScope shortcut;
    field.selectAll();
    field.cut();
  }
  EXPECT_EQ(field.text(), "keptblue green");

  // A read-only field copies but neither cuts, pastes nor clears.
  auto& pane = window->view().add<EditText>("Pane", {.frame = {40, 10, 62, 250}, .text = "fixed", .editable = false});
  pane.selectAll();
  pane.cut();
  pane.clear();
  pane.paste();
  EXPECT_EQ(pane.text(), "fixed");
  pane.copy();
  EXPECT_EQ(clipboardText(), "fixed");
}

// Whatever moves or resizes a scroll text, its text keeps clear of the room of its bars, as
// when it is given the same frame at once.
TEST_F(Fields, AScrollTextRefitsItsTextWhateverMovesOrResizesIt) {
  const auto add = [this](const char* name, Rect frame, ScrollText::Scrolling bars) -> ScrollText& {
    return window->view().add(std::make_shared<ScrollText>(name, EditText::Options{.frame = frame}, bars));
  };
  const ScrollText::Scrolling vertical{}, horizontal{.verticalBarWidth = std::nullopt, .horizontalBarHeight = 16};
  struct Pair {
    ScrollText& moved;
    ScrollText& framed;
  };
  const Pair pairs[] = {
      {add("Notes", {10, 10, 110, 210}, vertical), add("Notes Framed", {10, 10, 110, 210}, vertical)},
      {add("Palette", {120, 10, 220, 210}, horizontal), add("Palette Framed", {120, 10, 220, 210}, horizontal)}};
  ASSERT_TRUE(window->open());
  const auto formatting = [](const ScrollText& field) {
    RECT r{};
    SendMessageA(field.handle(), EM_GETRECT, 0, LPARAM(&r));
    return Rect{r.top, r.left, r.bottom, r.right};
  };

  const struct {
    const char* what;
    std::function<void(ScrollText&)> change;
  } changes[] = {
      {"a new size",
       [](ScrollText& f) {
         f.setSize({120, 240});
       }},
      {"a new place",
       [](ScrollText& f) {
         f.setLocation({f.location().v + 4, 30});
       }},
      {"a smaller size",
       [](ScrollText& f) {
         f.setSize({60, 150});
       }},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.what);
    for (const Pair& pair : pairs) {
      c.change(pair.moved);
      pair.framed.setFrame(pair.moved.frame());
      EXPECT_EQ(formatting(pair.moved), formatting(pair.framed)) << pair.moved.name();
    }
  }
  // The room of the bars is taken off the frame.
  EXPECT_LT(formatting(pairs[0].moved).width(), 150 - 16);
  EXPECT_LE(formatting(pairs[1].moved).height(), 60 - 16);
}

TEST_F(Fields, ClosingKeepsTheTextAndAFilterJudgesItOnLeaving) {
  int refusals = 0, exits = 0;
  auto& number = window->view().add<EditText>(
      "Starting At", {.frame = {10, 10, 32, 100},
                      .onExit = [&] { ++exits; },
                      .filter = std::make_shared<IntegerFilter>(
                          std::make_shared<Behavior>([&](const BehaviorContext&) { ++refusals; }))});
  auto& other = window->view().add<EditText>("Other", {.frame = {40, 10, 62, 100}});
  ASSERT_TRUE(window->open());
  ASSERT_TRUE(window->setTarget(&number));
  exits = 0;
  number.setText("4.2");
  (void)other.target(false);
  EXPECT_EQ(refusals, 1);
  EXPECT_EQ(window->currentTarget().get(), &number);
  number.setText("42");
  EXPECT_TRUE(other.target(false));
  EXPECT_EQ(exits, 1);

  SetWindowTextA(other.handle(), "typed");
  ASSERT_TRUE(window->closeWindow());
  EXPECT_EQ(other.text(), "typed");
  EXPECT_EQ(number.text(), "42");
}

TEST_F(Fields, TabControlShowsThePageOfItsTabAndFindsItemsOnEveryPage) {
  int entered = 0, left = 0;
  auto& tabs = window->view().add<TabControl>(
      "Values", {.frame = {10, 10, 300, 270}, .value = 2, .onEnter = [&] { ++entered; }, .onExit = [&] { ++left; }});
  auto& font = tabs.addPage<View>("Font", "Font Page");
  font.add<StaticControl>("Family", {.frame = {10, 10, 30, 150}, .text = "Family"});
  auto& text = tabs.addPage<View>("Text", "Text Page");
  text.add<EditText>("Indent", {.frame = {10, 10, 32, 150}, .text = "2em"});
  tabs.addPage<View>("Colour", "Colour Page");
  ASSERT_TRUE(window->open());

  EXPECT_EQ(tabs.controlValue(), 2);
  EXPECT_EQ(tabs.shownPage(), &text);
  EXPECT_EQ(window->view().content().front().get(), &text) << "the page is the owner's first item";
  EXPECT_TRUE(text.isOpen());
  EXPECT_FALSE(font.isOpen());
  EXPECT_EQ(windowText(text.find<EditText>("Indent")->handle()), "2em");
  EXPECT_EQ(text.frame(), tabs.displayRect());
  EXPECT_EQ(entered, 1);
  EXPECT_NE(window->findItem("Family"), nullptr) << "items of hidden pages are found by name";

  // A real click on the first tab.
  RECT first{};
  SendMessageA(tabs.handle(), TCM_GETITEMRECT, 0, LPARAM(&first));
  clickAt(tabs.handle(), {(first.left + first.right) / 2, (first.top + first.bottom) / 2});
  ASSERT_TRUE(waitFor([&] { return tabs.shownPage() == &font; }));
  EXPECT_EQ(left, 1);
  EXPECT_EQ(entered, 2);
  EXPECT_FALSE(text.isOpen());
  EXPECT_EQ(window->view().positionOf(text), 0);
  EXPECT_EQ(window->find<EditText>("Indent")->text(), "2em") << "a closed page keeps its values";

  tabs.tabToNamedPage("Colour Page");
  EXPECT_EQ(tabs.controlValue(), 3);
  EXPECT_EQ(tabs.shownPage()->name(), "Colour Page");
  tabs.tabToNamedPage("Indent");  // an item on a page, not a page
  EXPECT_EQ(tabs.controlValue(), 3);

  // Reopening shows the page once.
  ASSERT_TRUE(window->closeWindow());
  EXPECT_EQ(window->view().content().size(), 1u);
  ASSERT_TRUE(window->open());
  EXPECT_EQ(tabs.controlValue(), 3);
  EXPECT_EQ(window->view().content().size(), 2u);
}

}  // namespace
}  // namespace qw::testing

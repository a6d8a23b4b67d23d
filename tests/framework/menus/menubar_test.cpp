// The menu bar of a real window: menus built from definitions, numbers, entry texts, the
// update pass, and commands from the menu, from shortcuts typed for real and from fields.
#include "framework/menus/menubar.h"

#include <gtest/gtest.h>

#include "framework/app/application.h"
#include "framework/app/application_commander.h"
#include "framework/controls/button.h"
#include "framework/controls/edit_text.h"
#include "framework/menus/menu_host.h"
#include "framework/menus/menu_text.h"
#include "framework/menus/standard_menus.h"
#include "framework/windows/window.h"
#include "support/windows/test_application.h"

namespace qw::testing {
namespace {

struct Counts {
  int newDocuments = 0, saves = 0, undos = 0, closes = 0;
};

// The catalogue of menus the tests' windows are made with.
std::optional<MenuDefinition> testMenu(std::string_view name, Counts& counts) {
  if (name == "File") {
    return MenuDefinition{.name = "File",
                          .title = "File",
                          .character = "F",
                          .items = {{.name = "New",
                                     .title = "New",
                                     .character = "N",
                                     .shortcut = ctrl("N"),
                                     .action = [&](MenuChoice&) { ++counts.newDocuments; }},
                                    separator(),
                                    {.name = "Close",
                                     .title = "Close",
                                     .character = "W",
                                     .shortcut = ctrl("W"),
                                     .action = [&](MenuChoice&) { ++counts.closes; }},
                                    {.name = "Save",
                                     .title = "Save",
                                     .character = "S",
                                     .shortcut = ctrl("S"),
                                     .action = [&](MenuChoice&) { ++counts.saves; },
                                     .enabled = false},
                                    {.name = "Revert", .title = "Revert", .character = "R"}}};
  }
  if (name == "Edit") {
    return MenuDefinition{.name = "Edit",
                          .title = "Edit",
                          .character = "E",
                          .items = {{.name = "Undo",
                                     .title = "Undo",
                                     .character = "U",
                                     .shortcut = ctrl("Z"),
                                     .action = [&](MenuChoice&) { ++counts.undos; }},
                                    separator(),
                                    {.name = "Cut", .title = "Cut", .character = "t", .shortcut = ctrl("X")},
                                    {.name = "Copy", .title = "Copy", .character = "C", .shortcut = ctrl("C")},
                                    {.name = "Paste", .title = "Paste", .character = "P", .shortcut = ctrl("V")},
                                    {.name = "Clear", .title = "Clear", .character = "e"},
                                    {.name = "Select All", .title = "Select All", .character = "A"}}};
  }
  if (name == "Windows") return standardWindowsMenu();
  return std::nullopt;
}

// A main window whose own part of the update pass enables Undo, and Save while it is dirty.
class MainWindow : public Window {
 public:
  MainWindow()
      : Window({.name = "Main Window",
                .title = "Main",
                .location = {40, 40},
                .size = {260, 420},
                .child = false,
                .border = WindowBorder::sizable()}) {
    field = &view().add<EditText>("Value", {.frame = {10, 10, 32, 300}, .text = "color"});
    button = &view().add<PushButton>("Apply", {.frame = {50, 10, 73, 85}, .title = "Apply"});
  }
  bool isMainWindow() const override { return true; }
  void updateMenus(MenuBar& bar, const Event& event, bool modal) override {
    Window::updateMenus(bar, event, modal);
    bar.setItemEnabled("Undo", *this, true);
    bar.setItemEnabled("Save", *this, dirty);
    bar.setItemEnabled("Cut", *this, false);  // decided before the field: the window wins
  }
  Menubar& bar() { return *dynamic_cast<Menubar*>(menubar()); }

  EditText* field;
  PushButton* button;
  bool dirty = false;
};

class Menus : public ::testing::Test {
 protected:
  void SetUp() override {
    Menubar::install([this](std::string_view name) { return testMenu(name, counts); }, {"File", "Edit", "Windows"});
  }
  void TearDown() override {
    if (window) (void)window->closeWindow();
    Window::setMenuBarFactory(nullptr);
  }
  void pass() { window->bar().updateMenus(Event()); }
  bool nativeEnabled(const char* name) {
    MenuItem* item = window->bar().findMenuItem(name).second;
    if (!item) return false;
    return !(GetMenuState(item->menu()->handle(), UINT(item->id()), MF_BYCOMMAND) & MF_GRAYED);
  }
  void pressCtrl(WORD key) { typeChord(VK_CONTROL, key); }

  TestApplication app;
  Counts counts;
  std::shared_ptr<MainWindow> window = std::make_shared<MainWindow>();
};

TEST_F(Menus, MenusTakeNumbersAndShowTheirAccessMarksAndShortcuts) {
  ASSERT_TRUE(window->open());
  Menubar& bar = window->bar();
  ASSERT_EQ(bar.menus().size(), 3u);
  EXPECT_EQ(GetMenu(window->handle()), bar.handle());
  Menu& file = *bar.menus()[0];
  EXPECT_EQ(file.number(), 4) << "a menu takes its number before its items";
  EXPECT_EQ(file.findItem("New")->id(), 5);
  EXPECT_EQ(file.findItem("New")->nativeText(), "&New\tCtrl+N");
  EXPECT_EQ(file.findItem("Close")->nativeText(), "Close\tCtrl+W") << "no W in the title, so no mark";
  char title[32] = {};
  GetMenuStringA(bar.handle(), 0, title, sizeof title, MF_BYPOSITION);
  EXPECT_STREQ(title, "&File");
  GetMenuStringA(bar.handle(), 2, title, sizeof title, MF_BYPOSITION);
  EXPECT_STREQ(title, "&Windows");
  EXPECT_EQ(bar.menus()[2]->findItem("Close All")->nativeText(), "Close All");

  EXPECT_FALSE(nativeEnabled("New")) << "every entry starts greyed";
  EXPECT_TRUE(bar.findMenuItem("New").second->isEnabled());
  EXPECT_FALSE(bar.findMenuItem("Save").second->isEnabled());
  EXPECT_EQ(bar.findItemById(9999).second, nullptr);
  EXPECT_EQ(bar.findMenu("Edit"), bar.menus()[1].get());
}

TEST_F(Menus, TheFirstClaimOfAPassDecidesAndUnclaimedItemsStayGrey) {
  ASSERT_TRUE(window->open());
  ASSERT_TRUE(window->setTarget(window->field));
  window->field->setSelection({0, 3});
  pass();
  EXPECT_TRUE(nativeEnabled("Undo"));
  EXPECT_FALSE(nativeEnabled("Save"));
  EXPECT_FALSE(nativeEnabled("Cut")) << "the window decided Cut before the field";
  EXPECT_TRUE(nativeEnabled("Copy")) << "the field decides what the window left";
  EXPECT_TRUE(nativeEnabled("Select All"));
  EXPECT_TRUE(nativeEnabled("New")) << "the application decides it";
  EXPECT_FALSE(nativeEnabled("Revert")) << "no one decided it";
  EXPECT_FALSE(nativeEnabled("Cascade")) << "no document window is open";

  window->field->setSelection({2, 2});
  window->dirty = true;
  pass();
  EXPECT_FALSE(nativeEnabled("Copy"));
  EXPECT_TRUE(nativeEnabled("Save"));
  EXPECT_TRUE(window->bar().findMenuItem("Save").second->isEnabled());
}

TEST_F(Menus, ChosenItemsRunOnlyWhenEnabled) {
  ASSERT_TRUE(window->open());
  const int save = window->bar().findMenuItem("Save").second->id();
  SendMessageA(window->handle(), WM_COMMAND, MAKEWPARAM(save, 0), 0);
  EXPECT_EQ(counts.saves, 0);
  window->dirty = true;
  pass();
  SendMessageA(window->handle(), WM_COMMAND, MAKEWPARAM(save, 0), 0);
  EXPECT_EQ(counts.saves, 1);
  SendMessageA(window->handle(), WM_COMMAND, MAKEWPARAM(4999, 0), 0);  // no item has it
  EXPECT_EQ(counts.saves, 1);
}

TEST_F(Menus, AShortcutIsJudgedOnTheStateOfTheMomentNotOfTheLastPass) {
  ASSERT_TRUE(window->open());
  ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == window->handle(); }));
  clickAt(window->button->handle(), {5, 5});
  ASSERT_TRUE(waitFor([&] { return GetFocus() == window->button->handle(); }));
  settle();
  pass();
  window->dirty = true;  // no pass has seen it yet
  pressCtrl('S');
  ASSERT_TRUE(waitFor([&] { return counts.saves == 1; }));
}

TEST_F(Menus, CtrlZInAFieldUndoesTheFieldOnly) {
  ASSERT_TRUE(window->open());
  ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == window->handle(); }));
  clickAt(window->field->handle(), {5, 5});
  ASSERT_TRUE(waitFor([&] { return GetFocus() == window->field->handle(); }));
  settle();
  SendMessageA(window->field->handle(), EM_SETSEL, 5, 5);
  typeKey('S');
  ASSERT_TRUE(waitFor([&] { return window->field->text() == "colors"; }));
  pressCtrl('Z');
  ASSERT_TRUE(waitFor([&] { return window->field->text() == "color"; })) << window->field->text();
  EXPECT_EQ(counts.undos, 0) << "the menu's Undo did not run as well";

  clickAt(window->button->handle(), {5, 5});
  ASSERT_TRUE(waitFor([&] { return GetFocus() == window->button->handle(); }));
  settle();
  pressCtrl('Z');
  ASSERT_TRUE(waitFor([&] { return counts.undos == 1; }));
}

TEST_F(Menus, EntriesAreInsertedAndDeletedAndClosedMenusLeaveNothing) {
  ASSERT_TRUE(window->open());
  Menu& file = *window->bar().menus()[0];
  file.insertItem(MenuItemDefinition{.name = "R&D.css", .title = escapeAmpersands("R&D.css")}, 4);
  ASSERT_EQ(GetMenuItemCount(file.handle()), 6);
  EXPECT_EQ(file.findItem("R&D.css")->nativeText(), "R&&D.css");
  file.insertItem(std::nullopt, 4);
  EXPECT_EQ(GetMenuItemCount(file.handle()), 7);
  file.deleteItem(9);  // past the end
  EXPECT_EQ(GetMenuItemCount(file.handle()), 7);
  file.deleteItem(5);
  file.deleteItem(5);
  EXPECT_EQ(GetMenuItemCount(file.handle()), 5);
  EXPECT_EQ(file.findItem("R&D.css"), nullptr);
  EXPECT_EQ(file.positionOf(*file.findItem("Save")), 3);

  // A menu of its own, such as a right-click menu, destroys its popup when it closes.
  class Host final : public MenuHost {
   public:
    HWND menuWindow() const override { return nullptr; }
    int takeUniqueId() override { return ++next; }
    void releaseUniqueId(int) override { ++released; }
    void addAccelerator(const AcceleratorEntry&) override {}
    int next = 100, released = 0;
  } own;
  auto popup = std::make_shared<Menu>(*testMenu("Edit", counts));
  popup->open(own, nullptr, true);
  const HMENU handle = popup->handle();
  ASSERT_TRUE(IsMenu(handle));
  popup->close();
  EXPECT_FALSE(IsMenu(handle));
  EXPECT_EQ(own.released, 7) << "the menu and its six items give their numbers back";

  // Closing the window takes its bar and every popup with it.
  const HMENU bar = window->bar().handle();
  const HMENU edit = window->bar().menus()[1]->handle();
  ASSERT_TRUE(window->closeWindow());
  EXPECT_FALSE(IsMenu(bar));
  EXPECT_FALSE(IsMenu(edit));
  window.reset();
}

}  // namespace
}  // namespace qw::testing

namespace qw::testing {
namespace {

// A window that owns document windows and is the document the File menu acts on.
class SheetOwner : public Window, public FileMenuDocument {
 public:
  SheetOwner()
      : Window({.name = "Owner", .title = "Owner", .location = {60, 300}, .size = {120, 200}, .child = false}) {}
  void save() override { acts.push_back("save"); }
  void saveAs() override { acts.push_back("save as"); }
  void revert() override { acts.push_back("revert"); }
  std::vector<std::string> acts;
};

class AboutApplication : public TestApplication {
 public:
  void about() override { ++abouts; }
  int abouts = 0;
};

TEST(StandardMenus, TheFileMenuActsOnTheFrontDocumentAndHelpShowsTheAboutBox) {
  AboutApplication app;
  Menubar::install(
      [](std::string_view name) -> std::optional<MenuDefinition> {
        if (name == "File") return documentFileMenu();
        if (name == "Help") return standardHelpMenu("C:\\nowhere\\Welcome.htm");
        return std::nullopt;
      },
      {"File", "Help"});
  auto main = std::make_shared<Window>(
      Window::Options{.name = "Main", .title = "Main", .location = {40, 40}, .size = {200, 300}, .child = false});
  ASSERT_TRUE(main->open());
  auto& bar = *dynamic_cast<Menubar*>(main->menubar());
  auto choose = [&](const char* name) {
    auto [menu, item] = bar.findMenuItem(name);
    ASSERT_NE(item, nullptr) << name;
    item->claim(true);
    (void)menu->choose(item->id());
  };
  auto owner = std::make_shared<SheetOwner>();
  ASSERT_TRUE(owner->open());
  choose("Save");
  EXPECT_TRUE(owner->acts.empty()) << "the front window has no owner: no document";
  auto scratch = std::make_shared<Window>(
      Window::Options{.name = "Scratch", .title = "Scratch", .location = {90, 90}, .size = {100, 100}, .child = false});
  ASSERT_TRUE(scratch->open());
  ASSERT_TRUE(waitFor([&] { return frontWindow() == scratch; }));
  choose("Close");
  EXPECT_FALSE(scratch->isOpen()) << "Close closes the front window";

  auto sheet = std::make_shared<Window>(
      Window::Options{.name = "Sheet", .title = "Sheet", .location = {80, 80}, .size = {150, 200}, .child = false});
  ASSERT_TRUE(sheet->open(owner));
  ASSERT_TRUE(waitFor([&] { return frontWindow() == sheet; }));
  EXPECT_EQ(frontDocument(), owner);
  for (const char* name : {"Save", "Save As", "Revert"}) choose(name);
  EXPECT_EQ(owner->acts, (std::vector<std::string>{"save", "save as", "revert"}));
  EXPECT_FALSE(bar.findMenuItem("Search For Help On").second == nullptr);
  choose("About");
  EXPECT_EQ(app.abouts, 1);
  (void)owner->closeWindow();
  (void)main->closeWindow();
  Window::setMenuBarFactory(nullptr);
}

}  // namespace
}  // namespace qw::testing

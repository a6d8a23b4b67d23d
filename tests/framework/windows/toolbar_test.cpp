// The main window's toolbar under Wine: buttons that follow their menu items, clicks that
// choose them, tool tips, the customise dialog's questions, the view kept below the toolbar,
// and the layout written when the application quits.
#include "framework/windows/main_toolbar_window.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/windows/mdi_view.h"
#include "support/windows/customise_dialog.h"
#include "support/windows/input.h"
#include "support/windows/test_application.h"
#include "support/windows/user_script.h"
#include "test_items.h"

namespace qw::testing {
namespace {

// The menus as far as the toolbar asks them: which items are enabled, which were chosen.
class FakeMenuBar : public WindowMenuBar {
 public:
  FakeMenuBar() : menu_(CreateMenu()) { AppendMenuA(menu_, MF_STRING, 70, "File"); }
  ~FakeMenuBar() override { DestroyMenu(menu_); }
  HMENU handle() const override { return menu_; }
  bool hasCommand(int id) const override { return id >= 70 && id < 80; }
  void onCommand(Event& event) override { commands.push_back(event.wParamLo()); }
  std::optional<bool> itemEnabled(std::string_view name) const override {
    const auto found = enabled.find(std::string(name));
    if (found == enabled.end()) return std::nullopt;
    return found->second;
  }
  void chooseItem(std::string_view name) override { chosen.emplace_back(name); }
  void close() override {}
  void setItemEnabled(std::string_view, Responder&, bool) override {}
  void setItemString(std::string_view, std::string_view) override {}
  void updateMenus(const Event&) override {}

  std::map<std::string, bool> enabled;
  std::vector<std::string> chosen;
  std::vector<int> commands;

 private:
  HMENU menu_;
};

class Toolbars : public ::testing::Test {
 protected:
  void SetUp() override {
    app.setMdi(true);
    Window::setMenuBarFactory([this](Window&) {
      auto bar = std::make_unique<FakeMenuBar>();
      menus = bar.get();
      return bar;
    });
    main =
        std::make_shared<MainToolbarWindow>(MainToolbarWindow::defaults(), std::make_unique<Toolbar>(editorToolbar()));
    ASSERT_TRUE(main->open());
    ASSERT_NE(main->toolbar()->handle(), nullptr);
  }
  void TearDown() override { Window::setMenuBarFactory(nullptr); }

  bool buttonEnabled(int number) const {
    return SendMessageA(main->toolbar()->handle(), TB_ISBUTTONENABLED, static_cast<WPARAM>(number), 0) != 0;
  }
  LRESULT notify(NMHDR& header) {
    header.hwndFrom = main->toolbar()->handle();
    return SendMessageA(main->handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
  }
  void click(int number) {
    SendMessageA(main->handle(), WM_COMMAND, MAKEWPARAM(number, BN_CLICKED),
                 reinterpret_cast<LPARAM>(main->toolbar()->handle()));
  }

  TestApplication app;
  FakeMenuBar* menus = nullptr;
  std::shared_ptr<MainToolbarWindow> main;
};

TEST_F(Toolbars, ButtonsFollowTheirMenuItemsAndClicksChooseThem) {
  for (int number : {1, 2, 3, 5, 19, 21}) EXPECT_FALSE(buttonEnabled(number)) << "disabled until the first update";
  menus->enabled = {{"Cut", true}, {"Copy", false}, {"New", true}};
  main->updateMenus(*menus, Event(), false);
  EXPECT_TRUE(buttonEnabled(5));
  EXPECT_FALSE(buttonEnabled(6));
  EXPECT_TRUE(buttonEnabled(1));
  EXPECT_FALSE(buttonEnabled(4)) << "Print: no menu item, so it stays as it was";
  main->updateMenus(*menus, Event(), true);
  EXPECT_FALSE(buttonEnabled(5)) << "the items a modal window enables are not the toolbar's";
  EXPECT_FALSE(buttonEnabled(1));
  main->updateMenus(*menus, Event(), false);
  ASSERT_TRUE(buttonEnabled(5)) << "back once the modal window has gone";

  click(5);
  click(6);
  click(99);
  EXPECT_EQ(menus->chosen, std::vector<std::string>{"Cut"}) << "a disabled item or an unknown button does nothing";
  EXPECT_FALSE(IsZoomed(main->handle())) << "maximised only when its flags ask";
  for (const ToolbarButton* button : main->toolbar()->allButtons())
    if (button && button->menuItem) menus->enabled[*button->menuItem] = true;
  main->updateMenus(*menus, Event(), false);
  holdForPicture();
}

TEST_F(Toolbars, ToolTipsAndTheCustomiseDialogAreAnswered) {
  NMTTDISPINFOA tip{};
  tip.hdr.code = TTN_NEEDTEXTA;
  tip.hdr.idFrom = 2;
  notify(tip.hdr);
  EXPECT_STREQ(tip.szText, "Open File (Cntl+O)");
  NMTTDISPINFOW wide{};
  wide.hdr.code = TTN_NEEDTEXTW;
  wide.hdr.idFrom = 3;
  notify(wide.hdr);
  EXPECT_EQ(std::wstring(wide.szText), L"Save File (Cntl-S)");

  NMTOOLBARA query{};
  query.hdr.code = TBN_QUERYINSERT;
  EXPECT_EQ(notify(query.hdr), 1);
  query.hdr.code = TBN_QUERYDELETE;
  EXPECT_EQ(notify(query.hdr), 1);

  char name[80] = {};
  NMTOOLBARA info{};
  info.hdr.code = TBN_GETBUTTONINFOA;
  info.pszText = name;
  info.cchText = sizeof name;
  info.iItem = 1;
  EXPECT_EQ(notify(info.hdr), 1);
  EXPECT_EQ(info.tbButton.idCommand, 1);
  EXPECT_STREQ(name, "New File (Cntl+N)") << "the dialog lists a button by its tool tip";
  info.iItem = 0;
  EXPECT_EQ(notify(info.hdr), 1);
  EXPECT_EQ(info.tbButton.fsStyle, TBSTYLE_SEP) << "a separator is described as one";
  info.iItem = 27;
  EXPECT_EQ(notify(info.hdr), 0) << "past the last button: no more";
}

// A click on a row of one of the dialog's lists, from 1, or on one of its buttons.
Step clickRow(const CustomiseDialog& custom, int list, int row) {
  return [&custom, list, row] { return clickWhenReady(custom.item(list), rowCentre(custom.item(list), row)); };
}
Step press(const CustomiseDialog& custom, int id) {
  return [&custom, id] { return clickWhenReady(custom.item(id), centreOf(custom.item(id))); };
}

TEST_F(Toolbars, TheCustomiseDialogActsOnlyOnButtons) {
  const HWND bar = main->toolbar()->handle();
  auto buttons = [bar] { return static_cast<int>(SendMessageA(bar, TB_BUTTONCOUNT, 0, 0)); };
  auto command = [bar](int index) {
    TBBUTTON button{};
    SendMessageA(bar, TB_GETBUTTON, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&button));
    return button.idCommand;
  };
  CustomiseDialog custom;
  // Every entry of the dialog's toolbar list stands for a button, and one closing placeholder
  // after them; the buttons that act on an entry are grey on the placeholder.
  auto inStep = [&] { return custom.entries() == buttons() + 1; };
  auto onPlaceholder = [&] {
    EXPECT_EQ(custom.selected(), buttons());
    EXPECT_FALSE(custom.enabled(CustomiseDialog::kRemove)) << "Remove on the placeholder";
    EXPECT_FALSE(custom.enabled(CustomiseDialog::kMoveUp));
    EXPECT_FALSE(custom.enabled(CustomiseDialog::kMoveDown));
  };
  ASSERT_TRUE(play({
      [&] { return clickWhenReady(bar, CustomiseDialog::emptyPlace(bar), true); },
      until([&] {
        const auto found = CustomiseDialog::find(main->handle());
        if (found) custom = *found;
        return found.has_value();
      }),
      clickRow(custom, CustomiseDialog::kOnToolbar, 27),
      until([&] { return custom.selected() == 26 && custom.enabled(CustomiseDialog::kRemove); }),
      press(custom, CustomiseDialog::kRemove),
      until([&] { return buttons() == 26; }),
      check([&] {
        EXPECT_TRUE(inStep());
        onPlaceholder();
      }),
      // A press below the last entry leaves nothing selected, which the dialog must not act on.
      [&] {
        const HWND list = custom.item(CustomiseDialog::kOnToolbar);
        RECT last{}, client{};
        SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(custom.entries() - 1), reinterpret_cast<LPARAM>(&last));
        GetClientRect(list, &client);
        EXPECT_LT(last.bottom + 1, client.bottom) << "room below the placeholder";
        return clickWhenReady(list, {client.right / 2, (last.bottom + client.bottom) / 2});
      },
      check([&] {
        EXPECT_TRUE(inStep());
        if (custom.selected() == LB_ERR) {
          EXPECT_FALSE(custom.enabled(CustomiseDialog::kRemove)) << "Remove with nothing selected";
          EXPECT_FALSE(custom.enabled(CustomiseDialog::kMoveUp));
          EXPECT_FALSE(custom.enabled(CustomiseDialog::kAdd));
        }
      }),
      // Refused, grey or not: the placeholder stays, and Move Up on it moves nothing.
      press(custom, CustomiseDialog::kRemove),
      press(custom, CustomiseDialog::kMoveUp),
      press(custom, CustomiseDialog::kMoveDown),
      // Preview Now goes back in before the placeholder, moves up and down again.
      clickRow(custom, CustomiseDialog::kAvailable, 2),
      press(custom, CustomiseDialog::kAdd),
      until([&] { return buttons() == 27; }),
      check([&] {
        EXPECT_TRUE(inStep());
        EXPECT_EQ(command(26), 19);
      }),
      clickRow(custom, CustomiseDialog::kOnToolbar, 27),
      until([&] { return custom.selected() == 26 && custom.enabled(CustomiseDialog::kMoveUp); }),
      check([&] { EXPECT_FALSE(custom.enabled(CustomiseDialog::kMoveDown)) << "not past the placeholder"; }),
      press(custom, CustomiseDialog::kMoveUp),
      until([&] { return command(25) == 19; }),
      press(custom, CustomiseDialog::kMoveDown),
      until([&] { return command(26) == 19; }),
      check([&] {
        EXPECT_TRUE(inStep());
        EXPECT_EQ(custom.selected(), 26) << "the moved button stays selected";
        EXPECT_FALSE(custom.enabled(CustomiseDialog::kMoveDown)) << "the last button cannot pass the placeholder";
      }),
      // Reset leaves the list in step with the toolbar.
      clickRow(custom, CustomiseDialog::kOnToolbar, 26),
      press(custom, CustomiseDialog::kRemove),
      until([&] { return buttons() == 26; }),
      press(custom, CustomiseDialog::kReset),
      check([&] { EXPECT_TRUE(inStep()); }),
      press(custom, CustomiseDialog::kClose),
      until([&] { return !IsWindow(custom.dialog); }),
  }));
  EXPECT_TRUE(IsWindowEnabled(main->handle())) << "the window takes input again";
}

TEST_F(Toolbars, TheViewStaysTwoPixelsBelowTheToolbar) {
  for (Size size : {Size{500, 700}, Size{300, 420}}) {
    main->setSize(size);
    ASSERT_TRUE(waitFor([&] { return main->size() == size; }));
    RECT client;
    GetClientRect(main->handle(), &client);
    const Rect bar = *main->toolbar()->frame();
    EXPECT_EQ(main->view().frame(), (Rect{bar.bottom + 2, 0, client.bottom, client.right}));
    EXPECT_EQ(bar.right, client.right) << "the toolbar spans the window";
  }
}

TEST_F(Toolbars, QuittingWritesTheLayoutWhereTheUserMay) {
  const RegistryFolders folders{"\\Quillwork Tests", "\\Toolbar", "\\1\\"};
  main->setRegistryFolders(folders);
  const std::string path = Registry(folders).startupKeyPath();
  (void)main->close();
  EXPECT_FALSE(app.isActive());
  HKEY key = nullptr;
  bool found = false;
  for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER})
    if (RegOpenKeyExA(root, path.c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS) {
      found = found || RegQueryValueExA(key, "Toolbar", nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
      RegCloseKey(key);
      RegDeleteKeyA(root, path.c_str());
    }
  EXPECT_TRUE(found);
}

TEST_F(Toolbars, AnOrdinaryUserGetsTheLayoutBelowTheUserRoot) {
  const RegistryFolders folders{"\\Quillwork Tests", "\\Refused", "\\1\\"};
  const std::string path = Registry(folders).startupKeyPath();
  RegistryRoots roots;
  roots.createKey = [](HKEY root, const std::string& key, REGSAM access, HKEY* opened) -> LONG {
    if (root == HKEY_LOCAL_MACHINE) return ERROR_ACCESS_DENIED;
    return RegCreateKeyExA(root, key.c_str(), 0, nullptr, 0, access, nullptr, opened, nullptr);
  };
  main->toolbar()->save(folders, roots);
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
  EXPECT_EQ(RegQueryValueExA(key, "Toolbar", nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  RegCloseKey(key);
  RegDeleteKeyA(HKEY_CURRENT_USER, path.c_str());
  EXPECT_NE(RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
}

// A document window with a field, over the main window of the accelerators.
class Sheet : public Window {
 public:
  Sheet() : Window({.name = "Sheet", .location = {10, 10}, .size = {120, 220}, .hasMenubar = false}) {
    field_ = &view().add<TestField>("Value", {.frame = {10, 10, 32, 180}});
  }
  TestField* field_;
};

TEST_F(Toolbars, AcceleratorsReachTheMenusButCtrlZStaysInAField) {
  main->addAccelerator({.character = std::string("K"), .id = 77});
  main->addAccelerator({.character = std::string("Z"), .id = 78});
  main->openAccelerators();
  SetForegroundWindow(main->handle());
  SetFocus(main->handle());
  typeChord(VK_CONTROL, 'K');
  ASSERT_TRUE(waitFor([&] { return menus->commands == std::vector<int>{77}; }));

  auto sheet = std::make_shared<Sheet>();
  ASSERT_TRUE(sheet->open());
  SetFocus(sheet->field_->handle());
  ASSERT_TRUE(waitFor([&] { return GetFocus() == sheet->field_->handle(); }));
  typeChord(VK_CONTROL, 'Z');
  typeChord(VK_CONTROL, 'K');
  ASSERT_TRUE(waitFor([&] { return menus->commands.size() == 2; })) << "a document window uses the main window's keys";
  EXPECT_EQ(menus->commands, (std::vector<int>{77, 77})) << "Ctrl+Z undoes in the field, not in the menus";
  ASSERT_TRUE(sheet->close());
}

}  // namespace
}  // namespace qw::testing

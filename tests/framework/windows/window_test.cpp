// Windows, views and items on real native windows, driven by real input.
#include "framework/windows/window.h"

#include <gtest/gtest.h>

#include "framework/windows/layout.h"
#include "support/windows/test_application.h"
#include "test_items.h"

namespace qw::testing {
namespace {

// A dialog defined as the program's windows are: a column of labelled fields and a row of
// buttons, sized from what it holds.
class NameDialog : public Window {
 public:
  NameDialog()
      : Window({.name = "Name Dialog",
                .title = "Name the Rule",
                .locationMode = LocationMode::Alert,
                .child = false,
                .hasMenubar = false,
                .border = WindowBorder::dialog(),
                .tabOrder = {"Name", "Comment", "OK", "Cancel"},
                .defaultItem = "OK"}) {
    Column column = Column::inside();
    auto name = column.labeled();
    view().add<TestLabel>("Name Label", {.frame = name.label, .text = "Name:"});
    name_ = &view().add<TestField>("Name", {.frame = name.control});
    auto comment = column.labeled();
    view().add<TestLabel>("Comment Label", {.frame = comment.label, .text = "Comment:"});
    comment_ = &view().add<TestField>("Comment", {.frame = comment.control});
    Row buttons = column.buttonRow();
    view().add<TestButton>("Cancel", {.frame = buttons.right(kButtonSize), .title = "Cancel"}).onClick([this] {
      (void)close();
    });
    view().add<TestButton>("OK", {.frame = buttons.right(kButtonSize), .title = "OK"}).onClick([this] {
      accepted = true;
      (void)close();
    });
    sizeToContent();
  }
  TestField* name_;
  TestField* comment_;
  bool accepted = false;
};

// A plain main window that other windows are opened over.
class MainWindow : public Window {
 public:
  MainWindow()
      : Window({.name = "Main Window",
                .title = "Main",
                .location = {40, 40},
                .size = {300, 400},
                .child = false,
                .hasMenubar = false,
                .border = WindowBorder::sizable()}) {}
  bool isMainWindow() const override { return true; }
};

// What a timer runs inside the nested loops of a test.
std::function<void()> driver;
void CALLBACK runDriver(HWND, UINT, UINT_PTR, DWORD) {
  if (driver) driver();
}

BOOL CALLBACK countWindow(HWND, LPARAM counter) {
  ++*reinterpret_cast<int*>(counter);
  return TRUE;
}

class Windows : public ::testing::Test {
 protected:
  TestApplication app;
  std::size_t openWindows() const { return app.desktop()->windows().size(); }
};

TEST_F(Windows, OpenCloseAndReopenKeepTheItemsAndTheirValues) {
  auto dialog = std::make_shared<NameDialog>();
  dialog->name_->setText("h1.title");
  ASSERT_TRUE(dialog->open());
  ASSERT_TRUE(IsWindow(dialog->handle()));
  EXPECT_EQ(openWindows(), 1u);
  EXPECT_EQ(windowText(dialog->name_->handle()), "h1.title");
  EXPECT_EQ(GetParent(dialog->name_->handle()), dialog->view().handle());
  EXPECT_GE(dialog->name_->id(), 4);
  EXPECT_EQ(dialog->findItem("Comment"), dialog->comment_);
  EXPECT_EQ(dialog->find<TestButton>("Name"), nullptr) << "a find of the wrong type answers none";
  EXPECT_EQ(dialog->findItem("Missing"), nullptr);

  SetWindowTextA(dialog->name_->handle(), "h2.title");
  const int firstId = dialog->name_->id();
  HWND oldHandle = dialog->handle();
  ASSERT_TRUE(dialog->close());
  EXPECT_FALSE(IsWindow(oldHandle));
  EXPECT_FALSE(dialog->isOpen());
  EXPECT_TRUE(openWindows() == 0);
  EXPECT_EQ(dialog->name_->handle(), nullptr);
  EXPECT_EQ(dialog->name_->text(), "h2.title") << "closed is not destroyed";
  EXPECT_TRUE(dialog->close()) << "closing a closed window does nothing";

  ASSERT_TRUE(dialog->open());
  EXPECT_EQ(windowText(dialog->name_->handle()), "h2.title");
  EXPECT_GE(dialog->name_->id(), 4) << "a reopened item takes a number again";
  (void)firstId;
  EXPECT_TRUE(dialog->close());
}

TEST_F(Windows, ADialogTakesItsSizeFromItsContent) {
  auto dialog = std::make_shared<NameDialog>();
  ASSERT_TRUE(dialog->open());
  RECT client;
  GetClientRect(dialog->handle(), &client);
  const Rect content = dialog->view().contentBounds();
  EXPECT_EQ(content.top, kMargin);
  EXPECT_EQ(content.left, kMargin);
  EXPECT_EQ(client.right, content.right + kMargin);
  EXPECT_EQ(client.bottom, content.bottom + kMargin);
  EXPECT_EQ(dialog->view().frame(), (Rect{0, 0, client.bottom, client.right}));

  // The buttons end at the column's right edge, OK left of Cancel; labels sit beside fields.
  const auto* ok = dialog->findItem("OK");
  const auto* cancel = dialog->findItem("Cancel");
  EXPECT_EQ(cancel->frame().right, kMargin + kDialogWidth);
  EXPECT_EQ(ok->frame().right + kSpacing, cancel->frame().left);
  EXPECT_EQ(dialog->findItem("Name Label")->frame().right + kSpacing, dialog->name_->frame().left);
  EXPECT_EQ(dialog->comment_->frame().top, dialog->name_->frame().bottom + kSpacing);
  EXPECT_EQ(ok->frame().top, dialog->comment_->frame().bottom + kGap);
  holdForPicture();
  EXPECT_TRUE(dialog->close());
}

TEST_F(Windows, TabWalksTheTabOrderAndReturnPressesTheDefaultItem) {
  auto dialog = std::make_shared<NameDialog>();
  ASSERT_TRUE(dialog->open());
  ASSERT_TRUE(waitFor([&] { return GetFocus() == dialog->name_->handle(); })) << "opening enters the tab order";

  typeKey(VK_TAB);
  ASSERT_TRUE(waitFor([&] { return GetFocus() == dialog->comment_->handle(); }));
  EXPECT_EQ(dialog->name_->exits, 1) << "the field left gets its exit";
  EXPECT_EQ(dialog->targetItem(), dialog->comment_);
  typeKey(VK_TAB, true);
  ASSERT_TRUE(waitFor([&] { return GetFocus() == dialog->name_->handle(); }));
  typeKey(VK_TAB, true);
  ASSERT_TRUE(waitFor([&] { return GetFocus() == dialog->findItem("Cancel")->handle(); })) << "it wraps around";
  typeKey(VK_TAB);
  ASSERT_TRUE(waitFor([&] { return GetFocus() == dialog->name_->handle(); }));

  typeKey('C');
  ASSERT_TRUE(waitFor([&] { return windowText(dialog->name_->handle()) == "c"; }));
  typeKey(VK_RETURN);
  ASSERT_TRUE(waitFor([&] { return !dialog->isOpen(); }));
  EXPECT_TRUE(dialog->accepted);
  EXPECT_EQ(dialog->name_->text(), "c");
}

// An item that turns inactive with the keyboard on it hands the keyboard to the next item
// of the tab order that takes it, so that the keys go on working: a field greyed from
// outside, and a button that greys itself when Space presses it.
TEST_F(Windows, AnItemTurningInactiveWithTheKeyboardPassesItOn) {
  auto dialog = std::make_shared<NameDialog>();
  WindowItem* ok = dialog->findItem("OK");
  WindowItem* cancel = dialog->findItem("Cancel");
  ok->onClick([ok] { ok->setActive(false); });
  ASSERT_TRUE(dialog->open());
  typeKey(VK_TAB);
  ASSERT_TRUE(waitFor([&] { return GetFocus() == dialog->comment_->handle(); }));
  dialog->comment_->setActive(false);
  EXPECT_EQ(GetFocus(), ok->handle());
  EXPECT_EQ(dialog->targetItem(), ok);
  typeKey(VK_TAB, true);
  ASSERT_TRUE(waitFor([&] { return GetFocus() == dialog->name_->handle(); })) << "Shift+Tab passes the grey field";

  dialog->comment_->setActive(true);
  typeKey(VK_TAB);
  typeKey(VK_TAB);
  ASSERT_TRUE(waitFor([&] { return GetFocus() == ok->handle(); }));
  typeKey(VK_SPACE);
  ASSERT_TRUE(waitFor([&] { return !ok->isActive(); }));
  EXPECT_EQ(GetFocus(), cancel->handle());
  EXPECT_EQ(dialog->targetItem(), cancel);
  typeKey(VK_RETURN);
  ASSERT_TRUE(waitFor([&] { return !dialog->isOpen(); })) << "Return presses the button that has the keyboard now";
  EXPECT_FALSE(dialog->accepted);
}

TEST_F(Windows, AButtonThatClosesItsOwnWindow) {
  auto dialog = std::make_shared<NameDialog>();
  ASSERT_TRUE(dialog->open());
  std::weak_ptr<Window> watch = dialog;
  auto* cancel = dialog->findItem("Cancel");
  const Rect r = cancel->nativeFrame();
  clickAt(dialog->view().handle(), {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  dialog.reset();  // only the desktop holds it now, and lets go when it closes
  EXPECT_TRUE(waitFor([&] { return watch.expired(); })) << "the window closed under its own button and went away";
  EXPECT_TRUE(openWindows() == 0);
}

TEST_F(Windows, NestedModalRunsEnableOnlyWhatEachDisabled) {
  auto main = std::make_shared<MainWindow>();
  ASSERT_TRUE(main->open());
  auto outer = std::make_shared<NameDialog>();
  auto inner = std::make_shared<NameDialog>();
  struct Seen {
    bool mainDuringInner = true, outerDuringInner = true, outerAfterInner = false, mainAfterInner = true;
  } seen;
  outer->findItem("Cancel")->onClick([&] {
    // "Other..." in an editor: another modal window over this one.
    inner->runModal();
    seen.outerAfterInner = IsWindowEnabled(outer->handle());
    seen.mainAfterInner = IsWindowEnabled(main->handle());
    (void)outer->close();
  });
  inner->findItem("OK")->onClick([&] {
    seen.mainDuringInner = IsWindowEnabled(main->handle());
    seen.outerDuringInner = IsWindowEnabled(outer->handle());
    (void)inner->close();
  });
  // Each window is pressed from inside the loop that runs it, by a timer that the loop
  // dispatches.
  auto press = [](Window& w, const char* name) {
    auto* item = w.findItem(name);
    PostMessageA(w.view().handle(), WM_COMMAND, MAKEWPARAM(item->id(), BN_CLICKED),
                 reinterpret_cast<LPARAM>(item->handle()));
  };
  int step = 0;
  driver = [&] {
    if (step == 0 && outer->isOpen()) step = 1, press(*outer, "Cancel");
    if (step == 1 && inner->isOpen()) step = 2, press(*inner, "OK");
  };
  const UINT_PTR timer = SetTimer(nullptr, 0, 30, &runDriver);
  EXPECT_TRUE(outer->runModal());
  KillTimer(nullptr, timer);
  driver = nullptr;
  EXPECT_FALSE(seen.mainDuringInner);
  EXPECT_FALSE(seen.outerDuringInner);
  EXPECT_TRUE(seen.outerAfterInner) << "the inner window enables the outer one again";
  EXPECT_FALSE(seen.mainAfterInner) << "but not the main window, which the outer one still holds";
  EXPECT_TRUE(IsWindowEnabled(main->handle()));
  EXPECT_FALSE(outer->isOpen());
}

// A window whose native window the system refuses.
class RefusedWindow : public NameDialog {
 protected:
  HWND createWindow() override { return nullptr; }
};

TEST_F(Windows, AWindowThatCannotBeMadeReportsFailureAndDisablesNothing) {
  auto main = std::make_shared<MainWindow>();
  ASSERT_TRUE(main->open());
  auto refused = std::make_shared<RefusedWindow>();
  EXPECT_FALSE(refused->runModal()) << "an editor that never opened counts as cancelled";
  EXPECT_TRUE(IsWindowEnabled(main->handle()));
  EXPECT_EQ(openWindows(), 1u);
  EXPECT_FALSE(refused->isOpen());
}

TEST_F(Windows, OpeningAndClosingAThousandTimesLeavesNothingBehind) {
  auto dialog = std::make_shared<NameDialog>();
  auto countWindows = [] {
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), &countWindow, reinterpret_cast<LPARAM>(&count));
    return count;
  };
  ASSERT_TRUE(dialog->open());
  ASSERT_TRUE(dialog->close());
  const int windowsBefore = countWindows();
  const DWORD gdiBefore = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  const DWORD userBefore = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
  const int idBefore = app.nextId();
  for (int i = 0; i < 1000; ++i) {
    ASSERT_TRUE(dialog->open());
    ASSERT_TRUE(dialog->close());
  }
  EXPECT_EQ(countWindows(), windowsBefore);
  EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), gdiBefore);
  EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS), userBefore);
  EXPECT_EQ(app.nextId(), idBefore) << "every item gave its number back";
  EXPECT_TRUE(openWindows() == 0);
}

}  // namespace
}  // namespace qw::testing

// Document windows in the MDI client, resize rules, drawn buttons and outline dragging,
// under Wine with real input where the user would give it.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "framework/media/device.h"
#include "framework/media/graphic.h"
#include "framework/windows/draggor.h"
#include "framework/windows/graphic_item.h"
#include "framework/windows/main_toolbar_window.h"
#include "framework/windows/mdi_view.h"
#include "framework/windows/multiple_view.h"
#include "support/windows/test_application.h"
#include "test_items.h"

namespace qw::testing {
namespace {

class Document : public Window {
 public:
  explicit Document(std::string name)
      : Window({.name = std::move(name),
                .title = "Sheet",
                .location = {10, 20},
                .size = {200, 260},
                .maximumSize = {800, 800},
                .hasMenubar = false,
                .border = WindowBorder::sizable()}) {
    list_ = &view().add<TestLabel>("List", {.frame = {10, 10, 150, 200}, .text = "rows", .resize = Resize::stretch()});
    button_ =
        &view().add<TestLabel>("Button", {.frame = {155, 10, 175, 80}, .text = "OK", .resize = Resize::moveDown()});
  }
  TestLabel* list_;
  TestLabel* button_;
};

class Mdi : public ::testing::Test {
 protected:
  void SetUp() override {
    app.setMdi(true);
    main = std::make_shared<MainToolbarWindow>(
        [] {
          auto options = MainToolbarWindow::defaults();
          options.hasMenubar = false;
          options.size = {500, 700};
          return options;
        }(),
        std::make_unique<Toolbar>(editorToolbar()));
    ASSERT_TRUE(main->open());
  }
  TestApplication app;
  std::shared_ptr<MainToolbarWindow> main;
};

bool scrolls(HWND window) { return (GetWindowLongA(window, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL)) != 0; }

// The client's scroll bars come and go with its own recalculation, which it posts; until
// the loop runs (as during the splash) it must not show any beside a document that fits.
TEST_F(Mdi, TheClientShowsNoScrollBarsBesideADocumentThatFits) {
  HWND client = main->view().handle();
  EXPECT_FALSE(scrolls(client)) << "before the loop has run";
  auto document = std::make_shared<Document>("Sheet");
  ASSERT_TRUE(document->open());
  EXPECT_FALSE(scrolls(client));
  settle();
  EXPECT_FALSE(scrolls(client));
}

// A document window placed while it was hidden, as every one opens, brings the scroll bars
// when it shows beyond the client's edge; one shown again after it was hidden too.
TEST_F(Mdi, ADocumentShownBeyondTheEdgeBringsTheScrollBars) {
  HWND client = main->view().handle();
  RECT inside{};
  GetClientRect(client, &inside);
  settle();
  auto document = std::make_shared<Document>("Sheet");
  document->setLocation({10, int(inside.right) - 100});
  ASSERT_TRUE(document->open());
  EXPECT_TRUE(waitFor([&] { return scrolls(client); }, 3000)) << "opened";
  document->setVisible(false);
  ASSERT_TRUE(waitFor([&] { return !scrolls(client); }, 3000)) << "hidden, it needs none";
  document->setVisible(true);
  EXPECT_TRUE(waitFor([&] { return scrolls(client); }, 3000)) << "shown again";
}

// A document window beyond the client's edge can be reached: the client shows its scroll
// bars, also after it hid them beside windows that fitted, and scrolls the window into view.
TEST_F(Mdi, TheClientScrollsToADocumentBeyondItsEdge) {
  HWND client = main->view().handle();
  auto document = std::make_shared<Document>("Sheet");
  ASSERT_TRUE(document->open());
  settle();
  ASSERT_FALSE(scrolls(client));
  RECT inside{};
  GetClientRect(client, &inside);
  document->setLocation({10, int(inside.right) - 100});
  ASSERT_TRUE(waitFor([&] { return scrolls(client); }, 3000)) << "a scroll bar shows";
  auto right = [&] {
    RECT r{};
    GetWindowRect(document->handle(), &r);
    MapWindowPoints(nullptr, client, reinterpret_cast<POINT*>(&r), 2);
    return r.right;
  };
  // The bar's right arrow, a click at a time, brings the window's right edge in.
  for (int click = 0; click < 40 && right() > inside.right; ++click) {
    GetClientRect(client, &inside);
    clickAt(client, {inside.right - 8, inside.bottom + GetSystemMetrics(SM_CYHSCROLL) / 2});
    settle();
  }
  GetClientRect(client, &inside);
  EXPECT_LE(right(), inside.right);
  EXPECT_FALSE(scrolls(client)) << "once in view, the window needs no scroll bar";
  // Sized beyond the edge, it brings the bar back.
  document->setSize({document->size().height, document->size().width + 200});
  EXPECT_TRUE(waitFor([&] { return scrolls(client); }, 3000));
  holdForPicture();
}

// Restoring, resizing and maximising the frame leave nothing stale below the toolbar: the
// whole client shows its own colour there.
TEST_F(Mdi, TheClientIsRepaintedWhereverAResizeMovesIt) {
  HWND client = main->view().handle();
  auto staleRows = [&] {
    RECT inside{};
    GetClientRect(client, &inside);
    HDC screen = GetDC(nullptr);
    int stale = 0;
    for (int y = 0; y < 40 && y < inside.bottom; y += 2) {
      POINT p{inside.right - 10, y};
      ClientToScreen(client, &p);
      if (GetPixel(screen, p.x, p.y) != GetSysColor(COLOR_APPWORKSPACE)) ++stale;
    }
    ReleaseDC(nullptr, screen);
    return stale;
  };
  HWND bar = FindWindowExA(main->handle(), nullptr, "ToolbarWindow32", nullptr);
  auto height = [](HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    return r.bottom;
  };
  const LONG oneRow = height(bar);
  const struct {
    const char* step;
    std::function<void()> act;
    bool wide;  // every button fits in one row
  } steps[] = {
      {"maximised", [&] { ShowWindow(main->handle(), SW_MAXIMIZE); }, true},
      {"restored", [&] { ShowWindow(main->handle(), SW_RESTORE); }, true},
      {"narrowed", [&] { MoveWindow(main->handle(), 20, 20, 300, 400, TRUE); }, false},
      {"widened", [&] { MoveWindow(main->handle(), 40, 30, 800, 600, TRUE); }, true},
      {"maximised again", [&] { ShowWindow(main->handle(), SW_MAXIMIZE); }, true},
      {"restored again", [&] { ShowWindow(main->handle(), SW_RESTORE); }, true},
  };
  for (const auto& [step, act, wide] : steps) {
    act();
    settle();
    // Stale rows stay until something repaints the client; a fresh paint may take a moment.
    EXPECT_TRUE(waitFor([&] { return staleRows() == 0; }, 2000)) << step;
    if (wide) {
      EXPECT_EQ(height(bar), oneRow) << step << ": the toolbar is one row again";
    }
    POINT top{0, 0};
    MapWindowPoints(client, main->handle(), &top, 1);
    EXPECT_EQ(top.y, height(bar) + 2) << step << ": the client stands just below the toolbar";
  }
}

TEST_F(Mdi, DocumentWindowsLiveInTheClientAndKeepTheirPlace) {
  auto first = std::make_shared<Document>("First");
  auto second = std::make_shared<Document>("Second");
  ASSERT_TRUE(first->open());
  ASSERT_TRUE(second->open());
  HWND client = main->view().handle();
  EXPECT_EQ(GetParent(first->handle()), client);
  EXPECT_EQ(GetParent(second->handle()), client);
  ASSERT_TRUE(waitFor([&] { return app.desktop()->frontWindow() == second; })) << "the last opened is in front";
  EXPECT_EQ(main->activeChild(), second);
  first->bringToFront();
  ASSERT_TRUE(waitFor([&] { return app.desktop()->frontWindow() == first; }));
  holdForPicture();

  // Placement is kept in the client's coordinates: reopening does not move the window down
  // by the height of the toolbar.
  first->setLocation({30, 40});
  first->resetBounds();
  EXPECT_EQ(first->location(), (Point{30, 40}));
  ASSERT_TRUE(first->close());
  EXPECT_EQ(first->location(), (Point{30, 40}));
  ASSERT_TRUE(first->open());
  EXPECT_EQ(first->location(), (Point{30, 40}));

  // Minimised, the window keeps the place and size it had.
  const Size before = first->size();
  ShowWindow(first->handle(), SW_MINIMIZE);
  first->resetBounds();
  EXPECT_EQ(first->size(), before);
  EXPECT_EQ(first->location(), (Point{30, 40}));
  ShowWindow(first->handle(), SW_RESTORE);

  ASSERT_TRUE(second->close());
  EXPECT_EQ(app.desktop()->windows().size(), 2u);
  ASSERT_TRUE(first->close());
  EXPECT_EQ(app.desktop()->windows().size(), 1u);
}

TEST_F(Mdi, ItemsFollowTheWindowsSizeByTheirRules) {
  auto document = std::make_shared<Document>("Sized");
  ASSERT_TRUE(document->open());
  const Rect list = document->list_->frame(), button = document->button_->frame();
  document->setSize({document->size().height + 40, document->size().width + 30});
  EXPECT_EQ(document->list_->frame(), (Rect{list.top, list.left, list.bottom + 40, list.right + 30})) << "stretches";
  EXPECT_EQ(document->button_->frame(), (Rect{button.top + 40, button.left, button.bottom + 40, button.right}))
      << "moves down";
  RECT r;
  GetWindowRect(document->list_->handle(), &r);
  EXPECT_EQ(r.bottom - r.top, list.height() + 40) << "the native control moved with it";
  ASSERT_TRUE(document->close());
}

// A document window whose close the user can refuse, as a save question cancelled would.
class Refusing : public Document {
 public:
  using Document::Document;
  bool close() override { return !refuse && Document::close(); }
  bool refuse = true;
};

TEST_F(Mdi, TheClientTilesCascadesAndClosesAllUpToARefusal) {
  auto& client = dynamic_cast<MdiView&>(main->view());
  auto first = std::make_shared<Document>("First");
  auto second = std::make_shared<Refusing>("Second");
  auto third = std::make_shared<Document>("Third");
  Window* const documents[] = {first.get(), second.get(), third.get()};
  for (Window* w : documents) ASSERT_TRUE(w->open());
  // How many different tops and lefts the three windows have.
  auto distinct = [&](LONG RECT::*side) {
    std::set<LONG> seen;
    for (const Window* w : documents) {
      RECT r;
      GetWindowRect(w->handle(), &r);
      seen.insert(r.*side);
    }
    return seen.size();
  };
  auto tops = [&] { return distinct(&RECT::top); };
  auto lefts = [&] { return distinct(&RECT::left); };

  client.tile(true, true);  // side by side: one row
  EXPECT_EQ(tops(), 1u);
  EXPECT_EQ(lefts(), 3u);
  client.tile(false, true);  // stacked: one column
  EXPECT_EQ(tops(), 3u);
  EXPECT_EQ(lefts(), 1u);
  client.cascade(true);  // each further down and to the right
  EXPECT_EQ(tops(), 3u);
  EXPECT_EQ(lefts(), 3u);

  // Closing all goes in the desktop's order and stops at the window that refuses: those
  // before it close, it and those after it stay open, and the main window is left alone.
  client.closeAll();
  EXPECT_FALSE(first->isOpen());
  EXPECT_TRUE(second->isOpen());
  EXPECT_TRUE(third->isOpen());
  EXPECT_TRUE(main->isOpen());
  second->refuse = false;
  client.closeAll();
  EXPECT_FALSE(second->isOpen());
  EXPECT_FALSE(third->isOpen());
  EXPECT_TRUE(main->isOpen());
  EXPECT_EQ(app.desktop()->windows().size(), 1u);
}

// A window with a drawn button and a drawn label.
class Pad : public Window {
 public:
  Pad()
      : Window({.name = "Pad",
                .location = {100, 100},
                .size = {200, 260},
                .child = false,
                .hasMenubar = false,
                .border = WindowBorder::dialog()}) {
    button_ = &view().add<GraphicItem>("Bevel", {.frame = {20, 20, 52, 52},
                                                 .onClick = [this] { ++clicks; },
                                                 .graphic = std::make_shared<Text>("B"),
                                                 .button = true});
    label_ = &view().add<GraphicItem>(
        "Label",
        {.frame = {20, 100, 52, 200}, .onClick = [this] { ++labelClicks; }, .graphic = std::make_shared<Text>("L")});
  }
  GraphicItem* button_;
  GraphicItem* label_;
  int clicks = 0;
  int labelClicks = 0;
};

TEST(GraphicItems, AButtonActsOnlyWhenReleasedOverItAfterItsOwnPress) {
  TestApplication app;
  auto pad = std::make_shared<Pad>();
  ASSERT_TRUE(pad->open());
  HWND view = pad->view().handle();
  auto pump = [&](int ms) {
    const DWORD until = GetTickCount() + ms;
    waitFor([&] { return GetTickCount() > until; });
  };
  mouseEvent(view, {36, 36}, MOUSEEVENTF_LEFTDOWN);
  ASSERT_TRUE(waitFor([&] { return pad->button_->isInverted(); })) << "pressed";
  EXPECT_TRUE(pad->button_->hasCapture());
  ASSERT_TRUE(moveUntil(view, {150, 150}, [&] { return !pad->button_->isInverted(); })) << "follows the pointer out";
  ASSERT_TRUE(moveUntil(view, {30, 30}, [&] { return pad->button_->isInverted(); })) << "and back in";
  mouseEvent(view, {30, 30}, MOUSEEVENTF_LEFTUP);
  ASSERT_TRUE(waitFor([&] { return pad->clicks == 1; }));
  EXPECT_FALSE(pad->button_->isInverted());
  EXPECT_FALSE(pad->button_->hasCapture());

  mouseEvent(view, {36, 36}, MOUSEEVENTF_LEFTDOWN);
  ASSERT_TRUE(waitFor([&] { return pad->button_->isInverted(); }));
  mouseEvent(view, {150, 150}, MOUSEEVENTF_LEFTUP);
  ASSERT_TRUE(waitFor([&] { return !pad->button_->hasCapture(); }));
  EXPECT_EQ(pad->clicks, 1) << "released outside: nothing";
  EXPECT_FALSE(pad->button_->isInverted());

  // A release that no press of the button began, as after a double click that opened the
  // window, posts nothing.
  SendMessageA(view, WM_LBUTTONUP, 0, MAKELPARAM(36, 36));
  pump(50);
  EXPECT_EQ(pad->clicks, 1);

  // Another window takes the mouse during a press: the press ends, and its release does
  // nothing.
  mouseEvent(view, {36, 36}, MOUSEEVENTF_LEFTDOWN);
  ASSERT_TRUE(waitFor([&] { return pad->button_->hasCapture(); }));
  ReleaseCapture();
  ASSERT_TRUE(moveUntil(view, {34, 34}, [&] { return !pad->button_->hasCapture() && !pad->button_->isInverted(); }));
  mouseEvent(view, {34, 34}, MOUSEEVENTF_LEFTUP);
  pump(50);
  EXPECT_EQ(pad->clicks, 1);

  mouseEvent(view, {150, 36}, MOUSEEVENTF_LEFTDOWN);
  ASSERT_TRUE(waitFor([&] { return pad->labelClicks == 1; })) << "a plain item acts on the press";
  mouseEvent(view, {150, 36}, MOUSEEVENTF_LEFTUP);
  pump(50);
  EXPECT_EQ(pad->labelClicks, 1);
  ASSERT_TRUE(pad->close());
}

TEST(GraphicItems, TakeTheirValueAndFontFromTheGraphic) {
  TestApplication app;
  GraphicItem label("Label", {.transparent = false, .graphic = std::make_shared<Text>("Name:")});
  EXPECT_EQ(label.text(), "Name:");
  label.setValue(std::string("Value:"));
  EXPECT_EQ(std::get<std::string>(label.value()), "Value:");
  app.set3DInterface(true);
  EXPECT_TRUE(label.isTransparent()) << "always in the three-dimensional look";
  app.set3DInterface(false);
  EXPECT_FALSE(label.isTransparent());
  auto font = std::make_shared<Font>();
  label.setFont(font);
  EXPECT_EQ(label.font(), font);
  EXPECT_EQ(label.pen(), nullptr);

  GraphicItem empty;
  EXPECT_EQ(empty.text(), "");
  EXPECT_EQ(empty.font(), nullptr);
  empty.setFont(font);
  EXPECT_EQ(empty.font(), nullptr) << "no graphic, no font";
}

// A window with a list whose double click opens an editor or closes the window.
class Chooser : public Window {
 public:
  Chooser()
      : Window({.name = "Chooser",
                .location = {100, 100},
                .size = {200, 200},
                .child = false,
                .hasMenubar = false,
                .border = WindowBorder::dialog()}) {
    list_ = &view().add<TestList>("Rows", {.frame = {10, 10, 120, 150}, .onClick = [this](const ItemAction& action) {
                                             (action.doubleClick() ? doubles : singles)++;
                                             if (action.doubleClick() && closeOnDouble) (void)close();
                                           }});
  }
  TestList* list_;
  int singles = 0;
  int doubles = 0;
  bool closeOnDouble = false;
};

TEST(WindowItems, ADoubleClickPostsOnceAndNothingAfterItsWindowClosed) {
  TestApplication app;
  for (bool closing : {false, true}) {
    auto chooser = std::make_shared<Chooser>();
    chooser->closeOnDouble = closing;
    ASSERT_TRUE(chooser->open());
    clickAt(chooser->list_->handle(), {20, 5}, true);
    ASSERT_TRUE(waitFor([&] { return chooser->doubles > 0; }));
    const DWORD until = GetTickCount() + 100;
    waitFor([&] { return GetTickCount() > until; });
    EXPECT_EQ(chooser->doubles, 1) << (closing ? "closing" : "staying") << ": the double click is posted once";
    EXPECT_EQ(chooser->singles, 1) << "the first press posts as a single click";
    EXPECT_EQ(chooser->isOpen(), !closing);
    if (chooser->isOpen()) {
      ASSERT_TRUE(chooser->close());
    }
  }
}

// Two pages of fields, of which the multiple view shows one.
class Pages : public Window {
 public:
  Pages()
      : Window({.name = "Pages",
                .location = {100, 100},
                .size = {200, 260},
                .child = false,
                .hasMenubar = false,
                .border = WindowBorder::dialog()}) {
    pages_ = &view().add<MultipleView>("Pages", {.frame = {10, 10, 110, 210}, .initialView = "First"});
    for (const char* name : {"First", "Second"}) {
      auto page = std::make_shared<View>(name, View::Options{.frame = {0, 0, 100, 200}});
      page->add<TestField>(std::string(name) + " Field", {.frame = {10, 10, 32, 150}, .text = name});
      pages_->add(page);
    }
  }
  MultipleView* pages_;
};

TEST(MultipleViews, ShowOneChildAndParkTheOthers) {
  TestApplication app;
  auto pages = std::make_shared<Pages>();
  ASSERT_TRUE(pages->open());
  auto* first = pages->findItem("First");
  auto* second = pages->findItem("Second");
  EXPECT_EQ(pages->pages_->currentView(), "First");
  EXPECT_TRUE(IsWindowVisible(first->handle()));
  EXPECT_FALSE(IsWindowVisible(second->handle()));

  pages->findItem("First Field")->setText("edited");
  ASSERT_TRUE(pages->pages_->setCurrentView("Second"));
  EXPECT_EQ(pages->pages_->currentView(), "Second");
  EXPECT_EQ(second->frame().topLeft(), (Point{0, 0})) << "the child on show sits at the corner";
  EXPECT_EQ(first->frame().topLeft(), MultipleView::kParking);
  EXPECT_TRUE(IsWindowVisible(second->handle()));
  EXPECT_FALSE(IsWindowVisible(first->handle()));

  ASSERT_TRUE(pages->pages_->setCurrentView("First"));
  EXPECT_EQ(pages->findItem("First Field")->text(), "edited") << "a hidden page keeps its values";
  ASSERT_TRUE(pages->close());
  ASSERT_TRUE(pages->open());
  EXPECT_EQ(pages->pages_->currentView(), "First");
  ASSERT_TRUE(pages->close());
}

// Two pages parked at places of their own, between two fields of the window, which tabs
// from one field to the multiple view to the other.
class ParkedPages : public Window {
 public:
  static constexpr Rect kFirstPlace{2500, 2500, 2600, 2700};
  static constexpr Rect kSecondPlace{3000, 3000, 3100, 3200};
  explicit ParkedPages(std::vector<std::optional<std::vector<std::string>>> tabOrders = {})
      : Window({.name = "Parked Pages",
                .location = {100, 100},
                .size = {260, 260},
                .child = false,
                .hasMenubar = false,
                .border = WindowBorder::dialog(),
                .tabOrder = {"Before", "Pages", "After"}}) {
    view().add<TestField>("Before", {.frame = {4, 10, 24, 150}});
    pages = &view().add<MultipleView>(
        "Pages", {.frame = {30, 10, 130, 210}, .initialView = "First", .tabOrders = std::move(tabOrders)});
    view().add<TestField>("After", {.frame = {140, 10, 160, 150}});
    for (auto [name, place] : {std::pair{"First", kFirstPlace}, {"Second", kSecondPlace}}) {
      auto page = std::make_shared<View>(name, View::Options{.frame = place});
      page->add<TestField>(std::string(name) + " Field", {.frame = {10, 10, 32, 150}});
      page->add<TestField>(std::string(name) + " Other", {.frame = {40, 10, 62, 150}});
      pages->add(page);
    }
  }
  WindowItem& page(const char* name) { return *findItem(name); }
  std::string target() { return targetItem() ? std::string(targetItem()->name()) : std::string("none"); }
  MultipleView* pages;
};

TEST(MultipleViews, SwitchingPutsTheChildOnShowBackWhereItCameFrom) {
  TestApplication app;
  auto window = std::make_shared<ParkedPages>();
  ASSERT_TRUE(window->open());
  WindowItem& first = window->page("First");
  WindowItem& second = window->page("Second");
  const Rect shown{0, 0, 100, 200};
  EXPECT_EQ(first.frame(), shown);
  EXPECT_TRUE(IsWindowVisible(first.handle()));
  EXPECT_EQ(second.frame(), ParkedPages::kSecondPlace);
  EXPECT_FALSE(IsWindowVisible(second.handle()));

  EXPECT_EQ(window->pages->switchView("Second"), &second);
  EXPECT_EQ(first.frame(), ParkedPages::kFirstPlace) << "back to its own place, its size kept";
  EXPECT_FALSE(IsWindowVisible(first.handle()));
  EXPECT_EQ(second.frame(), shown);
  EXPECT_TRUE(IsWindowVisible(second.handle()));

  // The child on show again: put back and brought forward, so it ends where it was.
  EXPECT_EQ(window->pages->switchView("Second"), &second);
  EXPECT_EQ(second.frame(), shown);
  EXPECT_TRUE(IsWindowVisible(second.handle()));

  // The keyboard on the child that goes moves on: the child shown has no order of its own
  // here, so the window's order goes on from the multiple view.
  ASSERT_TRUE(window->setTarget(window->findItem("Second Field")));
  EXPECT_EQ(window->pages->switchView("First"), &first);
  EXPECT_EQ(second.frame(), ParkedPages::kSecondPlace);
  EXPECT_EQ(window->target(), "After");

  // A name of no child puts the one on show away and shows none.
  EXPECT_EQ(window->pages->switchView("Nothing"), nullptr);
  EXPECT_EQ(first.frame(), ParkedPages::kFirstPlace);
  EXPECT_EQ(window->pages->currentView(), std::nullopt);
  EXPECT_FALSE(window->pages->tab(nullptr, false)) << "with nothing on show there is nothing to tab to";

  // Closing and opening starts from the definition again.
  ASSERT_TRUE(window->closeWindow());
  ASSERT_TRUE(window->open());
  EXPECT_EQ(first.frame(), shown);
  EXPECT_EQ(second.frame(), ParkedPages::kSecondPlace);

  // Parking by setCurrentView puts the old child at the far point, not at its own place,
  // and the keyboard that was in it moves on from the multiple view.
  ASSERT_TRUE(window->setTarget(window->findItem("First Field")));
  ASSERT_TRUE(window->pages->setCurrentView("Second"));
  EXPECT_EQ(first.frame().topLeft(), MultipleView::kParking);
  EXPECT_FALSE(IsWindowVisible(first.handle()));
  EXPECT_EQ(second.frame().topLeft(), (Point{0, 0}));
  EXPECT_EQ(window->target(), "After");
  ASSERT_TRUE(window->closeWindow());
}

// A view that turns inactive while an item inside it has the keyboard passes the keyboard
// on to the next item after it.
TEST(MultipleViews, AViewTurningInactivePassesTheKeyboardOnPastIt) {
  TestApplication app;
  using Names = std::vector<std::string>;
  auto window = std::make_shared<ParkedPages>(std::vector<std::optional<Names>>{Names{"First Field", "First Other"}});
  ASSERT_TRUE(window->open());
  ASSERT_TRUE(window->setTarget(window->findItem("First Field")));
  window->page("First").setActive(false);
  EXPECT_EQ(window->target(), "After");
  EXPECT_EQ(GetFocus(), window->findItem("After")->handle());
  ASSERT_TRUE(window->closeWindow());
}

// The keyboard in the child that goes moves into the one shown, whichever way it is shown;
// a switch made while the keyboard is elsewhere, or nowhere, leaves it there. A child or a
// field hidden with the keyboard hands it on as a greyed one does.
TEST(MultipleViews, TheKeyboardInAChildThatGoesMovesIntoTheOneShown) {
  TestApplication app;
  using Names = std::vector<std::string>;
  auto window = std::make_shared<ParkedPages>(std::vector<std::optional<Names>>{std::nullopt, std::nullopt});
  ASSERT_TRUE(window->open());
  ASSERT_TRUE(window->setTarget(window->findItem("First Other")));
  window->pages->switchView("Second");
  EXPECT_EQ(window->target(), "Second Field");
  EXPECT_EQ(GetFocus(), window->findItem("Second Field")->handle());
  ASSERT_TRUE(window->pages->setCurrentView("First"));
  EXPECT_EQ(window->target(), "First Field");

  ASSERT_TRUE(window->setTarget(window->findItem("Before")));
  ASSERT_TRUE(window->pages->setCurrentView("Second"));
  EXPECT_EQ(window->target(), "Before");
  ASSERT_TRUE(window->setTarget(nullptr));
  ASSERT_TRUE(window->pages->setCurrentView("First"));
  window->pages->switchView("Second");
  EXPECT_EQ(window->target(), "none") << "a page showing a value takes no keyboard";
  ASSERT_TRUE(window->closeWindow());

  window = std::make_shared<ParkedPages>(std::vector<std::optional<Names>>{Names{"First Field", "First Other"}});
  ASSERT_TRUE(window->open());
  ASSERT_TRUE(window->setTarget(window->findItem("First Field")));
  window->findItem("First Field")->setVisible(false);
  EXPECT_EQ(window->target(), "First Other");
  window->page("First").setVisible(false);
  EXPECT_EQ(window->target(), "After");
  EXPECT_EQ(GetFocus(), window->findItem("After")->handle());
  ASSERT_TRUE(window->closeWindow());
}

TEST(MultipleViews, TabbingGoesThroughTheChildOnShowAndThenOnInTheWindow) {
  TestApplication app;
  using Orders = std::vector<std::optional<std::vector<std::string>>>;
  using Names = std::vector<std::string>;
  // The child on show's entry of the tab orders: () when there are none or the entry is
  // empty, none when there are fewer entries than children.
  const struct {
    Orders orders;
    const char* shown;
    std::optional<Names> order;
  } entries[] = {
      {{}, "First", Names{}},
      {{Names{}, Names{}}, "First", Names{}},
      {{Names{"First Field"}}, "Second", std::nullopt},
      {{Names{}, Names{"Second Other"}}, "Second", Names{"Second Other"}},
  };
  for (const auto& e : entries) {
    ParkedPages window(e.orders);
    window.pages->switchView(e.shown);
    EXPECT_EQ(window.pages->tabOrder(), e.order) << e.shown;
  }

  // A tab order of the child's own: the items after (or before) the one the move starts from.
  auto window = std::make_shared<ParkedPages>(Orders{Names{"First Field", "First Other"}, Names{}});
  ASSERT_TRUE(window->open());
  WindowItem* field = window->findItem("First Field");
  WindowItem* other = window->findItem("First Other");
  EXPECT_TRUE(window->pages->tab(nullptr, false));
  EXPECT_EQ(window->target(), "First Field");
  EXPECT_TRUE(window->pages->tab(field, false));
  EXPECT_EQ(window->target(), "First Other");
  EXPECT_TRUE(window->pages->tab(other, true));
  EXPECT_EQ(window->target(), "First Field");
  // Past the last of them, and from the child itself when it has run out of items, the move
  // goes on in the window's order after the multiple view.
  EXPECT_TRUE(window->pages->tab(other, false));
  EXPECT_EQ(window->target(), "After");
  EXPECT_TRUE(window->pages->tab(&window->page("First"), false));
  EXPECT_EQ(window->target(), "After");
  EXPECT_TRUE(window->pages->tab(&window->page("First"), true));
  EXPECT_EQ(window->target(), "Before");
  ASSERT_TRUE(window->closeWindow());

  // Without an order of its own the child tabs through its items by itself.
  window = std::make_shared<ParkedPages>(Orders{std::nullopt, std::nullopt});
  ASSERT_TRUE(window->open());
  ASSERT_TRUE(window->setTarget(nullptr));
  EXPECT_TRUE(window->pages->tab(nullptr, false));
  EXPECT_EQ(window->target(), "First Field");
  EXPECT_TRUE(window->pages->targetable());
  ASSERT_TRUE(window->closeWindow());
}

TEST(Dragging, PinAndSnapPoints) {
  const Rect box{0, 0, 10, 10};
  EXPECT_EQ(pinRect(box, {10, 10}), (Point{10, 10})) << "the bottom-right edge counts as inside";
  EXPECT_EQ(pinRect(box, {12, -3}), (Point{10, 0}));
  EXPECT_EQ(pinRect(box, {5, 5}), (Point{5, 5}));
  EXPECT_EQ(snapToGrid({17, 26}, Point{10, 10}), (Point{20, 30}));
  EXPECT_EQ(snapToGrid({15, 25}, Point{10, 10}), (Point{20, 20})) << "halves go to the even step";
  EXPECT_EQ(snapToGrid({-25, -35}, Point{10, 10}), (Point{-20, -40}));
  EXPECT_EQ(snapToGrid({17, 26}, std::nullopt), (Point{17, 26}));
}

// A drag along a scripted path of mouse points.
class ScriptedDraggor : public Draggor {
 public:
  static Point mouseNow() { return mouse(); }
  std::vector<Point> path;
  std::vector<bool> drawnAt;
  NextPoint nextPoint() override {
    drawnAt.push_back(frameDrawn());
    const Point p = path[step_];
    ++step_;
    return {true, p, step_ < path.size()};
  }

 private:
  std::size_t step_ = 0;
};

TEST(Dragging, TheRegionFollowsTheMouseWithinItsLimits) {
  TestApplication app;
  auto pad = std::make_shared<Pad>();
  ASSERT_TRUE(pad->open());
  const WindowDc dc(pad->view().handle());
  const CurrentDevice current(dc.get());

  struct Case {
    const char* what;
    Draggor::Restriction restriction;
    std::vector<Point> path;
    Point moved;
  } cases[] = {
      {"no movement", Draggor::Restriction::Free, {{20, 20}}, {0, 0}},
      {"free", Draggor::Restriction::Free, {{25, 22}, {40, 30}}, {20, 10}},
      {"horizontal only", Draggor::Restriction::Horizontal, {{60, 35}}, {0, 15}},
      {"pinned at the limit", Draggor::Restriction::Vertical, {{175, 20}}, {120, 0}},
      {"released outside", Draggor::Restriction::Free, {{40, 30}, {-50, 30}}, {0, 0}},
  };
  for (const auto& c : cases) {
    ScriptedDraggor drag;
    drag.open({0, 0, 180, 180}, CreateRectRgn(10, 10, 60, 60), {20, 20}, c.restriction);
    drag.path = c.path;
    EXPECT_EQ(drag.doDrag(), c.moved) << c.what;
    EXPECT_FALSE(drag.frameDrawn()) << c.what << ": the outline is gone at the end";
    EXPECT_FALSE(drag.drawnAt.front()) << c.what << ": not drawn before the first move";
  }
  // A restriction left to the drag is settled by how far the mouse has gone since the press:
  // not at all, or as far each way, makes it horizontal.
  const struct {
    Point movedSincePress;
    Draggor::Restriction settled;
  } decisions[] = {{{0, 0}, Draggor::Restriction::Horizontal},
                   {{5, 5}, Draggor::Restriction::Horizontal},
                   {{2, -9}, Draggor::Restriction::Horizontal},
                   {{-9, 2}, Draggor::Restriction::Vertical}};
  for (const auto& d : decisions) {
    ScriptedDraggor decide;
    const Point now = ScriptedDraggor::mouseNow();
    decide.open({0, 0, 180, 180}, CreateRectRgn(10, 10, 60, 60),
                {now.v - d.movedSincePress.v, now.h - d.movedSincePress.h}, Draggor::Restriction::Decide);
    decide.computeDragRestriction();
    EXPECT_EQ(decide.restriction(), d.settled) << d.movedSincePress.v << ", " << d.movedSincePress.h;
    decide.close();
  }
  ASSERT_TRUE(pad->close());
}

}  // namespace
}  // namespace qw::testing

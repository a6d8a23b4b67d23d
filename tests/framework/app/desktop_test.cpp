// The desktop on real windows: finding a window by any handle inside it, the front window,
// modal refusal of clicks but not of a palette's own frame, the keyboard target when a window
// goes, closing, and ids.
#include "framework/app/desktop.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/windows/test_application.h"

namespace qw {
namespace {

using testing::TestApplication;
using testing::TestWindow;
using testing::WindowOptions;

TEST(Desktop, FindsTheWindowOfAnyHandleInside) {
  TestApplication app(testing::recordingOptions());
  auto editor = app.openWindow({.name = "Editor"});
  HWND control =
      CreateWindowExA(0, "BUTTON", "OK", WS_CHILD, 0, 0, 10, 10, editor->handle(), nullptr, nullptr, nullptr);
  HWND inner = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 5, 5, control, nullptr, nullptr, nullptr);
  Desktop& desktop = *app.desktop();
  EXPECT_EQ(desktop.windowOf(inner), editor);
  EXPECT_EQ(desktop.windowOf(editor->handle()), editor);
  EXPECT_EQ(desktop.windowOf(GetDesktopWindow()), nullptr);
  EXPECT_EQ(desktop.mainWindow(), app.main);
  EXPECT_EQ(desktop.findWindows("Editor").size(), 1u);
  EXPECT_TRUE(desktop.findWindows("Nothing").empty());
  editor->dismiss();
  EXPECT_EQ(desktop.windowOf(inner), nullptr);
  EXPECT_FALSE(desktop.removeWindow(*editor)) << "a window is removed once";
}

TEST(Desktop, FrontWindowIsTheActiveDocumentOrTheLastModalWindow) {
  TestApplication app(testing::recordingOptions());
  Desktop& desktop = *app.desktop();
  app.setMdi(true);
  EXPECT_EQ(desktop.frontWindow(), nullptr) << "no document open";
  auto document = app.openWindow({.name = "Sheet", .child = true, .parent = app.main->handle()});
  app.main->active = document;
  EXPECT_EQ(desktop.frontWindow(), document);

  auto palette = app.openWindow({.name = "Palette", .floating = true});
  auto editor = app.openWindow({.name = "Editor", .modal = true});
  auto palette2 = app.openWindow({.name = "Palette 2", .floating = true});
  desktop.setModal(true);
  EXPECT_EQ(desktop.frontWindow(), editor) << "palettes opened around it do not count";
  auto alert = app.openWindow({.name = "Alert", .modal = true});
  EXPECT_EQ(desktop.frontWindow(), alert);
  alert->dismiss();
  EXPECT_EQ(desktop.frontWindow(), editor);
}

TEST(Desktop, ModalWindowRefusesClicksOnOthers) {
  TestApplication app(testing::recordingOptions());
  Desktop& desktop = *app.desktop();
  auto other = app.openWindow({.name = "Other"});
  EXPECT_TRUE(desktop.allowsClick(*other)) << "no modal window";
  auto editor = app.openWindow({.name = "Editor", .modal = true});
  desktop.setModal(true);
  EXPECT_FALSE(desktop.allowsClick(*other));
  EXPECT_FALSE(desktop.allowsClick(*app.main));
  EXPECT_TRUE(desktop.allowsClick(*editor));

  Event click(other->handle(), WM_LBUTTONDOWN, 0, 0);
  click.setType(EventType::LeftClick);
  desktop.mouseDown(click);
  EXPECT_TRUE(other->calls.empty()) << "the click is dropped";
  Event onEditor(editor->handle(), WM_LBUTTONDOWN, 0, 0);
  onEditor.setType(EventType::LeftClick);
  desktop.mouseDown(onEditor);
  EXPECT_EQ(editor->calls, std::vector<std::string>{"mouseDown"});

  // A palette over the modal window is sized and closed by its frame; a click inside it is
  // still the modal window's to allow.
  auto palette = app.openWindow({.name = "Palette", .floating = true});
  for (auto [message, type] : {std::pair{WM_LBUTTONDOWN, EventType::LeftClick}, std::pair{WM_SIZE, EventType::Grow},
                               std::pair{WM_CLOSE, EventType::Close}}) {
    Event event(palette->handle(), message, 0, 0);
    event.setType(type);
    desktop.mouseDown(event);
  }
  EXPECT_EQ(palette->calls, (std::vector<std::string>{"grow", "close"}));
}

TEST(Desktop, TargetLeavesAWindowThatIsRemoved) {
  TestApplication app(testing::recordingOptions());
  Desktop& desktop = *app.desktop();
  auto editor = app.openWindow({.name = "Editor", .modal = true});
  auto other = app.openWindow({.name = "Other", .modal = true});
  desktop.setModal(true);
  // The target is the editor itself while another window is in front.
  ASSERT_TRUE(app.setTarget(editor.get()));
  editor->dismiss();
  EXPECT_NE(app.target(), editor) << "no target may lie in a closed window";

  // With the main window in front, the target goes back to the desktop.
  ASSERT_TRUE(app.setTarget(other.get()));
  desktop.setModal(false);
  other->dismiss();
  EXPECT_EQ(app.target().get(), &desktop);
}

TEST(Desktop, ClosingClosesEveryWindowAndTheMainWindowLast) {
  testing::TestApplication app(testing::recordingOptions(false));
  app.open();
  std::vector<std::string> order;
  auto first = app.openWindow({.name = "First"});
  auto refusing = app.openWindow({.name = "Refusing"});
  auto last = app.openWindow({.name = "Last"});
  refusing->allowClose = false;
  app.close();
  EXPECT_EQ(first->calls, std::vector<std::string>{"close"});
  EXPECT_EQ(refusing->calls, std::vector<std::string>{"close"});
  EXPECT_TRUE(last->calls.empty()) << "closing stops at a window that refuses";
  EXPECT_EQ(app.main->calls, std::vector<std::string>{"closeMainWindow"});
  EXPECT_EQ(application(), nullptr);
  EXPECT_EQ(desktop(), nullptr);
  EXPECT_EQ(frontWindow(), nullptr);
}

TEST(Desktop, IdsStayBelowTheMdiRangeAndAreReused) {
  Desktop desktop;
  EXPECT_EQ(desktop.uniqueId(), 4);
  EXPECT_EQ(desktop.uniqueId(), 5);
  EXPECT_EQ(desktop.uniqueId(), 6);
  desktop.releaseId(5);
  desktop.releaseId(4);
  EXPECT_EQ(desktop.uniqueId(), 4);
  EXPECT_EQ(desktop.uniqueId(), 5);
  EXPECT_EQ(desktop.uniqueId(), 7);
  std::set<int> taken;
  while (const std::optional<int> id = desktop.uniqueId()) taken.insert(*id);
  EXPECT_EQ(*taken.rbegin(), 4999);
  desktop.releaseId(100);
  EXPECT_EQ(desktop.uniqueId(), 100);
  EXPECT_EQ(desktop.uniqueId(), std::nullopt);
}

// The display raises the window that takes the keyboard over every other, the floating ones
// too, while the system keeps its order. A field of the main window that takes it, by a click
// or from the program, leaves the palette over the main window in sight all the same.
TEST(Desktop, APaletteStaysInSightWhenAFieldOfTheMainWindowTakesTheKeyboard) {
  TestApplication app(testing::recordingOptions());
  const HWND main = app.main->handle();
  MoveWindow(main, 40, 40, 560, 320, TRUE);
  const auto field = [main](int top) {
    return CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "text", WS_CHILD | WS_VISIBLE, 10, top, 160, 24, main, nullptr,
                           nullptr, nullptr);
  };
  const HWND fields[] = {field(10), field(50)};
  // A white palette over a black main window, so that the screen tells which of the two it shows.
  const auto paintWith = [](TestWindow& window, int brush) {
    window.validatePaint = false;
    window.onEvent = [brush](const std::string& call, Event& event) {
      if (call != "update") return;
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(event.hwnd(), &paint);
      FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(brush)));
      EndPaint(event.hwnd(), &paint);
    };
  };
  paintWith(*app.main, BLACK_BRUSH);
  InvalidateRect(main, nullptr, TRUE);
  auto palette = app.openWindow({.name = "Palette", .floating = true});
  paintWith(*palette, WHITE_BRUSH);
  app.desktop()->addFloating(palette);
  MoveWindow(palette->handle(), 360, 90, 200, 160, TRUE);
  ASSERT_TRUE(testing::bringToFront(main));
  testing::focus(fields[0]);
  PostMessageA(main, kRestackFloatersMessage, 0, 0);
  RECT client{};
  GetClientRect(palette->handle(), &client);
  const auto paletteInSight = [&] { return testing::shownOnScreen(palette->handle(), client); };
  ASSERT_TRUE(testing::waitFor(paletteInSight)) << "the palette is drawn over the main window";

  for (const bool click : {true, false}) {
    SCOPED_TRACE(click ? "a click" : "the program");
    const HWND next = GetFocus() == fields[0] ? fields[1] : fields[0];
    if (click)
      testing::clickAt(next, testing::centreOf(next));
    else
      SetFocus(next);
    ASSERT_TRUE(testing::waitFor([next] { return GetFocus() == next; }));
    testing::settle();
    // Where the main window is raised over the palette, the screen shows the palette's pixels
    // until the main window draws itself there; it may show the main window for a moment.
    (void)testing::waitFor([&] { return !paletteInSight(); }, 1000);
    EXPECT_TRUE(testing::waitFor(paletteInSight, 3000)) << "the palette is in sight";
  }
  app.desktop()->removeFloating(*palette);
  palette->dismiss();
}

TEST(Desktop, TheScreenAndDrawingOnIt) {
  const std::vector<Screen> screens = Screen::screens();
  ASSERT_EQ(screens.size(), 1u);
  const Rect screen = screens[0].bounds();
  EXPECT_EQ(screen.topLeft(), (Point{0, 0}));
  EXPECT_FALSE(screen.isEmpty());

  Desktop desktop;
  EXPECT_EQ(desktop.setUpDrawing(), nullptr) << "nothing to redirect without a current device";
  const DcHandle memory = makeCompatibleDc(nullptr);
  CurrentDevice drawing(memory.get());
  {
    const auto onScreen = desktop.setUpDrawing();
    ASSERT_NE(onScreen, nullptr);
    EXPECT_NE(currentDevice(), memory.get());
    const HWND owner = WindowFromDC(currentDevice());
    EXPECT_TRUE(owner == nullptr || owner == GetDesktopWindow()) << "the whole screen's device";
  }
  EXPECT_EQ(currentDevice(), memory.get());
}

}  // namespace
}  // namespace qw

// Journeys through the main window and its palettes: the document window fits the frame it
// opens in, the Windows menu shows whether the style sheet's text is open beside it, under the
// name of the sheet whose text it is, and the palette stays in sight over the sheets while
// menus and modal windows open over it.
#include <gtest/gtest.h>

#include "document/sheet_content.h"
#include "framework/app/desktop.h"
#include "journey.h"
#include "sheet_steps.h"
#include "shell/palettes.h"
#include "shell/style_sheet_window_items.h"
#include "support/windows/user_script.h"

namespace qw::testing {
namespace {

const char kSheet[] = "H1 {color: red}\r\n\r\nP {font-family: serif}\r\n\r\nEM {margin-top: 1em}\r\n";

// The frame's client area, which holds the document windows.
HWND mdiClient(HWND frame) { return FindWindowExA(frame, nullptr, "MDIClient", nullptr); }

bool hasScrollBars(HWND window) { return (GetWindowLongA(window, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL)) != 0; }

TEST_F(Journey, OneSheetFitsTheFrameItOpensIn) {
  start(folder.file("a.css", kSheet));
  const HWND client = mdiClient(mainWindow().handle());
  ASSERT_NE(client, nullptr);
  ASSERT_NE(frontSheetWindow(), nullptr);
  RECT room{}, sheet{};
  GetClientRect(client, &room);
  GetWindowRect(frontSheetWindow()->handle(), &sheet);
  MapWindowPoints(nullptr, client, reinterpret_cast<POINT*>(&sheet), 2);
  EXPECT_TRUE(sheet.left >= 0 && sheet.top >= 0 && sheet.right <= room.right && sheet.bottom <= room.bottom)
      << "the sheet lies inside the frame: " << sheet.left << "," << sheet.top << " " << sheet.right << ","
      << sheet.bottom << " in " << room.right << "x" << room.bottom;
  EXPECT_FALSE(hasScrollBars(client)) << "nothing to scroll to";
  holdForPicture();
}

// Sheets opened one below the other in a frame of 920 by 870, as it may have been kept: from
// the first that stands past the client's right or bottom edge on, the client shows the scroll
// bar that reaches it, without the frame being sized.
TEST_F(Journey, TheClientScrollsToEachSheetOpenedBeyondItsEdge) {
  start();
  ShowWindow(mainWindow().handle(), SW_RESTORE);
  MoveWindow(mainWindow().handle(), 10, 10, 920, 870, TRUE);
  const HWND client = mdiClient(mainWindow().handle());
  ASSERT_NE(client, nullptr);
  settle();
  auto style = [&] { return GetWindowLongA(client, GWL_STYLE); };
  RECT last{};
  for (int n = 1; n <= 9; ++n) {
    const std::string name = "s" + std::to_string(n) + ".css";
    auto dialog = answerNextFileDialog(folder.file(name, kSheet));
    typeChord(VK_CONTROL, 'O');
    ASSERT_TRUE(waitFor([&] { return frontSheetWindow() && windowText(frontSheetWindow()->handle()) == name; }))
        << name;
    RECT inside{};
    GetClientRect(client, &inside);
    GetWindowRect(frontSheetWindow()->handle(), &last);
    MapWindowPoints(nullptr, client, reinterpret_cast<POINT*>(&last), 2);
    if (last.right > inside.right) {
      EXPECT_TRUE(waitFor([&] { return (style() & WS_HSCROLL) != 0; }, 3000)) << name << " stands past the right edge";
    }
    if (last.bottom > inside.bottom) {
      EXPECT_TRUE(waitFor([&] { return (style() & WS_VSCROLL) != 0; }, 3000)) << name << " stands past the bottom";
    }
  }
  RECT inside{};
  GetClientRect(client, &inside);
  EXPECT_TRUE(last.right > inside.right && last.bottom > inside.bottom) << "the ninth stands past both edges";
  holdForPicture();
}

TEST_F(Journey, TheTextPalettesItemIsCheckedWhileItIsOpen) {
  start(folder.file("a.css", kSheet));
  auto palettes = [&] { return app().desktop()->findFloaters("Text Palette"); };
  auto checked = [&] { return bar().isItemChecked("Show Text Palette"); };
  EXPECT_EQ(checked(), false);
  choose("Show Text Palette");
  ASSERT_EQ(palettes().size(), 1u);
  EXPECT_EQ(windowText(palettes().front()->handle()), "a.css");
  EXPECT_EQ(checked(), true);
  choose("Show Text Palette");
  EXPECT_TRUE(palettes().empty()) << "the item closes the open palette";
  EXPECT_EQ(checked(), false);

  // Closed by its own close box, the palette takes the check mark with it.
  choose("Show Text Palette");
  ASSERT_EQ(palettes().size(), 1u);
  EXPECT_EQ(checked(), true);
  PostMessageA(palettes().front()->handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(waitFor([&] { return palettes().empty(); }));
  EXPECT_EQ(checked(), false);
}

TEST_F(Journey, TheTextPaletteIsTitledWithTheSheetWhoseTextItShows) {
  start(folder.file("a.css", kSheet));
  choose("Show Text Palette");
  auto palette = [&] {
    const auto palettes = app().desktop()->findFloaters("Text Palette");
    return palettes.empty() ? nullptr : std::dynamic_pointer_cast<CssTextPalette>(palettes.front());
  };
  ASSERT_NE(palette(), nullptr);
  // The palette's caption on the screen, and the text it holds.
  auto shows = [&](const std::string& name, std::string_view text) {
    const bool shown = waitFor(
        [&] {
          const auto open = palette();
          return open && windowText(open->handle()) == name && open->text().find(text) != std::string::npos;
        },
        3000);
    if (!shown) ADD_FAILURE() << "the palette reads '" << windowText(palette()->handle()) << "' for " << name;
    return shown;
  };
  EXPECT_TRUE(shows("a.css", "H1 {"));

  choose("New");
  ASSERT_TRUE(waitFor([&] { return frontSheetWindow() && windowText(frontSheetWindow()->handle()) == "Untitled-1"; }));
  EXPECT_TRUE(shows("Untitled-1", "Targeted browsers: CSS1\r\n"));

  // Saved under a name of its own, the sheet gives the palette that name.
  auto seen = answerNextFileDialog(folder.path() + "\\site.css");
  choose("Save As");
  EXPECT_TRUE(seen->answered);
  ASSERT_TRUE(waitFor([&] { return windowText(frontSheetWindow()->handle()) == "site.css"; }));
  EXPECT_TRUE(shows("site.css", "Targeted browsers: CSS1\r\n"));

  // The sheet closes, and the one behind it comes back with its name.
  typeChord(VK_CONTROL, 'W');
  ASSERT_TRUE(waitFor([&] { return frontSheetWindow() && windowText(frontSheetWindow()->handle()) == "a.css"; }));
  EXPECT_TRUE(shows("a.css", "H1 {"));
}

// The text palette's client area, where its text and scroll bars are drawn.
RECT clientOf(HWND window) {
  RECT area{};
  GetClientRect(window, &area);
  return area;
}

// A sheet's title bar on the screen, left of its buttons, where the palette at its usual place
// leaves it free.
POINT captionOf(HWND sheet) {
  RECT frame{};
  GetWindowRect(sheet, &frame);
  return {frame.right - 100, frame.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2};
}

// Two sheets side by side and the text palette over the first: clicking each sheet's title
// bar in turn, and then into a sheet behind the other, leaves the palette in sight each time.
TEST_F(Journey, TheTextPaletteStaysInSightWhileTheSheetsTakeTurns) {
  start(folder.file("a.css", kSheet));
  choose("New");
  ASSERT_EQ(app().styleSheetWindows().size(), 2u);
  choose("Tile Vertical");
  choose("Show Text Palette");
  const auto palettes = app().desktop()->findFloaters("Text Palette");
  ASSERT_EQ(palettes.size(), 1u);
  const HWND palette = palettes.front()->handle();
  ASSERT_TRUE(waitFor([&] { return shownOnScreen(palette, clientOf(palette)); })) << "the palette is drawn";

  const HWND desktopWindow = GetDesktopWindow();
  for (int turn = 0; turn < 4; ++turn) {
    SCOPED_TRACE(turn);
    const auto sheets = app().styleSheetWindows();
    // The sheet that is not in front.
    HWND other = sheets[0]->handle() == frontSheetWindow()->handle() ? sheets[1]->handle() : sheets[0]->handle();
    POINT caption = captionOf(other);
    ScreenToClient(desktopWindow, &caption);
    clickAt(desktopWindow, caption);
    ASSERT_TRUE(waitFor([&] { return frontSheetWindow()->handle() == other; })) << "the sheet came to the front";
    settle();
    EXPECT_TRUE(IsWindowVisible(palette));
    EXPECT_TRUE(waitFor([&] { return shownOnScreen(palette, clientOf(palette)); }, 3000)) << "the palette is in sight";
  }
  // A click into the statements of the sheet behind brings it forward as well.
  const auto sheets = app().styleSheetWindows();
  auto* back = dynamic_cast<StyleSheetWindow*>(sheets[0]->handle() == frontSheetWindow()->handle() ? sheets[1].get()
                                                                                                   : sheets[0].get());
  ASSERT_NE(back, nullptr);
  const HWND statements = back->statementList().handle();
  clickAt(statements, rowCentre(statements, 2));
  ASSERT_TRUE(waitFor([&] { return frontSheetWindow() == back; }));
  settle();
  EXPECT_TRUE(waitFor([&] { return shownOnScreen(palette, clientOf(palette)); }, 3000)) << "the palette is in sight";
}

// The shown menus of the editor's thread, the menu bar's and the contextual ones.
HWND shownMenu() {
  for (HWND window : threadWindows()) {
    char name[16] = "";
    GetClassNameA(window, name, sizeof name);
    if (std::string_view(name) == "#32768" && IsWindowVisible(window)) return window;
  }
  return nullptr;
}

// The part of the first window that the second covers, in the first one's client area.
RECT overlapIn(HWND window, HWND over) {
  RECT a{}, b{}, both{};
  GetWindowRect(window, &a);
  GetWindowRect(over, &b);
  IntersectRect(&both, &a, &b);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&both), 2);
  return both;
}

// With the palette active, the File menu opens over it: its entries are seen where the two
// meet, and once it closes the palette is seen there again.
TEST_F(Journey, TheMenuOpensOverTheActivePalette) {
  start(folder.file("a.css", kSheet));
  choose("Show Text Palette");
  const auto palettes = app().desktop()->findFloaters("Text Palette");
  ASSERT_EQ(palettes.size(), 1u);
  const HWND palette = palettes.front()->handle();
  ASSERT_TRUE(bringToFront(palette));
  ASSERT_TRUE(waitFor([&] { return shownOnScreen(palette, clientOf(palette)); })) << "the palette is drawn";

  // File's title in the menu bar. The menu runs a loop of its own: the steps play inside it.
  RECT file{};
  ASSERT_TRUE(GetMenuItemRect(mainWindow().handle(), GetMenu(mainWindow().handle()), 0, &file));
  const HWND desktopWindow = GetDesktopWindow();
  HWND menu = nullptr;
  RECT shared{};
  DWORD started = 0;
  bool seen = false;
  EXPECT_TRUE(play({[&] {
                      return clickWhenReady(desktopWindow, {(file.left + file.right) / 2, file.bottom - 4});
                    },
                    until([&] { return (menu = shownMenu()) != nullptr; }), check([&] {
                      shared = overlapIn(menu, palette);
                      EXPECT_FALSE(IsRectEmpty(&shared)) << "the menu opens where the palette is";
                    }),
                    // The palette is stacked again once the main window is active; the menu
                    // stays over it. The menu closes either way.
                    until([&] {
                      if (!started) started = GetTickCount();
                      seen = HIWORD(GetQueueStatus(QS_POSTMESSAGE)) == 0 && shownOnScreen(menu, shared);
                      return seen || GetTickCount() - started > 3000;
                    }),
                    keys(VK_ESCAPE), keys(VK_ESCAPE), until([] { return shownMenu() == nullptr; })}));
  EXPECT_TRUE(seen) << "the menu is seen over the palette";
  EXPECT_TRUE(waitFor([&] { return shownOnScreen(palette, clientOf(palette)); }, 3000)) << "the palette again";
}

// A modal editor opened over the palette stands over it: it is seen where the two meet, and a
// click on its Cancel, which lies where the palette stands, reaches it. Once it is gone the
// palette is in sight and topmost again.
TEST_F(Journey, AModalEditorStandsOverThePalette) {
  start(folder.file("a.css", kSheet));
  clickStatement(1);
  choose("Show Text Palette");
  const auto palettes = app().desktop()->findFloaters("Text Palette");
  ASSERT_EQ(palettes.size(), 1u);
  const HWND palette = palettes.front()->handle();
  // Where the editor will open: the middle of the screen.
  RECT at{};
  GetWindowRect(palette, &at);
  const int width = at.right - at.left, height = at.bottom - at.top;
  MoveWindow(palette, (GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width,
             height, TRUE);
  ASSERT_TRUE(waitFor([&] { return shownOnScreen(palette, clientOf(palette)); })) << "the palette is drawn";

  HWND editor = nullptr;
  RECT shared{};
  DWORD started = 0;
  bool seen = false;
  EXPECT_TRUE(play({keys('E', VK_CONTROL), until([&] { return inModal("Cancel")() != nullptr; }), check([&] {
                      editor = desktop()->frontWindow()->handle();
                      shared = overlapIn(editor, palette);
                      EXPECT_FALSE(IsRectEmpty(&shared)) << "the editor opens where the palette is";
                    }),
                    until([&] {
                      if (!started) started = GetTickCount();
                      // Once the editor is active and what its activation posted has run.
                      // The part of the palette under the editor is not seen: where the system holds
                      // the palette in front, the editor's own drawing is no measure.
                      seen = GetForegroundWindow() == editor && HIWORD(GetQueueStatus(QS_POSTMESSAGE)) == 0 &&
                             shownOnScreen(editor, shared) && !shownOnScreen(palette, overlapIn(palette, editor));
                      return seen || GetTickCount() - started > 3000;
                    }),
                    check([&] {
                      const RECT cancel = overlapIn(inModal("Cancel")()->handle(), palette);
                      EXPECT_FALSE(IsRectEmpty(&cancel)) << "Cancel lies where the palette stands";
                    }),
                    clickFor(inModal("Cancel"), [] { return inModal("Cancel")() == nullptr; })},
                   5000));
  EXPECT_TRUE(seen) << "the editor is seen over the palette";
  EXPECT_TRUE(waitFor([&] { return shownOnScreen(palette, clientOf(palette)); }, 3000)) << "the palette again";
  EXPECT_TRUE(waitFor([&] { return (GetWindowLongPtrA(palette, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }, 3000));
}

// The point of an edit control's client area that puts the caret before a character.
POINT beforeCharacter(HWND field, std::size_t at) {
  const LRESULT place = SendMessageA(field, EM_POSFROMCHAR, at, 0);
  return {short(LOWORD(place)) + 1, short(HIWORD(place)) + 4};
}

// A line typed into the value field of a rule, the text palette opened from the Windows menu
// and a click back into the field: what is typed then goes into the field.
TEST_F(Journey, TypingReachesTheValueFieldWhileTheTextPaletteIsOpen) {
  start(folder.file("a.css", "TABLE {\r\n\tborder-collapse: collapse;\r\n\tborder-spacing: 0;\r\n}\r\n"));
  EXPECT_TRUE(play({chooseTab(Page::Value)}));
  const HWND value = sheet().valueField().handle();
  ASSERT_TRUE(
      waitFor([&] { return IsWindowVisible(value) && windowText(value).find("spacing") != std::string::npos; }));
  const auto endOf = [&](std::string_view line) {
    const std::string text = windowText(value);
    return text.find(line) + line.size();
  };
  clickAt(value, beforeCharacter(value, endOf("spacing: 0;")));
  settle();
  typeKey(VK_RETURN);
  typeText("empty-cells: show;");
  settle();
  ASSERT_NE(windowText(value).find("0;\r\nempty-cells: show;\r\n}"), std::string::npos) << windowText(value);

  // The Windows menu, opened with the mouse as the user does, and its first entry.
  RECT windows{};
  const HWND frame = mainWindow().handle();
  ASSERT_TRUE(GetMenuItemRect(frame, GetMenu(frame), 5, &windows));
  EXPECT_TRUE(play({[&] {
                      return clickWhenReady(GetDesktopWindow(),
                                            {(windows.left + windows.right) / 2, (windows.top + windows.bottom) / 2});
                    },
                    until([&] { return shownMenu() != nullptr; }), keys(VK_DOWN), keys(VK_RETURN),
                    until([&] { return !app().desktop()->findFloaters("Text Palette").empty(); })}));
  settle();

  // At the end of two lines, far enough apart not to make a double click.
  for (const std::string line : {"show;", "collapse;"}) {
    SCOPED_TRACE(line);
    clickAt(value, beforeCharacter(value, endOf(line)));
    settle();
    typeText("x");
    settle();
    EXPECT_TRUE(waitFor([&] { return windowText(value).find(line + "x") != std::string::npos; }, 3000))
        << windowText(value);
  }
  holdForPicture();
}

// The close box of a palette's small caption, on the screen.
POINT closeBoxOf(HWND palette) {
  RECT frame{};
  GetWindowRect(palette, &frame);
  const int border = GetSystemMetrics(SM_CXSIZEFRAME);
  return {frame.right - border - GetSystemMetrics(SM_CXSMSIZE) / 2,
          frame.top + GetSystemMetrics(SM_CYSIZEFRAME) + GetSystemMetrics(SM_CYSMCAPTION) / 2};
}

// A click on a button the window draws itself, such as the warning of a statement editor.
Step clickDrawn(Locator button) {
  return [button = std::move(button)] {
    WindowItem* found = button();
    if (!found || !found->isVisible() || !found->isActive()) return waitingFor("the button to show");
    View* view = found->owner() ? found->owner()->asView() : nullptr;
    const HWND in = view && view->handle() ? view->handle() : found->window()->handle();
    const Rect at = found->frame();
    return clickWhenReady(in, {(at.left + at.right) / 2, (at.top + at.bottom) / 2}) || waitingFor("the pointer");
  };
}

// A statement editor's warning button opens the compatibility palette over it; the palette's
// close box closes it while the editor is still up, and the editor goes on.
TEST_F(Journey, TheWarningPaletteClosesWhileAnEditorIsUp) {
  start(folder.file("a.css", kSheet));
  const auto palettes = [&] { return app().desktop()->findFloaters("Browser Compatability"); };
  const auto shownPalette = [&]() -> HWND {
    const auto open = palettes();
    return open.size() == 1 && IsWindowVisible(open.front()->handle()) ? open.front()->handle() : nullptr;
  };
  HWND palette = nullptr;
  EXPECT_TRUE(
      play({keys('M', VK_CONTROL), pick(inDialog("Selector Type Chooser", "Selector Type"), "Child Selector"),
            click(inDialog("Selector Type Chooser", "Create")), clickDrawn(inModal("Child Selector Warning")),
            until([&] { return (palette = shownPalette()) != nullptr; }), picture("warning palette over its editor"),
            [&] {
              POINT box = closeBoxOf(palette);
              ScreenToClient(GetDesktopWindow(), &box);
              return clickWhenReady(GetDesktopWindow(), box);
            },
            until([&] { return palettes().empty(); }), check([&] {
              EXPECT_TRUE(desktop()->isModal()) << "the editor is still up";
              EXPECT_NE(inModal("Cancel")(), nullptr);
            }),
            // The editor has the keyboard again.
            until([] { return GetForegroundWindow() == desktop()->frontWindow()->handle(); }),
            // Once more, and the editor ends as usual.
            clickDrawn(inModal("Child Selector Warning")), until([&] { return shownPalette() != nullptr; }),
            click(inModal("Cancel")), until([] { return !desktop()->isModal(); })}));
  EXPECT_EQ(rows().size(), 3u) << "the cancelled editor added nothing";
}

// A document window's place in the client's coordinates, and the client's size.
RECT placeIn(HWND client, HWND sheet) {
  RECT r{};
  GetWindowRect(sheet, &r);
  MapWindowPoints(nullptr, client, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// The window under the middle of the sheet's caption and under its close box, on the screen.
bool captionReachable(HWND sheet) {
  RECT r{};
  GetWindowRect(sheet, &r);
  const int y = r.top + GetSystemMetrics(SM_CYSIZEFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
  const POINT middle{(r.left + r.right) / 2, y};
  const POINT closeBox{r.right - GetSystemMetrics(SM_CXSIZEFRAME) - GetSystemMetrics(SM_CXSIZE) / 2, y};
  return WindowFromPoint(middle) == sheet && WindowFromPoint(closeBox) == sheet;
}

// A sheet that an older editor saved while its window was maximised stored a place above and
// left of the sheet area, wider than it: it opens with its caption inside.
TEST_F(Journey, ASheetStoredOffTheAreaOpensWithItsCaptionInside) {
  start(folder.file("a.css",
                    "/* Quillwork style sheet\r\n   Targeted browsers: CSS1\r\n   Window: -23 -4 838 1284 */\r\n\r\n" +
                        std::string(kSheet)));
  const HWND client = mdiClient(mainWindow().handle());
  ASSERT_NE(frontSheetWindow(), nullptr);
  const HWND sheet = frontSheetWindow()->handle();
  RECT room{};
  GetClientRect(client, &room);
  const RECT at = placeIn(client, sheet);
  EXPECT_TRUE(at.top >= 0 && at.left >= 0 && at.right <= room.right)
      << at.left << "," << at.top << " " << at.right << "," << at.bottom << " in " << room.right << "x" << room.bottom;
  EXPECT_FALSE(IsZoomed(sheet));
  settle();
  EXPECT_TRUE(captionReachable(sheet));
  holdForPicture();
}

// Maximised, changed and saved, a sheet stores the place it has when restored, and opens
// there again.
TEST_F(Journey, AMaximisedSheetStoresItsRestoredPlace) {
  const std::string path = folder.file("a.css", kSheet);
  start(path);
  const HWND client = mdiClient(mainWindow().handle());
  HWND sheet = frontSheetWindow()->handle();
  const RECT restored = placeIn(client, sheet);
  SendMessageA(client, WM_MDIMAXIMIZE, WPARAM(sheet), 0);
  ASSERT_TRUE(waitFor([&] { return IsZoomed(sheet) != FALSE; }));
  settle();
  typeOver(this->sheet().nameField().handle(), "H1", "H2");
  typeKey(VK_TAB);
  settle();
  typeChord(VK_CONTROL, 'S');
  ASSERT_TRUE(waitFor([&] { return folder.read("a.css").find("H2 {") != std::string::npos; })) << folder.read("a.css");
  const auto header = readSheet(folder.read("a.css")).header;
  ASSERT_TRUE(header);
  EXPECT_EQ(header->window, (Rect{restored.top, restored.left, restored.bottom, restored.right}));

  typeChord(VK_CONTROL, 'W');
  ASSERT_TRUE(waitFor([&] { return app().styleSheetWindows().empty(); }));
  auto dialog = answerNextFileDialog(path);
  typeChord(VK_CONTROL, 'O');
  ASSERT_TRUE(waitFor([&] { return frontSheetWindow() != nullptr; }));
  sheet = frontSheetWindow()->handle();
  settle();
  const RECT reopened = placeIn(client, sheet);
  EXPECT_TRUE(EqualRect(&reopened, &restored))
      << reopened.left << "," << reopened.top << " " << reopened.right << "," << reopened.bottom;
  EXPECT_TRUE(captionReachable(sheet));
}

}  // namespace
}  // namespace qw::testing

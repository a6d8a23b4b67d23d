// Journeys through the main window and its palettes: the document window fits the frame it
// opens in, the Windows menu shows whether the style sheet's text is open beside it, under the
// name of the sheet whose text it is, and the palette stays in sight over the sheets while
// menus and modal windows open over it.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "document/sheet_content.h"
#include "framework/app/desktop.h"
#include "framework/controls/combo_box.h"
#include "framework/controls/tab_control.h"
#include "journey.h"
#include "sheet_steps.h"
#include "shell/palettes.h"
#include "shell/style_sheet_window_items.h"
#include "support/windows/customise_dialog.h"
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
  const HWND palette = openTextPalette();
  ASSERT_NE(palette, nullptr);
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
  const HWND palette = openTextPalette();
  ASSERT_NE(palette, nullptr);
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
  const HWND palette = openTextPalette();
  ASSERT_NE(palette, nullptr);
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

// The question that a close, a revert or a change on disk asks, whichever path asks it: the
// palette is out of sight while it is up, the question is seen in full, and once it is
// answered the palette is in sight again.
TEST_F(Journey, TheQuestionsOfASheetHideThePaletteWhileTheyAreUp) {
  start(folder.file("a.css", kSheet));
  clickStatement(1);
  const HWND palette = openTextPalette();
  ASSERT_NE(palette, nullptr);
  ASSERT_TRUE(waitFor([&] { return shownOnScreen(palette, clientOf(palette)); })) << "the palette is drawn";
  const auto questionUp = [&](const char* button) {
    return until([button] { return inModal(button)() != nullptr && inModal(button)()->isVisible(); });
  };
  const auto paletteHidden = [&](const char* when) {
    return check([&, when] {
      EXPECT_FALSE(IsWindowVisible(palette)) << when;
      EXPECT_TRUE(waitFor(
          [] {
            return shownOnScreen(desktop()->frontWindow()->handle(), clientOf(desktop()->frontWindow()->handle()));
          },
          3000))
          << "the question is seen whole " << when;
    });
  };
  const auto paletteBack = [&] { return until([&] { return shownOnScreen(palette, clientOf(palette)); }); };
  const Step change = typeIn(onSheet("Statement Name"), "H2");
  EXPECT_TRUE(play({change, keys(VK_TAB), until([&] { return sheet().styleSheet()->isDirty(); }), keys('W', VK_CONTROL),
                    questionUp("Cancel"), paletteHidden("asked before closing"), picture("save question"),
                    click(inModal("Cancel")), paletteBack(), chooseInFileMenu("Revert"), questionUp("No"),
                    paletteHidden("asked before reverting"), click(inModal("No")), paletteBack()}));
  EXPECT_TRUE(IsWindowVisible(palette));
  EXPECT_TRUE(sheet().styleSheet()->isDirty()) << "neither answer changed the sheet";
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

// A click given to the display at a point that a finder gives at the moment of the click.
Step clickOnDisplayAt(std::function<POINT()> where, bool twice = false) {
  return [where = std::move(where), twice] { return clickOnDisplay(where(), twice); };
}

POINT centreOnScreen(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

bool within(HWND window, POINT point) {
  RECT r{};
  GetWindowRect(window, &r);
  return PtInRect(&r, point) != FALSE;
}

// Targeted at "CSS1 & CSSP", with the text palette open, a statement editor's warning button
// opens the compatibility palette over it without taking the keyboard from it; the palette's
// close box, clicked through the display, closes it while the editor is still up, before and
// after a click into the palette, and the keyboard stays in the editor: Escape cancels it.
TEST_F(Journey, TheWarningPaletteClosesWhileAnEditorIsUp) {
  start(folder.file("a.css", kSheet));
  ASSERT_TRUE(chooseEntry(sheet().browserPopup().handle(), "CSS1 & CSSP"));
  choose("Show Text Palette");
  const auto palettes = [&] { return app().desktop()->findFloaters("Browser Compatability"); };
  const auto shownPalette = [&]() -> HWND {
    const auto open = palettes();
    return open.size() == 1 && IsWindowVisible(open.front()->handle()) ? open.front()->handle() : nullptr;
  };
  HWND palette = nullptr, editor = nullptr;
  // The editor is active and one of its controls has the keyboard.
  const auto editorHasTheKeyboard = [&] {
    return GetActiveWindow() == editor && GetFocus() != nullptr && GetAncestor(GetFocus(), GA_ROOT) == editor;
  };
  const auto opensPalette = [&]() -> std::vector<Step> {
    return {clickDrawn(inModal("Child Selector Warning")), until([&] { return (palette = shownPalette()) != nullptr; }),
            check([&] { EXPECT_TRUE(editorHasTheKeyboard()) << "opening the palette left the editor the keyboard"; })};
  };
  const auto closesPalette = [&]() -> std::vector<Step> {
    return {clickOnDisplayAt([&] { return closeBoxOf(palette); }), until([&] { return palettes().empty(); }),
            check([&] {
              EXPECT_TRUE(desktop()->isModal()) << "the editor is still up";
              EXPECT_NE(inModal("Cancel")(), nullptr);
            }),
            until(editorHasTheKeyboard)};
  };
  std::vector<Step> steps = {keys('M', VK_CONTROL),
                             pick(inDialog("Selector Type Chooser", "Selector Type"), "Child Selector"),
                             click(inDialog("Selector Type Chooser", "Create")), until([&] {
                               editor = desktop()->frontWindow() ? desktop()->frontWindow()->handle() : nullptr;
                               return inModal("Child Selector Warning")() != nullptr && editorHasTheKeyboard();
                             })};
  const auto add = [&steps](std::vector<Step> part) { steps.insert(steps.end(), part.begin(), part.end()); };
  add(opensPalette());
  add({picture("warning palette over its editor")});
  add(closesPalette());
  add(opensPalette());
  // A click into the palette gives it the keyboard, until it closes.
  add({clickOnDisplayAt([&] { return centreOnScreen(palette); }), until([&] { return GetActiveWindow() == palette; })});
  add(closesPalette());
  add({keys(VK_ESCAPE), until([] { return !desktop()->isModal(); })});
  EXPECT_TRUE(play(steps, 8000));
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

// Whether the user sees the palette and a click on it reaches it: the screen shows its own
// drawing, and the window under the middle of its caption and of its client area is the
// palette itself.
bool inSight(HWND palette) {
  if (!IsWindowVisible(palette) || !shownOnScreen(palette, clientOf(palette))) return false;
  RECT frame{}, client = clientOf(palette);
  GetWindowRect(palette, &frame);
  MapWindowPoints(palette, nullptr, reinterpret_cast<POINT*>(&client), 2);
  const POINT points[] = {{(frame.left + frame.right) / 2, (frame.top + client.top) / 2},
                          {(client.left + client.right) / 2, (client.top + client.bottom) / 2}};
  for (const POINT point : points)
    if (GetAncestor(WindowFromPoint(point), GA_ROOT) != palette) return false;
  return true;
}

// Once what the input did has been handled, every palette is in sight; after a while the
// step reports those that are not, and the journey goes on.
Step allInSight(std::vector<HWND> palettes, std::string after) {
  auto started = std::make_shared<DWORD>(0);
  return [palettes = std::move(palettes), after = std::move(after), started] {
    if (*started == 0) *started = GetTickCount();
    std::string hidden;
    for (const HWND palette : palettes)
      if (!inSight(palette)) hidden += " '" + windowText(palette) + "'";
    const bool idle = HIWORD(GetQueueStatus(QS_POSTMESSAGE | QS_INPUT)) == 0;
    if (idle && hidden.empty()) return true;
    if (GetTickCount() - *started < 3000) return false;
    ADD_FAILURE() << "after " << after << ", out of sight or missing their clicks:" << hidden;
    return true;
  };
}

// A click at a point of the screen that a finder gives at the moment of the click.
Step clickOnScreen(std::function<POINT()> where) {
  return [where = std::move(where)] {
    POINT point = where();
    ScreenToClient(GetDesktopWindow(), &point);
    return clickWhenReady(GetDesktopWindow(), point);
  };
}

POINT screenPoint(HWND window, POINT client) {
  ClientToScreen(window, &client);
  return client;
}

// The palettes of the front sheet as the user opens them: the text palette and the assistant
// from the menus, the explanation and the browsers' notes as a page's buttons open them.
std::vector<HWND> openEveryPalette() {
  std::vector<HWND> palettes;
  auto add = [&](std::string_view name) {
    const auto found = desktop()->findFloaters(name);
    if (found.size() == 1) palettes.push_back(found.front()->handle());
  };
  add("Text Palette");
  add("Assistant");
  showPropertyExplanation("color", "What it does\r\nColours the text.");
  add("Property Explanation");
  showCompatibilityWarnings({{"color", "Colours show as the browser likes.", ""}});
  add("Browser Compatability");
  return palettes;
}

// Lays the windows out in two columns in the rectangle of the screen, each made the size of
// a cell, which a palette may be: the user can size them.
void placeSideBySide(const std::vector<HWND>& windows, RECT room) {
  const int width = (room.right - room.left) / 2 - 4, height = (room.bottom - room.top) / 3 - 4;
  for (std::size_t n = 0; n < windows.size(); ++n)
    MoveWindow(windows[n], room.left + static_cast<int>(n % 2) * (width + 4),
               room.top + static_cast<int>(n / 2) * (height + 4), width, height, TRUE);
}

// Two sheets side by side and every palette over the sheet behind: whatever the user clicks
// in the front sheet (a row, a tab, the selector field, a control of the page, the browsers'
// popup), the menu bar after Alt+F and Escape, or a palette's caption and body, each palette
// stays in sight and takes the clicks on it; closing the text palette from the Windows menu
// leaves the others so.
TEST_F(Journey, ThePalettesStayInSightWhateverIsClicked) {
  start(folder.file("a.css", kSheet));
  {
    auto dialog = answerNextFileDialog(folder.file("b.css", kSheet));
    typeChord(VK_CONTROL, 'O');
    ASSERT_TRUE(waitFor([&] { return frontSheetWindow() && windowText(frontSheetWindow()->handle()) == "b.css"; }));
  }
  choose("Tile Vertical");
  choose("Show Text Palette");
  choose("Open Assistant");
  const std::vector<HWND> palettes = openEveryPalette();
  ASSERT_EQ(palettes.size(), 4u);
  // The sheet behind is the one that lies right of the front one.
  RECT front{}, back{};
  GetWindowRect(sheet().handle(), &front);
  for (const auto& other : app().styleSheetWindows())
    if (other->handle() != sheet().handle()) GetWindowRect(other->handle(), &back);
  ASSERT_LT(front.right, back.right) << "the front sheet lies on the left";
  placeSideBySide(palettes, {back.left + 4, back.top + 4, back.right - 4, back.bottom});
  ASSERT_TRUE(waitFor([&] { return bringToFront(sheet().handle()); }));
  ASSERT_TRUE(waitFor([&] { return std::all_of(palettes.begin(), palettes.end(), inSight); }, 3000))
      << "the palettes are in sight to begin with";

  StyleSheetWindow& window = sheet();
  const HWND statements = window.statementList().handle(), tabs = window.tabs().handle();
  auto tabCentre = [tabs](int tab) {
    RECT r{};
    TabCtrl_GetItemRect(tabs, tab, &r);
    return screenPoint(tabs, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  };
  // A control of the page in sight that the user can click: a check box, else a field.
  auto pageControl = [&window] {
    auto* page = dynamic_cast<View*>(window.currentEditingView());
    POINT point{};
    if (page == nullptr) return point;
    for (const HWND control : childWindows(page->handle())) {
      char name[32] = "";
      GetClassNameA(control, name, sizeof name);
      if (!IsWindowVisible(control) || !IsWindowEnabled(control)) continue;
      if (std::string_view(name) != "Button" && std::string_view(name) != "Edit") continue;
      RECT r{};
      GetWindowRect(control, &r);
      point = {r.left + 6, (r.top + r.bottom) / 2};
      if (WindowFromPoint(point) == control) break;
    }
    return point;
  };
  RECT browsers{};
  GetWindowRect(window.browserPopup().handle(), &browsers);
  auto captionOfPalette = [](HWND palette) {
    return [palette] {
      RECT frame{}, client = clientOf(palette);
      GetWindowRect(palette, &frame);
      MapWindowPoints(palette, nullptr, reinterpret_cast<POINT*>(&client), 2);
      return POINT{frame.left + 30, (frame.top + client.top) / 2};
    };
  };
  auto bodyOfPalette = [](HWND palette) {
    return [palette] {
      RECT client = clientOf(palette);
      MapWindowPoints(palette, nullptr, reinterpret_cast<POINT*>(&client), 2);
      return POINT{(client.left + client.right) / 2, client.bottom - 12};
    };
  };
  const std::vector<std::string> before = rows();

  EXPECT_TRUE(play(
      {clickOnScreen([&] { return screenPoint(statements, rowCentre(statements, 2)); }), allInSight(palettes, "a row"),
       picture("palettes-row"), clickOnScreen([&] { return tabCentre(0); }), allInSight(palettes, "a tab"),
       picture("palettes-tab"), clickOnScreen([&] { return screenPoint(statements, rowCentre(statements, 1)); }),
       allInSight(palettes, "a row after a tab"), clickOnScreen([&] {
         RECT r{};
         GetWindowRect(window.nameField().handle(), &r);
         return POINT{r.right - 20, (r.top + r.bottom) / 2};
       }),
       allInSight(palettes, "the selector field"), picture("palettes-selector"),
       clickOnScreen([&] { return tabCentre(2); }), clickOnScreen(pageControl),
       allInSight(palettes, "a control of the page"), picture("palettes-page-control"),
       clickOnScreen([&] { return screenPoint(statements, rowCentre(statements, 2)); }), clickOnScreen([&] {
         return POINT{browsers.right - 8, (browsers.top + browsers.bottom) / 2};
       }),
       until([&] { return SendMessageA(window.browserPopup().handle(), CB_GETDROPPEDSTATE, 0, 0) != 0; }),
       keys(VK_ESCAPE),
       until([&] { return SendMessageA(window.browserPopup().handle(), CB_GETDROPPEDSTATE, 0, 0) == 0; }),
       allInSight(palettes, "the browsers' popup"), picture("palettes-browsers"), keys('F', VK_MENU),
       until([] { return shownMenu() != nullptr; }), keys(VK_ESCAPE), until([] { return shownMenu() == nullptr; }),
       allInSight(palettes, "Alt+F and Escape"), picture("palettes-menu-bar"), keys(VK_ESCAPE),
       clickOnScreen(captionOfPalette(palettes[1])), allInSight(palettes, "a palette's caption"),
       picture("palettes-caption"), clickOnScreen(bodyOfPalette(palettes[0])), allInSight(palettes, "a palette's body"),
       picture("palettes-body"), clickOnScreen([&] { return tabCentre(1); }),
       allInSight(palettes, "a tab after a palette"),
       clickOnScreen([&] { return screenPoint(statements, rowCentre(statements, 3)); }),
       allInSight(palettes, "a row after a palette"),
       // The Windows menu's first item closes the text palette; the others stay.
       keys('W', VK_MENU), until([] { return shownMenu() != nullptr; }), keys(VK_RETURN),
       until([&] { return !IsWindow(palettes[0]); }),
       allInSight({palettes.begin() + 1, palettes.end()}, "closing the text palette from the menu"),
       picture("palettes-text-closed")}));
  EXPECT_EQ(rows(), before);
}

bool inMenuMode() {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  return GetGUIThreadInfo(GetCurrentThreadId(), &info) && (info.flags & GUI_INMENUMODE) != 0;
}

// Alt+F and Escape leave the menu bar highlighted. A click on the text palette then goes to
// the palette alone: not to the toolbar's Clear or Cut button under its caption, nor to the
// sheet behind under its body. The statements and the front sheet stay as they were.
TEST_F(Journey, AClickOnAPaletteGoesToThePaletteAloneWhileTheMenuBarIsHighlighted) {
  start(folder.file("a.css", kSheet));
  {
    auto dialog = answerNextFileDialog(folder.file("b.css", kSheet));
    typeChord(VK_CONTROL, 'O');
    ASSERT_TRUE(waitFor([&] { return frontSheetWindow() && windowText(frontSheetWindow()->handle()) == "b.css"; }));
  }
  choose("Tile Vertical");
  clickStatement(2);
  const HWND palette = openTextPalette();
  ASSERT_NE(palette, nullptr);
  const HWND front = frontSheetWindow()->handle();
  HWND back = nullptr;
  for (const auto& other : app().styleSheetWindows())
    if (other->handle() != front) back = other->handle();
  ASSERT_NE(back, nullptr);
  const HWND toolbar = mainWindow().toolbar()->handle();
  auto button = [toolbar](int number) {
    RECT r{};
    SendMessageA(toolbar, TB_GETITEMRECT, SendMessageA(toolbar, TB_COMMANDTOINDEX, number, 0),
                 reinterpret_cast<LPARAM>(&r));
    return screenPoint(toolbar, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  };
  // Moves the palette so that the left of its caption, or the middle of its client area, lies at
  // the point.
  auto place = [palette](POINT at, bool caption) {
    RECT frame{}, client = clientOf(palette);
    GetWindowRect(palette, &frame);
    MapWindowPoints(palette, nullptr, reinterpret_cast<POINT*>(&client), 2);
    const POINT mid = caption ? POINT{frame.left + 40, (frame.top + client.top) / 2}
                              : POINT{(client.left + client.right) / 2, (client.top + client.bottom) / 2};
    MoveWindow(palette, frame.left + at.x - mid.x, frame.top + at.y - mid.y, frame.right - frame.left,
               frame.bottom - frame.top, TRUE);
  };
  RECT behind{};
  GetWindowRect(back, &behind);
  const struct {
    const char* over;
    POINT at;
    bool caption;
  } kCases[] = {{"the toolbar's Clear", button(8), true},
                {"the toolbar's Cut", button(5), true},
                {"the sheet behind", {(behind.left + behind.right) / 2, (behind.top + behind.bottom) / 2}, false}};
  const std::vector<std::string> before = rows();
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.over);
    place(test.at, test.caption);
    // The user works in the sheet again: a click on the left end of the selected row, where
    // the palette leaves it free.
    const HWND statements = sheet().statementList().handle();
    clickAt(statements, {6, rowCentre(statements, 2).y});
    ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == mainWindow().handle() && GetFocus() == statements; }));
    ASSERT_TRUE(waitFor([&] { return inSight(palette); }, 3000)) << "the palette is in sight";
    EXPECT_TRUE(play({keys('F', VK_MENU), until([] { return shownMenu() != nullptr; }), keys(VK_ESCAPE),
                      until([] { return shownMenu() == nullptr && inMenuMode(); }),
                      allInSight({palette}, "Alt+F and Escape"), picture("palette-click-menu-bar"),
                      [&] { return clickOnDisplay(test.at); }, until([] { return !inMenuMode(); })}));
    settle();
    EXPECT_EQ(rows(), before) << "the statements are as they were";
    EXPECT_EQ(frontSheetWindow()->handle(), front) << "the same sheet is in front";
    EXPECT_FALSE(sheet().styleSheet()->isDirty());
    EXPECT_TRUE(waitFor([&] { return inSight(palette); }, 3000)) << "the palette is in sight";
  }
}

// The system's dialog of the editor's thread with that title, while it is up.
HWND threadDialog(std::string_view title) {
  for (HWND window : threadWindows()) {
    char name[16] = "";
    GetClassNameA(window, name, sizeof name);
    if (std::string_view(name) == "#32770" && IsWindowVisible(window) && windowText(window) == title) return window;
  }
  return nullptr;
}

// The colour dialog's own controls: its basic colours, and the fields of the colour chosen.
constexpr int kBasicColours = 720, kRedField = 706, kGreenField = 707, kBlueField = 708;

// The middle of a cell of the colour dialog's basic colours (eight columns of six rows).
POINT basicColour(HWND dialog, int row, int column) {
  const HWND box = GetDlgItem(dialog, kBasicColours);
  RECT r{};
  GetClientRect(box, &r);
  const int width = r.right / 8, height = r.bottom / 6;
  return screenPoint(box, {column * width + width / 2 - 2, row * height + height / 2 - 2});
}

bool chosenColourIs(HWND dialog, UINT red, UINT green, UINT blue) {
  return GetDlgItemInt(dialog, kRedField, nullptr, FALSE) == red &&
         GetDlgItemInt(dialog, kGreenField, nullptr, FALSE) == green &&
         GetDlgItemInt(dialog, kBlueField, nullptr, FALSE) == blue;
}

// The system's colour dialog and the toolbar's customise dialog take the clicks the user gives
// them where the text palette lies under them: the red of the basic colours and OK, Cancel,
// and the customise dialog's "<- Remove", each clicked through the display over the palette.
TEST_F(Journey, TheSystemsDialogsTakeTheClicksOverAPalette) {
  start(folder.file("a.css", "H1 {color: blue}\r\n\r\nP {font-family: serif}\r\n"));
  clickStatement(1);
  const HWND palette = openTextPalette();
  ASSERT_NE(palette, nullptr);
  RECT atFirst{};
  GetWindowRect(palette, &atFirst);
  // Moved and widened by the user to lie under the colour dialog's colours and its buttons,
  // clear of the colour swatch.
  MoveWindow(palette, atFirst.left, 250, 560, atFirst.bottom - atFirst.top, TRUE);
  const Locator swatch = partOf(onPage("Color Property"), [](WindowItem& editor) -> WindowItem* {
    auto* view = dynamic_cast<View*>(&editor);
    return view ? view->findItem("Color") : nullptr;
  });
  HWND dialog = nullptr;
  auto overPalette = [palette](POINT point) {
    EXPECT_TRUE(within(palette, point)) << "the click lies over the palette";
    return point;
  };
  auto colourDialogUp = [&] { return (dialog = threadDialog("Color")) != nullptr; };
  auto colourDialogGone = [] { return threadDialog("Color") == nullptr; };
  EXPECT_TRUE(play({chooseTab(Page::TextStyle), click(swatch), until(colourDialogUp),
                    until([&] { return chosenColourIs(dialog, 0, 0, 255); }), picture("colour dialog over a palette"),
                    clickOnDisplayAt([&] { return overPalette(basicColour(dialog, 1, 0)); }),
                    until([&] { return chosenColourIs(dialog, 255, 0, 0); }),
                    clickOnDisplayAt([&] { return overPalette(centreOnScreen(GetDlgItem(dialog, IDOK))); }),
                    until(colourDialogGone)},
                   8000));
  EXPECT_NE(declarations().find("#ff0000"), std::string::npos) << declarations();
  EXPECT_TRUE(play(
      {click(swatch), until(colourDialogUp), clickOnDisplayAt([&] { return overPalette(basicColour(dialog, 1, 2)); }),
       until([&] { return !chosenColourIs(dialog, 255, 0, 0); }),
       clickOnDisplayAt([&] { return overPalette(centreOnScreen(GetDlgItem(dialog, IDCANCEL))); }),
       until(colourDialogGone)},
      8000));
  EXPECT_NE(declarations().find("#ff0000"), std::string::npos) << "Cancel kept the colour: " << declarations();

  // Back at its first place, the palette lies under the customise dialog's "<- Remove" and
  // the left of its list of the toolbar's buttons.
  MoveWindow(palette, atFirst.left, atFirst.top, atFirst.right - atFirst.left, atFirst.bottom - atFirst.top, TRUE);
  const HWND main = mainWindow().handle(), bar = mainWindow().toolbar()->handle();
  const auto buttons = [bar] { return SendMessageA(bar, TB_BUTTONCOUNT, 0, 0); };
  const LRESULT before = buttons();
  std::optional<CustomiseDialog> custom;
  int top = 0;
  EXPECT_TRUE(
      play({[&] { return clickWhenReady(bar, CustomiseDialog::emptyPlace(bar), true); },
            until([&] { return (custom = CustomiseDialog::find(main)).has_value(); }), clickOnDisplayAt([&] {
              const HWND list = custom->item(CustomiseDialog::kOnToolbar);
              top = static_cast<int>(SendMessageA(list, LB_GETTOPINDEX, 0, 0));
              RECT row{};
              SendMessageA(list, LB_GETITEMRECT, top, reinterpret_cast<LPARAM>(&row));
              return overPalette(screenPoint(list, {row.left + 8, (row.top + row.bottom) / 2}));
            }),
            until([&] { return custom->selected() == top && custom->enabled(CustomiseDialog::kRemove); }),
            clickOnDisplayAt([&] { return overPalette(centreOnScreen(custom->item(CustomiseDialog::kRemove))); }),
            until([&] { return buttons() == before - 1; }),
            clickOnDisplayAt([&] { return centreOnScreen(custom->item(CustomiseDialog::kClose)); }),
            until([&] { return !CustomiseDialog::find(main) && IsWindowEnabled(main); })},
           8000));
  EXPECT_EQ(buttons(), before - 1);
}

// The first click on the text palette after Alt+F and Escape (the menu bar highlighted) is
// the palette's as any other: it places the caret, a double click selects a word, and one
// click on the close box closes the palette.
TEST_F(Journey, TheFirstClickOnAPaletteAfterTheMenuBarIsThePalettes) {
  start(folder.file("a.css", kSheet));
  clickStatement(1);
  const HWND palette = openTextPalette();
  ASSERT_NE(palette, nullptr);
  // Moved right of the statement list, over the toolbar and the sheet's page.
  RECT frame{};
  GetWindowRect(palette, &frame);
  MoveWindow(palette, 420, frame.top, frame.right - frame.left, frame.bottom - frame.top, TRUE);
  HWND text = nullptr;
  for (const HWND control : childWindows(palette)) {
    char name[16] = "";
    GetClassNameA(control, name, sizeof name);
    if (std::string_view(name) == "Edit") text = control;
  }
  ASSERT_NE(text, nullptr);
  const std::string shown = windowText(text);
  // The place of a character of the palette's text on the screen, a little inside it.
  auto at = [&](std::string_view word) {
    const auto index = static_cast<WPARAM>(shown.find(word));
    const LRESULT place = SendMessageA(text, EM_POSFROMCHAR, index, 0);
    return screenPoint(text, {static_cast<short>(LOWORD(place)) + 1, static_cast<short>(HIWORD(place)) + 4});
  };
  auto selection = [text] {
    DWORD from = 0, to = 0;
    SendMessageA(text, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    return std::pair<DWORD, DWORD>{from, to};
  };
  const auto serif = static_cast<DWORD>(shown.find("serif"));
  const auto margin = static_cast<DWORD>(shown.find("margin"));
  ASSERT_TRUE(serif != std::string::npos && margin != std::string::npos) << shown;
  const struct {
    const char* click;
    std::function<POINT()> where;
    bool twice;
    std::function<bool()> done;
  } kCases[] = {
      {"a click places the caret", [&] { return at("serif"); }, false,
       [&] {
         return selection() == std::pair<DWORD, DWORD>{serif, serif};
       }},
      {"a double click selects a word", [&] { return at("rgin"); }, true,
       [&] { return selection().first == margin && selection().second >= margin + 6; }},
      {"a click on the close box closes the palette", [&] { return closeBoxOf(palette); }, false,
       [&] { return !IsWindow(palette); }},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.click);
    // The user works in the sheet: a click on a row.
    const HWND statements = sheet().statementList().handle();
    clickAt(statements, rowCentre(statements, 2));
    ASSERT_TRUE(waitFor([&] { return GetActiveWindow() == mainWindow().handle() && GetFocus() == statements; }));
    SendMessageA(text, EM_SETSEL, 0, 0);
    EXPECT_TRUE(play({keys('F', VK_MENU), until([] { return shownMenu() != nullptr; }), keys(VK_ESCAPE),
                      until([] { return shownMenu() == nullptr && inMenuMode(); }),
                      clickOnDisplayAt(test.where, test.twice), until(test.done)},
                     6000))
        << "the selection: " << selection().first << " to " << selection().second;
    settle();
  }
}

// A window of another thread at a place of the screen, standing for another program: a click
// on it sends the editor to the background.
class OtherProgram {
 public:
  explicit OtherProgram(RECT at) {
    thread_ = std::thread([this, at] {
      WNDCLASSA plain{};
      plain.lpfnWndProc = DefWindowProcA;
      plain.hInstance = GetModuleHandleA(nullptr);
      plain.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
      plain.lpszClassName = "Another Program";
      RegisterClassA(&plain);
      // Topmost, so that it stays in sight when the editor comes to the front.
      window_ = CreateWindowExA(WS_EX_TOPMOST, plain.lpszClassName, "Another Program", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                at.left, at.top, at.right - at.left, at.bottom - at.top, nullptr, nullptr,
                                plain.hInstance, nullptr);
      UpdateWindow(window_);
      threadId_ = GetCurrentThreadId();
      MSG message;
      while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
      if (IsWindow(window_)) DestroyWindow(window_);
    });
    while (threadId_ == 0) Sleep(1);
  }
  ~OtherProgram() {
    PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
    thread_.join();
  }
  HWND handle() const { return window_; }

 private:
  std::thread thread_;
  HWND window_ = nullptr;
  std::atomic<DWORD> threadId_{0};
};

// Whatever the order of switches to another program and of dialogs, the palettes that are
// open show again once the editor is in front and no modal window is up: the type chooser up,
// a switch away and back, then Cancel; a switch away and back with nothing up.
TEST_F(Journey, ThePalettesShowAgainOnceTheEditorIsInFrontWithNoDialogUp) {
  start(folder.file("a.css", kSheet));
  choose("Show Text Palette");
  choose("Open Assistant");
  std::vector<HWND> palettes;
  for (const char* name : {"Text Palette", "Assistant"})
    for (const auto& palette : desktop()->findFloaters(name)) palettes.push_back(palette->handle());
  ASSERT_EQ(palettes.size(), 2u);
  // Where neither the palettes nor the chooser lie.
  const int height = GetSystemMetrics(SM_CYSCREEN);
  placeSideBySide(palettes, {640, 60, 1270, height});
  const OtherProgram other({20, height - 220, 420, height - 20});
  ASSERT_NE(other.handle(), nullptr);
  POINT caption = captionOf(sheet().handle());
  ScreenToClient(GetDesktopWindow(), &caption);
  clickAt(GetDesktopWindow(), caption);
  ASSERT_TRUE(waitFor([&] { return std::all_of(palettes.begin(), palettes.end(), inSight); }, 3000));

  auto centreOfWindow = [](HWND window) {
    return [window] {
      RECT r{};
      GetWindowRect(window, &r);
      return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    };
  };
  auto hidden = [&] { return std::none_of(palettes.begin(), palettes.end(), IsWindowVisible); };
  HWND chooser = nullptr;
  EXPECT_TRUE(play(
      {keys('M', VK_CONTROL), until([&] { return inModal("Cancel")() != nullptr; }),
       check([&] { chooser = desktop()->frontWindow()->handle(); }), clickOnScreen(centreOfWindow(other.handle())),
       until([&] { return GetForegroundWindow() == other.handle() && hidden(); }), picture("palettes-switched-away"),
       clickOnScreen([&] { return captionOf(chooser); }), until([&] { return GetForegroundWindow() == chooser; }),
       clickFor(inModal("Cancel"), [] { return inModal("Cancel")() == nullptr; })}));
  EXPECT_TRUE(waitFor([&] { return std::all_of(palettes.begin(), palettes.end(), inSight); }, 3000))
      << "the palettes are in sight once the chooser is gone";

  EXPECT_TRUE(play({clickOnScreen(centreOfWindow(other.handle())),
                    until([&] { return GetForegroundWindow() == other.handle() && hidden(); }),
                    clickOnScreen([&] { return captionOf(sheet().handle()); })}));
  EXPECT_TRUE(waitFor([&] { return std::all_of(palettes.begin(), palettes.end(), inSight); }, 3000))
      << "the palettes are in sight once the editor is back";
}

}  // namespace
}  // namespace qw::testing

// Journeys through the main window and its palettes: the document window fits the frame it
// opens in, and the Windows menu shows whether the style sheet's text is open beside it, under the
// name of the sheet whose text it is.
#include <gtest/gtest.h>

#include "framework/app/desktop.h"
#include "journey.h"
#include "shell/palettes.h"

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

  // The new sheet closes, and the one behind it comes back with its name.
  typeChord(VK_CONTROL, 'W');
  ASSERT_TRUE(waitFor([&] { return frontSheetWindow() && windowText(frontSheetWindow()->handle()) == "a.css"; }));
  EXPECT_TRUE(shows("a.css", "H1 {"));
}

}  // namespace
}  // namespace qw::testing

// Journeys through the text palette: the shipped editor shows the whole text of a sheet of
// any length, and the palette follows every change written into the sheet.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>

#include "document/sheet_content.h"
#include "document/sheet_header.h"
#include "framework/app/desktop.h"
#include "journey.h"
#include "sheet_steps.h"
#include "shell/palettes.h"
#include "support/windows/user_script.h"

namespace qw::testing {
namespace {

// A sheet of exactly `length` characters as the editor writes it, so that the palette shows
// the file's own text: rules of two declarations, the last one's selector long enough to fit.
std::string writtenSheet(std::size_t length) {
  const std::string header = writeSheetHeader({{"CSS1"}, Rect{205, 207, 806, 665}});
  auto rule = [](const std::string& selector) { return selector + " {\r\n\tcolor: red;\r\n\tmargin: 1px;\r\n}\r\n"; };
  std::string css = header + "\r\n";
  for (int i = 0; css.size() + 2 * rule(".c100000").size() < length; ++i)
    css += "\r\n" + rule(".c" + std::to_string(100000 + i));
  const std::size_t room = length - css.size() - rule(".").size() - 2;
  return css + "\r\n" + rule("." + std::string(room, 'p'));
}

// The child of a top-level window of that class.
HWND childOfClass(HWND window, const char* name) {
  for (HWND child : childWindows(window)) {
    char found[32] = {};
    GetClassNameA(child, found, sizeof found);
    if (lstrcmpiA(found, name) == 0) return child;
  }
  return nullptr;
}

// A control's text, also of another program's control, which GetWindowText does not read.
std::string fieldText(HWND control) {
  std::string text(std::size_t(SendMessageA(control, WM_GETTEXTLENGTH, 0, 0)) + 1, '\0');
  text.resize(std::size_t(SendMessageA(control, WM_GETTEXT, text.size(), LPARAM(text.data()))));
  return text;
}

// Opened from its menu with the display's keys, in the shipped editor of either build: the
// control of a long text is made empty and given the text after, for the text a window is
// made with passes with a 16-bit count, and one past 32,767 made none.
TEST(ShippedTextPaletteJourney, ShowsTheWholeTextOfASheetOfAnyLength) {
  for (std::size_t length : {32767u, 32768u, 43200u, 65535u, 65536u, 98304u, 1u << 20}) {
    SCOPED_TRACE(length);
    const std::string css = writtenSheet(length);
    ASSERT_EQ(css.size(), length);
    const SheetContent read = readSheet(css);
    ASSERT_TRUE(read.header && writeSheet(read.prefix, *read.header, read.statements) == css)
        << "the file is as the editor writes it";
    TemporaryFolder folder;
    folder.file("sheet.css", css);
    ShippedProgram program("sheet.css", folder.path());
    HWND main = nullptr;
    ASSERT_TRUE(poll([&] {
      main = FindWindowA("Quillwork 1.8MainWindow", "Quillwork 1.8 Pro");
      return main && IsWindowVisible(main) && GetForegroundWindow() == main && program.windows().size() == 1;
    }));
    // The Windows menu, and its first item once the menu is up.
    ASSERT_TRUE(keysOnDisplay("alt+w"));
    ASSERT_TRUE(poll([&] { return FindWindowA("#32768", nullptr) != nullptr; })) << "the menu drops";
    ASSERT_TRUE(keysOnDisplay("Return"));
    HWND text = nullptr;
    ASSERT_TRUE(poll([&] {
      for (HWND window : program.windows())
        if (window != main && windowText(window) == "sheet.css") text = childOfClass(window, "Edit");
      return text != nullptr;
    })) << "the palette opens with its field";
    EXPECT_TRUE(poll([&] { return fieldText(text).size() == length; }, 10000))
        << "shows " << fieldText(text).size() << " characters";
    // The header names the window's place, which the editor keeps as it opened it.
    const std::string shown = fieldText(text);
    const std::size_t body = css.find("*/");
    EXPECT_TRUE(shown.size() == css.size() && shown.compare(body, std::string::npos, css, body) == 0);
    PostMessageA(main, WM_CLOSE, 0, 0);
    EXPECT_TRUE(program.endsWithin(30000));
  }
}

}  // namespace
}  // namespace qw::testing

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
    EXPECT_TRUE(poll([&] { return fieldText(text).size() == length; }, 60000))
        << "shows " << fieldText(text).size() << " characters";
    // The header names the window's place, which the editor keeps as it opened it.
    const std::string shown = fieldText(text);
    const std::size_t body = css.find("*/");
    EXPECT_TRUE(shown.size() == css.size() && shown.compare(body, std::string::npos, css, body) == 0);
    PostMessageA(main, WM_CLOSE, 0, 0);
    EXPECT_TRUE(program.endsWithin(30000));
  }
}

class TextPaletteJourney : public Journey {
 protected:
  std::shared_ptr<CssTextPalette> palette() {
    const auto palettes = app().desktop()->findFloaters("Text Palette");
    return palettes.empty() ? nullptr : std::dynamic_pointer_cast<CssTextPalette>(palettes.front());
  }
  // The palette shows the sheet's whole text as it is now, which holds the declaration.
  Step shows(std::string declaration) {
    return until([this, declaration] {
      const auto open = palette();
      const std::string text = open ? open->text() : "";
      return (text.find(declaration) != std::string::npos && text == sheet().styleSheet()->value()) ||
             waitingFor("the palette to show " + declaration);
    });
  }
};

// The system's colour dialog of the swatch, given a green of 128 in its field, then OK.
Step answerColourDialog() {
  auto typed = std::make_shared<bool>(false);
  return [typed] {
    const HWND dialog = FindWindowA("#32770", nullptr);
    const HWND green = dialog ? GetDlgItem(dialog, 707) : nullptr;
    if (!green || !IsWindowVisible(green)) return waitingFor("the colour dialog");
    if (!*typed) {
      focus(green);
      SendMessageA(green, EM_SETSEL, 0, -1);
      typeText("128");
      *typed = true;
      return false;
    }
    clickAt(GetDlgItem(dialog, IDOK), centreOf(GetDlgItem(dialog, IDOK)));
    return true;
  };
}

// Each kind of change on a page is in the palette at once, with no row or tab clicked after.
TEST_F(TextPaletteJourney, ShowsEveryChangeOfAPageAtOnce) {
  start(folder.file("p.css", "p {color: red; padding: 10px; font-family: Georgia}\r\n"));
  ASSERT_NE(sheetWindow(), nullptr);
  choose("Show Text Palette");
  ASSERT_NE(palette(), nullptr);
  const Locator swatch = partOf(onPage("Color Property"), [](WindowItem& editor) -> WindowItem* {
    auto* view = dynamic_cast<View*>(&editor);
    return view ? view->findItem("Color") : nullptr;
  });
  ASSERT_TRUE(play({
      selectStatement("p"),
      shows("padding: 10px"),
      chooseTab(Page::Padding),
      typeIn(numberOf(onPage("Padding All Property")), "12"),
      keys(VK_TAB),
      shows("padding: 12px"),
      chooseTab(Page::Font),
      clickRowOf(onPage("Font Families List"), "serif"),
      click(onPage("Add Font")),
      shows("font-family: Georgia, serif"),
      chooseTab(Page::TextStyle),
      click(swatch),
      answerColourDialog(),
      shows("color: #ff8000"),
      chooseTab(Page::Font),
      pick(onPage("System Font"), "menu"),
      shows("font: menu"),
      chooseTab(Page::TextShadow),
      typeIn(numberOf(onPage("Text Shadow Top Property")), "1px"),
      typeIn(numberOf(onPage("Text Shadow Left Property")), "2px"),
      click(onPage("Add")),
      shows("text-shadow: 2px 1px"),
  }));
}

}  // namespace
}  // namespace qw::testing

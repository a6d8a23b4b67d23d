// A small site's style sheet made from nothing, as a new user makes it: every kind of
// statement from its editor, properties set on the pages, the sheet linked from the site's
// page, previewed in a browser set up on the way, saved and the editor quit; then the shipped
// executable, started on the saved sheet, shows it as it was saved.
#include <gtest/gtest.h>

#include <windows.h>

#include "document/css_style_sheet.h"
#include "editors/values/css_url_editing_view.h"
#include "framework/app/desktop.h"
#include "journey.h"
#include "sheet_steps.h"
#include "shell/style_sheet_window.h"
#include "shell/style_sheet_window_items.h"
#include "support/windows/user_script.h"

namespace qw::testing {
namespace {

class SiteJourney : public Journey {
 protected:
  Step declares(std::string text) {
    return until([this, text] {
      return declarations().find(text) != std::string::npos || waitingFor(text + " in " + declarations());
    });
  }
  // Ctrl+M, the kind chosen in the chooser, its editor filled and closed with its button.
  std::vector<Step> newStatement(std::string kind, std::vector<Step> fill, std::string ok = "OK") {
    std::vector<Step> steps{keys('M', VK_CONTROL),
                            picture("Chooser"),
                            pick(inDialog("Selector Type Chooser", "Selector Type"), kind),
                            clickFor(inDialog("Selector Type Chooser", "Create"),
                                     [] { return frontWindow("Selector Type Chooser") == nullptr; }),
                            until([] { return inModal(kOk)() || inModal("Create")(); }),
                            picture(kind)};
    steps.insert(steps.end(), fill.begin(), fill.end());
    const std::size_t before = rows().size();
    steps.push_back(clickFor(inModal(ok), [this, before] { return rows().size() == before + 1; }));
    return steps;
  }
  // A menu command, as a click on its item sends it.
  Step command(std::string item) {
    return [this, item] {
      bar().updateMenus(Event());
      const auto [menu, entry] = bar().findMenuItem(item);
      if (!entry || !entry->isEnabled()) return waitingFor(item + " to be enabled");
      PostMessageA(mainWindow().handle(), WM_COMMAND, WPARAM(entry->id()), 0);
      return true;
    };
  }
  Step select(std::string row) { return selectStatement(std::move(row)); }

  static constexpr const char* kOk = "OK";
};

Locator chooserOfUrl(Locator editor) {
  return partOf(std::move(editor), [](WindowItem& e) -> WindowItem* {
    auto* url = dynamic_cast<CssUrlEditingView*>(&e);
    return url ? url->chooser() : nullptr;
  });
}

// The rows of the statement list of the shipped program's style sheet window.
std::vector<std::string> shownRows(const ShippedProgram& program) {
  for (HWND window : program.windows())
    for (HWND child : childWindows(window)) {
      char kind[32] = {};
      GetClassNameA(child, kind, sizeof kind);
      if (lstrcmpiA(kind, "ListBox") == 0 && IsWindowVisible(child) && SendMessageA(child, LB_GETCOUNT, 0, 0) > 0) {
        // Across processes the rows come as wide text.
        std::vector<std::string> rows;
        const LRESULT count = SendMessageW(child, LB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
          std::wstring row(std::size_t(SendMessageW(child, LB_GETTEXTLEN, WPARAM(i), 0)) + 1, L'\0');
          row.resize(std::size_t(SendMessageW(child, LB_GETTEXT, WPARAM(i), reinterpret_cast<LPARAM>(row.data()))));
          std::string narrow(row.size() * 2 + 1, '\0');
          narrow.resize(std::size_t(WideCharToMultiByte(CP_ACP, 0, row.data(), int(row.size()), narrow.data(),
                                                        int(narrow.size()), nullptr, nullptr)));
          rows.push_back(narrow);
        }
        return rows;
      }
    }
  return {};
}

TEST_F(SiteJourney, ASiteSheetIsMadeFromNothingPreviewedSavedAndFoundAgain) {
  const std::string site = folder.path() + "\\site";
  CreateDirectoryA(site.c_str(), nullptr);
  const std::string sheetPath = site + "\\site.css";
  const std::string page = folder.file("site\\index.html",
                                       "<html><head><title>Home</title></head><body><h1>Welcome</h1>"
                                       "<p>Text.</p></body></html>\r\n");
  start();
  ASSERT_NE(sheetWindow(), nullptr);
  ASSERT_TRUE(play({picture("First start")}));

  // Every kind of statement, each from its editor; the @media rule last, since what is made
  // while it is selected goes into it.
  ASSERT_TRUE(play(newStatement("Comment", {typeIn(inModal("Comment"), "The site's styles")})));
  ASSERT_TRUE(play(newStatement("@import Rule", {typeIn(inModal("@rule Instruction"), "base.css")})));
  ASSERT_TRUE(play(newStatement("@font-face Rule", {})));
  ASSERT_TRUE(play(newStatement("HTML Comment Tag", {})));
  ASSERT_TRUE(play(newStatement("@page Rule", {typeIn(inModal("Page Name"), "cover")})));
  ASSERT_TRUE(play(newStatement("HTML Element Selector", {typeIn(inModal("Current Selector"), "h1"), until([] {
                                                            return textOf(inModal("Current Selector")()) == "h1";
                                                          })},
                                "Create")));
  ASSERT_TRUE(play(newStatement("@media Rule", {})));
  EXPECT_EQ(rows().size(), 7u) << "the seven kinds of statement";

  // The heading's properties, one page after another.
  ASSERT_TRUE(play({
      select("h1"),
      chooseTab(Page::TextStyle),
      picture("Text Style page"),
      pick(onPage("Weight Property"), "bold"),
      declares("font-weight: bold"),
      chooseTab(Page::TextLayout),
      picture("Text Layout page"),
      pick(onPage("Text Align Property"), "center"),
      declares("text-align: center"),
      chooseTab(Page::Background),
      picture("Background page"),
      pick(chooserOf(onPage("Background Color Property")), "yellow"),
      declares("background-color: yellow"),
      chooseTab(Page::Border),
      picture("Border page"),
      pick(onPage("Border All Style Property"), "solid"),
      declares("border: solid"),
      chooseTab(Page::Margin),
      picture("Margin page"),
      typeIn(numberOf(onPage("Margin Top Property")), "2em"),
      declares("margin-top: 2em"),
      chooseTab(Page::Padding),
      picture("Padding page"),
      typeIn(numberOf(onPage("Padding Left Property")), "4px"),
      declares("padding-left: 4px"),
      chooseTab(Page::Display),
      picture("Display page"),
      pick(onPage("Display Property"), "block"),
      declares("display: block"),
      chooseTab(Page::Layout),
      picture("Layout page"),
      pick(onPage("Position Property"), "relative"),
      declares("position: relative"),
      chooseTab(Page::TextShadow),
      picture("Text Shadow page"),
      typeIn(numberOf(onPage("Text Shadow Top Property")), "1px"),
      typeIn(numberOf(onPage("Text Shadow Left Property")), "1px"),
      click(onPage("Add")),
      declares("text-shadow: 1px 1px"),
      chooseTab(Page::PageBreak),
      picture("Page Break page"),
      pick(onPage("Page Break Before Property"), "always"),
      declares("page-break-before: always"),
      chooseTab(Page::Interface),
      picture("Interface page"),
      pick(chooserOfUrl(onPage("Cursor Property")), "pointer"),
      declares("cursor: pointer"),
      chooseTab(Page::Font),
      picture("Font page"),
      clickRowOf(onPage("Font Families List"), "serif"),
      click(onPage("Add Font")),
      declares("font-family: serif"),
      chooseTab(Page::Quotes),
      picture("Quotes page"),
      pick(onPage("Quotes Value Chooser"), "list"),
      typeIn(onPage("Opening Quote"), "<<"),
      typeIn(onPage("Closing Quote"), ">>"),
      click(onPage("Add")),
      declares("quotes: \"<<\" \">>\""),
      chooseTab(Page::Counters),
      picture("Counters page"),
      pick(onPage("Counter Reset Value Chooser"), "list"),
      typeIn(onPage("Counter Reset Identifier"), "chapter"),
      click(onPage("Add Counter Reset")),
      declares("counter-reset: chapter"),
      chooseTab(Page::Preview),
      picture("Preview page"),
      chooseTab(Page::Value),
      picture("Value page"),
  }));
  // The printed page's margins.
  ASSERT_TRUE(play({select("@page cover"), chooseTab(Page::Printing), picture("Printing page"),
                    typeIn(numberOf(onPage("Margin Top Property")), "2cm"), declares("margin-top: 2cm")}));

  // Generated content before the second-level headings.
  ASSERT_TRUE(play(newStatement("Pseudo Element Selector",
                                {typeIn(inModal("Current Selector"), "h2"), pick(inModal("Element Chooser"), "before"),
                                 until([] { return textOf(inModal("Current Selector")()).starts_with("h2"); })},
                                "Create")));
  ASSERT_TRUE(play({select("h2:before"), chooseTab(Page::Content), picture("Content page"),
                    opens(onPage("Add String"), "String Editor"), picture("String Editor"),
                    typeIn(inDialog("String Editor", "String"), "Chapter "), closes("String Editor", "OK"),
                    declares("content: \"Chapter \"")}));

  // Saved under a name of its own, and linked from the site's page.
  ASSERT_TRUE(play({keys('S', VK_CONTROL), picture("Save dialog"), typeFileName(sheetPath),
                    until([&] { return GetFileAttributesA(sheetPath.c_str()) != INVALID_FILE_ATTRIBUTES; })}));
  const auto linkDialog = answerNextFileDialog(page);
  choose("Link to");
  ASSERT_TRUE(waitFor([&] { return linkDialog->answered; }));
  EXPECT_TRUE(waitFor([&] { return folder.read("site\\index.html").find("site.css") != std::string::npos; }))
      << folder.read("site\\index.html");

  // The browsers' items wait for a sheet in front; a preview sets up the first browser.
  EXPECT_TRUE(enabled("Preview Now"));
  const std::string viewer = folder.path() + "\\viewer.exe";
  CopyFileA((programPath().substr(0, programPath().rfind('\\')) + "\\viewer.exe").c_str(), viewer.c_str(), FALSE);
  const auto question = answerNextAlert("Yes");
  auto browserRows = [] {
    WindowItem* list = inDialog("Edit Browser List", "Browser List")();
    return list ? listRows(list->handle()) : std::vector<std::string>{};
  };
  ASSERT_TRUE(play({
      command("Preview Now"),
      clickFor(inDialog("Edit Browser List", "Add Browser"),
               [] {
                 char kind[16] = {};
                 GetClassNameA(GetForegroundWindow(), kind, sizeof kind);
                 return std::string(kind) == "#32770";
               }),
      picture("Open dialog"),
      typeFileName(viewer),
      until([&] { return browserRows() == std::vector<std::string>{"viewer"}; }),
      picture("Edit Browser List"),
      closes("Edit Browser List", "OK"),
      until([&] { return !launched.empty(); }),
  }));
  EXPECT_TRUE(question->answered);
  ASSERT_EQ(launched.size(), 1u);
  EXPECT_EQ(launched[0].first, viewer);
  std::string previewed;
  WIN32_FIND_DATAA found{};
  if (HANDLE search = FindFirstFileA((site + "\\qk-preview*.css").c_str(), &found); search != INVALID_HANDLE_VALUE) {
    previewed = site + "\\" + found.cFileName;
    FindClose(search);
  }
  ASSERT_FALSE(previewed.empty()) << "the preview's sheet lies beside the saved one";
  EXPECT_NE(folder.read("site\\" + std::string(found.cFileName)).find("font-weight: bold"), std::string::npos);

  // Saved and quit: no preview file is left, and the shipped program shows the sheet as saved.
  ASSERT_TRUE(play({keys('S', VK_CONTROL)}));
  const std::string saved = folder.read("site\\site.css");
  for (const char* written : {"/* The site's styles */", "@import \"base.css\";", "@media all", "@font-face", "<!--",
                              "@page cover", "h1 {", "font-weight: bold", "cursor: pointer", "margin-top: 2cm",
                              "counter-reset: chapter", "h2:before {", "content: \"Chapter \""})
    EXPECT_NE(saved.find(written), std::string::npos) << written << " in " << saved;
  const std::vector<std::string> made = rows();

  ASSERT_TRUE(play({command("Open Assistant"), until([] { return !desktop()->findFloaters("Assistant").empty(); }),
                    picture("Assistant palette")}));

  // With no style sheet window in front, the listed browsers are grey and their list's editor
  // is not.
  ASSERT_TRUE(play({keys('W', VK_CONTROL), until([&] { return frontSheetWindow() == nullptr; })}));
  EXPECT_FALSE(enabled("viewer"));
  EXPECT_TRUE(enabled("Edit Preview Browser List"));
  // A click on the main window's empty workspace takes the keyboard from the assistant.
  clickAt(mainWindow().handle(), {600, 500});
  ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == mainWindow().handle(); }));
  typeChord(VK_MENU, VK_F4);
  ASSERT_TRUE(waitFor([&] { return !app().isActive(); })) << "closing the main window quits";
  ASSERT_TRUE(quit());
  EXPECT_EQ(GetFileAttributesA(previewed.c_str()), INVALID_FILE_ATTRIBUTES) << previewed;
  EXPECT_EQ(folder.read("site\\site.css"), saved);

  ShippedProgram again(sheetPath, site);
  std::vector<std::string> shown;
  const DWORD since = GetTickCount();
  while ((shown = shownRows(again)) != made && GetTickCount() - since < 30000) Sleep(50);
  EXPECT_EQ(shown, made) << saved;
  for (HWND window : again.windows()) PostMessageA(window, WM_CLOSE, 0, 0);
  EXPECT_TRUE(again.endsWithin(30000)) << "an unchanged sheet closes without a question";
  EXPECT_EQ(folder.read("site\\site.css"), saved);
}

}  // namespace
}  // namespace qw::testing

// The Preview menu's lists, end to end: the browser and document list editors opened from the
// menu, entries chosen in the system's open dialog with typed paths, and the menu rebuilt
// from what was chosen.
#include <gtest/gtest.h>

#include <functional>

#include "base/messages.h"
#include "base/text.h"
#include "framework/menus/menu.h"
#include "journey.h"
#include "preview/preview_view.h"
#include "properties/value_converters.h"
#include "shell/launching.h"
#include "support/windows/user_script.h"

namespace qw::testing {
namespace {

// In the list editor of that title: a click on the button.
Step click(std::string editor, std::string button) {
  return qw::testing::click(inDialog(std::move(editor), std::move(button)));
}

// The list box of a window.
HWND listOf(HWND window) {
  for (HWND child : childWindows(window)) {
    char kind[64] = {};
    GetClassNameA(child, kind, sizeof kind);
    if (lstrcmpiA(kind, "ListBox") == 0) return child;
  }
  return nullptr;
}

// Waits until the editor's list shows the rows.
Step rowsAre(std::string editor, std::vector<std::string> rows) {
  return [editor, rows] {
    Window* window = frontWindow(editor);
    HWND list = window ? listOf(window->handle()) : nullptr;
    return list && listRows(list) == rows;
  };
}

struct Entry {
  std::string title;
  bool checked;
  friend bool operator==(const Entry&, const Entry&) = default;
};

std::vector<std::string> runViewer(const std::string& program, const std::string& commandLine, int start);

class PreviewJourney : public Journey {
 protected:
  // Runs the menu item, which opens a modal editor, while the user takes the steps.
  void chooseWhile(std::string_view item, std::vector<Step> steps) {
    const std::size_t count = steps.size();
    const StepPlayer user(std::move(steps));
    choose(item);
    EXPECT_TRUE(user.next() == count && !user.failed()) << "the editor closed before the user was done with " << item;
  }
  std::vector<Entry> entries(std::string_view menu) {
    std::vector<Entry> found;
    if (Menu* m = bar().findMenu(menu))
      for (const auto& item : m->entries()) found.push_back({item->title(), item->isChecked()});
    return found;
  }
  std::string viewer() {
    const auto path = folder.path() + "\\viewer.exe";
    CopyFileA((programPath().substr(0, programPath().rfind('\\')) + "\\viewer.exe").c_str(), path.c_str(), FALSE);
    return path;
  }
};

TEST_F(PreviewJourney, TheListsOfBrowsersAndDocumentsMakeThePreviewMenu) {
  start();
  const auto browser = viewer();
  chooseWhile("Edit Preview Browser List",
              {click("Edit Browser List", "Add Browser"), typeFileName(browser),
               rowsAre("Edit Browser List", {"viewer"}), click("Edit Browser List", "OK")});
  EXPECT_EQ(app().preferences().currentPreviewBrowserNames(), (std::vector<std::string>{"viewer"}));
  ASSERT_FALSE(entries("Preview Browsers").empty());
  EXPECT_EQ(entries("Preview Browsers").front(), (Entry{"viewer", true}));

  const auto notes = folder.file("notes.htm", "Notes, in plain text.");
  const auto page = folder.file("page.html", "<html><head><title>Page</title></head><body><p>x</p></body></html>");
  chooseWhile(
      "Edit Preview Document List",
      {click("Edit Document List", "Add Document"), typeFileName(notes), rowsAre("Edit Document List", {"notes"}),
       click("Edit Document List", "Add Document"), typeFileName(page),
       rowsAre("Edit Document List", {"notes", "page"}), click("Edit Document List", "OK")});
  const auto documents = entries("Preview Documents");
  ASSERT_EQ(documents.size(), 3u);
  EXPECT_EQ(documents[0], (Entry{"page", true}));
  EXPECT_EQ(documents[1], (Entry{"notes", false}));
  EXPECT_EQ(documents[2].title, "Edit Preview Document List");
  bar().updateMenus(Event());
  EXPECT_FALSE(bar().findMenuItem("Current Properties").second->isChecked());
  EXPECT_FALSE(bar().findMenuItem("All Properties").second->isChecked());

  // The untitled sheet previews in a linked copy of the chosen page, beside it.
  const auto original = folder.read("page.html");
  choose("Preview Now");
  ASSERT_EQ(launched.size(), 1u);
  const auto record = runViewer(browser, launched[0].second, 1);
  ASSERT_EQ(record.size(), 3u);
  const auto copy = record[1].substr(folder.path().size() + 1);
  EXPECT_EQ(record[1].substr(0, folder.path().size() + 1), folder.path() + "\\") << record[1];
  EXPECT_TRUE(copy.ends_with(".html") && copy.find_first_not_of("0123456789") == copy.size() - 5) << copy;
  const auto shown = folder.read("page-1.html");
  EXPECT_NE(shown.find("<body><p>x</p></body>"), std::string::npos);
  EXPECT_NE(shown.find("qk-preview"), std::string::npos) << shown;
  EXPECT_EQ(folder.read("page.html"), original);

  // A page that is not HTML cannot be chosen, and says why.
  EXPECT_TRUE(enabled("notes.htm"));
  const auto alert = answerNextAlert("OK");
  choose("notes.htm");
  ASSERT_TRUE(waitFor([&] { return alert->answered; }));
  EXPECT_EQ(alert->message, "Quillwork can't preview this document because it is not an HTML document.");
  EXPECT_EQ(entries("Preview Documents")[0], (Entry{"page", true}));
  EXPECT_EQ(app().preferences().currentPreviewDocumentName(), "page.html");
  EXPECT_TRUE(quit());
}

// Starts the stand-in browser as the editor would have, and waits for what it recorded.
std::vector<std::string> runViewer(const std::string& program, const std::string& commandLine, int start) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  std::string line = commandLine;
  if (!CreateProcessA(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return {};
  WaitForSingleObject(process.hProcess, 10000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  const std::string folder = program.substr(0, program.rfind('\\'));
  HANDLE file = CreateFileA((folder + "\\started.txt").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            0, nullptr);
  std::string text(64 * 1024, '\0');
  DWORD read = 0;
  if (file != INVALID_HANDLE_VALUE) {
    ReadFile(file, text.data(), static_cast<DWORD>(text.size()), &read, nullptr);
    CloseHandle(file);
  }
  text.resize(read);
  const auto lines = stringToList(text, "\n");
  if (lines.size() < std::size_t(3 * start)) return {};
  return {lines.begin() + 3 * (start - 1), lines.begin() + 3 * start};
}

TEST_F(PreviewJourney, PreviewNowSetsUpABrowserAndShowsTheSelectedRule) {
  const auto sheets = folder.path() + "\\My Sheets";
  CreateDirectoryA(sheets.c_str(), nullptr);
  const auto sheet = sheets + "\\a.css";
  HANDLE out = CreateFileA(sheet.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
  const std::string css = "div p {color: red}\r\n\r\nh1 {color: blue}\r\n";
  DWORD written = 0;
  WriteFile(out, css.data(), DWORD(css.size()), &written, nullptr);
  CloseHandle(out);
  start(sheet);
  ASSERT_NE(frontSheetWindow(), nullptr);
  const auto browser = viewer();

  // No browsers yet: the question, and Yes sets one up.
  const auto question = answerNextAlert("Yes");
  const StepPlayer user({click("Edit Browser List", "Add Browser"), typeFileName(browser),
                         rowsAre("Edit Browser List", {"viewer"}), click("Edit Browser List", "OK")});
  choose("Preview Now");
  EXPECT_TRUE(question->answered);
  EXPECT_EQ(question->message,
            "Quillwork can't preview because there are no preview browsers specified. Would you like to set up your "
            "preview browsers now?");
  EXPECT_TRUE(user.next() == 4 && !user.failed()) << "the user was done with the browser list";
  ASSERT_EQ(launched.size(), 1u);
  EXPECT_EQ(launched[0].first, browser);

  auto record = runViewer(browser, launched[0].second, 1);
  ASSERT_EQ(record.size(), 3u);
  EXPECT_EQ(record[0], launched[0].second);
  const std::string page = record[1];
  EXPECT_EQ(launched[0].second, browserCommandLine(page)) << "\"open\" and the page's file URL as one argument";
  const std::string linked = record[2];
  EXPECT_EQ(linked.substr(0, sheets.size() + 11), sheets + "\\qk-preview") << linked;
  EXPECT_TRUE(linked.ends_with(".css"));
  const auto shown = folder.read("page-1.html");
  EXPECT_NE(shown.find("<TITLE>Preview of div p Selector of Style Sheet a.css</TITLE>"), std::string::npos);
  EXPECT_NE(shown.find("<BODY> <div> <p>Various browsers"), std::string::npos);
  EXPECT_EQ(shown.find("<LINK"), shown.rfind("<LINK")) << "one link";
  const auto both = folder.read("sheet-1.css");
  EXPECT_NE(both.find("div p"), std::string::npos);
  EXPECT_NE(both.find("h1"), std::string::npos);

  // The selected statement alone.
  choose("Current Properties");
  choose("Preview Now");
  ASSERT_EQ(launched.size(), 2u);
  record = runViewer(browser, launched[1].second, 2);
  ASSERT_EQ(record.size(), 3u);
  const auto alone = folder.read("sheet-2.css");
  EXPECT_NE(alone.find("div p"), std::string::npos);
  EXPECT_EQ(alone.find("h1"), std::string::npos);

  // Quitting leaves no temporary file.
  EXPECT_TRUE(quit());
  for (const auto& path : {page, linked, record[1], record[2]})
    EXPECT_EQ(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES) << path;
}

TEST_F(PreviewJourney, ThePreviewTabShowsTheRuleAndForgetsItForAComment) {
  const auto sheet = folder.file("sample.css",
                                 "p {color: rgb(255, 0, 0); background-color: yellow; font-size: large; "
                                 "text-transform: uppercase}\r\n\r\n/* a comment */\r\n");
  start(sheet);
  Window* window = frontSheetWindow();
  ASSERT_NE(window, nullptr);
  choose("Preview Style");
  auto* page = window->find<PreviewView>("Preview View");
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(waitFor([&] { return page->sample().size == 15; }));
  EXPECT_TRUE(page->sample().text.starts_with("NOTE THAT THIS SIMPLY PREVIEWS")) << page->sample().text;
  EXPECT_EQ(page->sample().color, (RgbColor{65535, 0, 0}));
  EXPECT_EQ(page->sample().background, stringToRgbColor("yellow"));
  holdForPicture();

  // The comment: at once the plain sample.
  HWND list = itemHandle(*window, "The Selectors");
  RECT row{};
  SendMessageA(list, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row));
  clickAt(list, {(row.left + row.right) / 2, (row.top + row.bottom) / 2});
  ASSERT_TRUE(waitFor([&] { return page->sample() == plainSampleText(); }));
  EXPECT_EQ(page->sample().background, (RgbColor{64255, 64255, 64255}));
  EXPECT_TRUE(page->sample().text.starts_with("Note that this simply previews"));
}

}  // namespace
}  // namespace qw::testing

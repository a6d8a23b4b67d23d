// The Preview menu's lists, end to end: the browser and document list editors opened from the
// menu, entries chosen in the system's open dialog with typed paths, and the menu rebuilt
// from what was chosen.
#include <gtest/gtest.h>

#include <functional>

#include "base/messages.h"
#include "framework/menus/menu.h"
#include "journey.h"

namespace qw::testing {
namespace {

// Steps that the user takes while a modal window runs, from a timer of its loop: each step
// waits for what it needs (false: try again at the next tick) and for the input before it to
// be handled. Whatever is still open after about twenty seconds is closed, so that a fault
// cannot hang the run.
std::vector<std::function<bool()>> script;
int ticks = 0;

HWND visibleWindow(std::string_view title, std::string_view className = {}) {
  struct Search {
    std::string_view title;
    std::string_view className;
    HWND found = nullptr;
  } search{title, className};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(data);
        char kind[64] = {};
        GetClassNameA(window, kind, sizeof kind);
        if (!IsWindowVisible(window)) return TRUE;
        if (!s.title.empty() && windowText(window) != s.title) return TRUE;
        if (!s.className.empty() && s.className != kind) return TRUE;
        s.found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

void CALLBACK onTick(HWND, UINT, UINT_PTR, DWORD) {
  if (++ticks > 800) {
    script.clear();
    if (HWND dialog = visibleWindow("", "#32770")) PostMessageA(dialog, WM_CLOSE, 0, 0);
    for (const char* title : {"Edit Browser List", "Edit Document List"})
      if (HWND editor = visibleWindow(title)) PostMessageA(editor, WM_CLOSE, 0, 0);
  }
  if (script.empty() || HIWORD(GetQueueStatus(QS_INPUT)) != 0) return;
  if (script.front()()) script.erase(script.begin());
}

void clickButton(HWND window, std::string_view title) {
  HWND button = findChild(window, "Button", title);
  RECT r;
  GetClientRect(button, &r);
  clickAt(button, {r.right / 2, r.bottom / 2});
}

// In the editor of that title: a click on the button.
std::function<bool()> click(std::string editor, std::string button) {
  return [editor, button] {
    HWND window = visibleWindow(editor);
    if (!window || GetForegroundWindow() != window || !findChild(window, "Button", button)) return false;
    clickButton(window, button);
    return true;
  };
}

// In the system's open dialog, once it is up: the path typed into its name field, and Return.
std::function<bool()> openFile(std::string path) {
  return [path] {
    HWND dialog = visibleWindow("", "#32770");
    if (!dialog || GetForegroundWindow() != dialog) return false;
    typeText(path);
    typeKey(VK_RETURN);
    return true;
  };
}

// The list box of a window.
HWND listOf(HWND window) {
  HWND found = nullptr;
  EnumChildWindows(
      window,
      [](HWND child, LPARAM result) -> BOOL {
        char kind[64] = {};
        GetClassNameA(child, kind, sizeof kind);
        if (lstrcmpiA(kind, "ListBox") != 0) return TRUE;
        *reinterpret_cast<HWND*>(result) = child;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// Waits until the editor's list shows the rows.
std::function<bool()> rowsAre(std::string editor, std::vector<std::string> rows) {
  return [editor, rows] {
    HWND window = visibleWindow(editor);
    HWND list = window ? listOf(window) : nullptr;
    return list && listRows(list) == rows;
  };
}

struct Entry {
  std::string title;
  bool checked;
  friend bool operator==(const Entry&, const Entry&) = default;
};

class PreviewJourney : public Journey {
 protected:
  void SetUp() override {
    ticks = 0;
    timer = SetTimer(nullptr, 0, 25, onTick);
  }
  void TearDown() override {
    KillTimer(nullptr, timer);
    script.clear();
    Journey::TearDown();
  }
  // Runs the menu item, which opens a modal editor, while the script plays.
  void chooseWhile(std::string_view item, std::vector<std::function<bool()>> steps) {
    script = std::move(steps);
    choose(item);
    EXPECT_TRUE(script.empty()) << "the editor closed before the user was done with " << item;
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

  UINT_PTR timer = 0;
};

TEST_F(PreviewJourney, TheListsOfBrowsersAndDocumentsMakeThePreviewMenu) {
  start();
  const auto browser = viewer();
  chooseWhile("Edit Preview Browser List",
              {click("Edit Browser List", "Add Browser"), openFile(browser), rowsAre("Edit Browser List", {"viewer"}),
               click("Edit Browser List", "OK")});
  EXPECT_EQ(app().preferences().currentPreviewBrowserNames(), (std::vector<std::string>{"viewer"}));
  ASSERT_FALSE(entries("Preview Browsers").empty());
  EXPECT_EQ(entries("Preview Browsers").front(), (Entry{"viewer", true}));

  const auto notes = folder.file("notes.htm", "Notes, in plain text.");
  const auto page = folder.file("page.html", "<html><head><title>Page</title></head><body><p>x</p></body></html>");
  chooseWhile("Edit Preview Document List",
              {click("Edit Document List", "Add Document"), openFile(notes), rowsAre("Edit Document List", {"notes"}),
               click("Edit Document List", "Add Document"), openFile(page),
               rowsAre("Edit Document List", {"notes", "page"}), click("Edit Document List", "OK")});
  const auto documents = entries("Preview Documents");
  ASSERT_EQ(documents.size(), 3u);
  EXPECT_EQ(documents[0], (Entry{"page", true}));
  EXPECT_EQ(documents[1], (Entry{"notes", false}));
  EXPECT_EQ(documents[2].title, "Edit Preview Document List");
  bar().updateMenus(Event());
  EXPECT_FALSE(bar().findMenuItem("Current Properties").second->isChecked());
  EXPECT_FALSE(bar().findMenuItem("All Properties").second->isChecked());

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

}  // namespace
}  // namespace qw::testing

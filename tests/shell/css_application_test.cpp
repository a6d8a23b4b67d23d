// The editor's application: the document named on the command line, the main window and its
// menus, opening documents by path, the recent documents, the window list, quitting and the
// preferences kept between runs.
#include "shell/css_application.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/text.h"
#include "framework/app/application_commander.h"
#include "framework/media/file.h"
#include "inhouse/document_arrivals.h"
#include "preferences/preferences_storage.h"
#include "shell/command_line.h"
#include "shell/help_locations.h"
#include "shell/palettes.h"
#include "shell_fixture.h"

namespace qw::testing {
namespace {

TEST(CommandLineTest, TheDocumentIsWhatFollowsTheProgramsOwnToken) {
  struct Case {
    const char* commandLine;
    std::optional<std::string> document;
  };
  const Case cases[] = {
      {R"("C:\Program Files\Quillwork 1.8.exe" "C:\site\a.css")", "C:\\site\\a.css"},
      {R"("C:\Program Files\Quillwork 1.8.exe" C:\site\a.css)", "C:\\site\\a.css"},
      {R"(C:\Tools\Quillwork.exe C:\site\a.css)", "C:\\site\\a.css"},  // unquoted and renamed
      {R"(quillwork a.css)", "a.css"},                                 // started without ".exe"
      {R"("C:\QUILLWORK 1.8.EXE"  "C:\My Site\b.css"  )", "C:\\My Site\\b.css"},
      {R"("C:\Quillwork 1.8.exe" C:\My Site\b.css)", "C:\\My Site\\b.css"},  // the rest is one path
      {R"("C:\Quillwork 1.8.exe")", std::nullopt},
      {R"("C:\Quillwork 1.8.exe"  )", std::nullopt},
      {R"("C:\Quillwork 1.8.exe" "")", std::nullopt},
      {R"(Quillwork)", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(documentFromCommandLine(c.commandLine), c.document) << c.commandLine;
}

TEST(CommandLineTest, ARelativePathIsMadeAbsoluteAgainstTheCurrentDirectory) {
  TemporaryFolder folder;
  char before[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, before);
  ASSERT_TRUE(SetCurrentDirectoryA(folder.path().c_str()));
  EXPECT_TRUE(equalsIgnoreCase(absolutePath("site.css"), folder.path() + "\\site.css"));
  EXPECT_TRUE(equalsIgnoreCase(absolutePath("..\\x\\site.css"),
                               folder.path().substr(0, folder.path().rfind('\\')) + "\\x\\site.css"));
  EXPECT_EQ(absolutePath("C:\\site\\a.css"), "C:\\site\\a.css");
  SetCurrentDirectoryA(before);
}

TEST(CommandLineTest, WithNoOtherCopyNothingIsHandedOver) {
  EXPECT_EQ(handOverToRunningCopy("Quillwork Tests NoSuchWindowClass", std::string("C:\\a.css")),
            HandOver::NoOtherCopy);
}

// The running copy has more windows of its class than its main window (the splash at its
// start, alerts, palettes): the document goes to the main window, the one with the menu bar,
// whichever is in front. Posted to the splash, it was lost when the splash closed.
TEST(CommandLineTest, TheDocumentGoesToTheRunningCopysMainWindow) {
  const char* kClass = "Quillwork Tests HandOver";
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = kClass;
  ASSERT_NE(RegisterClassA(&windowClass), 0);
  const HMENU bar = CreateMenu();
  AppendMenuA(bar, MF_STRING, 1, "File");
  const HWND main = CreateWindowExA(0, kClass, "main", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, bar,
                                    GetModuleHandleA(nullptr), nullptr);
  const HWND splash = CreateWindowExA(0, kClass, "", WS_POPUP | WS_VISIBLE, 10, 10, 100, 100, nullptr, nullptr,
                                      GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(main, nullptr);
  ASSERT_NE(splash, nullptr);
  ASSERT_EQ(FindWindowA(kClass, nullptr), splash) << "the splash is the first window of the class";

  EXPECT_EQ(handOverToRunningCopy(kClass, std::string("C:\\a.css")), HandOver::HandedOver);
  MSG message{};
  EXPECT_FALSE(PeekMessageA(&message, splash, WM_USER, WM_USER, PM_REMOVE));
  ASSERT_TRUE(PeekMessageA(&message, main, WM_USER, WM_USER, PM_REMOVE)) << "the main window has the document";
  EXPECT_EQ(takeHandedOverPath(static_cast<ATOM>(message.wParam)), "C:\\a.css");

  DestroyWindow(splash);
  DestroyWindow(main);
  UnregisterClassA(kClass, GetModuleHandleA(nullptr));
}

TEST(HelpLocationsTest, TheRootIsStoredOrInstalledOrBesideTheProgram) {
  const auto none = [](const std::string&) { return false; };
  const auto onlyBeside = [](const std::string& folder) { return folder == "C:\\Tools\\help\\"; };
  const auto installed = [](const std::string& folder) {
    return folder == "C:\\Program Files\\Harbourlight\\Quillwork 1.8\\";
  };
  EXPECT_EQ(HelpLocations::resolve("D:\\QW", "C:\\Tools", none).root(), "D:\\QW\\") << "one separator is added";
  EXPECT_EQ(HelpLocations::resolve("D:\\QW\\", "C:\\Tools", none).root(), "D:\\QW\\") << "and none doubled";
  EXPECT_EQ(HelpLocations::resolve(std::nullopt, "C:\\Tools", installed).root(),
            "C:\\Program Files\\Harbourlight\\Quillwork 1.8\\");
  EXPECT_EQ(HelpLocations::resolve(std::nullopt, "C:\\Tools\\", onlyBeside).root(), "C:\\Tools\\help\\");
  EXPECT_EQ(HelpLocations::resolve(std::nullopt, "C:\\Tools", none).root(), "C:\\Tools\\");

  const HelpLocations help("C:\\QW\\");
  EXPECT_EQ(help.helpFolder(), "C:\\QW\\qk_manual\\");
  EXPECT_EQ(help.tutorialFolder(), "C:\\QW\\hands_on_tutorial_qk\\");
  EXPECT_EQ(help.quickstartFolder(), "C:\\QW\\qk_quickstart\\");
  EXPECT_EQ(help.downloadDocumentation(), "C:\\QW\\download_documentation.html");
  EXPECT_EQ(help.helpFileLocation(), "C:\\QW\\qk_manual\\Welcome.html");
}

TEST_F(ShellTest, TheEditorStartsMaximisedWithItsMenusAndOneUntitledSheet) {
  start();
  CssMainWindow* main = app->mainWindow();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->title(), "Quillwork 1.8 Pro");
  EXPECT_TRUE(main->isMaximized());
  EXPECT_FALSE(main->isMinimized());
  EXPECT_EQ(main->currentFrame(), std::nullopt) << "a maximised window keeps no frame";
  EXPECT_NE(GetWindowLongA(main->handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0) << "files may be dropped";

  std::vector<std::string> titles;
  for (const auto& menu : bar().menus())
    if (!menu->isHierarchical()) titles.push_back(menu->title());
  EXPECT_EQ(titles,
            (std::vector<std::string>{"File", "Edit", "Statement", "Properties", "Preview", "Windows", "Help"}));
  EXPECT_EQ(entries("File").back(), "Exit") << "no recent documents, no separator";
  ASSERT_EQ(app->allStyleSheets().size(), 1u);
  EXPECT_EQ(app->allStyleSheets().front()->name(), "Untitled-1");

  updatePass();
  EXPECT_EQ(entries("Windows").size(), 6u + 2u) << "the standard items, a separator and the one sheet";
  for (const char* item : {"New", "Open", "Quit", "Contents", "Tutorial Contents", "Open Assistant"})
    EXPECT_TRUE(enabled(item)) << item;
  for (const char* item : {"Page Setup", "Print", "Font"}) EXPECT_FALSE(enabled(item)) << item;

  // While something modal is up the application enables nothing but what the framework
  // keeps, and the window list is left as it was.
  app->desktop()->setModal(true);
  updatePass();
  for (const char* item : {"New", "Open", "Quit", "Contents", "Current Properties"})
    EXPECT_FALSE(enabled(item)) << item;
  ASSERT_EQ(entries("Windows").size(), 8u);
  EXPECT_FALSE(bar().findMenu("Windows")->entries()[7]->isEnabled());
  app->desktop()->setModal(false);
}

TEST_F(ShellTest, AFileOpensOnceWhateverTheCapitalsOfItsPathAndJoinsTheRecentDocuments) {
  const std::string path = folder.file("site.css", "H1 {color: red}\r\n");
  start(path);
  ASSERT_EQ(app->allStyleSheets().size(), 1u);
  const auto sheet = app->allStyleSheets().front();
  EXPECT_EQ(sheet->name(), "site.css");
  ASSERT_NE(sheetWindow(0), nullptr);
  EXPECT_EQ(listRows(sheetWindow(0)->statementList().handle()), (std::vector<std::string>{"H1"}));

  EXPECT_EQ(app->openSheet(uppercase(path)), sheet) << "the open sheet is brought up";
  EXPECT_EQ(app->openSheet("\"" + path + "\""), sheet) << "quotes around the path are dropped";
  EXPECT_EQ(app->allStyleSheets().size(), 1u);
  ASSERT_EQ(app->preferences().storedRecentDocuments().size(), 1u);

  const std::string other = folder.file("other.css", "");
  ASSERT_NE(app->openSheet(other), nullptr);
  EXPECT_EQ(app->allStyleSheets().size(), 2u);
  const auto file = entries("File");
  ASSERT_GE(file.size(), 18u);
  EXPECT_EQ(std::vector<std::string>(file.end() - 4, file.end()),
            (std::vector<std::string>{"Exit", "-", "site", "other"}));

  // A recent document opens from its item.
  auto [menu, item] = bar().findMenuItem(path);
  ASSERT_NE(item, nullptr);
  updatePass();
  EXPECT_TRUE(item->isEnabled());
}

TEST_F(ShellTest, EachWindowsMenuItemBringsUpItsOwnWindow) {
  start();
  ASSERT_NE(app->newDocument(), nullptr);
  const auto first = sheetWindow(0), second = sheetWindow(1);
  ASSERT_NE(second, nullptr);
  ASSERT_TRUE(waitFor([&] { return app->desktop()->frontWindow() == second; }));
  updatePass();
  const auto menu = entries("Windows");
  EXPECT_EQ(std::vector<std::string>(menu.end() - 3, menu.end()),
            (std::vector<std::string>{"-", "Untitled-1", "Untitled-2"}));
  EXPECT_EQ(first->name(), second->name()) << "the windows share their name";
  MenuItem* firstItem = bar().findMenu("Windows")->entries()[7].get();
  ASSERT_NE(firstItem, nullptr);
  EXPECT_TRUE(firstItem->isEnabled());
  firstItem->choose();
  EXPECT_TRUE(waitFor([&] { return app->desktop()->frontWindow() == first; }));

  // The menus' commands reach the window in front.
  updatePass();
  bar().chooseItem("Edit Page Layout Properties");
  EXPECT_EQ(first->currentEditingView()->name(), "Layout Properties");
  EXPECT_NE(second->currentEditingView()->name(), "Layout Properties");
}

TEST_F(ShellTest, AQuitThatASheetRefusesKeepsTheLaterSheetsAndSavesNothing) {
  start();
  ASSERT_NE(app->newDocument(), nullptr);
  ASSERT_NE(app->newDocument(), nullptr);
  ASSERT_EQ(app->allStyleSheets().size(), 3u);
  const auto sheets = app->allStyleSheets();
  sheets[1]->makeDirty();
  const auto question = answerNextAlert("Cancel");
  EXPECT_FALSE(app->quit());
  EXPECT_TRUE(question->answered);
  EXPECT_TRUE(app->isActive());
  EXPECT_EQ(app->allStyleSheets(), (std::vector<std::shared_ptr<CssStyleSheet>>{sheets[1], sheets[2]}))
      << "the first is closed, the others stay";
  EXPECT_TRUE(settings->values().empty()) << "preferences are not saved";

  const auto again = answerNextAlert("No");
  EXPECT_TRUE(app->quit());
  EXPECT_TRUE(again->answered);
  EXPECT_FALSE(app->isActive());
  EXPECT_TRUE(app->allStyleSheets().empty());
  EXPECT_EQ(settings->read(settingKeyPath("Main Window Size"), "Main Window Size"), "TRUE");
}

TEST_F(ShellTest, TheMainWindowsFrameIsKeptAndComesBack) {
  start();
  app->mainWindow()->restoreWindow();
  SetWindowPos(app->mainWindow()->handle(), nullptr, 30, 40, 600, 500, SWP_NOZORDER);
  ASSERT_TRUE(app->quit());
  app->close();
  EXPECT_EQ(settings->read(settingKeyPath("Main Window Size"), "Main Window Size"), "( { 40 30 } { 500 600 } )");

  start();
  EXPECT_FALSE(app->mainWindow()->isMaximized());
  const auto frame = app->mainWindow()->currentFrame();
  ASSERT_TRUE(frame.has_value());
  EXPECT_EQ(frame->location, (Point{.v = 40, .h = 30}));
  EXPECT_EQ(frame->size, (Size{.height = 500, .width = 600}));
}

TEST_F(ShellTest, HelpItemsOpenTheirPagesOrTheDownloadPage) {
  std::filesystem::create_directories(folder.path() + "\\qk_manual");
  folder.file("qk_manual\\Welcome.html", "<html></html>");
  folder.file("download_documentation.html", "<html></html>");
  start();
  updatePass();
  bar().chooseItem("Contents");
  bar().chooseItem("Tutorial Contents");
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_TRUE(equalsIgnoreCase(shown[0], folder.path() + "\\qk_manual\\Welcome.html"));
  EXPECT_TRUE(equalsIgnoreCase(shown[1], folder.path() + "\\download_documentation.html")) << "the tutorial is missing";
}

std::vector<std::string> fileReports;
void recordFileReport(const std::string& report) { fileReports.push_back(report); }

// The tutorial's pages and the quick start guide: a missing page is named in the file error
// alert, and the download page opens in its place.
TEST_F(ShellTest, TheTutorialAndQuickstartOpenersFallBackOnTheDownloadPage) {
  std::filesystem::create_directories(folder.path() + "\\hands_on_tutorial_qk");
  std::filesystem::create_directories(folder.path() + "\\qk_quickstart");
  folder.file("hands_on_tutorial_qk\\lesson1.html", "<html></html>");
  folder.file("qk_quickstart\\qk_quickstart.html", "<html></html>");
  folder.file("download_documentation.html", "<html></html>");
  fileReports.clear();
  setFileErrorReporter(&recordFileReport);
  start();
  app->openTutorialChapter("lesson1.html");
  app->openQuickstart();
  EXPECT_TRUE(fileReports.empty());
  app->openTutorialToc();
  app->openTutorialChapter("lesson9.html");
  setFileErrorReporter(nullptr);

  const std::string download = folder.path() + "\\download_documentation.html";
  const std::vector<std::string> pages{folder.path() + "\\hands_on_tutorial_qk\\lesson1.html",
                                       folder.path() + "\\qk_quickstart\\qk_quickstart.html", download, download};
  ASSERT_EQ(shown.size(), pages.size());
  for (std::size_t i = 0; i < pages.size(); ++i) EXPECT_TRUE(equalsIgnoreCase(shown[i], pages[i])) << shown[i];
  ASSERT_EQ(fileReports.size(), 2u);
  EXPECT_NE(fileReports[0].find("hands_on_tutorial_qk\\index.html"), std::string::npos) << fileReports[0];
  EXPECT_NE(fileReports[1].find("hands_on_tutorial_qk\\lesson9.html"), std::string::npos) << fileReports[1];
  EXPECT_NE(fileReports[1].find("Error: "), std::string::npos) << fileReports[1];
}

TEST_F(ShellTest, AStoredFrameOnNoMonitorGivesTheWindowsOwnPlace) {
  (void)settings->write(settingKeyPath("Main Window Size"), "Main Window Size", "( { -9000 -9000 } { 500 600 } )");
  start();
  EXPECT_FALSE(app->mainWindow()->isMaximized());
  const auto frame = app->mainWindow()->currentFrame();
  ASSERT_TRUE(frame.has_value());
  EXPECT_EQ(frame->location, (Point{.v = 20, .h = 20}));
  EXPECT_EQ(frame->size, (Size{.height = 446, .width = 608}));
}

// Started into a kept frame too small for its sheet, the editor shows the client's scroll
// bars that reach the sheet's far edges.
TEST_F(ShellTest, ASmallStoredFrameScrollsToTheSheetItStartsWith) {
  (void)settings->write(settingKeyPath("Main Window Size"), "Main Window Size", "( { 20 20 } { 400 360 } )");
  start(folder.file("a.css", "H1 {color: red}\r\n"));
  ASSERT_NE(sheetWindow(0), nullptr);
  const HWND client = app->mainWindow()->view().handle();
  EXPECT_TRUE(waitFor(
      [&] { return (GetWindowLongA(client, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL)) == (WS_HSCROLL | WS_VSCROLL); },
      3000));
}

TEST_F(ShellTest, ThePreviewMenuListsTheChoicesInReverseAndMarksTheChosen) {
  start();
  Preferences& preferences = app->preferences();
  preferences.setPreviewBrowsers(
      {BrowserRecord("C:\\A\\alpha.exe"), BrowserRecord("C:\\B\\beta.exe"), BrowserRecord("C:\\C\\gamma.exe")});
  preferences.setCurrentPreviewBrowsers({"alpha", "gamma"});
  preferences.setPreviewDocuments({FileReference("C:\\site\\one.html"), FileReference("C:\\site\\two.html")});
  preferences.setCurrentPreviewDocument("two.html");
  preferences.setPreviewModeName("Current Properties");
  app->setUpPreviewMenu();
  EXPECT_EQ(entries("Preview Browsers"),
            (std::vector<std::string>{"gamma", "beta", "alpha", "Edit Preview Browser List"}));
  EXPECT_EQ(entries("Preview Documents"), (std::vector<std::string>{"two", "one", "Edit Preview Document List"}));
  EXPECT_EQ(bar().isItemChecked("alpha"), true);
  EXPECT_EQ(bar().isItemChecked("beta"), false);
  EXPECT_EQ(bar().isItemChecked("gamma"), true);
  EXPECT_EQ(bar().isItemChecked("Current Properties"), true);
  EXPECT_EQ(bar().isItemChecked("All Properties"), false);
  EXPECT_EQ(bar().isItemChecked("two.html"), false) << "no document is checked outside the document mode";

  preferences.setPreviewModeName("Show Document");
  app->setUpPreviewMenu();
  EXPECT_EQ(entries("Preview Browsers").size(), 4u) << "a rebuild replaces the items";
  EXPECT_EQ(bar().isItemChecked("two.html"), true);
  EXPECT_EQ(bar().isItemChecked("Current Properties"), false);

  // The lists' items are enabled while a style sheet window is in front, the editors of the
  // lists always.
  updatePass();
  EXPECT_TRUE(enabled("gamma"));
  EXPECT_TRUE(enabled("Edit Preview Browser List"));
  for (const auto& window : app->styleSheetWindows()) (void)window->Window::dismiss(false);
  updatePass();
  EXPECT_FALSE(enabled("gamma"));
  EXPECT_TRUE(enabled("Edit Preview Document List"));
}

TEST_F(ShellTest, AnAmpersandInAFileNameShowsInItsMenuItem) {
  const std::string path = folder.file("R&D.css", "");
  start(path);
  Preferences& preferences = app->preferences();
  preferences.setPreviewBrowsers({BrowserRecord("C:\\B\\AT&T.exe")});
  preferences.setPreviewDocuments({FileReference("C:\\site\\R&D.html")});
  app->setUpPreviewMenu();
  updatePass();
  // Shown as typed, not as an access mark on the letter after it.
  for (const char* name : {"AT&T", "R&D.html"}) {
    auto [menu, item] = bar().findMenuItem(name);
    ASSERT_NE(item, nullptr) << name;
    EXPECT_EQ(item->nativeText(), name == std::string("AT&T") ? "AT&&T" : "R&&D") << name;
  }
  auto [file, recent] = bar().findMenuItem(path);
  ASSERT_NE(recent, nullptr);
  EXPECT_EQ(recent->nativeText(), "R&&D");
  const auto windows = bar().findMenu("Windows")->entries();
  ASSERT_FALSE(windows.empty());
  ASSERT_NE(windows.back(), nullptr);
  EXPECT_EQ(windows.back()->nativeText(), "R&&D.css");
}

}  // namespace
}  // namespace qw::testing

namespace qw::testing {
namespace {

// A sheet window never opens exactly over another: it steps down and across by the stacking
// offset from each sheet window it would cover, as far as the screen lets it; and it opens
// inside the sheet area when its stored place would leave its caption outside.
TEST_F(ShellTest, ANewSheetWindowStepsOffTheSheetWindowsItWouldCover) {
  start();
  ASSERT_NE(app->newDocument(), nullptr);
  ASSERT_NE(app->newDocument(), nullptr);
  const auto windows = app->styleSheetWindows();
  ASSERT_EQ(windows.size(), 3u);
  const Point first = windows[0]->location();
  EXPECT_EQ(windows[1]->location(), (Point{first.v + 19, first.h + 16}));
  EXPECT_EQ(windows[2]->location(), (Point{first.v + 38, first.h + 32}));

  // Stored places count the same way: two files kept at one place open one below the other.
  const std::string header =
      "/* Quillwork style sheet\r\n   Targeted browsers: CSS1\r\n   Window: 100 120 558 719 */\r\n";
  ASSERT_NE(app->openSheet(folder.file("a.css", header + "a {color: red}\r\n")), nullptr);
  ASSERT_NE(app->openSheet(folder.file("b.css", header + "b {color: red}\r\n")), nullptr);
  ASSERT_EQ(app->styleSheetWindows().size(), 5u);
  EXPECT_EQ(app->styleSheetWindows()[3]->location(), (Point{100, 120}));
  EXPECT_EQ(app->styleSheetWindows()[4]->location(), (Point{119, 136}));

  // Kept near the screen's bottom-right corner, below and right of the sheet area: the first
  // comes inside the area, and the second stays on it, as a step would take it off the screen.
  RECT screen{};
  GetWindowRect(GetDesktopWindow(), &screen);
  const Size size = app->styleSheetWindows()[4]->size();
  const int top = screen.bottom - size.height - 10, left = screen.right - size.width - 10;
  const std::string low =
      "/* Quillwork style sheet\r\n   Targeted browsers: CSS1\r\n   Window: " + std::to_string(top) + " " +
      std::to_string(left) + " " + std::to_string(top + size.height) + " " + std::to_string(left + size.width) +
      " */\r\n";
  ASSERT_NE(app->openSheet(folder.file("c.css", low + "c {color: red}\r\n")), nullptr);
  ASSERT_NE(app->openSheet(folder.file("d.css", low + "d {color: red}\r\n")), nullptr);
  RECT area{};
  GetClientRect(app->mainWindow()->mdiClient(), &area);
  const Point inside = app->styleSheetWindows()[5]->location();
  EXPECT_TRUE(inside.v >= 0 && inside.h >= 0 && inside.v + size.height <= area.bottom &&
              inside.h + size.width <= area.right)
      << inside.v << "," << inside.h << " in " << area.right << "x" << area.bottom;
  EXPECT_EQ(app->styleSheetWindows()[6]->location(), inside);
}

// The times a window is shown by ShowWindow, from hidden, while the counter lives.
class ShowCounter {
 public:
  explicit ShowCounter(HWND window) : window_(window) {
    counter_ = this;
    hook_ = SetWindowsHookExA(WH_CALLWNDPROC, &ShowCounter::seen, nullptr, GetCurrentThreadId());
  }
  ~ShowCounter() {
    UnhookWindowsHookEx(hook_);
    counter_ = nullptr;
  }
  int shows() const { return shows_; }

 private:
  static LRESULT CALLBACK seen(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && counter_ != nullptr && message->hwnd == counter_->window_ &&
        message->message == WM_SHOWWINDOW && message->wParam == TRUE)
      ++counter_->shows_;
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }
  static inline ShowCounter* counter_ = nullptr;
  HWND window_;
  HHOOK hook_ = nullptr;
  int shows_ = 0;
};

// Coming back to the editor, the front sheet asks about its file changed on disk before the
// palettes come back: they show once, after the question, instead of showing, hiding behind
// it and showing again.
TEST_F(ShellTest, ComingBackTheFrontSheetAsksBeforeThePalettesShow) {
  const std::string path = folder.file("a.css", "H1 {color: red}\r\n");
  start(path);
  bar().chooseItem("Show Text Palette");
  const auto palettes = app->desktop()->findFloaters("Text Palette");
  ASSERT_EQ(palettes.size(), 1u);
  const HWND palette = palettes.front()->handle();
  Event event;
  app->suspend(event);
  ASSERT_FALSE(IsWindowVisible(palette));

  // Another program writes the file while the editor is in the background.
  ASSERT_TRUE(writeAsAnotherProgram(path, "H2 {color: blue}\r\n"));

  const ShowCounter counter(palette);
  auto seen = answerNextAlert("Yes");
  app->resume(event);
  EXPECT_TRUE(seen->answered) << "the sheet asks whether to read its file again";
  EXPECT_EQ(listRows(sheetWindow(0)->statementList().handle()), (std::vector<std::string>{"H2"}));
  EXPECT_TRUE(IsWindowVisible(palette));
  EXPECT_EQ(counter.shows(), 1) << "the palette comes back once, after the question";
}

// The editor comes back from the taskbar already the active program, while its window is still
// minimised, when no sheet looks at its file: the front sheet looks once the window is shown
// again, so that a change made meanwhile is not saved over unasked.
TEST_F(ShellTest, ComingBackFromMinimisedTheFrontSheetAsksAboutItsFile) {
  const std::string path = folder.file("a.css", "H1 {color: red}\r\n");
  start(path);
  CssMainWindow* main = app->mainWindow();
  ShowWindow(main->handle(), SW_MINIMIZE);
  ASSERT_TRUE(main->isMinimized());
  Event event;
  app->suspend(event);
  ASSERT_TRUE(writeAsAnotherProgram(path, "H2 {color: blue}\r\n"));
  app->resume(event);
  EXPECT_EQ(listRows(sheetWindow(0)->statementList().handle()), (std::vector<std::string>{"H1"}))
      << "nothing is asked while the window is minimised";

  auto seen = answerNextAlert("Yes");
  main->restoreWindow();
  EXPECT_TRUE(seen->answered) << "the sheet asks whether to read its file again";
  EXPECT_EQ(listRows(sheetWindow(0)->statementList().handle()), (std::vector<std::string>{"H2"}));

  // Asked once for the change: minimised and shown again, the sheet asks nothing more.
  ShowWindow(main->handle(), SW_MINIMIZE);
  auto again = answerNextAlert("Yes");
  main->restoreWindow();
  EXPECT_FALSE(again->answered);
  stopAnswering();
}

// Coming back to the editor only the front sheet looks at its file; a sheet brought to the
// front afterwards looks at its own, so that a change made meanwhile is not saved over unasked.
TEST_F(ShellTest, ASheetBroughtToTheFrontAsksAboutItsFileChangedMeanwhile) {
  const std::string a = folder.file("a.css", "H1 {color: red}\r\n");
  start(a);
  ASSERT_NE(app->openSheet(folder.file("b.css", "EM {color: green}\r\n")), nullptr);
  const auto firstWindow = sheetWindow(0);
  const auto secondWindow = sheetWindow(1);
  ASSERT_TRUE(waitFor([&] { return app->desktop()->frontWindow() == secondWindow; }));
  Event event;
  app->suspend(event);
  ASSERT_TRUE(writeAsAnotherProgram(a, "H2 {color: blue}\r\n"));
  app->resume(event);

  auto seen = answerNextAlert("Yes");
  firstWindow->bringToFront();
  EXPECT_TRUE(waitFor([&] { return seen->answered; })) << "a.css asks whether to read its file again";
  EXPECT_EQ(listRows(firstWindow->statementList().handle()), (std::vector<std::string>{"H2"}));
  EXPECT_EQ(app->desktop()->frontWindow(), firstWindow);
  stopAnswering();
}

// A sheet's own question comes with that sheet in front, whichever was in front before; and
// undoing or redoing a change brings up the sheet it changes.
TEST_F(ShellTest, ASheetComesToTheFrontForItsQuestionsAndItsUndo) {
  const std::string a = folder.file("a.css", "H1 {color: red}\r\n\r\nP {color: blue}\r\n");
  start(a);
  const auto first = app->allStyleSheets().front();
  const auto firstWindow = sheetWindow(0);
  ASSERT_TRUE(first->cutStatement());
  ASSERT_EQ(first->statements().size(), 1u);
  ASSERT_NE(app->openSheet(folder.file("b.css", "EM {color: green}\r\n")), nullptr);
  auto inFront = [&](const std::shared_ptr<StyleSheetWindow>& window) {
    return waitFor([&] { return app->desktop()->frontWindow() == window; }, 3000);
  };
  const auto secondWindow = sheetWindow(1);
  ASSERT_TRUE(inFront(secondWindow));

  app->commander()->undo();
  EXPECT_TRUE(inFront(firstWindow)) << "the sheet whose cut was undone";
  EXPECT_EQ(first->statements().size(), 2u);
  secondWindow->bringToFront();
  ASSERT_TRUE(inFront(secondWindow));
  app->commander()->undo();
  EXPECT_TRUE(inFront(firstWindow)) << "the sheet whose cut was redone";
  EXPECT_EQ(first->statements().size(), 1u);

  // Quitting asks the changed sheet behind first; cancelled, it stays in front.
  secondWindow->bringToFront();
  ASSERT_TRUE(inFront(secondWindow));
  auto save = answerNextAlert("Cancel");
  EXPECT_FALSE(app->quit());
  EXPECT_TRUE(save->answered);
  EXPECT_TRUE(inFront(firstWindow)) << "asked about a.css with a.css in front";

  // So does its file changed on disk while another sheet is in front.
  secondWindow->bringToFront();
  ASSERT_TRUE(inFront(secondWindow));
  ASSERT_TRUE(writeAsAnotherProgram(a, "H2 {color: blue}\r\n"));
  auto update = answerNextAlert("No");
  first->resume();
  EXPECT_TRUE(update->answered);
  EXPECT_TRUE(inFront(firstWindow)) << "asked about a.css's file with a.css in front";
}

// A closed sheet leaves nothing of itself in the text palette, its discarded changes least of
// all; while another sheet is left, the palette shows that one's text.
TEST_F(ShellTest, TheTextPaletteLetsGoOfAClosedSheet) {
  start(folder.file("a.css", "H1 {color: red}\r\n\r\nP {color: blue}\r\n"));
  ASSERT_NE(app->openSheet(folder.file("b.css", "EM {color: green}\r\n")), nullptr);
  bar().chooseItem("Show Text Palette");
  const auto palettes = app->desktop()->findFloaters("Text Palette");
  ASSERT_EQ(palettes.size(), 1u);
  const auto palette = std::dynamic_pointer_cast<CssTextPalette>(palettes.front());
  ASSERT_NE(palette, nullptr);
  ASSERT_NE(palette->text().find("EM"), std::string::npos) << palette->text();

  auto answer = answerNextAlert("No");
  ASSERT_TRUE(app->allStyleSheets().back()->cutStatement());
  ASSERT_TRUE(sheetWindow(1)->close());
  EXPECT_TRUE(answer->answered);
  EXPECT_EQ(palette->text().find("EM"), std::string::npos) << palette->text();
  EXPECT_NE(palette->text().find("H1"), std::string::npos) << "the sheet left shows: " << palette->text();

  answer = answerNextAlert("No");
  ASSERT_TRUE(app->allStyleSheets().front()->cutStatement());
  ASSERT_TRUE(sheetWindow(0)->close());
  EXPECT_TRUE(answer->answered);
  EXPECT_EQ(palette->text(), "") << "no sheet is left";
}

// Reading a sheet shows the busy cursor, which stays until the mouse moves on.
TEST_F(ShellTest, ReadingASheetShowsTheBusyCursor) {
  start();
  moveMouseAway();
  settle();
  const HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
  SetCursor(arrow);
  std::string css;
  for (int i = 0; i < 200; ++i) css += ".rule" + std::to_string(i) + " {color: red}\r\n";
  ASSERT_NE(app->openSheet(folder.file("long.css", css)), nullptr);
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_WAIT));
}

}  // namespace
}  // namespace qw::testing

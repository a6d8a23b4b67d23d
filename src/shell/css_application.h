// The editor's application: it starts as the only copy of the program, opens the main window
// with the editor's menus, keeps the preferences from one run to the next, opens, lists and
// closes the style sheet documents, and quits in an order that lets each sheet refuse.
//
// It is also what a document needs of the program (its dialogs, files and clipboard) and
// what the Preview menu's commands need of the shell.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/css_style_sheet.h"
#include "document/sheet_services.h"
#include "framework/app/clipboard.h"
#include "framework/app/desktop.h"
#include "inhouse/document_arrivals.h"
#include "preferences/preferences.h"
#include "preferences/preferences_storage.h"
#include "shell/help_locations.h"
#include "shell/shell_parts.h"

namespace qw {

class CssMainWindow;
class Menu;
class Menubar;
class SettingStore;
class Window;

// The application's clipboard: the statements last cut or copied, and the system clipboard's
// text, which goes there with them. The statements stand for the clipboard only while it
// still holds that text: once another program has copied, the clipboard's text is pasted.
class CssClipboard final : public Clipboard, public StatementClipboard {
 public:
  void putStatements(StatementList statements, std::string_view text) override;
  StatementList statements() const override;
  std::string text() const override { return getText().value_or(""); }

 private:
  StatementList statements_;
  // The system clipboard's sequence number once it took the statements' text.
  std::optional<DWORD> putAt_;
};

// The editor's desktop. Coming back to the program, the front window resumes before the
// palettes, so that a sheet asks about its file changed on disk before they show again.
class CssDesktop final : public Desktop {
 public:
  void resume() override;
};

// Whole files as the documents read and write them.
class ShellFiles final : public FileAccess {
 public:
  std::optional<std::string> read(const std::string& path) override;
  [[nodiscard]] bool write(const std::string& path, std::string_view text) override;
  // Asked of the file system without opening the file, so that a file another program holds
  // open still answers.
  std::optional<std::int64_t> modificationTime(const std::string& path) override;
};

class CssApplication : public InhouseApplication, public SheetDialogs, public PreviewChoicesHost {
 public:
  // Makes the window of a document; the window keeps the document alive while it is open.
  using SheetWindowMaker = std::function<std::shared_ptr<Window>(CssStyleSheet& sheet, CssApplication& app)>;

  struct Options {
    ShellParts parts{};
    Environment environment{};
    // Where the preferences are kept; none: in the registry below the environment's roots.
    std::shared_ptr<SettingStore> settings{};
    // The splash is shown at start.
    bool splash = true;
    // The window of each style sheet.
    SheetWindowMaker makeSheetWindow{};
  };

  explicit CssApplication(Options options);
  ~CssApplication() override;

  // The whole run for the process's command line: hands the document over to a copy that
  // runs already, or runs the editor. The process's exit code.
  int start(std::string_view commandLine);

  void open() override;
  [[nodiscard]] bool quit() override;
  void about() override;
  std::shared_ptr<DesktopWindow> openMainWindow() override;
  void updateMenus(MenuBar& menuBar, const Event& event, bool modal) override;

  // The document named on the command line, absolute; none for a start without one.
  void setStartDocument(std::optional<std::string> path) { startDocument_ = std::move(path); }

  // ---- documents
  // A new untitled style sheet in its window.
  std::shared_ptr<CssStyleSheet> newDocument();
  // The open dialog, then the chosen document; none when cancelled.
  std::shared_ptr<CssStyleSheet> openStyleSheet();
  // The document of the path: the open sheet of the same file (paths compared without regard
  // to case) brought to the front, or a new one read from the file. The path joins the
  // recent documents before it is read. None when nothing opened.
  std::shared_ptr<CssStyleSheet> openSheet(const std::string& path);
  // The open sheets, in the desktop's window order.
  std::vector<std::shared_ptr<CssStyleSheet>> allStyleSheets() const;
  // The windows of the open sheets, in the desktop's window order.
  std::vector<std::shared_ptr<Window>> styleSheetWindows() const;

  // ---- menus
  // The recent documents after the File menu's own items.
  void setUpFileMenu();
  void setUpPreviewMenu() override;
  Menubar* menubar() const;

  // ---- what the rest of the shell reaches
  const ShellParts& parts() const { return options_.parts; }
  CssMainWindow* mainWindow() const;
  const HelpLocations& helpLocations() const { return help_; }
  // Opens a help page, or the download page when it is missing; a failure is reported.
  void showHelp(const std::string& page);
  // The tutorial's page of that name, its contents and the quick start guide; a page that
  // is missing is named in the file error alert, then the download page is opened.
  void openTutorialChapter(std::string_view page);
  void openTutorialToc();
  void openQuickstart();
  // The assistant palette, from the Help menu.
  void openAssistant();
  SheetServices services();
  CssClipboard* cssClipboard() const;

  // ---- SheetDialogs
  [[nodiscard]] bool askYesNo(std::string_view question, std::string_view title) override;
  void showError(std::string_view message) override;
  std::optional<std::string> chooseFileToSave(std::string_view name) override;
  std::optional<std::string> chooseHtmlPage() override;
  std::optional<std::string> chooseStatementKind(std::string_view prompt,
                                                 const std::vector<std::string>& kinds) override;
  [[nodiscard]] bool editSelector(CssSelector& selector, bool generic) override;
  [[nodiscard]] bool editNewSelector(CssSelector& selector, std::string_view kind) override;
  [[nodiscard]] bool editStatement(CssStatement& statement) override;
  SheetView* openView(CssStyleSheet& sheet) override;
  bool isMainWindowMinimised() const override;
  void setBusyCursor() override;
  void refreshCursor() override;

  // ---- PreviewChoicesHost
  void previewFrontWindow() override;
  std::optional<std::vector<BrowserRecord>> editBrowserList(const std::vector<BrowserRecord>& browsers) override;
  std::optional<std::vector<FileReference>> editDocumentList(const std::vector<FileReference>& documents) override;
  [[nodiscard]] bool copyPreviewDocument(const FileReference& document) override;
  void showError(const std::string& text) override;
  void savePreferences() override;

 protected:
  void openDesktop() override;
  void openClipboard() override;
  bool openArrivedDocument(const std::string& path) override;

 private:
  // The window an editor or dialog runs over: the front document window, else the main window.
  Window* ownerWindow() const;
  HWND ownerHandle() const;
  CssStyleSheet* frontSheet() const;
  void openingGambit();

  static constexpr long long kCursorRefreshMilliseconds = 100;
  long long nextCursorRefresh_ = 0;
  Options options_;
  std::unique_ptr<ProgramState> program_;
  std::shared_ptr<SettingStore> settings_;
  ShellFiles files_;
  HelpLocations help_{""};
  std::optional<std::string> startDocument_;
  std::shared_ptr<CssMainWindow> main_;
  // The window just made for a document, held until the document has opened it.
  std::shared_ptr<Window> madeWindow_;
};

// The running editor application; null when the current application is another.
CssApplication* cssApplication();

}  // namespace qw

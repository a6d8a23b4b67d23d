#include "shell/css_application.h"

#include <windows.h>

#include "base/errors.h"
#include "base/messages.h"
#include "base/text.h"
#include "framework/app/application_commander.h"
#include "framework/app/desktop.h"
#include "framework/commands/deferred_task.h"
#include "framework/media/file.h"
#include "framework/media/file_dialogs.h"
#include "framework/menus/menubar.h"
#include "inhouse/alert_window.h"
#include "inhouse/modal_scope.h"
#include "inhouse/text_file.h"
#include "shell/about_box.h"
#include "shell/assistant.h"
#include "shell/command_line.h"
#include "shell/css_main_window.h"
#include "shell/editor_menus.h"
#include "shell/launching.h"
#include "shell/sheet_context.h"
#include "shell/style_sheet_window.h"

namespace qw {

namespace {

constexpr const char* kApplicationName = "Quillwork 1.8";

bool pathExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

bool folderExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The file types the open dialog offers for a document.
FileFilters documentFilters() {
  return {{"Style Sheets", "*.CSS"},
          {"HTML  Files", "*.HTML;*.HTM"},
          {"Text Files", "*.TXT;*.DOC;*.BAK"},
          {"All Files", "*.*"}};
}

FileFilters styleSheetFilters() {
  return {{"Style Sheets", "*.CSS"}, {"Text Files", "*.TXT;*.DOC;*.BAK"}, {"All Files", "*.*"}};
}

// What loading and saving the preferences need of the running program.
class RunningProgram final : public ProgramState {
 public:
  explicit RunningProgram(const CssApplication& app) : app_(app) {}

  std::optional<WindowFrame> currentMainWindowSize() override {
    const CssMainWindow* main = app_.mainWindow();
    return main ? main->currentFrame() : std::nullopt;
  }
  std::optional<std::string> currentDirectory() override {
    const DWORD needed = GetCurrentDirectoryA(0, nullptr);
    if (needed == 0) return std::nullopt;
    std::string directory(needed, '\0');
    const DWORD length = GetCurrentDirectoryA(needed, directory.data());
    if (length == 0 || length >= needed) return std::nullopt;
    directory.resize(length);
    return directory;
  }
  void setCurrentDirectory(const std::string& path) override { (void)SetCurrentDirectoryA(path.c_str()); }
  bool fileExists(const std::string& path) override { return pathExists(path); }

 private:
  const CssApplication& app_;
};

// Deletes the files previews wrote, once a minute.
class DeletePreviewFilesTask final : public PeriodicTask {
 public:
  explicit DeletePreviewFilesTask(PreviewService& preview) : PeriodicTask(60000), preview_(preview) {}

 protected:
  void work(Commander&) override { preview_.deletePreviewFiles(false); }

 private:
  PreviewService& preview_;
};

}  // namespace

void CssClipboard::putStatements(StatementList statements, std::string_view text) {
  statements_ = std::move(statements);
  putAt_.reset();
  if (putText(true, text)) putAt_ = GetClipboardSequenceNumber();
}

StatementList CssClipboard::statements() const {
  if (!putAt_ || *putAt_ != GetClipboardSequenceNumber()) return {};
  return statements_;
}

namespace {

// The document reports a failure in its own words; the file shows nothing of its own.
File quietFile(const std::string& path) {
  File file(path);
  file.setReportErrors(false);
  return file;
}

}  // namespace

std::optional<std::string> ShellFiles::read(const std::string& path) { return quietFile(path).readData(); }

bool ShellFiles::write(const std::string& path, std::string_view text) { return quietFile(path).writeData(text); }

std::optional<std::int64_t> ShellFiles::modificationTime(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                                   data.ftLastWriteTime.dwLowDateTime);
}

CssApplication* cssApplication() { return dynamic_cast<CssApplication*>(application()); }

CssApplication::CssApplication(Options options)
    : InhouseApplication(kApplicationName, options.environment),
      options_(std::move(options)),
      program_(std::make_unique<RunningProgram>(*this)) {
  setMdi(true);
  settings_ =
      options_.settings ? options_.settings : std::make_shared<RegistrySettingStore>(options_.environment.registry);
}

CssApplication::~CssApplication() = default;

int CssApplication::start(std::string_view commandLine) {
  std::optional<std::string> document = documentFromCommandLine(commandLine);
  // Made absolute before anything can change the current directory, and before another
  // copy, whose directory is its own, is given it.
  if (document) document = absolutePath(*document);
  switch (handOverToRunningCopy(std::string(kApplicationName) + "MainWindow", document)) {
    case HandOver::HandedOver:
      return 0;
    case HandOver::TooLong:
      MessageBoxA(nullptr, formatMessage("Can't Open Style Sheet", {getMessage("Path Too Long To Hand Over")}).c_str(),
                  kApplicationName, MB_OK | MB_ICONSTOP);
      return 1;
    case HandOver::NoOtherCopy:
      break;
  }
  setStartDocument(std::move(document));
  initial();
  return 0;
}

void CssApplication::openDesktop() {
  loadPreferences(preferences(), *settings_, *program_);
  help_ = HelpLocations::resolve(settings_->read(settingKeyPath("Root Directory"), "Root Directory"),
                                 environment().theProgramFolder(), folderExists);
  Menubar::install([](std::string_view name) { return editorMenu(name); }, editorMenuNames());
  auto editorDesktop = std::make_shared<CssDesktop>();
  setDesktop(editorDesktop);
  editorDesktop->open();
}

void CssDesktop::resume() {
  if (const std::shared_ptr<DesktopWindow> front = frontWindow()) front->resume();
  resumeFloaters();
}

void CssApplication::openClipboard() {
  auto clipboard = std::make_shared<CssClipboard>();
  clipboard->open();
  setClipboard(std::move(clipboard));
}

std::shared_ptr<DesktopWindow> CssApplication::openMainWindow() {
  main_ = std::make_shared<CssMainWindow>(preferences().mainWindowSize());
  if (!main_->open()) return nullptr;
  return main_;
}

void CssApplication::open() {
  InhouseApplication::open();
  if (startDocument_) {
    (void)openSheet(*startDocument_);
  } else {
    (void)newDocument();
  }
  if (options_.splash) showSplash();
  if (preferences().showAssistant()) openAssistant();
  openingGambit();
}

void CssApplication::openingGambit() {
  if (options_.parts.preview && commander())
    commander()->queue(std::make_shared<DeletePreviewFilesTask>(*options_.parts.preview));
  setUpPreviewMenu();
  setUpFileMenu();
}

bool CssApplication::quit() {
  for (const std::shared_ptr<CssStyleSheet>& sheet : allStyleSheets()) {
    if (!sheet->dismiss()) return false;
  }
  savePreferences();
  preferences().close();
  if (options_.parts.preview) options_.parts.preview->deletePreviewFiles(true);
  return Application::quit();
}

void CssApplication::about() { showAboutBox(); }

void CssApplication::openAssistant() { qw::openAssistant(); }

void CssApplication::updateMenus(MenuBar& menuBar, const Event& event, bool modal) {
  Application::updateMenus(menuBar, event, modal);
  if (modal) return;
  for (const char* item :
       {"Quit", "Edit Preview Browser List", "Current Properties", "All Properties", "Edit Preview Document List",
        "Preview in Browser", "Preview Using Document", "Tutorial Contents", "Contents", "Overview",
        "Creating Style Sheets", "Editing Selectors", "Editing Properties", "Previewing", "Linking", "Open Assistant"})
    menuBar.setItemEnabled(item, *this, true);
  // The listed browsers and preview documents are the Preview submenus' own to decide.
}

// ---- documents

SheetServices CssApplication::services() {
  return {.dialogs = this,
          .files = &files_,
          .clipboard = cssClipboard(),
          .commander = commander(),
          .preview = options_.parts.preview};
}

CssClipboard* CssApplication::cssClipboard() const { return dynamic_cast<CssClipboard*>(clipboard()); }

std::shared_ptr<CssStyleSheet> CssApplication::newDocument() {
  auto sheet = std::make_shared<CssStyleSheet>(services(), sessionNumber());
  sheet->newDocument();
  madeWindow_.reset();
  return sheet;
}

std::shared_ptr<CssStyleSheet> CssApplication::openStyleSheet() {
  TextFile chosen;
  if (!chosen.chooseFile(documentFilters())) return nullptr;
  return openSheet(chosen.specification());
}

std::shared_ptr<CssStyleSheet> CssApplication::openSheet(const std::string& given) {
  if (main_ && main_->isMinimized()) main_->restoreWindow();
  const std::string path = absolutePath(std::string(dequote(given)));
  for (const std::shared_ptr<CssStyleSheet>& sheet : allStyleSheets()) {
    if (!sheet->file().empty() && equalsIgnoreCase(sheet->file(), path)) {
      (void)sheet->open();
      return sheet;
    }
  }
  auto sheet = std::make_shared<CssStyleSheet>(services(), 0);
  sheet->setFile(path);
  // Listed before it is read: a file that fails to open is still offered next time.
  preferences().addOneRecentDocument(path);
  setUpFileMenu();
  const bool opened = sheet->open();
  madeWindow_.reset();
  return opened ? sheet : nullptr;
}

bool CssApplication::openArrivedDocument(const std::string& path) { return openSheet(path) != nullptr; }

std::vector<std::shared_ptr<Window>> CssApplication::styleSheetWindows() const {
  std::vector<std::shared_ptr<Window>> windows;
  const Desktop* theDesktop = desktop();
  if (theDesktop == nullptr) return windows;
  for (const std::shared_ptr<DesktopWindow>& window : theDesktop->windows()) {
    if (auto shown = std::dynamic_pointer_cast<StyleSheetWindow>(window)) windows.push_back(std::move(shown));
  }
  return windows;
}

std::vector<std::shared_ptr<CssStyleSheet>> CssApplication::allStyleSheets() const {
  std::vector<std::shared_ptr<CssStyleSheet>> sheets;
  for (const std::shared_ptr<Window>& window : styleSheetWindows()) {
    const auto* context = dynamic_cast<SheetContext*>(window.get());
    if (CssStyleSheet* sheet = context ? context->styleSheet() : nullptr) sheets.push_back(sheet->shared_from_this());
  }
  return sheets;
}

CssStyleSheet* CssApplication::frontSheet() const {
  const auto* context = dynamic_cast<SheetContext*>(qw::documentWindow().get());
  return context ? context->styleSheet() : nullptr;
}

Window* CssApplication::ownerWindow() const {
  auto* front = dynamic_cast<Window*>(qw::documentWindow().get());
  if (dynamic_cast<StyleSheetWindow*>(front) != nullptr) return front;
  return main_.get();
}

HWND CssApplication::ownerHandle() const { return main_ ? main_->handle() : nullptr; }

CssMainWindow* CssApplication::mainWindow() const { return main_.get(); }

Menubar* CssApplication::menubar() const { return main_ ? dynamic_cast<Menubar*>(main_->menubar()) : nullptr; }

void CssApplication::setUpFileMenu() {
  if (Menubar* bar = menubar())
    rebuildRecentDocuments(*bar,
                           preferences().recentDocuments([](const std::string& path) { return pathExists(path); }));
}

void CssApplication::setUpPreviewMenu() {
  if (Menubar* bar = menubar()) rebuildPreviewMenu(*bar, preferences());
}

void CssApplication::showHelp(const std::string& page) {
  (void)openHtmlDocument(environment(), ownerHandle(), page, help_.downloadDocumentation(),
                         [this](const std::string& text) { showError(text); });
}

void CssApplication::openTutorialChapter(std::string_view page) {
  showHelp(help_.pageOrDownload(help_.tutorialChapter(page)));
}

void CssApplication::openTutorialToc() { showHelp(help_.pageOrDownload(help_.tutorialContents())); }

void CssApplication::openQuickstart() { showHelp(help_.pageOrDownload(help_.quickstart())); }

// ---- SheetDialogs

bool CssApplication::askYesNo(std::string_view question, std::string_view title) {
  return showAnAlert(question, title, AlertKind::Question) == "Yes";
}

void CssApplication::showError(std::string_view message) { (void)showAnAlert(message, "", AlertKind::Stop); }

void CssApplication::showError(const std::string& text) { showError(std::string_view(text)); }

std::optional<std::string> CssApplication::chooseFileToSave(std::string_view name) {
  ModalScope modal(desktop());
  return qw::chooseFileToSave(ownerHandle(), name, styleSheetFilters());
}

std::optional<std::string> CssApplication::chooseHtmlPage() {
  TextFile page;
  if (!page.chooseFile({{"HTML  Files", "*.HTML;*.HTM"}, {"All Files", "*.*"}})) return std::nullopt;
  return page.specification();
}

std::optional<std::string> CssApplication::chooseStatementKind(std::string_view prompt,
                                                               const std::vector<std::string>& kinds) {
  CssStyleSheet* sheet = frontSheet();
  if (!options_.parts.editors || sheet == nullptr) return std::nullopt;
  return options_.parts.editors->chooseStatementKind(*ownerWindow(), *sheet, prompt, kinds);
}

bool CssApplication::editSelector(CssSelector& selector, bool generic) {
  CssStyleSheet* sheet = frontSheet();
  if (!options_.parts.editors || sheet == nullptr) return false;
  return options_.parts.editors->editSelector(*ownerWindow(), *sheet, selector, generic);
}

bool CssApplication::editNewSelector(CssSelector& selector, std::string_view kind) {
  CssStyleSheet* sheet = frontSheet();
  if (!options_.parts.editors || sheet == nullptr) return false;
  return options_.parts.editors->editNewSelector(*ownerWindow(), *sheet, selector, kind);
}

bool CssApplication::editStatement(CssStatement& statement) {
  CssStyleSheet* sheet = frontSheet();
  if (!options_.parts.editors || sheet == nullptr) return false;
  return options_.parts.editors->editStatement(*ownerWindow(), *sheet, statement);
}

SheetView* CssApplication::openView(CssStyleSheet& sheet) {
  madeWindow_ = options_.makeSheetWindow ? options_.makeSheetWindow(sheet, *this)
                                         : std::make_shared<StyleSheetWindow>(sheet, options_.parts);
  return dynamic_cast<SheetView*>(madeWindow_.get());
}

bool CssApplication::isMainWindowMinimised() const { return main_ && main_->isMinimized(); }

void CssApplication::setBusyCursor() { cursors().setBusyWatch(); }

void CssApplication::refreshCursor() {
  // A refresh asks the window system, which takes far longer than reading a statement: a few
  // a second keep the watch up through a long read without slowing it.
  const long long now = clock().now();
  if (now < nextCursorRefresh_) return;
  nextCursorRefresh_ = now + kCursorRefreshMilliseconds;
  cursors().refresh();
}

// ---- PreviewChoicesHost

void CssApplication::previewFrontWindow() {
  if (CssStyleSheet* sheet = frontSheet()) sheet->previewInBrowser();
}

std::optional<std::vector<BrowserRecord>> CssApplication::editBrowserList(const std::vector<BrowserRecord>& browsers) {
  if (!options_.parts.preview) return std::nullopt;
  return options_.parts.preview->editBrowserList(browsers);
}

std::optional<std::vector<FileReference>> CssApplication::editDocumentList(
    const std::vector<FileReference>& documents) {
  if (!options_.parts.preview) return std::nullopt;
  return options_.parts.preview->editDocumentList(documents);
}

bool CssApplication::copyPreviewDocument(const FileReference& document) {
  if (!options_.parts.preview) {
    setLastErrorMessage(getMessage("No Preview"));
    return false;
  }
  return options_.parts.preview->copyPreviewDocument(document);
}

void CssApplication::savePreferences() { (void)qw::savePreferences(preferences(), *settings_, *program_); }

}  // namespace qw

#include "journey.h"

#include <commctrl.h>

#include <algorithm>

#include "framework/controls/tab_control.h"
#include "shell/style_sheet_window_items.h"

namespace qw::testing {

std::string windowsPath(std::string path) {
  std::replace(path.begin(), path.end(), '/', '\\');
  return path.starts_with('\\') ? "Z:" + path : path;
}

std::string programPath() { return windowsPath(QW_PROGRAM); }

void Journey::start(std::optional<std::string> document) {
  CssApplication::Options options = programOptions();
  options.environment.idleMilliseconds = 10;
  options.environment.registry = registry.roots();
  options.environment.programFolder = programPath().substr(0, programPath().rfind('\\'));
  options.environment.temporaryFolder = folder.path();
  options.environment.launch = [this](const std::string& program, const std::string& commandLine) {
    launched.emplace_back(program, commandLine);
    return true;
  };
  options.environment.shellOpen = [this](HWND, const std::string& page) {
    shown.push_back(page);
    return true;
  };
  options.splash = false;
  app_ = std::make_shared<CssApplication>(std::move(options));
  app_->setStartDocument(std::move(document));
  app_->open();
  ASSERT_NE(app_->mainWindow(), nullptr);
  ASSERT_TRUE(bringToFront(app_->mainWindow()->handle())) << "the editor must be in front for real input";
  settle();
}

ShippedProgram::ShippedProgram(const std::string& arguments, const std::string& folder) {
  std::string commandLine = "\"" + programPath() + "\"" + (arguments.empty() ? "" : " " + arguments);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                      &process_))
    ADD_FAILURE() << "the program did not start: " << GetLastError();
}

ShippedProgram::~ShippedProgram() {
  if (process_.hProcess == nullptr) return;
  // A copy still running when its journey ends must not outlive it, nor leave its windows
  // for the next journey to find.
  if (!hasEnded() && TerminateProcess(process_.hProcess, 1)) (void)endsWithin(30000);
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

bool ShippedProgram::hasEnded() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0; }

bool ShippedProgram::endsWithin(DWORD milliseconds) const {
  return WaitForSingleObject(process_.hProcess, milliseconds) == WAIT_OBJECT_0;
}

DWORD ShippedProgram::exitCode() const {
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(process_.hProcess, &code);
  return code;
}

namespace {

struct ProcessSearch {
  DWORD process;
  std::vector<HWND> found;
};

BOOL CALLBACK addIfOfProcess(HWND window, LPARAM data) {
  auto& s = *reinterpret_cast<ProcessSearch*>(data);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == s.process && IsWindowVisible(window)) s.found.push_back(window);
  return TRUE;
}

}  // namespace

std::vector<HWND> ShippedProgram::windows() const {
  ProcessSearch search{process_.dwProcessId, {}};
  EnumWindows(addIfOfProcess, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

bool Journey::quit() {
  // The editor may have quit already, from its menu.
  if (app_->isActive() && !app_->quit()) return false;
  while (app_->run()) {
  }
  app_->close();
  app_.reset();
  return true;
}

void Journey::TearDown() {
  if (!app_) return;
  // Whatever the journey left changed is closed without a question.
  for (const auto& window : app_->styleSheetWindows()) (void)window->Window::dismiss(false);
  app_->close();
  app_.reset();
}

Window* Journey::frontSheetWindow() {
  auto* front = dynamic_cast<Window*>(documentWindow().get());
  for (const auto& window : app_->styleSheetWindows())
    if (window.get() == front) return front;
  return nullptr;
}

StyleSheetWindow* Journey::sheetWindow() { return dynamic_cast<StyleSheetWindow*>(frontSheetWindow()); }

StyleSheetWindow* Journey::expectedSheetWindow() {
  StyleSheetWindow* window = sheetWindow();
  EXPECT_NE(window, nullptr) << "a style sheet window is in front";
  return window;
}

StyleSheetWindow& Journey::sheet() { return *expectedSheetWindow(); }

HWND Journey::list() {
  StyleSheetWindow* window = expectedSheetWindow();
  return window ? window->statementList().handle() : nullptr;
}

std::vector<std::string> Journey::rows() { return listRows(list()); }

std::string Journey::selector() {
  StyleSheetWindow* window = expectedSheetWindow();
  return window ? windowText(window->nameField().handle()) : std::string();
}

int Journey::currentTab() {
  StyleSheetWindow* window = expectedSheetWindow();
  return window ? TabCtrl_GetCurSel(window->tabs().handle()) : -1;
}

void Journey::clickStatement(int row) {
  const HWND statements = list();
  if (statements == nullptr) return;
  clickAt(statements, rowCentre(statements, row));
  EXPECT_TRUE(waitFor([&] { return SendMessageA(statements, LB_GETSEL, WPARAM(row - 1), 0) > 0; }))
      << "row " << row << " is selected";
  settle();
}

void Journey::typeOver(HWND field, std::string_view old, std::string_view replacement) {
  const std::string text = windowText(field);
  const std::size_t at = text.find(old);
  ASSERT_NE(at, std::string::npos) << old << " in " << text;
  clickAt(field, {4, 4});
  settle();
  SendMessageA(field, EM_SETSEL, at, at + old.size());
  typeText(replacement);
  settle();
}

std::string Journey::declarations() {
  const StyleSheetWindow* window = sheetWindow();
  const CssStyleSheet* sheet = window ? window->styleSheet() : nullptr;
  const auto statement = sheet ? sheet->currentStatement() : nullptr;
  return statement ? statement->value() : std::string();
}

bool Journey::enabled(std::string_view item) {
  bar().updateMenus(Event());
  return bar().itemEnabled(item).value_or(false);
}

void Journey::choose(std::string_view item) {
  bar().updateMenus(Event());
  bar().chooseItem(item);
  settle();
}

HWND Journey::openTextPalette() {
  choose("Show Text Palette");
  const auto palettes = app().desktop()->findFloaters("Text Palette");
  return palettes.size() == 1 ? palettes.front()->handle() : nullptr;
}

}  // namespace qw::testing

// A journey runs the whole editor in the test's process, as the executable runs it, and
// drives it as a user would: real keys and clicks through the system's queue, controls found
// by their item names, results read from the native controls and from the files saved. The
// editor keeps its settings in registry roots of the journey's own, its files in the
// journey's folder, and starts no program: what it would start or show is recorded.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/menus/menubar.h"
#include "framework/windows/window.h"
#include "program.h"
#include "shell/css_main_window.h"
#include "shell/style_sheet_window.h"
#include "support/windows/answers.h"
#include "support/windows/input.h"
#include "support/windows/sandbox.h"

namespace qw::testing {

class Journey : public ::testing::Test {
 protected:
  // Starts the editor as the command line would with the document (none: no argument).
  void start(std::optional<std::string> document = std::nullopt);
  // Quits through the application and waits for the run to end; false when a sheet refused.
  bool quit();
  void TearDown() override;

  CssApplication& app() { return *app_; }
  CssMainWindow& mainWindow() { return *app_->mainWindow(); }
  Menubar& bar() { return *app_->menubar(); }
  // The document window in front; null when there is none.
  Window* frontSheetWindow();
  StyleSheetWindow* sheetWindow();
  // The style sheet window in front, which the journey expects to be there; its statement
  // list (none without the window), the rows that list shows, the selector field's text
  // and the tab chosen, from 0.
  StyleSheetWindow& sheet();
  HWND list();
  std::vector<std::string> rows();
  std::string selector();
  int currentTab();
  // A click on the statement list's row, from 1; done once the row is selected and the
  // click handled.
  void clickStatement(int row);
  // Replaces the first occurrence of a text in a field by typing over it.
  void typeOver(HWND field, std::string_view old, std::string_view replacement);
  // The selected statement's declarations as the document holds them.
  std::string declarations();
  // Whether the item is enabled after a fresh menu update.
  bool enabled(std::string_view item);
  // Chooses a menu item as a click in its menu would.
  void choose(std::string_view item);
  // Opens the text palette from its menu; its window, or null unless exactly one is open.
  HWND openTextPalette();

  TemporaryFolder folder;
  RegistrySandbox registry;
  // What the editor would have started or shown.
  std::vector<std::pair<std::string, std::string>> launched;
  std::vector<std::string> shown;

 private:
  StyleSheetWindow* expectedSheetWindow();

  std::shared_ptr<CssApplication> app_;
};

// The Windows path of a file of the build or the source tree.
std::string windowsPath(std::string path);
// The shipped executable's Windows path.
std::string programPath();

// The shipped executable, started with the arguments in the folder as a user would start it.
class ShippedProgram {
 public:
  ShippedProgram(const std::string& arguments, const std::string& folder);
  ~ShippedProgram();
  ShippedProgram(const ShippedProgram&) = delete;
  ShippedProgram& operator=(const ShippedProgram&) = delete;

  bool started() const { return process_.hProcess != nullptr; }
  bool hasEnded() const;
  // Waits for the end without running an application of the test's own.
  bool endsWithin(DWORD milliseconds) const;
  DWORD exitCode() const;
  // The process's visible top-level windows.
  std::vector<HWND> windows() const;

 private:
  PROCESS_INFORMATION process_{};
};

}  // namespace qw::testing

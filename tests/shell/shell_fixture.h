// The editor's application for the shell's tests: the real CssApplication with its main
// window and menus, its preferences in memory, and a plain document window of the tests' own
// that records what the menus ask of it.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/css_style_sheet.h"
#include "framework/app/desktop.h"
#include "framework/menus/menubar.h"
#include "framework/windows/window.h"
#include "preferences/setting_store.h"
#include "shell/css_application.h"
#include "shell/css_main_window.h"
#include "shell/sheet_context.h"
#include "shell/sheet_window_commands.h"
#include "support/windows/input.h"
#include "support/windows/sandbox.h"

namespace qw::testing {

// A document window that shows nothing but keeps what the document and the menus tell it.
class FakeSheetWindow final : public Window, public SheetView, public SheetContext, public SheetWindowCommands {
 public:
  explicit FakeSheetWindow(CssStyleSheet& sheet)
      : Window({.name = "Main View",
                .title = "Sheet",
                .location = {10, 10},
                .size = {200, 260},
                .border = WindowBorder::sizable()}),
        sheet_(sheet.shared_from_this()) {}

  void setRows(const std::vector<std::string>& names) override { rows = names; }
  void setRow(int row, std::string_view name) override { rows.at(static_cast<std::size_t>(row - 1)) = name; }
  std::vector<int> selection() const override { return selected; }
  void setSelection(const std::vector<int>& rows) override { selected = rows; }
  void setTitle(std::string_view title) override { Window::setTitle(std::string(title)); }
  Rect placement() const override { return bounds(); }
  void setPlacement(const Rect& placement) override { setBounds(placement); }
  std::vector<std::string> targetedBrowsers() const override { return browsers; }
  void setTargetedBrowsers(const std::vector<std::string>& targeted) override { browsers = targeted; }
  void bringToFront() override { Window::bringToFront(); }
  void open() override { (void)Window::open(); }
  bool close() override {
    ++closeRequests;
    if (refuseClose) return false;
    auto pin = pointer();
    if (!Window::close()) return false;
    sheet_->close();
    return true;
  }
  void updateWindow() override {}
  void statementSelected(const CssStatement*) override {}
  void showCompatibilityWarnings(const std::vector<CompatibilityWarning>&) override {}
  void showPropertyExplanation(std::string_view, std::string_view) override {}

  CssStyleSheet* styleSheet() const override { return sheet_.get(); }
  std::optional<std::string> sheetPath() const override { return sheet_->fullName(); }
  void showStopAlert(const std::string&, const std::string&) override {}
  std::optional<std::string> chooseFile(const FileFilters&) override { return std::nullopt; }

  void closeWindow() override { (void)close(); }
  void save() override { commands.push_back("save"); }
  void saveAs() override { commands.push_back("saveAs"); }
  void revert() override { commands.push_back("revert"); }
  void linkToStyleSheet() override { commands.push_back("link"); }
  void embedStyleSheet() override { commands.push_back("embed"); }
  void newStatement() override { commands.push_back("new"); }
  void editStatement() override { commands.push_back("edit"); }
  void removeStatement() override { commands.push_back("remove"); }
  void changeStatement() override { commands.push_back("change"); }
  void showPage(Page page) override { pages.push_back(page); }
  void showTextPalette() override { commands.push_back("text"); }
  void previewStyle() override { commands.push_back("previewStyle"); }
  void previewNow() override { commands.push_back("previewNow"); }
  void previewInBrowser() override { commands.push_back("previewInBrowser"); }

  std::vector<std::string> rows;
  std::vector<int> selected;
  std::vector<std::string> browsers{"CSS1"};
  std::vector<std::string> commands;
  std::vector<Page> pages;
  int closeRequests = 0;
  bool refuseClose = false;

 private:
  std::shared_ptr<CssStyleSheet> sheet_;
};

// The application with the tests' document windows, opened by start().
class ShellTest : public ::testing::Test {
 protected:
  void start(std::optional<std::string> document = std::nullopt) {
    CssApplication::Options options;
    options.environment.idleMilliseconds = 10;
    options.environment.programFolder = folder.path();
    options.environment.registry = registry.roots();
    options.environment.shellOpen = [this](HWND, const std::string& page) {
      shown.push_back(page);
      return true;
    };
    options.settings = settings;
    options.splash = false;
    options.makeSheetWindow = [this](CssStyleSheet& sheet, CssApplication&) {
      auto window = std::make_shared<FakeSheetWindow>(sheet);
      windows.push_back(window);
      return window;
    };
    app = std::make_shared<CssApplication>(std::move(options));
    app->setStartDocument(std::move(document));
    app->open();
  }
  void TearDown() override {
    if (app) app->close();
  }

  Menubar& bar() { return *app->menubar(); }
  // Every item of a menu as "name=title", separators as "-".
  std::vector<std::string> entries(const std::string& menuName) {
    std::vector<std::string> names;
    Menu* menu = bar().findMenu(menuName);
    if (menu == nullptr) return names;
    for (const auto& entry : menu->entries()) names.push_back(entry ? entry->title() : "-");
    return names;
  }
  void updatePass() { bar().updateMenus(Event()); }
  bool enabled(std::string_view item) { return bar().itemEnabled(item).value_or(false); }

  TemporaryFolder folder;
  RegistrySandbox registry;
  std::shared_ptr<MemorySettingStore> settings = std::make_shared<MemorySettingStore>();
  std::shared_ptr<CssApplication> app;
  std::vector<std::weak_ptr<FakeSheetWindow>> windows;
  std::vector<std::string> shown;
};

}  // namespace qw::testing

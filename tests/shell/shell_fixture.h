// The editor's application for the shell's tests: the real CssApplication with its main
// window, its menus and its style sheet windows, its preferences in memory, its registry and
// files in a sandbox, and the pages it would show recorded rather than shown.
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
#include "preferences/setting_store.h"
#include "shell/css_application.h"
#include "shell/css_main_window.h"
#include "shell/style_sheet_window.h"
#include "shell/style_sheet_window_items.h"
#include "support/windows/answers.h"
#include "support/windows/input.h"
#include "support/windows/sandbox.h"

namespace qw::testing {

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
    app = std::make_shared<CssApplication>(std::move(options));
    app->setStartDocument(std::move(document));
    app->open();
  }
  void TearDown() override {
    if (!app) return;
    for (const auto& window : app->styleSheetWindows()) (void)window->Window::dismiss(false);
    app->close();
  }

  Menubar& bar() { return *app->menubar(); }
  // The titles of a menu's entries, separators as "-".
  std::vector<std::string> entries(const std::string& menuName) {
    std::vector<std::string> titles;
    Menu* menu = bar().findMenu(menuName);
    if (menu == nullptr) return titles;
    for (const auto& entry : menu->entries()) titles.push_back(entry ? entry->title() : "-");
    return titles;
  }
  void updatePass() { bar().updateMenus(Event()); }
  bool enabled(std::string_view item) { return bar().itemEnabled(item).value_or(false); }
  std::shared_ptr<StyleSheetWindow> sheetWindow(std::size_t index) {
    const auto windows = app->styleSheetWindows();
    return index < windows.size() ? std::dynamic_pointer_cast<StyleSheetWindow>(windows[index]) : nullptr;
  }

  TemporaryFolder folder;
  RegistrySandbox registry;
  std::shared_ptr<MemorySettingStore> settings = std::make_shared<MemorySettingStore>();
  std::shared_ptr<CssApplication> app;
  std::vector<std::string> shown;
};

}  // namespace qw::testing

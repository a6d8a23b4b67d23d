// A window to hold value editors and fields for the tests, standing in for the style sheet
// window: it answers what an editor asks of its sheet, and typing goes to it for real.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/app/application.h"
#include "framework/app/application_commander.h"
#include "framework/windows/window.h"
#include "shell/sheet_context.h"
#include "support/windows/test_application.h"

namespace qw::testing {

class SheetWindow : public Window, public SheetContext {
 public:
  SheetWindow()
      : Window({.name = "Sheet",
                .title = "Value editors",
                .location = {60, 60},
                .size = {260, 460},
                .child = false,
                .hasMenubar = false,
                .border = WindowBorder::dialog()}) {}

  CssStyleSheet* styleSheet() const override { return sheet.get(); }
  std::optional<std::string> sheetPath() const override { return path; }
  void showStopAlert(const std::string& message, const std::string& title) override {
    alerts.push_back(title + ": " + message);
  }
  std::optional<std::string> chooseFile(const FileFilters& filters) override {
    offered = filters;
    return chosen;
  }

  std::shared_ptr<CssStyleSheet> sheet;  // none: the editors work on no document
  std::optional<std::string> path;
  std::optional<std::string> chosen;
  std::vector<std::string> alerts;
  FileFilters offered;
};

class EditorTest : public ::testing::Test {
 protected:
  void TearDown() override { (void)window->closeWindow(); }

  void openWindow() {
    ASSERT_TRUE(window->open());
    SetForegroundWindow(window->handle());
    ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == window->handle(); }));
  }
  static bool undo() { return static_cast<Commander&>(*commander()).undo(); }

  TestApplication app;
  std::shared_ptr<SheetWindow> window = std::make_shared<SheetWindow>();
};

}  // namespace qw::testing

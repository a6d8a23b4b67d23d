// A style sheet window on a real document, in the MDI main window of a real application,
// with the menus it enables, dialogs that answer from a script and pages that record what
// they are loaded with. Input is real: keys and clicks go through the system's queue.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/sheet_fakes.h"
#include "framework/app/application_commander.h"
#include "framework/controls/combo_box.h"
#include "framework/controls/edit_text.h"
#include "framework/controls/tab_control.h"
#include "framework/menus/menubar.h"
#include "framework/windows/main_toolbar_window.h"
#include "shell/style_sheet_window.h"
#include "shell/style_sheet_window_items.h"
#include "support/windows/answers.h"
#include "support/windows/test_application.h"

namespace qw::testing {

// A page that remembers what it was last loaded with.
class RecordingPage : public PropertyPage {
 public:
  explicit RecordingPage(std::string name) : PropertyPage(std::move(name)) {}
  void editProperties(const PropertyList* properties) override {
    ++loads;
    names.clear();
    if (properties)
      for (const auto& property : *properties) names.push_back(property->name());
    loadedWithRule = properties != nullptr;
  }
  int loads = 0;
  bool loadedWithRule = false;
  std::vector<std::string> names;
};

// The window exposes what its right-click menu offers.
class InspectedSheetWindow : public StyleSheetWindow {
 public:
  using StyleSheetWindow::setUpContextualMenu;
  using StyleSheetWindow::StyleSheetWindow;
};

// The document's dialogs, with the real window as its view.
class WindowDialogs : public FakeDialogs {
 public:
  SheetView* openView(CssStyleSheet& sheet) override {
    window = std::make_shared<InspectedSheetWindow>(sheet, parts);
    windows.push_back(window);
    return window.get();
  }
  bool editSelector(CssSelector& selector, bool generic) override {
    edits.push_back(generic ? "generic" : "selector");
    return FakeDialogs::editSelector(selector, generic);
  }
  bool editStatement(CssStatement& statement) override {
    edits.push_back("statement");
    return FakeDialogs::editStatement(statement);
  }

  ShellParts parts;
  std::shared_ptr<InspectedSheetWindow> window;
  std::vector<std::shared_ptr<InspectedSheetWindow>> windows;
  std::vector<std::string> edits;
};

// The menus as the editor names their items; each item acts on its enabler, as the
// editor's own menus do.
std::optional<MenuDefinition> sheetTestMenu(std::string_view name);

class SheetWindowTest : public ::testing::Test {
 protected:
  static constexpr const char* kPath = "C:\\site\\a.css";
  static constexpr const char* kSheet = "H1 {color: red}\r\n\r\nP {font-family: serif}\r\n\r\nEM {margin-top: 1em}\r\n";

  void SetUp() override;
  void TearDown() override;

  // Opens a document of the text at the path as the program opens one.
  std::shared_ptr<CssStyleSheet> openSheet(std::string text = kSheet, std::string path = kPath);
  InspectedSheetWindow& window() { return *dialogs.window; }
  RecordingPage* page(Page which);

  std::vector<std::string> rows() { return window().statementList().items(); }
  std::vector<int> selected() { return window().selection(); }
  std::string selector() { return window().nameField().text(); }
  std::string value() { return window().valueField().text(); }
  int currentTab() { return window().tabs().controlValue(); }

  // Whether the bar's item of that name is enabled after an update pass.
  bool menuEnabled(std::string_view item);
  void chooseMenu(std::string_view item);

  // Selects the old text in the field and types over it.
  void typeOver(EditText& field, std::string_view old, const std::string& text);
  // The centre of an item in its window's client area.
  POINT centreOf(const WindowItem& item);

  // Real clicks on a row of the list, and with Control held at a point of a control.
  void clickRow(int row, bool twice = false);
  void clickWithControl(HWND control, POINT client);
  // Clicks until the condition holds, three times at most.
  bool clickUntil(const std::function<void()>& click, const std::function<bool()>& done);

  TestApplication app;
  WindowDialogs dialogs;
  FakeFiles files;
  FakeClipboard clipboard;
  std::shared_ptr<MainToolbarWindow> main;
  std::vector<std::shared_ptr<CssStyleSheet>> sheets;
};

}  // namespace qw::testing

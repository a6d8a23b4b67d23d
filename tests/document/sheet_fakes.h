// Fakes of what a style sheet document reaches outside itself: a window that records its
// rows and selection, dialogs that answer from a script, files in memory and a clipboard.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/errors.h"
#include "document/css_style_sheet.h"
#include "framework/commands/commander.h"

namespace qw {

class FakeView : public SheetView {
 public:
  void setRows(const std::vector<std::string>& names) override { rows = names; }
  void setRow(int row, std::string_view name) override { rows.at(std::size_t(row - 1)) = std::string(name); }
  std::vector<int> selection() const override { return selected; }
  void setSelection(const std::vector<int>& rows) override { selected = rows; }
  void setTitle(std::string_view text) override { title = std::string(text); }
  Rect placement() const override { return rect; }
  void setPlacement(const Rect& placement) override { rect = placement; }
  std::vector<std::string> targetedBrowsers() const override { return browsers; }
  void setTargetedBrowsers(const std::vector<std::string>& list) override { browsers = list; }
  void bringToFront() override { ++broughtToFront; }
  void open() override { opened = true; }
  bool close() override { return true; }
  void clearPalettes() override {}
  void updateWindow() override { ++updates; }
  void statementSelected(const CssStatement* current) override {
    ++selections;
    shown = current;
  }
  void showCompatibilityWarnings(const std::vector<CompatibilityWarning>& list) override { warnings = list; }
  void showPropertyExplanation(std::string_view name, std::string_view) override { explained = std::string(name); }

  std::vector<std::string> rows;
  std::vector<int> selected;
  std::string title;
  Rect rect{10, 20, 300, 400};
  std::vector<std::string> browsers;
  bool opened = false;
  int broughtToFront = 0;
  int updates = 0;
  int selections = 0;
  const CssStatement* shown = nullptr;
  std::vector<CompatibilityWarning> warnings;
  std::string explained;
};

class FakeDialogs : public SheetDialogs {
 public:
  bool askYesNo(std::string_view question, std::string_view) override {
    questions.emplace_back(question);
    return answerYes;
  }
  void showError(std::string_view message) override { errors.emplace_back(message); }
  std::optional<std::string> chooseFileToSave(std::string_view) override { return savePath; }
  std::optional<std::string> chooseHtmlPage() override { return pagePath; }
  std::optional<std::string> chooseStatementKind(std::string_view, const std::vector<std::string>&) override {
    return kind;
  }
  bool editSelector(CssSelector& selector, bool) override {
    if (auto* basic = dynamic_cast<CssBasicSelector*>(&selector); basic && !selectorText.empty()) {
      basic->setValue(selectorText);
    }
    return !cancelEdit;
  }
  bool editStatement(CssStatement& statement) override {
    if (!statementText.empty()) statement.setValue(statementText);
    return !cancelEdit;
  }
  SheetView* openView(CssStyleSheet&) override { return &view; }
  bool isMainWindowMinimised() const override { return false; }
  void setBusyCursor() override { cursor += 'B'; }
  void refreshCursor() override { cursor += 'r'; }

  FakeView view;
  std::string cursor;  // 'B' each time the busy cursor is set, 'r' each time it is refreshed
  bool answerYes = true;
  bool cancelEdit = false;
  std::optional<std::string> savePath;
  std::optional<std::string> pagePath;
  std::optional<std::string> kind;
  std::string selectorText;
  std::string statementText;
  std::vector<std::string> questions;
  std::vector<std::string> errors;
};

class FakeFiles : public FileAccess {
 public:
  std::optional<std::string> read(const std::string& path) override {
    const auto at = files.find(path);
    if (at == files.end()) {
      if (!silent) setLastErrorMessage("the file does not exist");
      return std::nullopt;
    }
    return at->second;
  }
  bool write(const std::string& path, std::string_view text) override {
    if (readOnly) return false;
    files[path] = std::string(text);
    times[path] = ++clock;
    return true;
  }
  std::optional<std::int64_t> modificationTime(const std::string& path) override {
    const auto at = times.find(path);
    if (at == times.end()) return files.count(path) ? std::optional<std::int64_t>(0) : std::nullopt;
    return at->second;
  }
  // Another program writes the file.
  void touch(const std::string& path, std::string text) {
    files[path] = std::move(text);
    times[path] = ++clock;
  }

  std::map<std::string, std::string> files;
  std::map<std::string, std::int64_t> times;
  std::int64_t clock = 100;
  bool readOnly = false;
  bool silent = false;
};

class FakeClipboard : public StatementClipboard {
 public:
  void putStatements(StatementList list, std::string_view text) override {
    held = std::move(list);
    systemText = std::string(text);
  }
  StatementList statements() const override { return held; }
  std::string text() const override { return systemText; }

  StatementList held;
  std::string systemText;
};

// A document wired to fakes.
struct SheetFixture {
  SheetFixture() : commander([] { return Ticks(0); }) {}
  std::shared_ptr<CssStyleSheet> make(int number = 1) {
    return std::make_shared<CssStyleSheet>(SheetServices{&dialogs, &files, &clipboard, &commander, preview}, number);
  }
  std::shared_ptr<CssStyleSheet> open(const std::string& path, std::string text) {
    files.files[path] = std::move(text);
    auto sheet = make();
    sheet->setFile(path);
    if (!sheet->open()) return nullptr;
    return sheet;
  }

  FakeDialogs dialogs;
  FakeFiles files;
  FakeClipboard clipboard;
  Commander commander;
  SheetPreview* preview = nullptr;
};

}  // namespace qw

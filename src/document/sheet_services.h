// What a style sheet document needs of the program around it: the window that shows it,
// the dialogs it asks, the files it reads and writes and the clipboard of statements. The
// shell implements them on the Windows API; tests and tools use fakes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "document/css_statement.h"
#include "properties/compatibility.h"

namespace qw {

class CssStyleSheet;

// The style sheet window as the document sees it. Rows and selections count from 1.
class SheetView {
 public:
  virtual ~SheetView() = default;
  virtual void setRows(const std::vector<std::string>& names) = 0;
  virtual void setRow(int row, std::string_view name) = 0;
  virtual std::vector<int> selection() const = 0;
  virtual void setSelection(const std::vector<int>& rows) = 0;
  virtual void setTitle(std::string_view title) = 0;
  // The window's rectangle, top, left, bottom, right.
  virtual Rect placement() const = 0;
  virtual void setPlacement(const Rect& placement) = 0;
  virtual std::vector<std::string> targetedBrowsers() const = 0;
  virtual void setTargetedBrowsers(const std::vector<std::string>& browsers) = 0;
  virtual void bringToFront() = 0;
  // Shows the window, which had its rows, title and placement set.
  virtual void open() = 0;
  // Closes the window; false when the user kept it open (or saving failed).
  [[nodiscard]] virtual bool close() = 0;
  // The document has closed: the palettes that showed its content show none of it.
  virtual void clearPalettes() = 0;
  // The statement fields show the current statement again.
  virtual void updateWindow() = 0;
  // The sheet's text changed: whatever shows it shows it again.
  virtual void textChanged() {}
  // The selected statement changed, or was changed: the property page, the palettes and
  // the live preview follow it; nullptr when nothing is selected.
  virtual void statementSelected(const CssStatement* current) = 0;
  // The "Browser Compatability" palette, opened or brought to the front, shows the warnings
  // of the targeted browsers, one entry for each.
  virtual void showCompatibilityWarnings(const std::vector<CompatibilityWarning>& warnings) = 0;
  // The "Property Explanation" palette, opened or brought to the front, explains a property.
  virtual void showPropertyExplanation(std::string_view name, std::string_view explanation) = 0;
};

// The questions and choices the document puts to the user.
class SheetDialogs {
 public:
  virtual ~SheetDialogs() = default;
  // A yes-or-no question; true for yes.
  [[nodiscard]] virtual bool askYesNo(std::string_view question, std::string_view title) = 0;
  virtual void showError(std::string_view message) = 0;
  // The save dialog, offering `name`; nullopt when cancelled.
  virtual std::optional<std::string> chooseFileToSave(std::string_view name) = 0;
  // The open dialog for an HTML page; nullopt when cancelled.
  virtual std::optional<std::string> chooseHtmlPage() = 0;
  // One of `kinds`, or any kind of new statement when the list is empty; nullopt when cancelled.
  virtual std::optional<std::string> chooseStatementKind(std::string_view prompt,
                                                         const std::vector<std::string>& kinds) = 0;
  // The modal editor of a selector's kind or of a statement's; each edits in place and
  // answers false when cancelled. `generic` asks for the editor of any selector.
  [[nodiscard]] virtual bool editSelector(CssSelector& selector, bool generic) = 0;
  // The editor of the kind the user chose for a new selector: two kinds may make the same
  // class of selector (a link's and a dynamic pseudo-class).
  [[nodiscard]] virtual bool editNewSelector(CssSelector& selector, std::string_view kind) {
    return editSelector(selector, kind == "Any Selector");
  }
  [[nodiscard]] virtual bool editStatement(CssStatement& statement) = 0;
  // The style sheet window for the document.
  virtual SheetView* openView(CssStyleSheet& sheet) = 0;
  virtual bool isMainWindowMinimised() const = 0;
  // While a sheet's text is split into statements: the busy cursor shows, and is shown again
  // after each statement, until the mouse moves on. A program without a screen has none.
  virtual void setBusyCursor() {}
  virtual void refreshCursor() {}
};

// Whole files by path. A failure records its reason in the error store.
class FileAccess {
 public:
  virtual ~FileAccess() = default;
  virtual std::optional<std::string> read(const std::string& path) = 0;
  [[nodiscard]] virtual bool write(const std::string& path, std::string_view text) = 0;
  // The time of the file's last write as the system gives it; nullopt when there is no file.
  virtual std::optional<std::int64_t> modificationTime(const std::string& path) = 0;
};

// The application's clipboard of statements, and the system clipboard's text.
class StatementClipboard {
 public:
  virtual ~StatementClipboard() = default;
  virtual void putStatements(StatementList statements, std::string_view text) = 0;
  virtual StatementList statements() const = 0;
  virtual std::string text() const = 0;
};

// How a preview in browsers shows the sheet: the statement page with the whole sheet or
// with the selected statement alone, or the chosen preview document with the whole sheet.
enum class SheetPreviewMode { WholeSheet = 1, SelectedStatement = 2, Document = 3 };

// Previews in the chosen browsers, for the document's Preview commands.
class SheetPreview {
 public:
  virtual ~SheetPreview() = default;
  // Whether the sheet previews again after every change a preview would show.
  virtual bool livePreviews() const = 0;
  virtual SheetPreviewMode previewMode() const = 0;
  // A fresh name for a temporary style sheet, for the link of a page made for a preview.
  virtual std::string temporaryCssName() const = 0;
  // The whole sheet, linked from the chosen preview document.
  virtual void previewDocument(CssStyleSheet& sheet) = 0;
  // A page made for the statement preview (its HTML, and the statement's CSS text).
  virtual void previewFragment(CssStyleSheet& sheet, std::string_view page, std::string_view css) = 0;
};

struct SheetServices {
  SheetDialogs* dialogs = nullptr;
  FileAccess* files = nullptr;
  StatementClipboard* clipboard = nullptr;
  class Commander* commander = nullptr;
  SheetPreview* preview = nullptr;  // none: previews do nothing
};

}  // namespace qw

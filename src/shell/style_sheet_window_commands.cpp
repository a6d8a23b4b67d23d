// The statement commands of the style sheet window and the menu items it enables. Each
// command hands what is being typed to the document first, lets the document do the work,
// and then shows the selected statement everywhere again.
#include <string_view>

#include "document/css_style_sheet.h"
#include "framework/app/application.h"
#include "framework/app/menu_bar.h"
#include "shell/style_sheet_window.h"
#include "shell/style_sheet_window_items.h"

namespace qw {

void StyleSheetWindow::selectStatement() {
  // Also with nothing selected, so that no page keeps showing a statement that is gone.
  sheet_->statementSelected();
}

void StyleSheetWindow::newStatement() {
  commitPendingEdits();
  if (!sheet_->newStatement()) return;
  // The document has selected the new statement, wherever it went.
  setUpWindow();
  previewInBrowser();
  selectStatement();
}

void StyleSheetWindow::newSelector(std::string_view kind) {
  commitPendingEdits();
  if (!sheet_->newNamedStatement(kind)) return;
  setUpWindow();
  previewInBrowser();
  selectStatement();
}

void StyleSheetWindow::editStatement() {
  const int n = selectedStatement();
  if (n == 0) return;
  commitPendingEdits();
  (void)sheet_->editStatement();
  // The same row stays selected even when the edit changed the statement's kind.
  setSelection({n});
  setUpWindow();
  selectStatement();
}

void StyleSheetWindow::editGenericStatement() {
  const int n = selectedStatement();
  if (n == 0) return;
  commitPendingEdits();
  (void)sheet_->editGenericStatement();
  setSelection({n});
  setUpWindow();
  selectStatement();
}

void StyleSheetWindow::editOneStatement() {
  const int n = selectedStatement();
  if (n == 0 || dynamic_cast<const CssComment*>(sheet_->statementAt(n).get())) return;
  editStatement();
}

void StyleSheetWindow::changeStatement() {
  commitPendingEdits();
  if (!sheet_->changeStatement()) return;
  setUpWindow();
  previewInBrowser();
  selectStatement();
}

void StyleSheetWindow::removeStatement() {
  const int n = selectedStatement();
  if (n == 0) return;
  commitPendingEdits();
  (void)sheet_->removeStatement();
  // The statement that followed the removed one; none after the last.
  setSelection({n});
  setUpWindow();
  previewInBrowser();
  selectStatement();
}

void StyleSheetWindow::cutStatement() {
  commitPendingEdits();
  (void)sheet_->cutStatement();
  previewInBrowser();
  selectStatement();
  setUpWindow();
}

void StyleSheetWindow::pasteStatement() {
  commitPendingEdits();
  (void)sheet_->pasteStatement();
  previewInBrowser();
  selectStatement();
  setUpWindow();
}

void StyleSheetWindow::copyStatement() {
  commitPendingEdits();
  (void)sheet_->copyStatement();
}

void StyleSheetWindow::duplicateStatement() {
  commitPendingEdits();
  (void)sheet_->duplicateStatement();
  selectStatement();
  setUpWindow();
}

void StyleSheetWindow::reorderStatement(int to, int from) {
  commitPendingEdits();
  sheet_->reorderStatement(to, from);
  setStatementNameAndValue();
  selectStatement();
}

void StyleSheetWindow::embedStyleSheet() {
  commitPendingEdits();
  (void)sheet_->embedStyleSheet();
}

void StyleSheetWindow::linkToStyleSheet() {
  commitPendingEdits();
  (void)sheet_->linkToStyleSheet();
}

void StyleSheetWindow::previewNow() {
  if (!sheet_) return;
  commitPendingEdits();
  sheet_->previewNow();
}

void StyleSheetWindow::previewInBrowser() {
  if (sheet_) sheet_->previewInBrowser();
}

// ---- menu enabling

void StyleSheetWindow::updateMenus(MenuBar& bar, const Event&, bool modal) {
  // While a modal window is up, it alone decides.
  if (modal || !sheet_) return;
  auto enable = [&](std::string_view item, bool enabled) { bar.setItemEnabled(item, *this, enabled); };
  const bool path = hasFilePath();
  const bool selected = selectedStatement() != 0;
  const bool dirty = isDirty();
  enable("Link to", path);
  enable("Embed in", path);

  // Paste on the statement list pastes statements; any other target decides for itself.
  WindowItem* target = targetItem();
  if (!target) {
    enable("Paste", false);
  } else if (target == list_ && qw::target().get() == target) {
    const StatementClipboard* clipboard = sheet_->clipboard();
    enable("Paste", clipboard && (!clipboard->statements().empty() || !clipboard->text().empty()));
  }

  enable("New Statement\xC9", true);
  for (std::string_view item :
       {"Remove Statement", "Edit Statement\xC9", "Change Statement\xC9", "Duplicate", "Copy", "Cut", "Clear"})
    enable(item, selected);
  enable("Save", dirty);
  for (std::string_view item : {"Close",
                                "Show Text Palette",
                                "Edit Font Properties",
                                "Edit Text Properties",
                                "Edit Background Properties",
                                "Edit Margin Properties",
                                "Edit Padding Properties",
                                "Edit Classification Properties",
                                "Edit Border Properties",
                                "Edit Page Layout Properties",
                                "Preview Style",
                                "Preview Now",
                                "Preview in Browser",
                                "Save As",
                                "Edit Text Shadow Property",
                                "Edit Printing Properties",
                                "Edit Page Break Properties",
                                "Edit User Interface Properties",
                                "Edit Content Property",
                                "Edit Quotes Property",
                                "Edit Counter Properties",
                                "Edit Text Style Properties"})
    enable(item, true);
  enable("Revert", path && dirty);
}

}  // namespace qw

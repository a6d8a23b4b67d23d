// The statement list and the value field of the style sheet window.
#include "framework/app/menu_bar.h"
#include "framework/controls/list_rows.h"
#include "shell/style_sheet_window.h"
#include "shell/style_sheet_window_items.h"

namespace qw {

StyleSheetWindow* CssDragScrollList::sheetWindow() const { return dynamic_cast<StyleSheetWindow*>(window()); }

void CssDragScrollList::cut() {
  if (auto* w = sheetWindow()) w->cutStatement();
}

void CssDragScrollList::copy() {
  if (auto* w = sheetWindow()) w->copyStatement();
}

void CssDragScrollList::paste() {
  if (auto* w = sheetWindow()) w->pasteStatement();
}

void CssDragScrollList::clear() {
  if (auto* w = sheetWindow()) w->removeStatement();
}

void CssDragScrollList::duplicate() {
  if (auto* w = sheetWindow()) w->duplicateStatement();
}

void CssDragScrollList::selectAll() {
  const int n = rowCount();
  if (n == 0) return;
  RowNumbers all;
  for (int row = 1; row <= n; ++row) all.push_back(row);
  setSelection(all);
  // The fields and the page follow the first selected row, as after a click.
  if (auto* w = sheetWindow()) w->clickInStatementList(nullptr);
}

void CssDragScrollList::moveItems(int target, const RowNumbers& rows) {
  auto pin = shared_from_this();
  if (rows.empty()) return;
  // A move the list refuses, or one that leaves the row where it was, moves no statement.
  const auto destination = dragDestination(rows.front(), target, rowCount());
  KvDragScrollList::moveItems(target, rows);
  if (!destination || *destination == rows.front()) return;
  if (auto* w = sheetWindow()) w->reorderStatement(*destination, rows.front());
}

bool CssDragScrollList::processKey(Key key, Event& event) {
  // Typed letters choose no row; Up and Down move the selection.
  if (key.isSpecial(Key::kUp) || key.isSpecial(Key::kDown)) return ScrollList::processKey(key, event);
  return true;
}

bool CssDragScrollList::specialKey(Key key, Event& event) {
  if (key.isSpecial(Key::kReturn)) {
    if (auto* w = sheetWindow()) w->editOneStatement();
    return true;
  }
  return KvDragScrollList::specialKey(key, event);
}

void CssDragScrollList::updateMenus(MenuBar& bar, const Event& event, bool modal) {
  KvDragScrollList::updateMenus(bar, event, modal);
  bar.setItemEnabled("Select All", *this, true);
}

void CssScrollText::open(Container& owner) {
  ScrollText::open(owner);
  // Declarations are indented by a tab: a narrow one, in dialog units.
  int tabStop = 12;
  if (handle()) SendMessageA(handle(), EM_SETTABSTOPS, 1, LPARAM(&tabStop));
  clearTextModified(*this);
}

void CssScrollText::textChanged(Event&) {
  if (auto* w = dynamic_cast<StyleSheetWindow*>(window())) w->changeSelectedProperties();
}

bool isTextModified(const EditText& field) {
  return field.handle() && SendMessageA(field.handle(), EM_GETMODIFY, 0, 0) != 0;
}

void clearTextModified(EditText& field) {
  if (field.handle()) SendMessageA(field.handle(), EM_SETMODIFY, FALSE, 0);
}

}  // namespace qw

// The items of the style sheet window that act on statements rather than on their own text:
// the statement list, and the value field that hands every change to the sheet.
#pragma once

#include "framework/controls/drag_scroll_list.h"
#include "framework/controls/edit_text.h"

namespace qw {

class StyleSheetWindow;

// One row per statement. The Edit menu's commands, a drag and Return act on statements
// through the window; typed letters choose nothing, and only Up and Down move the selection.
class CssDragScrollList : public KvDragScrollList {
 public:
  using KvDragScrollList::KvDragScrollList;

  void cut() override;
  void copy() override;
  void paste() override;
  void clear() override;
  void duplicate() override;
  void selectAll() override;
  // Moves the row as the base list does, then has the document move the statement, when the
  // row really moved.
  void moveItems(int target, const RowNumbers& rows) override;
  bool processKey(Key key, Event& event) override;
  bool specialKey(Key key, Event& event) override;
  void updateMenus(MenuBar& bar, const Event& event, bool modal) override;

 private:
  StyleSheetWindow* sheetWindow() const;
};

// The "Value" page: the selected statement's text, handed to the sheet after every change
// so that the statement follows the typing.
class CssScrollText : public ScrollText {
 public:
  using ScrollText::ScrollText;
  // The page opens again at each showing; its text is not a change.
  void open(Container& owner) override;

 protected:
  void textChanged(Event& event) override;
};

// Whether the field's text was changed by the user since the program last set it; and
// forgetting that it was.
bool isTextModified(const EditText& field);
void clearTextModified(EditText& field);

}  // namespace qw

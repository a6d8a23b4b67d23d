// A list whose rows the user reorders with the mouse: press on a row, hold the button and
// move, and an outline of the dragged rows follows up or down; on release the first dragged
// row is put just below the row under the mouse and becomes the selection. The list then
// runs its move behaviour, so that its owner can store the new order at once. A press runs
// the click behaviour only once it has ended without moving a row: the owner follows the
// selection as it stands after the press, never a row still being dragged. The list has no
// font of its own: its rows are in the system font.
#pragma once

#include "framework/controls/scroll_list.h"
#include "framework/windows/draggor.h"

namespace qw {

class KvDragScrollList : public ScrollList {
 public:
  explicit KvDragScrollList(std::string name = "Scroll List");
  KvDragScrollList(std::string name, const Options& options);

  // Runs after a drag has moved a row.
  KvDragScrollList& onMove(ItemBehavior behavior) {
    onMove_ = std::move(behavior);
    return *this;
  }

  void mouseDown(Point where, Event& event) override;
  // The row under a point of the list's own window, from 1; 0 above the first row and for
  // an empty list, the last row below the rows.
  int whichItem(Point local) const;
  // Moves the first of the rows just below the target row, and selects it there; a target
  // outside the list changes nothing.
  virtual void moveItems(int target, const RowNumbers& rows);

 private:
  // Decides whether the press starts a drag, and carries it out; true when it moved a row.
  bool processClick(Point where, Event& event);
  std::optional<Rect> rowRect(int n) const;

  ItemBehavior onMove_;
};

// The outline of the dragged rows: it moves only up and down, and may go a little above and
// below the list.
class ScrollListDraggor : public Draggor {
 public:
  static constexpr int kScrollBoundary = 16;
  void open(const Rect& list, HRGN rows, Point mouseDown);
};

}  // namespace qw

// Laying out a window without coordinates: the shared spacing, and strips cut into rows,
// columns and label-beside-control pairs. A definition reads top to bottom like the window:
//
//   Column column = Column::inside(kDialogWidth);
//   auto name = column.labeled(kLabelWidth);
//   view.add<StaticText>("Name Label", {.frame = name.label, .text = "Name:"});
//   view.add<EditText>("Name", {.frame = name.control});
//   Row buttons = column.buttonRow();
//   view.add<PushButton>("OK", {.frame = buttons.right(kButtonSize), .title = "OK"});
//
// and the window then takes its size from what was placed (Window::sizeToContent).
#pragma once

#include "base/geometry.h"

namespace qw {

inline constexpr int kMargin = 10;       // between the window's edge and its content
inline constexpr int kSpacing = 6;       // between controls that belong together
inline constexpr int kGap = 12;          // between groups of controls
inline constexpr int kLineHeight = 21;   // one-line fields, combo boxes, check boxes, radio buttons
inline constexpr int kLabelHeight = 16;  // a one-line label
inline constexpr int kLabelWidth = 80;   // the usual column of labels before their fields
inline constexpr Size kButtonSize{23, 75};
inline constexpr int kDialogWidth = 320;  // content width of an ordinary dialog

// A horizontal strip that hands out pieces from its left and right ends, kSpacing apart.
class Row {
 public:
  explicit Row(Rect strip, int spacing = kSpacing) : free_(strip), strip_(strip), spacing_(spacing) {}

  // The next piece of this width from the left, as high as the strip.
  Rect left(int width) { return take(width, free_.height(), false); }
  // The next piece of this size from the left, centred in the strip's height.
  Rect left(Size size) { return take(size.width, size.height, false); }
  Rect right(int width) { return take(width, free_.height(), true); }
  Rect right(Size size) { return take(size.width, size.height, true); }
  // Whatever lies between the pieces taken so far.
  Rect rest() const { return free_; }
  // Leaves room without placing anything.
  void skip(int width, bool fromRight = false) { take(width, 0, fromRight); }
  const Rect& strip() const { return strip_; }

 private:
  Rect take(int width, int height, bool fromRight);

  Rect free_;
  Rect strip_;
  int spacing_;
};

// A label and the control it names, side by side on one line.
struct Labeled {
  Rect label;
  Rect control;
};

// A vertical run of strips, each kSpacing below the last, all of one width.
class Column {
 public:
  Column(Point topLeft, int width, int spacing = kSpacing)
      : top_(topLeft.v), left_(topLeft.h), width_(width), next_(topLeft.v), bottom_(topLeft.v), spacing_(spacing) {}
  // A column of this width inside the window's margin.
  static Column inside(int width = kDialogWidth) { return Column({kMargin, kMargin}, width); }

  // The next strip of this height, the column's whole width.
  Rect next(int height = kLineHeight);
  // The next strip, as a row to cut across.
  Row row(int height = kLineHeight) { return Row(next(height), spacing_); }
  // The row for OK, Cancel and the like: a group gap below what came before.
  Row buttonRow() {
    gap();
    return row(kButtonSize.height);
  }
  // A label of labelWidth with its control beside it; the label is set a little down so that
  // its text lines up with the text in the control.
  Labeled labeled(int labelWidth = kLabelWidth, int height = kLineHeight);
  // Starts a new group: kGap instead of kSpacing before the next strip.
  void gap() { pendingGap_ = kGap; }
  void skip(int height) { next_ += height; }
  // A column that shares this one's top and continues to its right, for side-by-side groups.
  Column beside(int width, int spacing = kGap) const {
    return Column({top_, left_ + width_ + spacing}, width, spacing_);
  }
  // A column indented under this one (for the members of a group), starting at the next strip.
  Column indented(int by = 2 * kSpacing);
  // Moves the next strip below everything another column placed.
  void below(const Column& other) { next_ = next_ > other.next_ ? next_ : other.next_; }

  int top() const { return top_; }
  int bottom() const { return bottom_; }
  int left() const { return left_; }
  int width() const { return width_; }
  // What the column has covered so far.
  Rect bounds() const { return {top_, left_, bottom_, left_ + width_}; }

 private:
  int top_;
  int left_;
  int width_;
  int next_;    // where the next strip starts, before its spacing
  int bottom_;  // the bottom of the last strip
  int spacing_;
  int pendingGap_ = -1;  // the space before the next strip; none before the first
};

}  // namespace qw

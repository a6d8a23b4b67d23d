#include "framework/windows/layout.h"

namespace qw {

Rect Row::take(int width, int height, bool fromRight) {
  // Pieces shorter than the strip sit in its middle, so a button lines up with a field.
  const int top = strip_.top + (strip_.height() - height) / 2;
  Rect piece;
  if (fromRight) {
    piece = {top, free_.right - width, top + height, free_.right};
    free_.right = piece.left - spacing_;
  } else {
    piece = {top, free_.left, top + height, free_.left + width};
    free_.left = piece.right + spacing_;
  }
  return piece;
}

Rect Column::next(int height) {
  int top = next_;
  if (bottom_ > top_ || pendingGap_ > 0) top += pendingGap_ > 0 ? pendingGap_ : spacing_;
  pendingGap_ = -1;
  const Rect strip{top, left_, top + height, left_ + width_};
  next_ = strip.bottom;
  bottom_ = strip.bottom;
  return strip;
}

Labeled Column::labeled(int labelWidth, int height) {
  const Rect strip = next(height);
  // Static text draws from its top; a field's text sits about three pixels lower.
  const int labelTop = strip.top + (height - kLabelHeight + 1) / 2;
  return {{labelTop, strip.left, labelTop + kLabelHeight, strip.left + labelWidth},
          {strip.top, strip.left + labelWidth + kSpacing, strip.bottom, strip.right}};
}

Column Column::indented(int by) {
  Column inner({next_, left_ + by}, width_ - by, spacing_);
  // The inner column's first strip keeps this column's spacing from what came before.
  inner.pendingGap_ = bottom_ > top_ ? (pendingGap_ > 0 ? pendingGap_ : spacing_) : -1;
  pendingGap_ = -1;
  return inner;
}

}  // namespace qw

#include "framework/controls/scroll_bar.h"

#include <algorithm>
#include <utility>

namespace qw {

ScrollBar::ScrollBar(std::string name) : ScrollBar(std::move(name), Options{}) {}

ScrollBar::ScrollBar(std::string name, const Options& options)
    : NativeControl(std::move(name), options),
      bar_(options.bar),
      minimum_(options.minimum),
      maximum_(options.maximum),
      value_(options.value) {}

DWORD ScrollBar::style() const { return WindowItem::style() | (bar_ == Bar::OwnVertical ? SBS_VERT : SBS_HORZ); }

int ScrollBar::systemBar() const {
  switch (bar_) {
    case Bar::OwnerVertical:
      return SB_VERT;
    case Bar::OwnerHorizontal:
      return SB_HORZ;
    default:
      return SB_CTL;
  }
}

void ScrollBar::open(Container& owner) {
  WindowItem::open(owner);
  if (ownsControl()) {
    create("SCROLLBAR", "");
  } else {
    handle_ = owner.handle();
  }
  write();
}

void ScrollBar::close() {
  value_ = position();
  // The owner's window is not the bar's to destroy.
  if (ownsControl()) {
    NativeControl::close();
    return;
  }
  handle_ = nullptr;
  WindowItem::close();
}

void ScrollBar::write() {
  if (!handle_) return;
  // The range's maximum already excludes the page, so no page is given.
  SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL, minimum_, maximum_, 0, value_, 0};
  SetScrollInfo(handle_, systemBar(), &info, TRUE);
}

int ScrollBar::position() const {
  if (!handle_) return value_;
  SCROLLINFO info{sizeof info, SIF_POS, 0, 0, 0, 0, 0};
  if (!GetScrollInfo(handle_, systemBar(), &info)) return value_;
  return info.nPos;
}

void ScrollBar::setPosition(int position) {
  value_ = position;
  write();
}

void ScrollBar::setValue(const ItemValue& value) {
  if (const int* position = std::get_if<int>(&value)) setPosition(*position);
}

void ScrollBar::setRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
  value_ = position();
  write();
}

void ScrollBar::setActive(bool active) {
  if (!handle_) return;
  // Only the arrows change: the owner's window, whose bar this may be, stays enabled.
  const HWND bar = std::exchange(handle_, nullptr);
  WindowItem::setActive(active);
  handle_ = bar;
  EnableScrollBar(handle_, systemBar(), active ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
}

int thumbPlace(HWND window, int bar, WORD sixteenBits) {
  SCROLLINFO info{sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
  // A message that no drag sent names a place the bar does not hold; it is taken as it is.
  if (!GetScrollInfo(window, bar, &info) || WORD(info.nTrackPos) != sixteenBits) return sixteenBits;
  return info.nTrackPos;
}

void ScrollBar::mouseDown(Point, Event& event) {
  if (!isActive()) return;
  const int part = event.wParamLo();
  if (part == SB_ENDSCROLL || part == SB_THUMBTRACK) return;
  if (part == SB_THUMBPOSITION) setPosition(thumbPlace(handle_, systemBar(), event.wParamHi()));
  postClick(event, part);
}

int ScrollBar::scrollBy(int part, int distance) {
  const int now = position();
  const int next = part == SB_THUMBPOSITION ? now : std::clamp(now + distance, minimum_, std::max(minimum_, maximum_));
  setPosition(next);
  return next;
}

}  // namespace qw

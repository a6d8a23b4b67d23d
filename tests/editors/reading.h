// What a window shows, read as its user reads it: the words and controls of one line from
// left to right, the frames and what stands inside them, and the balloon help of an item.
// Only what is on the screen counts: an item hidden, or inside a hidden view, is not read.
#pragma once

#include <windows.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "framework/controls/button.h"
#include "framework/controls/static_control.h"
#include "framework/windows/view.h"
#include "framework/windows/window_item.h"

namespace qw::testing {

// Where the item stands on the screen: its native window, or for an item drawn into its
// owner, its frame in the owner's window.
inline RECT screenRect(const WindowItem& item) {
  RECT r{};
  if (item.handle()) {
    GetWindowRect(item.handle(), &r);
    return r;
  }
  const Rect f = item.frame();
  r = {f.left, f.top, f.right, f.bottom};
  if (item.owner()) MapWindowPoints(item.owner()->handle(), nullptr, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

inline bool isShown(const WindowItem& item) {
  if (item.handle()) return IsWindowVisible(item.handle()) != FALSE;
  const Container* owner = item.owner();
  return item.isVisible() && owner && owner->handle() && IsWindowVisible(owner->handle());
}

// Every shown item of the view and of the views inside it, the views themselves left out.
inline void shownItems(View& view, std::vector<WindowItem*>& items) {
  for (const auto& item : view.content()) {
    if (View* inner = item->asView()) {
      if (isShown(*inner)) shownItems(*inner, items);
      continue;
    }
    if (isShown(*item)) items.push_back(item.get());
  }
}

// The line the item stands on, left to right: a label as its text, a frame as nothing, any
// other item as its name in brackets ("[Current Selector]").
inline std::vector<std::string> lineOf(View& view, const WindowItem& anchor) {
  const RECT line = screenRect(anchor);
  std::vector<std::pair<LONG, std::string>> found;
  std::vector<WindowItem*> items;
  shownItems(view, items);
  for (WindowItem* item : items) {
    if (dynamic_cast<GroupBoxFake*>(item)) continue;
    const RECT r = screenRect(*item);
    const LONG middle = (r.top + r.bottom) / 2;
    if (middle < line.top || middle >= line.bottom) continue;
    const bool label = dynamic_cast<StaticControl*>(item) != nullptr;
    found.emplace_back(r.left, label ? item->text() : "[" + item->name() + "]");
  }
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> words;
  for (auto& [left, word] : found) words.push_back(std::move(word));
  return words;
}

// The texts of the shown labels, in the order they were added.
inline std::vector<std::string> labelTexts(View& view) {
  std::vector<WindowItem*> items;
  shownItems(view, items);
  std::vector<std::string> texts;
  for (WindowItem* item : items)
    if (dynamic_cast<StaticControl*>(item)) texts.push_back(item->text());
  return texts;
}

// The titles of the shown frames, in the order they were added.
inline std::vector<std::string> frameTitles(View& view) {
  std::vector<WindowItem*> items;
  shownItems(view, items);
  std::vector<std::string> titles;
  for (WindowItem* item : items)
    if (auto* frame = dynamic_cast<GroupBoxFake*>(item)) titles.push_back(frame->title());
  return titles;
}

inline bool holds(const RECT& outer, const RECT& inner) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

// Whether the shown frame of that title holds the whole item.
inline bool frameHolds(View& view, const std::string& title, const WindowItem& item) {
  std::vector<WindowItem*> items;
  shownItems(view, items);
  const RECT inner = screenRect(item);
  for (WindowItem* each : items) {
    auto* frame = dynamic_cast<GroupBoxFake*>(each);
    if (!frame || frame->title() != title) continue;
    if (holds(screenRect(*frame), inner)) return true;
  }
  return false;
}

// The narrowest shown frame that holds the whole item, titled or not; none when no frame does.
inline const GroupBoxFake* frameOf(View& view, const WindowItem& item) {
  std::vector<WindowItem*> items;
  shownItems(view, items);
  const RECT inner = screenRect(item);
  const GroupBoxFake* narrowest = nullptr;
  LONG width = 0;
  for (WindowItem* each : items) {
    auto* frame = dynamic_cast<GroupBoxFake*>(each);
    if (!frame) continue;
    const RECT outer = screenRect(*frame);
    if (holds(outer, inner) && (!narrowest || outer.right - outer.left < width)) {
      narrowest = frame;
      width = outer.right - outer.left;
    }
  }
  return narrowest;
}

// The balloon help the item shows while it is active; empty for none.
inline std::string helpOf(const WindowItem& item) {
  if (!item.balloonHelp()) return {};
  const HelpMessage* message = item.balloonHelp()->chooseMessage();
  const auto* text = message ? std::get_if<std::string>(message) : nullptr;
  return text ? *text : std::string();
}

}  // namespace qw::testing

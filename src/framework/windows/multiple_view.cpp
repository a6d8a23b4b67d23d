#include "framework/windows/multiple_view.h"

#include <algorithm>

#include "framework/windows/window.h"

namespace qw {

MultipleView::MultipleView(std::string name) : MultipleView(std::move(name), Options{}) {}

MultipleView::MultipleView(std::string name, const Options& options)
    : View(std::move(name), View::Options{.frame = options.frame,
                                          .active = options.active,
                                          .visible = options.visible,
                                          .resize = options.resize,
                                          .background = options.background}),
      initial_(options.initialView),
      tabOrders_(options.tabOrders) {}

void MultipleView::open(Container& owner) {
  for (const auto& child : content()) child->setVisible(false);
  switchView(initial_);
  View::open(owner);
}

void MultipleView::close() {
  auto pin = shared_from_this();
  View::close();
  switchView(std::nullopt);
}

WindowItem* MultipleView::switchView(const std::optional<std::string>& name) {
  bool hadKeyboard = false;
  if (current_ && savedFrame_)
    if (WindowItem* old = findItem(*current_); old && old != this) {
      if (old->holdsKeyboard()) hadKeyboard = window()->setTarget(nullptr, true);
      old->setVisible(false);
      old->setFrame(Rect::at(savedFrame_->topLeft(), old->size()));
      savedFrame_.reset();
      current_.reset();
    }
  WindowItem* next = name ? findItem(*name) : nullptr;
  if (next && next != this) {
    current_ = name;
    savedFrame_ = next->frame();
    next->setLocation({0, 0});
    next->setVisible(true);
    next->setFrame(next->frame());
  } else {
    next = nullptr;
  }
  if (hadKeyboard) keyboardIntoShown();
  return next;
}

void MultipleView::keyboardIntoShown() {
  Window* w = window();
  if (!w || w->targetItem()) return;
  if (!tab(nullptr, false)) (void)w->tab(this, false);
}

bool MultipleView::setCurrentView(const std::optional<std::string>& name) {
  bool hadKeyboard = false;
  if (current_)
    for (const auto& child : content()) {
      if (child->name() != *current_) continue;
      if (child->holdsKeyboard()) {
        if (!window()->setTarget(nullptr, false)) return false;
        hadKeyboard = true;
      }
      child->setVisible(false);
      child->setLocation(kParking);
      break;
    }
  if (name)
    if (WindowItem* next = findItem(*name); next && next != this) {
      next->setVisible(true);
      next->setLocation({0, 0});
      current_ = name;
    }
  // Only a keyboard taken from the child that went moves: a page that shows a value
  // switches while the keyboard is elsewhere, or nowhere yet.
  if (hadKeyboard) keyboardIntoShown();
  return true;
}

std::optional<std::vector<std::string>> MultipleView::tabOrder() const {
  if (!current_) return std::vector<std::string>{};
  for (size_t i = 0; i < content().size(); ++i)
    if (content()[i]->name() == *current_) {
      if (tabOrders_.empty()) return std::vector<std::string>{};
      if (i >= tabOrders_.size()) return std::nullopt;
      return tabOrders_[i];
    }
  return std::vector<std::string>{};
}

bool MultipleView::tab(WindowItem* start, bool backward) {
  if (!current_) return false;
  auto passOn = [&]() {
    Window* w = window();
    if (w && !w->tabOrder().empty()) {
      (void)w->tab(this, backward);
      return true;
    }
    if (start && owner()) return owner()->tab(this, backward);
    return false;
  };
  if (start && start->name() == *current_) return passOn();
  WindowItem* shown = findItem(*current_);
  if (!shown || shown == this || (!shown->targetable() && !shown->asView())) return passOn();
  const auto order = tabOrder();
  if (!order) return shown->tab(start, backward) || passOn();
  std::vector<std::string> candidates;
  auto at = start ? std::find(order->begin(), order->end(), start->name()) : order->end();
  if (at != order->end()) {
    if (backward)
      candidates.assign(std::make_reverse_iterator(at), order->rend());
    else
      candidates.assign(at + 1, order->end());
  } else {
    candidates = *order;
    if (backward) std::reverse(candidates.begin(), candidates.end());
  }
  for (const auto& name : candidates)
    if (WindowItem* item = shown->findItem(name); item && item->targetable() && item->tab(nullptr, backward))
      return true;
  return passOn();
}

}  // namespace qw

#include "framework/app/behavior.h"

#include "framework/commands/commander.h"

namespace qw {

bool Behavior::perform(Commander&) {
  // Copied: the action may replace itself or close what holds the behaviour.
  if (const Action action = action_) action(context());
  return true;
}

void Behavior::open(Responder&) {}
void Behavior::close() {}

void WindowItemBehavior::open(Responder& item) {
  item_ = item.weak();
  DesktopWindow* window = item.ownerWindow();
  window_ = window != nullptr ? window->weak() : std::weak_ptr<Responder>();
}

void WindowItemBehavior::close() {
  item_.reset();
  window_.reset();
}

bool WindowItemBehavior::postWith(Event& event, int part) {
  Event* const outer = event_;
  const int outerPart = part_;
  event_ = &event;
  part_ = part;
  const bool posted = post();
  event_ = outer;
  part_ = outerPart;
  return posted;
}

BehaviorContext WindowItemBehavior::context() const {
  BehaviorContext context;
  context.item = item_.lock();
  context.window = std::dynamic_pointer_cast<DesktopWindow>(window_.lock());
  context.event = event_;
  context.part = part_;
  return context;
}

}  // namespace qw

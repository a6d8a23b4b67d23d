// A behaviour is the command that a menu item, a control or a key binds: a callable that
// receives its context, resolved when it is performed. The context holds what the behaviour
// was opened and posted with (its window and item, the event, the part of a control, the menu
// and the enabler of a menu item); the front window, the target and the application are
// asked for in the callable itself, so they are those of the moment:
//
//   button.onClick(std::make_shared<WindowItemBehavior>([](const BehaviorContext& c) {
//     if (auto window = c.window) window->close();
//   }));
//
// A behaviour's outcome is not reported: it succeeds whatever the callable does, and one
// whose receiver has gone simply does nothing.
#pragma once

#include <functional>
#include <memory>

#include "framework/app/desktop_window.h"
#include "framework/app/responder.h"
#include "framework/commands/command.h"

namespace qw {

class Event;

struct BehaviorContext {
  std::shared_ptr<DesktopWindow> window;
  std::shared_ptr<Responder> item;
  // The event the behaviour was posted with; null for a menu command.
  Event* event = nullptr;
  // The part of the control that the event concerned (a scroll bar's arrow, say).
  int part = 0;
  std::shared_ptr<Responder> menu;
  // The responder that enabled the menu item in the last update: the receiver of "Undo".
  std::shared_ptr<Responder> enabler;
};

class Behavior : public Command {
 public:
  using Action = std::function<void(const BehaviorContext&)>;

  explicit Behavior(Action action = {}, std::string name = {}, bool undoable = false)
      : Command(std::move(name), undoable), action_(std::move(action)) {}

  void setAction(Action action) { action_ = std::move(action); }
  bool hasAction() const { return static_cast<bool>(action_); }

  // Performs the action with the context of the moment; always succeeds.
  bool perform(Commander& commander) override;

  // Called when the owner opens and closes; subclasses keep their context here.
  virtual void open(Responder& owner);
  virtual void close();

 protected:
  virtual BehaviorContext context() const { return {}; }

 private:
  Action action_;
};

// The click and key behaviours of window items and controls: their window and item, and
// the event and part of the moment they are posted.
class WindowItemBehavior : public Behavior {
 public:
  using Behavior::Behavior;

  // Keeps the item and its window, weakly.
  void open(Responder& item) override;
  void close() override;

  // Performs the behaviour with this event (and part); the event is forgotten afterwards.
  bool postWith(Event& event, int part = 0);
  void setPart(int part) { part_ = part; }

 protected:
  BehaviorContext context() const override;

 private:
  std::weak_ptr<Responder> item_;
  std::weak_ptr<Responder> window_;
  Event* event_ = nullptr;
  int part_ = 0;
};

}  // namespace qw

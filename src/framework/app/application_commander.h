// The application's commander: the commander of posted commands, the undo slot and the
// deferred queue, with what ties it to the running program. It owns the event handler
// through which the run loop takes the next message, runs the deferred queue on the idle
// ticks, collapses menu updates into one queued task and names the Undo menu item. A modal
// window runs doNextCommand() in a loop of its own until it is dismissed.
#pragma once

#include "framework/app/event_handler.h"
#include "framework/app/responder.h"
#include "framework/commands/commander.h"

namespace qw {

class Event;
class Application;
class MenuBar;

class ApplicationCommander : public Commander, public Responder {
 public:
  explicit ApplicationCommander(Application& application);
  ~ApplicationCommander() override;

  // Starts and stops the idle timer.
  void open(unsigned idleMilliseconds);
  void close();
  EventHandler& eventHandler() { return eventHandler_; }

  // Waits for the next message and handles it.
  void doNextCommand();
  // Performs the first queued task when it is due at the event's time; false when none ran.
  bool doDeferredCommand(Event& event);
  // Queues one menu update, unless one is already queued; it runs on the next idle tick.
  void postMenuUpdate();
  bool isMenuUpdatePending() const { return menuUpdatePending_; }

  // The Undo menu item: undoes the undo command, or redoes it when it was undone last.
  void undo() override;
  // Names the Undo item and enables it while there is something to undo.
  void updateMenus(MenuBar& menuBar, const Event& event, bool modal) override;

 private:
  friend class MenuTask;
  EventHandler eventHandler_;
  bool menuUpdatePending_ = false;
  // The idle event while a deferred task runs, for the menu update it may be.
  const Event* idleEvent_ = nullptr;
};

}  // namespace qw

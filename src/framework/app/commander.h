// The one object that performs posted commands, keeps the single undoable command and the
// text of its Undo menu item, runs the queue of deferred tasks on the idle ticks, and owns
// the event handler through which the run loop takes the next message. A modal window runs
// doNextCommand() in a loop of its own until it is dismissed.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "framework/app/event_handler.h"
#include "framework/app/responder.h"

namespace qw {

class Event;
class Application;
class Command;
class DeferredTask;
class MenuBar;

class Commander : public Responder {
 public:
  explicit Commander(Application& application);
  ~Commander() override;

  // Starts and stops the idle timer.
  void open(unsigned idleMilliseconds);
  void close();
  EventHandler& eventHandler() { return eventHandler_; }

  // Performs an enabled command at once; false, doing nothing, for a disabled one.
  bool post(std::shared_ptr<Command> command);
  // Performs a command. An undoable command first disposes of the previous one and, when it
  // succeeds, takes the undo slot; false when the command failed.
  bool doCommand(std::shared_ptr<Command> command);
  // Waits for the next message and handles it.
  void doNextCommand();
  // Queues an enabled task after every task due at the same time or earlier; false, doing
  // nothing, for a disabled one. A periodic task is queued again after each run.
  bool postDeferred(std::shared_ptr<DeferredTask> task);
  // Performs the first queued task when it is due at the event's time; false when none ran.
  bool doDeferredCommand(Event& event);
  // Queues one menu update, unless one is already queued.
  void postMenuUpdate();
  bool isMenuUpdatePending() const;
  std::size_t deferredCount() const;

  // Undoes the undoable command, or redoes it when it has been undone.
  void undo() override;
  // The text of the Undo menu item.
  std::string undoItem() const;
  // Names the Undo item and enables it while there is something to undo.
  void updateMenus(MenuBar& menuBar, const Event& event, bool modal) override;
  void disposeUndo();

 private:
  struct State;
  Application& application_;
  EventHandler eventHandler_;
  std::unique_ptr<State> state_;
};

}  // namespace qw

// The commander performs posted commands, keeps the one undoable command and runs the
// queue of deferred tasks. This is its platform-free core; the application's commander
// adds the event handler and the menu update on top of it.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "framework/commands/command.h"
#include "framework/commands/deferred_task.h"
#include "framework/commands/ticks.h"

namespace qw {

class Commander {
 public:
  explicit Commander(TickClock clock);
  Commander(const Commander&) = delete;
  Commander& operator=(const Commander&) = delete;
  virtual ~Commander();

  // The commander that Command::post() without an argument reaches: the application's
  // while it is open, nothing before and after.
  static Commander* current();
  static void setCurrent(Commander* commander);

  Ticks now() const { return clock_(); }

  // Performs a posted command. An undoable command first disposes the one in the undo
  // slot, and takes the slot when its perform() succeeds. False when perform() fails.
  bool doCommand(const std::shared_ptr<Command>& command);

  // Undoes the undo command, or redoes it when it was undone last. False when there is none.
  bool undo();
  // The text of the Undo menu item: "Undo", "Redo", or either followed by the command's name.
  std::string undoItem() const;
  bool hasUndoCommand() const;
  // Disposes the undo command and empties the slot. False when it was empty.
  bool disposeUndo();
  // Disposes the undo command when it belongs to this owner, as when its document closes,
  // reverts or changes in a step that cannot be undone.
  void forgetCommandsOf(const void* owner);

  // Queues a task after every queued task with an equal or earlier time.
  void queue(std::shared_ptr<DeferredTask> task);
  // Runs the first queued task when its time is at or before `time`; one task a call,
  // taken from the queue before it runs. False when nothing ran.
  bool doDeferredCommand(Ticks time);
  bool hasDeferredCommands() const { return !deferred_.empty(); }

 private:
  struct Queued {
    Ticks when;
    std::shared_ptr<DeferredTask> task;
  };

  // The undo command, or nothing when its document has gone (it is disposed then).
  std::shared_ptr<Command> liveUndoCommand();

  TickClock clock_;
  std::deque<Queued> deferred_;
  std::shared_ptr<Command> undoCommand_;
  bool redo_ = false;
};

}  // namespace qw

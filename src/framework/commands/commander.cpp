#include "framework/commands/commander.h"

#include <algorithm>

#include "base/messages.h"
#include "base/template.h"

namespace qw {

namespace {
// The one commander of the running program, which commands post themselves to.
Commander* theCommander = nullptr;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
}  // namespace

Commander::Commander(TickClock clock) : clock_(std::move(clock)) {}

Commander::~Commander() {
  if (theCommander == this) theCommander = nullptr;
}

Commander* Commander::current() { return theCommander; }
void Commander::setCurrent(Commander* commander) { theCommander = commander; }

bool Commander::doCommand(const std::shared_ptr<Command>& command) {
  // Held here: the command may drop the caller's last reference to itself while it runs.
  const std::shared_ptr<Command> pinned = command;  // NOLINT(performance-unnecessary-copy-initialization)
  // The previous undoable command goes before the new one runs, even if that then fails.
  if (pinned->isUndoable()) disposeUndo();
  if (!pinned->perform(*this)) return false;
  if (pinned->isUndoable()) {
    undoCommand_ = pinned;
    redo_ = false;
  }
  return true;
}

std::shared_ptr<Command> Commander::liveUndoCommand() {
  if (undoCommand_ && undoCommand_->isOrphaned()) disposeUndo();
  return undoCommand_;
}

bool Commander::undo() {
  const auto command = liveUndoCommand();
  if (!command) return false;
  const bool redo = redo_;
  redo_ = !redo;
  if (redo) {
    command->redo(*this);
  } else {
    command->undo(*this);
  }
  return true;
}

bool Commander::hasUndoCommand() const { return undoCommand_ && !undoCommand_->isOrphaned(); }

std::string Commander::undoItem() const {
  if (!hasUndoCommand()) return getNamedString("Undo");
  std::string label = getNamedString(redo_ ? "Redo" : "Undo");
  if (undoCommand_->name().empty()) return label;
  return fillTemplate(getNamedString("UndoTask"), {label, undoCommand_->name()});
}

bool Commander::disposeUndo() {
  if (!undoCommand_) return false;
  // Emptied first: dispose() may post commands of its own.
  const auto command = std::move(undoCommand_);
  undoCommand_.reset();
  command->dispose();
  return true;
}

void Commander::forgetCommandsOf(const void* owner) {
  if (undoCommand_ && undoCommand_->belongsTo(owner)) disposeUndo();
}

void Commander::queue(std::shared_ptr<DeferredTask> task) {
  const Ticks when = task->when();
  const auto later =
      std::upper_bound(deferred_.begin(), deferred_.end(), when, [](Ticks w, const Queued& q) { return w < q.when; });
  deferred_.insert(later, Queued{when, std::move(task)});
}

bool Commander::doDeferredCommand(Ticks time) {
  if (deferred_.empty() || deferred_.front().when > time) return false;
  const auto task = std::move(deferred_.front().task);
  deferred_.pop_front();
  task->perform(*this);
  return true;
}

}  // namespace qw

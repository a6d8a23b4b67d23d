#include "framework/commands/command.h"

#include "framework/commands/commander.h"

namespace qw {

Command::Command(std::string name, bool undoable) : name_(std::move(name)), undoable_(undoable) {}

Command::~Command() = default;

bool Command::post(Commander& commander) {
  if (!enabled_) return false;
  // The commander pins the command while it runs: perform() may drop the last other holder.
  commander.doCommand(shared_from_this());
  return true;
}

bool Command::post() {
  Commander* commander = Commander::current();
  return commander && post(*commander);
}

bool Command::perform(Commander&) { return true; }
void Command::undo(Commander&) {}
void Command::redo(Commander&) {}
void Command::dispose() {}

void Command::setOwner(std::weak_ptr<const void> owner) {
  ownerKey_ = owner.lock().get();
  owner_ = std::move(owner);
}

bool Command::belongsTo(const void* owner) const { return owner && ownerKey_ == owner; }

bool Command::isOrphaned() const { return ownerKey_ && owner_.expired(); }

}  // namespace qw

// Commands: what a menu item, a click, a key or a piece of waiting work posts. Posting
// hands a command to the commander, which performs it at once; an undoable command then
// takes the commander's one undo slot. Commands are shared: make them with make_shared.
#pragma once

#include <memory>
#include <string>

namespace qw {

class Commander;

class Command : public std::enable_shared_from_this<Command> {
 public:
  explicit Command(std::string name = {}, bool undoable = false);
  virtual ~Command();
  Command(const Command&) = delete;
  Command& operator=(const Command&) = delete;

  // The name shown in the Undo menu item.
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  // An undoable command becomes the commander's undo command once it is done.
  bool isUndoable() const { return undoable_; }

  // Hands the command to the commander. False, with nothing done, for a disabled command.
  virtual bool post(Commander& commander);
  // Posts to the current commander; false when there is none.
  bool post();

  // The command's work. A failed perform() leaves the undo slot empty.
  virtual bool perform(Commander& commander);
  virtual void undo(Commander& commander);
  virtual void redo(Commander& commander);
  // Called when the command leaves the undo slot.
  virtual void dispose();

  // The document whose content the command changes, held weakly. The undo slot forgets a
  // command whose owner is gone or asks to be forgotten (Commander::forgetCommandsOf).
  void setOwner(std::weak_ptr<const void> owner);
  bool belongsTo(const void* owner) const;
  // True when the command had an owner and that owner no longer exists.
  bool isOrphaned() const;

 private:
  std::string name_;
  bool enabled_ = true;
  bool undoable_ = false;
  std::weak_ptr<const void> owner_;
  const void* ownerKey_ = nullptr;  // compared, never followed
};

// The base of the commands that do work of their own: the statement and text tasks, the
// menu update and the periodic clean-ups.
class Task : public Command {
 public:
  using Command::Command;
};

}  // namespace qw

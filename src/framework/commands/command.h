// Commands: what the user's actions and the program's waiting work become. Posting a command
// performs it at once; a deferred task waits in the commander's queue for its time; a
// periodic task queues itself again after its period.
#pragma once

#include <cstdint>
#include <string>

namespace qw {

class Command {
 public:
  Command() = default;
  Command(const Command&) = delete;
  Command& operator=(const Command&) = delete;
  virtual ~Command() = default;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  // An undoable command takes the undo slot once it has been done.
  bool isUndoable() const { return undoable_; }
  void setUndoable(bool undoable) { undoable_ = undoable; }

  // Performs the command; false when it failed.
  [[nodiscard]] virtual bool perform() { return true; }
  virtual void undo() {}
  virtual void redo() {}
  // Called when the command leaves the undo slot.
  virtual void dispose() {}

 private:
  std::string name_;
  bool enabled_ = true;
  bool undoable_ = false;
};

class DeferredTask : public Command {
 public:
  // Milliseconds on the program's clock at or after which the task runs.
  std::int64_t when() const { return when_; }
  void setWhen(std::int64_t when) { when_ = when; }
  // Milliseconds after which a periodic task is queued again; none for a task that runs once.
  std::int64_t period() const { return period_; }
  bool isPeriodic() const { return periodic_; }
  void setPeriod(std::int64_t period) {
    period_ = period;
    periodic_ = true;
  }

 private:
  std::int64_t when_ = 1;
  std::int64_t period_ = 0;
  bool periodic_ = false;
};

}  // namespace qw

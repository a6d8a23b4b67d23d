// Tasks that wait. Posting a deferred task queues it for its time instead of performing
// it; the commander runs the first due task on each timer tick. A periodic task posts
// itself again each time it has run.
#pragma once

#include "framework/commands/command.h"
#include "framework/commands/ticks.h"

namespace qw {

class DeferredTask : public Task {
 public:
  explicit DeferredTask(Ticks when = 1) : when_(when) {}

  // The tick count at or after which the task runs.
  Ticks when() const { return when_; }
  void setWhen(Ticks when) { when_ = when; }

  // Queues the task after every queued task with an equal or earlier time; never performs
  // it. False, with nothing queued, for a disabled task.
  bool post(Commander& commander) override;
  using Command::post;

 private:
  Ticks when_;
};

class PeriodicTask : public DeferredTask {
 public:
  // Due at once when first posted, then every `period` milliseconds after each start.
  explicit PeriodicTask(Ticks period = 0) : DeferredTask(0), period_(period) {}

  Ticks period() const { return period_; }

  // Runs work(), then posts the task again for the time read before the work plus the
  // period; a task disabled meanwhile is not queued again.
  bool perform(Commander& commander) final;

 protected:
  virtual void work(Commander& commander);

 private:
  Ticks period_;
};

}  // namespace qw

#include "framework/commands/deferred_task.h"

#include "framework/commands/commander.h"

namespace qw {

bool DeferredTask::post(Commander& commander) {
  if (!isEnabled()) return false;
  commander.queue(std::static_pointer_cast<DeferredTask>(shared_from_this()));
  return true;
}

bool PeriodicTask::perform(Commander& commander) {
  const Ticks start = commander.now();
  work(commander);
  setWhen(start + period_);
  post(commander);
  return true;
}

void PeriodicTask::work(Commander&) {}

}  // namespace qw

#include "inhouse/process.h"

#include <windows.h>

#include <algorithm>

#include "base/errors.h"
#include "base/messages.h"
#include "framework/app/clock.h"

namespace qw {

const std::vector<ProcessDescription>& currentProcesses() {
  static const std::vector<ProcessDescription> none;
  return none;
}

std::vector<Process> allRunningProcesses() {
  std::vector<Process> running;
  for (const ProcessDescription& description : currentProcesses()) {
    Process process;
    process.initialise(description);
    running.push_back(std::move(process));
  }
  return running;
}

std::optional<std::string> Process::fileSpecification() const {
  if (!location_) return std::nullopt;
  return location_->location();
}

bool Process::isSameProgram(const Process& other) const {
  return name_ == other.name_ && creatorCode_ == other.creatorCode_ && fileSpecification() == other.fileSpecification();
}

bool Process::isUp() const {
  const std::vector<Process> running = allRunningProcesses();
  return std::any_of(running.begin(), running.end(), [this](const Process& p) { return p.isSameProgram(*this); });
}

void Process::initialise(const ProcessDescription& description) {
  type_ = description.type;
  name_ = description.name;
  creatorCode_ = description.creatorCode;
  location_.reset();
}

bool Process::open(const Clock& clock) const {
  if (!isAvailable()) return false;
  if (isUp()) return true;
  const std::int64_t start = tickCount(clock.now());
  for (;;) {
    if (isUp()) return true;
    if (tickCount(clock.now()) - start > kOpenTimeoutTicks) {
      setLastErrorMessage(getMessage("Service Did Not Open"));
      return false;
    }
    // The wait takes no input; it only gives the processor back between looks.
    Sleep(1);
  }
}

}  // namespace qw

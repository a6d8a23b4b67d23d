// The program's one clock: milliseconds since the system started, in 64 bits so that
// nothing wraps. Tests put a clock of their own into the Environment.
#pragma once

#include <cstdint>

namespace qw {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t now() const = 0;
};

// GetTickCount64.
class SystemClock final : public Clock {
 public:
  std::int64_t now() const override;
};

// A clock that moves only when told; for tests.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(std::int64_t start = 0) : now_(start) {}
  std::int64_t now() const override { return now_; }
  void set(std::int64_t milliseconds) { now_ = milliseconds; }
  void advance(std::int64_t milliseconds) { now_ += milliseconds; }

 private:
  std::int64_t now_;
};

// The program's tick counter: 50 a second, moving in whole seconds.
constexpr std::int64_t tickCount(std::int64_t milliseconds) { return milliseconds / 1000 * 50; }

}  // namespace qw

// Scheduling times: milliseconds of the system's tick count. They are 64 bits wide so
// that the queue keeps its order when the 32-bit count wraps after 49 days.
#pragma once

#include <cstdint>
#include <functional>

namespace qw {

using Ticks = std::int64_t;
// Where the commander reads the time. The application passes the system's tick count;
// tests pass a clock of their own.
using TickClock = std::function<Ticks()>;

}  // namespace qw

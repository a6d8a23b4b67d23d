#include "framework/app/clock.h"

#include <windows.h>

namespace qw {

std::int64_t SystemClock::now() const { return static_cast<std::int64_t>(GetTickCount64()); }

}  // namespace qw

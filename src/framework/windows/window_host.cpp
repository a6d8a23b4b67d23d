#include "framework/windows/window_host.h"

#include <cstdlib>

namespace qw {

namespace {
WindowHost* theHost = nullptr;
}

WindowHost& windowHost() {
  // Windows exist only inside a running application, which installs its host first.
  if (!theHost) std::abort();
  return *theHost;
}

void setWindowHost(WindowHost* host) { theHost = host; }

}  // namespace qw

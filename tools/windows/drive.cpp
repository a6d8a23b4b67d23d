// drive [SEED] [ACTIONS]: works the editor with random input (see random_driver.h) and
// prints what it found: the faults with the actions before each, how long it took, and the
// handle and memory levels. Exit status 1 when it found a fault. Run under Wine with the
// checkout's display and prefix, as scripts/lib/wine-run does.
#include <cstdio>
#include <cstdlib>

#include "random_driver.h"

int main(int argc, char** argv) {
  qw::driver::DriveOptions options;
  options.seed = argc > 1 ? static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 1;
  options.actions = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 100000;
  options.progress = [](const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
  };
  const qw::driver::DriveReport report = qw::driver::drive(options);
  std::printf("seed %u: %ld actions in %.0f s (%.1f ms each), %ld restarts of the editor\n",
              static_cast<unsigned>(options.seed), report.actions, report.seconds,
              report.actions ? 1000 * report.seconds / static_cast<double>(report.actions) : 0.0, report.restarts);
  std::printf("%ld round trips of a sheet, %ld level checks, the customise dialog up %ld times\n", report.roundTrips,
              report.levelChecks, report.customiseDialogs);
  std::printf("levels after warming up: %ld GDI objects, %ld windows and menus, %ld KB; highest: %ld, %ld, %ld KB\n",
              report.baseline.gdiObjects, report.baseline.userObjects, report.baseline.memoryBytes >> 10,
              report.highest.gdiObjects, report.highest.userObjects, report.highest.memoryBytes >> 10);
  std::printf("%zu faults\n", report.faults.size());
  for (const auto& fault : report.faults) std::printf("%s\n", fault.c_str());
  return report.faults.empty() ? 0 : 1;
}

// drive [SEED] [ACTIONS] [--sheet FILE] [--customise] [--text-palette]: works the editor with
// random input (see random_driver.h) and prints what it found: the faults with the actions
// before each, how long it took, the handle and memory levels, and the longest time the main
// window took to answer, with the kinds of action that cost the most. --sheet starts the editor
// on a copy of FILE; --customise works the toolbar's customise dialog alone; --text-palette
// opens and closes the text palette often. Exit status 1 when it found a fault. Run under Wine
// with the checkout's display and prefix, as scripts/lib/wine-run does.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "random_driver.h"

int main(int argc, char** argv) {
  qw::driver::DriveOptions options;
  options.actions = 100000;
  int number = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--customise") == 0) {
      options.customiseOnly = true;
    } else if (std::strcmp(argv[i], "--text-palette") == 0) {
      options.textPalette = true;
    } else if (std::strcmp(argv[i], "--sheet") == 0 && i + 1 < argc) {
      std::ifstream in(argv[++i], std::ios::binary);
      if (!in) {
        std::fprintf(stderr, "drive: cannot read %s\n", argv[i]);
        return 2;
      }
      options.sheet.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } else if (number++ == 0) {
      options.seed = static_cast<std::uint32_t>(std::strtoul(argv[i], nullptr, 10));
    } else {
      options.actions = std::strtol(argv[i], nullptr, 10);
    }
  }
  options.progress = [](const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
  };
  const qw::driver::DriveReport report = qw::driver::drive(options);
  std::printf("seed %u: %ld actions in %.0f s (%.1f ms each), %ld restarts of the editor\n",
              static_cast<unsigned>(options.seed), report.actions, report.seconds,
              report.actions ? 1000 * report.seconds / static_cast<double>(report.actions) : 0.0, report.restarts);
  std::printf("%ld round trips of a sheet, %ld level checks, the customise dialog up %ld times, %ld actions in it\n",
              report.roundTrips, report.levelChecks, report.customiseDialogs, report.customiseActions);
  std::printf("levels after warming up: %ld GDI objects, %ld windows and menus, %ld KB; highest: %ld, %ld, %ld KB\n",
              report.baseline.gdiObjects, report.baseline.userObjects, report.baseline.memoryBytes >> 10,
              report.highest.gdiObjects, report.highest.userObjects, report.highest.memoryBytes >> 10);
  std::printf("the main window answered %ld times, at the longest after %.0f ms, after %s\n", report.answers,
              report.longestAnswerMs, report.longestAnswerAction.c_str());
  for (const auto& [ms, actions] : report.slowestAnswers) std::printf("  %.0f ms after\n%s", ms, actions.c_str());
  std::vector<std::pair<std::string, qw::driver::ActionCost>> costs(report.costs.begin(), report.costs.end());
  std::sort(costs.begin(), costs.end(),
            [](const auto& a, const auto& b) { return a.second.longestAnswerMs > b.second.longestAnswerMs; });
  std::printf("the kinds of action with the longest answers (longest answer, longest and mean time handled, count):\n");
  for (std::size_t i = 0; i < costs.size() && i < 15; ++i) {
    const auto& [kind, cost] = costs[i];
    std::printf("  %7.0f ms %7.0f ms %6.1f ms %6ld  %s\n", cost.longestAnswerMs, cost.longestTookMs,
                cost.count ? cost.totalTookMs / static_cast<double>(cost.count) : 0.0, cost.count, kind.c_str());
  }
  std::printf("%zu faults\n", report.faults.size());
  for (const auto& fault : report.faults) std::printf("%s\n", fault.c_str());
  return report.faults.empty() ? 0 : 1;
}

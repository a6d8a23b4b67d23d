// The random-input driver: runs the whole editor in this process and works it as a careless
// user would, with real keys and clicks chosen by a seeded generator: menus, shortcuts,
// typing, tabs, the statement list, the statement editors and dialogs (answered or
// cancelled), the toolbar and its customise dialog, undo, and windows closed while something is still up. After each
// batch of actions it checks that every open sheet saves and reads back to the same text; every few batches it brings
// the editor back to one sheet and checks that handles and memory stay at the level they had after warming up. A
// watchdog ends the run when the editor stops answering. The same seed gives the same actions.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qw::driver {

struct DriveOptions {
  std::uint32_t seed = 1;
  long actions = 1000;
  // Actions between two round-trip checks; the level check comes every `levelEvery` batches.
  int batch = 40;
  int levelEvery = 8;
  // Seconds without an action before the run counts as hung.
  unsigned hangSeconds = 60;
  // Allowed growth over the level measured after warming up.
  long gdiMargin = 60;
  long userMargin = 40;
  long memoryMarginBytes = 32l << 20;
  // Told of progress and of every fault as it is found; may be empty.
  std::function<void(const std::string&)> progress;
};

struct Levels {
  long gdiObjects = 0;
  long userObjects = 0;
  long memoryBytes = 0;
};

struct DriveReport {
  long actions = 0;
  long roundTrips = 0;
  long levelChecks = 0;
  long restarts = 0;
  // Times the toolbar's customise dialog came up.
  long customiseDialogs = 0;
  double seconds = 0;
  Levels baseline;
  Levels highest;
  // Each fault with the actions that led to it.
  std::vector<std::string> faults;
};

// Runs the editor and drives it; call on a thread with no application of its own.
DriveReport drive(const DriveOptions& options);

// What the editor saves of a sheet it reads from the text: its CSS text, or for a sheet
// embedded in an HTML page, the page. None when the text cannot be read as a sheet.
std::optional<std::string> savedForm(std::string_view text, bool htmlPage);

// The process's live GDI objects and its windows and menus. The system's own count where it
// keeps one; under Wine, which keeps none, by asking after every handle number.
long gdiObjectCount();
long userObjectCount();
// The process's committed private memory.
long privateMemoryBytes();

}  // namespace qw::driver

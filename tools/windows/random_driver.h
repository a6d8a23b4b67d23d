// The random-input driver: runs the whole editor in this process and works it as a careless
// user would, with real keys and clicks chosen by a seeded generator: menus, shortcuts,
// typing, tabs, the statement list, the statement editors and dialogs (answered or
// cancelled), the toolbar and its customise dialog, undo, and windows closed while something is still up. After each
// batch of actions it checks that every open sheet saves and reads back to the same text; every few batches it brings
// the editor back to one sheet and checks that handles and memory stay at the level they had after warming up. A
// watchdog ends the run when the editor stops answering, and a probe on a thread of its own
// measures how long the main window takes to answer a message. The same seed gives the same
// actions.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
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
  // The text of the sheet the editor starts with; the driver's own small sheet when empty.
  std::string sheet;
  // Only the toolbar's customise dialog: it is opened again whenever it is closed, and
  // `actions` counts the actions taken in it.
  bool customiseOnly = false;
  // The Windows menu's Style Sheet Text is chosen at one top-level action in ten, so that the
  // probe sees the text palette open and fill on the sheet.
  bool textPalette = false;
  // Milliseconds between two probes of the main window.
  unsigned probeMilliseconds = 50;
  // Told of progress and of every fault as it is found; may be empty.
  std::function<void(const std::string&)> progress;
};

struct Levels {
  long gdiObjects = 0;
  long userObjects = 0;
  long memoryBytes = 0;
};

// What a kind of action cost: a kind is the action's description without its numbers and
// names.
struct ActionCost {
  long count = 0;
  // The longest answer of the main window while one of these was the last action.
  double longestAnswerMs = 0;
  // From the action to the tick that found its input handled.
  double longestTookMs = 0;
  double totalTookMs = 0;
};

struct DriveReport {
  long actions = 0;
  long roundTrips = 0;
  long levelChecks = 0;
  long restarts = 0;
  // Times the toolbar's customise dialog came up.
  long customiseDialogs = 0;
  long customiseActions = 0;
  // The main window's answers to WM_NULL sent from the probe's thread: how many, and the
  // longest, less the driver's own work meanwhile, with the action that was last taken.
  long answers = 0;
  double longestAnswerMs = 0;
  std::string longestAnswerAction;
  // The five longest answers, each with the last actions before it.
  std::vector<std::pair<double, std::string>> slowestAnswers;
  std::map<std::string, ActionCost> costs;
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

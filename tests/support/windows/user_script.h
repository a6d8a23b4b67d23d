// What a user does, step by step, in the running program, including in its modal dialogs. The
// steps play from a timer of the thread, so they go on inside whatever loop runs: the
// program's own, a dialog's or an alert's. Each step waits for what it needs (false: try again
// at the next tick) and for the input before it to be handled, then sends real keys and
// clicks. A step that waits too long fails the test and the dialogs still open are closed,
// so that a fault cannot hang the run.
//
//   play({keys('M', VK_CONTROL), pick(inDialog("Selector Type Chooser", "Selector Type"), "@page Rule"),
//         click(inDialog("Selector Type Chooser", "Create"))});
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qw {
class Window;
class WindowItem;
}  // namespace qw

namespace qw::testing {

// Done when it answers true; it is asked again at each tick until then.
using Step = std::function<bool()>;
// Finds a control at the moment a step needs it; null while it is not there.
using Locator = std::function<WindowItem*()>;

// Plays steps beside whatever loop runs while it lives: a modal run that the caller starts,
// say. The last one made plays; one made while another plays holds it back until it ends.
class StepPlayer {
 public:
  // Each step may have a name, for the report of one that waits too long.
  explicit StepPlayer(std::vector<Step> steps, DWORD stepMilliseconds = 15000, std::vector<std::string> names = {});
  ~StepPlayer();
  StepPlayer(const StepPlayer&) = delete;
  StepPlayer& operator=(const StepPlayer&) = delete;

  // Every step is done, or one waited too long and what it left open has been closed.
  bool ended() const { return ended_; }
  bool failed() const { return failed_; }
  // The step that plays next, from 0; the count of steps when all are done.
  std::size_t next() const { return next_; }

 private:
  static void CALLBACK tick(HWND, UINT, UINT_PTR timer, DWORD);
  void perform();

  std::vector<Step> steps_;
  std::vector<std::string> names_;
  DWORD stepLimit_;
  std::size_t next_ = 0;
  DWORD stepStarted_;
  bool failed_ = false;
  DWORD failedAt_ = 0;
  bool ended_ = false;
  bool busy_ = false;
  UINT_PTR timer_ = 0;
  StepPlayer* heldBack_;
};

// Plays the steps and returns once all are done; false, with the step that waited too long
// reported, when one did.
[[nodiscard]] bool play(std::vector<Step> steps, DWORD stepMilliseconds = 15000);

// The window in front, modal or not, when its name is this one.
Window* frontWindow(std::string_view name);
// The named item of the named window in front; of the front style sheet window.
Locator inDialog(std::string window, std::string item);
Locator onSheet(std::string item);
// The named item of the modal window in front, whatever its name.
Locator inModal(std::string item);
// A part of a control that another locator finds.
Locator partOf(Locator whole, std::function<WindowItem*(WindowItem&)> part);

// Whether the button may go down at the point of the screen now: the pointer goes there
// first, as a press sent with the move may land where the pointer was, and a single press
// waits until it cannot make a double click with the one before it at the same place.
bool readyToPress(POINT screen, bool twice = false);
// A click (or a double click) at a point of the window's client area once it is ready to
// press there; false while it is not.
bool clickWhenReady(HWND window, POINT client, bool twice = false);

// A click in the middle of the control once it is there and active; a double click. A click
// on a window behind the one in front brings it forward first, as the user's would.
Step click(Locator control, bool twice = false);
// A click, given again until what it does has happened: for the buttons that open and close
// dialogs, which a second click cannot harm.
Step clickFor(Locator control, std::function<bool()> then);
// A key, with a modifier held if there is one.
Step keys(WORD key, WORD modifier = 0);
// Clicks into the field, selects what it holds and types the text over it.
Step typeIn(Locator field, std::string text);
// Drops the popup with a click and clicks its entry, scrolled into sight, in the dropped list.
Step pick(Locator popup, std::string entry);
// In the system's file dialog, once it is in front: the path typed into its name field, and
// Return.
Step typeFileName(std::string path);
// The row of the list that begins with the text: a click, or a double click.
Step clickRowOf(Locator list, std::string row, bool twice = false);
// With QW_SHOTS naming a folder: a picture of the screen there, once everything is painted.
Step picture(std::string name);
// Notes what a step waits for, for the report if it waits too long; false.
bool waitingFor(std::string what);
// Waits until the condition holds.
Step until(std::function<bool()> condition);
// Runs the checks at that moment.
Step check(std::function<void()> checks);

// The control's text as the system shows it; whether it is enabled.
std::string textOf(WindowItem* control);
bool isActive(WindowItem* control);

}  // namespace qw::testing

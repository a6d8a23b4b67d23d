// What a user does, step by step, in the running editor, including in its modal dialogs. The
// steps play from a timer of the thread, so they go on inside whatever loop runs: the
// editor's own, a dialog's or an alert's. Each step waits for what it needs (false: try again
// at the next tick) and for the input before it to be handled, then sends real keys and
// clicks. A step that waits too long fails the journey and the dialogs still open are closed,
// so that a fault cannot hang the run.
//
//   play({keys(VK_CONTROL, 'M'), pick(inDialog("Selector Type Chooser", "Selector Type"), "@page Rule"),
//         click(inDialog("Selector Type Chooser", "Create"))});
#pragma once

#include <windows.h>

#include <functional>
#include <string>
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

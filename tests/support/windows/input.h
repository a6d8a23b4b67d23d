// Real input for the Windows tests and the journeys: keys, text and mouse clicks sent through
// the system's queue with SendInput, as a user's would come, and the waits that go with them.
// A wait runs the current application's loop until its condition holds; none is a fixed sleep.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace qw::testing {

// Runs the current application's loop until the condition holds; false after the limit.
bool waitFor(const std::function<bool()>& condition, DWORD milliseconds = 10000);
// Waits for a condition without running an application's loop: for a program of its own, or
// for what a program of the host leaves behind.
bool poll(const std::function<bool()>& condition, DWORD milliseconds = 30000);
// Waits until everything sent so far has been handled and no button is held.
void settle();

void typeKey(WORD key, bool shift = false);
void typeChord(WORD modifier, WORD key);
// Types the characters one by one, with Shift where the keyboard needs it; one that the
// keyboard layout has no key for goes in as a Unicode character, as an input method gives it.
void typeText(std::string_view text);
// Gives a control the keyboard, as a click or Tab would, and waits until it has it; then
// types into it and waits until the keys are handled.
void focus(HWND control);
void typeInto(HWND control, std::string_view text);
// A click (or a double click) at a point of the window's client area.
void clickAt(HWND window, POINT client, bool twice = false);
// A click with a key held down, such as VK_CONTROL.
void clickHolding(WORD key, HWND window, POINT client);
void rightClickAt(HWND window, POINT client);
// One mouse event at a point of the window's client area: a move (no buttons), or a press
// or release such as MOUSEEVENTF_LEFTDOWN.
void mouseEvent(HWND window, POINT client, DWORD buttons);
// Moves the pointer to a point of the window's client area and waits until the condition
// holds, moving it there again each second meanwhile: the display now and then replays an
// earlier move after a later one, which puts the pointer back where it was. False after the limit.
[[nodiscard]] bool moveUntil(HWND window, POINT client, const std::function<bool()>& condition,
                             DWORD milliseconds = 10000);
// The middle of a control's client area; of a row of a list box, from 1.
POINT centreOf(HWND control);
POINT rowCentre(HWND list, int row);
// Chooses the entry of a drop-down list at once, as a click in its dropped list does: the
// selection, then the list's own report to its parent. False when it offers no such entry.
[[nodiscard]] bool chooseEntry(HWND box, std::string_view entry);
// The entries a drop-down list offers, in their order.
std::vector<std::string> popupEntries(HWND box);
// Presses at one point, moves in steps and lets go at another, both in the window's client area.
void dragFromTo(HWND window, POINT from, POINT to);
// The same without waiting: presses, and returns the thread that moves and lets go, which sets
// `done` at the end. For a caller that must not run the loop meanwhile.
std::thread startDrag(HWND window, POINT from, POINT to, std::atomic<bool>& done);
// Starts a program of the host (the path of a Unix executable, such as Z:\usr\bin\xdotool) with
// its command line, which begins with the program's own name; false when it could not start.
// Nothing waits for it: it has no handle here.
bool startHostProgram(const char* program, std::string line);
// Puts the mouse pointer where no window of the program lies.
void moveMouseAway();
// A click at a point of the screen given to the display itself, as a user's click comes in:
// the display's tool moves the pointer there and presses. Wine hands such a click to its
// windows by the display's own stacking, which a click sent with SendInput skips. Returns
// once the tool has started; false when it could not. Twice: a double click.
bool clickOnDisplay(POINT screen, bool twice = false);
// A drag with the left button from one point of the screen to another, given the same way.
bool dragOnDisplay(POINT from, POINT to);
// Keys given to the display the same way, to the window that has the keyboard, named as the
// display's tool names them ("alt+p p"), a tenth of a second apart as a user's keys come in.
bool keysOnDisplay(std::string_view keys);
// The same, returning once the last key has been given: for a journey that drives a program of
// its own, whose keys must not reach the next journey's windows. It runs no loop meanwhile.
bool keysOnDisplayAndWait(std::string_view keys, DWORD milliseconds = 10000);

std::string windowText(HWND window);
// What the screen shows inside a rectangle of the window's client area: the pixels that
// differ from the colour at the point outside it.
int pixelsUnlike(HWND window, const RECT& area, POINT outside);
// Whether the screen shows the window's own drawing in a rectangle of its client area, as a
// user would see it: no other window stands over it there. A blinking caret may differ.
bool shownOnScreen(HWND window, const RECT& area);
// The system clipboard's text, as any program reads it; text put on it as another program
// puts it, in place of everything it held.
std::string clipboardText();
void setClipboardText(std::string_view text);
// Brings the top-level window of the handle to the front and waits until it has the
// keyboard; false when the system did not let it come forward.
bool bringToFront(HWND window);
// The rows of a list box, as it shows them.
std::vector<std::string> listRows(HWND list);
// The child window of that class whose text is the title; none when there is none.
// The native windows inside a window at any depth; the top-level windows of the desktop;
// those of this thread.
std::vector<HWND> childWindows(HWND window);
std::vector<HWND> topLevelWindows();
std::vector<HWND> threadWindows();
HWND findChild(HWND parent, std::string_view className, std::string_view title);

// Holds what is on the screen for a picture when QW_HOLD_MS is set.
void holdForPicture();

}  // namespace qw::testing

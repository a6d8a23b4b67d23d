// The program's one window procedure. Every window of the program's class and every native
// control that an item subclasses comes here. A message with an event type is handed, as a
// fresh Event, to the event handler and on to the desktop; its result is what the handlers
// left in Event::result. Any other message, and a typed one for a handle that no registered
// window owns, gets default processing.
#pragma once

#include <windows.h>

#include <string>

namespace qw {

class Event;

LRESULT CALLBACK kitWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The same, except that WM_DESTROY and WM_NCDESTROY get no type and no default processing:
// they answer 0. No window class of the program uses it.
LRESULT CALLBACK kitWindowProcedureTwin(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// What an untyped message gets: a subclassed control's previous procedure, the MDI child or
// frame default, or DefWindowProcA. Handlers of typed messages call it when they want the
// system's processing after (or instead of) their own.
LRESULT defaultProcessing(const Event& event);

// The application's name followed by "MainWindow".
std::string windowClassName();

}  // namespace qw

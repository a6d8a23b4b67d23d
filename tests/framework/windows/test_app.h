// The real application layer for the windows' tests: an application with its desktop,
// commander and message loop, so that windows and items are tested on real native windows
// with real input, routed as the program routes it.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "framework/app/application.h"
#include "framework/app/desktop.h"
#include "framework/windows/window_item.h"

namespace qw::testing {

class TestApplication : public Application {
 public:
  TestApplication();
  // Quits and closes every window that is still open.
  ~TestApplication() override;

  // The number the next opened item would take; it goes back at once.
  int nextId();
  // The open windows, in the order they opened.
  Desktop::WindowList windows() const { return desktop()->windows(); }
  // The item that keys go to; none when the target is a window or the desktop.
  WindowItem* targetItem() const { return dynamic_cast<WindowItem*>(target().get()); }
};

// Runs the application's loop until the condition holds or about ten seconds have passed.
bool waitFor(const std::function<bool()>& condition);
// Real input through the system's queue.
void typeKey(WORD key, bool shift = false);
void typeChord(WORD modifier, WORD key);
void clickAt(HWND window, POINT client, bool twice = false);
std::string windowText(HWND window);
// Holds what is on the screen for a picture when QW_HOLD_MS is set.
void holdForPicture();

}  // namespace qw::testing

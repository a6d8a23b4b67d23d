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

namespace qw::testing {

class TestApplication : public Application {
 public:
  TestApplication();
  // Quits and closes every window that is still open.
  ~TestApplication() override;

  // The number the next opened item would take; it goes back at once.
  int nextId();
};

// Runs the application's loop until the condition holds or about ten seconds have passed.
bool waitFor(const std::function<bool()>& condition);
// Real input through the system's queue.
void typeKey(WORD key, bool shift = false);
void typeChord(WORD modifier, WORD key);
void clickAt(HWND window, POINT client, bool twice = false);
std::string windowText(HWND window);

}  // namespace qw::testing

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
#include "support/windows/input.h"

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

}  // namespace qw::testing

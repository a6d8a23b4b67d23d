// What menus need of the window whose bar shows them: its native window, the program's unique
// command numbers, and the window's accelerator table for the items' shortcuts.
#pragma once

#include <windows.h>

namespace qw {

struct AcceleratorEntry;

class MenuHost {
 public:
  virtual ~MenuHost() = default;
  virtual HWND menuWindow() const = 0;
  // A command number no other menu item or control holds.
  virtual int takeUniqueId() = 0;
  // Gives back a number taken with takeUniqueId when its item closes.
  virtual void releaseUniqueId(int id) = 0;
  // Makes the shortcut send its command number to the window.
  virtual void addAccelerator(const AcceleratorEntry& entry) = 0;
};

}  // namespace qw

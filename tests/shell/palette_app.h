// An application that keeps preferences, as the editor's does, for the tests of the palettes,
// the assistant and the about box: real windows, the real loop, no main window.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/windows/view.h"

#include "framework/app/desktop.h"
#include "framework/windows/window.h"
#include "inhouse/document_arrivals.h"
#include "support/windows/input.h"

namespace qw::testing {

class PaletteApplication : public InhouseApplication {
 public:
  PaletteApplication() : InhouseApplication("Quillwork Tests", environment()) { open(); }
  ~PaletteApplication() override {
    for (const auto& window : desktop()->windows())
      if (auto* open = dynamic_cast<Window*>(window.get())) (void)open->closeWindow();
    close();
  }

 private:
  static Environment environment() {
    Environment environment;
    environment.idleMilliseconds = 10;
    return environment;
  }
};

// The names of the visible items that do not lie wholly inside the client area of the open
// window, or inside the view that holds them.
inline void collectClipped(const View& view, Size room, std::vector<std::string>& clipped) {
  for (const auto& item : view.content()) {
    if (!item->isVisible()) continue;
    const Rect f = item->frame();
    if (f.top < 0 || f.left < 0 || f.bottom > room.height || f.right > room.width) clipped.push_back(item->name());
    if (const View* inner = dynamic_cast<const View*>(item.get())) collectClipped(*inner, f.size(), clipped);
  }
}
inline std::vector<std::string> clippedItems(const Window& window) {
  RECT client{};
  GetClientRect(window.handle(), &client);
  std::vector<std::string> clipped;
  collectClipped(window.view(), {client.bottom, client.right}, clipped);
  return clipped;
}

}  // namespace qw::testing

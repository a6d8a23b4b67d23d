// The help window: a small floating window without caption, on a pale yellow ground, that
// shows one help message and goes at the first click in it. There is at most one current
// one; this program opens none itself, but "What's This?" on an item without help closes any
// that is open. Also the flag that tells whether contextual help is being shown, which the palettes
// clear when the program comes back to the front.
#pragma once

#include <memory>
#include <string_view>

#include "framework/windows/window.h"

namespace qw {

class KvHelpWindow : public Window {
 public:
  KvHelpWindow();

  // Opening an open help window only places it again: it is never raised.
  bool open(std::shared_ptr<Window> owner = nullptr) override;
  void mouseDown(Event& event) override;

  void setMessage(std::string_view message);
};

// The open help window; without one, a new one, not opened, that becomes the current one.
std::shared_ptr<KvHelpWindow> helpWindow();
// Closes the current help window, if any is open, and forgets it.
void closeHelpWindow();
// Makes a new help window and runs it modally until a click closes it; false when it could
// not be opened.
bool runHelpWindow();

bool showingContextualHelp();
void setShowingContextualHelp(bool showing);

}  // namespace qw

// The about box: the program's picture, its version and addresses, and the people behind it,
// with a button that switches between the credits and the thanks. Cut down to its upper
// part, the same window is the splash screen at start.
#pragma once

#include <cstdint>

#include "framework/windows/window.h"

namespace qw {

class MultipleView;
class PushButton;

class CssAboutWindow : public Window {
 public:
  // How long the splash stays up.
  static constexpr std::int64_t kSplashMilliseconds = 3500;

  CssAboutWindow();

  // Sets the version line, then opens.
  bool open(std::shared_ptr<Window> owner = nullptr) override;
  // Runs the about box modally with the palettes out of sight.
  void modalWindow();
  // Shows the window cut just below the address line for the time given, then closes it.
  // Meanwhile the windows paint but no input is handled: it waits in the queue.
  void splash(std::int64_t milliseconds = kSplashMilliseconds);
  // Shows the credits when the thanks or nothing show, otherwise the thanks; the button
  // then names the other.
  void toggleCredits();

 private:
  MultipleView* people_;
  PushButton* toggle_;
  Rect addressLine_;
};

// The about box, from the Help menu.
void showAboutBox();
// The splash screen, at start.
void showSplash();

}  // namespace qw

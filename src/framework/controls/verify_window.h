// The framework's question with three answers: a small modal window with the question, a
// stop sign and the buttons Yes, No and Cancel, centred on the main window. Escape answers
// Cancel while the window shows it; a window closed in any other way answers Cancel too.
#pragma once

#include <string>
#include <string_view>

#include "framework/windows/window.h"

namespace qw {

class StaticControl;

class VerifyWindow : public Window {
 public:
  VerifyWindow();

  // Asks the question and waits for the answer: "Yes", "No" or "Cancel".
  std::string verify(std::string_view text);
  const std::string& choice() const { return choice_; }
  // A popup, so that the system adds no caption to the plain border.
  DWORD style() const override { return Window::style() | WS_POPUP; }

 protected:
  // The answer is the name of the button chosen.
  void makeChoice(const WindowItem& button);

 private:
  StaticControl* text_;
  std::string choice_ = "Cancel";
};

}  // namespace qw

// Answering what comes up modally: an alert or dialog is answered by a real click on one of
// its buttons, from a timer that runs inside the dialog's own loop, and what it showed is
// kept. Items of a window are clicked by their names.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qw {
class Window;
}

namespace qw::testing {

// What an alert showed, and whether it was answered.
struct SeenAlert {
  std::string title;
  std::string message;
  std::vector<std::string> buttons;  // left to right
  bool answered = false;
};

// Answers the next alert or modal dialog that comes up by clicking the button of that title.
// One left up for seconds is closed, so that a fault cannot hang the run.
std::shared_ptr<SeenAlert> answerNextAlert(std::string button);
// Answers the next file dialog by typing the path into it and pressing Return.
std::shared_ptr<SeenAlert> answerNextFileDialog(std::string path);
// Answers the alert that comes up after the one answered next (a question after a file
// dialog) by clicking the button of that title.
std::shared_ptr<SeenAlert> thenAnswerAlert(std::string button);
// Forgets an answer still waiting, so that it cannot answer what a later test shows.
void stopAnswering();
// The native window of the named item; none when the window has no such item.
HWND itemHandle(Window& window, std::string_view name);
// A real click in the middle of the named item.
void clickItem(Window& window, std::string_view name, bool twice = false);

}  // namespace qw::testing

// Every notice, error and yes/no question of the editor: a small caption-less window with an
// icon, the message and one or three buttons, run modally over the main window. The answer is
// the name of the button pressed ("Yes", "No" or "Cancel"), never its title: the stop alert's
// "OK" answers "Yes". An alert closed without a button answers "Cancel".
#pragma once

#include <string>
#include <string_view>

#include "framework/controls/verify_window.h"

namespace qw {

// Stop is a notice or error, Question asks yes, no or cancel; any other value warns.
enum class AlertKind { Warning = 0, Stop = 1, Question = 2 };

class KvAlertWindow : public VerifyWindow {
 public:
  KvAlertWindow() = default;

  struct Look;

  // Sets the window up for the kind and the message (icon, buttons, size), then asks.
  std::string ask(AlertKind kind, std::string_view message, std::string_view title);
  // The editor's yes/no/cancel question, titled "Save?", with a stop sign.
  std::string verifyQuestion(std::string_view question);

 private:
  std::string ask(const Look& look, std::string_view message, std::string_view title);
  void prepare(const Look& look, std::string_view message);
  // Grows the text to hold the whole message and moves the buttons below it.
  void fitText(std::string_view message);
};

// The question of the style sheet window and the preview ("Save changes ...?"), answered
// "Yes", "No" or "Cancel"; laid out as the alerts are, so that a long question shows whole.
std::string showVerifyWindow(std::string_view question);

// Shows one alert modally; the palettes hide meanwhile and the desktop counts as modal.
std::string showAnAlert(std::string_view message, std::string_view title, AlertKind kind);
inline std::string showAnAlert(std::string_view message, std::string_view title, int kind) {
  return showAnAlert(message, title, static_cast<AlertKind>(kind));
}
// An alert without a title; as the window has no caption, the title would not show anyway.
inline std::string showGenericAlert(std::string_view message, AlertKind kind) { return showAnAlert(message, "", kind); }
inline std::string showGenericAlert(std::string_view message, int kind) { return showAnAlert(message, "", kind); }

}  // namespace qw

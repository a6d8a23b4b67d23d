// The framework's question that wants a typed answer: a small modal window with the prompt,
// one field holding the default answer, and OK and Cancel.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/windows/window.h"

namespace qw {

class EditText;
class StaticControl;

class AskWindow : public Window {
 public:
  AskWindow();

  // Asks and waits: the field's text after OK, none after Cancel or any other way out.
  std::optional<std::string> ask(std::string_view prompt, std::string_view answer);

 private:
  StaticControl* prompt_;
  EditText* answer_;
  std::optional<std::string> result_;
};

}  // namespace qw

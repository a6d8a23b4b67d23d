// The assistant: a palette that explains what the user can do in the window in front, which
// window it is and the steps of the tasks it serves. Its text follows the front window: each
// window answers assistantTopic(), and the texts live in data/assistant. It opens from the
// Help menu, and at start unless the user ticked "Don't open the assistant on starting
// Quillwork".
#pragma once

#include <string>
#include <string_view>

#include "shell/palette.h"

namespace qw {

class CheckBox;
class GraphicItem;

class CssAssistantWindow : public CssPalette {
 public:
  CssAssistantWindow();

  // Opens as a palette, then ticks the box when the preferences say not to open at start.
  bool open(std::shared_ptr<Window> owner = nullptr) override;
  // Shows the text for the window; none: the text for no window.
  void setAssistantMessage(const Window* front);
  std::string message() const;

 private:
  // The box was clicked: the preference becomes its negation.
  void showAssistantChanged();

  GraphicItem* message_;
  CheckBox* dontOpen_;
};

// The name of the topic's entry in the data ("Comment Editor").
std::string_view assistantTopicName(AssistantTopic topic);
// The text of the topic; empty when the data has none.
std::string assistantMessage(AssistantTopic topic);

// "Style Sheets Assistant": the open assistant brought up, else a new one opened; either way
// it shows the text for the front window.
void openAssistant();
// The open assistant shows the text for the window (none: for no window); false when no
// assistant is open.
bool showAssistantMessage(const Window* front);

}  // namespace qw

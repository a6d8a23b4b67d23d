#include "framework/controls/ask_window.h"

#include "framework/app/desktop.h"
#include "framework/controls/button.h"
#include "framework/controls/edit_text.h"
#include "framework/controls/static_control.h"
#include "framework/windows/layout.h"

namespace qw {

AskWindow::AskWindow()
    : Window({.name = "Ask Window",
              .title = "Question",
              .locationMode = LocationMode::Alert,
              .modal = true,
              .child = false,
              .hasMenubar = false,
              .tabOrder = {"Answer", "OK", "Cancel"},
              .defaultItem = "OK",
              .cancelItem = "Cancel"}) {
  constexpr int kWidth = 240;
  Column column = Column::inside(kWidth);
  prompt_ = &view().add<StaticControl>("Prompt", {.frame = column.next(kLabelHeight), .text = ""});
  answer_ = &view().add<EditText>("Answer", {.frame = column.next(), .wrap = false});
  Row buttons = column.buttonRow();
  view().add<PushButton>("OK", {.frame = buttons.right(kButtonSize), .title = "OK"}).onClick([this] {
    result_ = answer_->text();
    (void)closeWindow();
  });
  view().add<PushButton>("Cancel", {.frame = buttons.right(kButtonSize), .title = "Cancel"}).onClick([this] {
    (void)closeWindow();
  });
  sizeToContent();
}

std::optional<std::string> AskWindow::ask(std::string_view prompt, std::string_view answer) {
  prompt_->setText(prompt);
  answer_->setText(answer);
  result_.reset();
  (void)runModal();
  return result_;
}

}  // namespace qw

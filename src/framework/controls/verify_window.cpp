#include "framework/controls/verify_window.h"

#include "framework/app/application.h"
#include "framework/app/desktop.h"
#include "framework/controls/button.h"
#include "framework/controls/static_control.h"
#include "framework/media/drawing.h"
#include "framework/media/graphic_resource.h"
#include "framework/windows/graphic_item.h"
#include "framework/windows/layout.h"

namespace qw {

namespace {

// The question's size is fixed: its limits are both this size.
constexpr Size kVerifySize{154, 293};

Window::Options verifyOptions() {
  Window::Options options;
  options.name = "Verify Window";
  options.title = "Save?";
  options.location = {20, 20};
  options.size = {122, 254};
  options.minimumSize = kVerifySize;
  options.maximumSize = kVerifySize;
  options.locationMode = LocationMode::Stored;
  options.child = false;
  options.hasMenubar = false;
  options.border = WindowBorder{WS_BORDER, false, false, false, false};
  options.tabOrder = {"Yes", "No", "Cancel"};
  options.cancelItem = "Cancel";
  return options;
}

}  // namespace

VerifyWindow::VerifyWindow() : Window(verifyOptions()) {
  const Font font("MS Sans Serif", -11);
  // The client area of the fixed size, within a one-pixel border.
  Column column({kMargin, kMargin}, kVerifySize.width - 2 - 2 * kMargin);
  const int buttons = kGap + kButtonSize.height + kMargin;
  Row question = column.row(kVerifySize.height - 2 - kMargin - buttons);
  // The sign stands at the top, beside the first line of the question.
  view().add<GraphicItem>("Graphic Item", {.frame = Rect::at(question.left(32).topLeft(), {32, 32}),
                                           .graphic = std::make_shared<Icon>(ResourceId("Stop"))});
  text_ = &view().add<StaticControl>("Verify Text", {.frame = question.rest(), .text = "Text", .font = font});
  Row row = column.buttonRow();
  for (const char* name : {"Cancel", "No", "Yes"}) {
    view()
        .add<PushButton>(name, {.frame = row.right(kButtonSize), .title = name, .font = font})
        .onClick([this](const ItemAction& action) {
          if (action.item) makeChoice(*action.item);
        });
  }
}

std::string VerifyWindow::verify(std::string_view text) {
  // The size within its limits first, so that the window is centred as it will show.
  setSize(size());
  if (Desktop* theDesktop = desktop()) {
    if (auto* main = dynamic_cast<Window*>(theDesktop->mainWindow().get()))
      setBounds(centerRect(main->bounds(), bounds()));
  }
  text_->setText(text);
  choice_ = "Cancel";
  (void)runModal();
  return choice_;
}

void VerifyWindow::makeChoice(const WindowItem& button) {
  choice_ = button.name();
  (void)closeWindow();
}

}  // namespace qw

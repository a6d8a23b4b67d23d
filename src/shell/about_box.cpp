#include "shell/about_box.h"

#include <windows.h>

#include <memory>

#include "base/messages.h"
#include "framework/app/application.h"
#include "framework/controls/button.h"
#include "framework/media/graphic.h"
#include "framework/media/graphic_resource.h"
#include "framework/windows/graphic_item.h"
#include "framework/windows/layout.h"
#include "framework/windows/multiple_view.h"
#include "inhouse/modal_scope.h"

namespace qw {

namespace {

constexpr Size kPicture{164, 353};
constexpr int kPeopleHeight = 76;

constexpr const char* kCredits =
    "Designed, written and documented by the Quillwork team.\r\n"
    "The warnings and explanations follow the CSS1 and CSS2 recommendations.\r\n"
    "Pictures and icons drawn for Quillwork.";
constexpr const char* kThanks =
    "Thanks to the web designers who tried the early versions and told us what they needed, "
    "and to everyone who writes to quillwork@example.com with reports and ideas.";

Window::Options aboutOptions() {
  Window::Options options;
  options.name = "About Window";
  options.title = "About Quillwork";
  options.location = {100, 100};
  options.child = false;
  options.hasMenubar = false;
  // A caption, and no box to close or resize it by: "OK" closes it.
  options.border = WindowBorder{WS_DLGFRAME, true, false, false, false};
  options.defaultItem = "Button";
  return options;
}

std::shared_ptr<Text> text(std::string words, TextJustification justification = TextJustification::Left) {
  auto shown = std::make_shared<Text>(std::move(words), std::make_shared<Font>("MS Sans Serif", 8));
  shown->setJustification(static_cast<int>(justification));
  return shown;
}

// One of the two views of the people, its text filling it.
std::shared_ptr<View> peopleView(const char* name, const char* words, Size size) {
  auto view = std::make_shared<View>(name, View::Options{.frame = Rect::at({0, 0}, size)});
  view->add<GraphicItem>("Text", {.frame = Rect::at({0, 0}, size), .graphic = text(words)});
  return view;
}

}  // namespace

CssAboutWindow::CssAboutWindow() : Window(aboutOptions()) {
  Column column({4, 16}, kPicture.width);
  view().add<GraphicItem>("Graphic Item",
                          {.frame = column.next(kPicture.height),
                           .graphic = std::make_shared<Picture>(ResourceId("splash"), false, Picture::Kind::Bitmap)});
  column.gap();
  view().add<GraphicItem>("Version",
                          {.frame = column.next(kLabelHeight), .graphic = text("", TextJustification::Centered)});
  Row addresses = column.row(kLabelHeight);
  const int half = (kPicture.width - kSpacing) / 2;
  addressLine_ = addresses.left(half);
  view().add<GraphicItem>(
      "address", {.frame = addressLine_, .graphic = text("www.example.com/quillwork", TextJustification::Right)});
  view().add<GraphicItem>("mail", {.frame = addresses.right(half), .graphic = text("quillwork@example.com")});

  column.gap();
  const Rect people = column.next(kPeopleHeight);
  people_ = &view().add<MultipleView>("Multiple View", {.frame = people});
  people_->add(peopleView("Credits", kCredits, people.size()));
  people_->add(peopleView("Thanks", kThanks, people.size()));

  Row buttons = column.buttonRow();
  view().add<PushButton>("Button", {.frame = buttons.right(kButtonSize), .title = "OK"}).onClick([this] {
    (void)closeWindow();
  });
  toggle_ = &view().add<PushButton>("Toggle", {.frame = buttons.right(kButtonSize), .title = "Thanks to"});
  toggle_->onClick([this] { toggleCredits(); });
  sizeToContent(kMargin);
}

bool CssAboutWindow::open(std::shared_ptr<Window> owner) {
  if (WindowItem* version = findItem("Version")) version->setText(getMessage("Quillwork Pro Version"));
  return Window::open(std::move(owner));
}

void CssAboutWindow::modalWindow() {
  const ModalScope scope(desktop());
  (void)runModal();
}

void CssAboutWindow::splash(std::int64_t milliseconds) {
  // The client area ends a little below the address line.
  const int client = view().frame().height();
  setSize({size().height - client + addressLine_.bottom + kSpacing, size().width});
  if (!open()) return;
  const Clock& clock = application()->environment().theClock();
  const std::int64_t start = clock.now();
  for (std::int64_t waited = 0; waited < milliseconds; waited = clock.now() - start) {
    // Input waits for the splash to go; what other threads and programs send is answered
    // (the peek does that), so that the program never looks hung while it starts.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(milliseconds - waited), QS_PAINT | QS_SENDMESSAGE);
    MSG message;
    while (PeekMessageA(&message, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) DispatchMessageA(&message);
  }
  (void)closeWindow();
}

void CssAboutWindow::toggleCredits() {
  if (people_->currentView() != "Credits") {
    (void)people_->setCurrentView("Credits");
    toggle_->setTitle(getMessage("Thanks"));
  } else {
    toggle_->setTitle(getMessage("Credits"));
    (void)people_->setCurrentView("Thanks");
  }
}

void showAboutBox() { std::make_shared<CssAboutWindow>()->modalWindow(); }

void showSplash() { std::make_shared<CssAboutWindow>()->splash(); }

}  // namespace qw

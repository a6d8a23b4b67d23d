#include "inhouse/alert_window.h"

#include <windows.h>

#include <algorithm>
#include <memory>

#include "framework/app/application.h"
#include "framework/controls/button.h"
#include "framework/controls/static_control.h"
#include "framework/media/font.h"
#include "framework/media/graphic_resource.h"
#include "framework/windows/graphic_item.h"
#include "framework/windows/layout.h"
#include "inhouse/modal_scope.h"

namespace qw {

// What tells the kinds of question apart: the sign, whether "No" and "Cancel" show, the title
// of the first button ("Yes" by name whatever it reads) and the window's title, which the
// caller gives for an alert.
struct KvAlertWindow::Look {
  const char* icon;
  bool threeButtons;
  const char* yesTitle;
  const char* title = nullptr;
};

namespace {

constexpr KvAlertWindow::Look kStopLook{"Stop", false, "OK"};
constexpr KvAlertWindow::Look kQuestionLook{"Question", true, "Yes"};
constexpr KvAlertWindow::Look kWarningLook{"Exclaim", false, "Yes"};
// The editor's own "Save changes?" question.
constexpr KvAlertWindow::Look kVerifyLook{"Stop", true, "Yes", "Save?"};

const KvAlertWindow::Look& lookOf(AlertKind kind) {
  switch (kind) {
    case AlertKind::Stop:
      return kStopLook;
    case AlertKind::Question:
      return kQuestionLook;
    default:
      return kWarningLook;
  }
}

// Wider text columns to try, so that a long message grows sideways before it grows past this
// height.
constexpr int kTextWidths[] = {233, 360, 480, 600};
constexpr int kTallestText = 240;

// The size the static control needs for the text at this width, as it breaks lines.
Size measure(HDC dc, std::string_view text, int width) {
  RECT r{0, 0, width, 0};
  DrawTextA(dc, text.data(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS);
  return {r.bottom - r.top, r.right - r.left};
}

}  // namespace

std::string KvAlertWindow::ask(AlertKind kind, std::string_view message, std::string_view title) {
  return ask(lookOf(kind), message, title);
}

std::string KvAlertWindow::ask(const Look& look, std::string_view message, std::string_view title) {
  setTitle(std::string(look.title ? std::string_view(look.title) : title));
  prepare(look, message);
  const ModalScope scope(qw::desktop());
  return verify(message);
}

void KvAlertWindow::prepare(const Look& look, std::string_view message) {
  if (auto* icon = find<GraphicItem>("Graphic Item")) icon->setGraphic(std::make_shared<Icon>(ResourceId(look.icon)));
  if (!look.threeButtons) {
    for (const char* name : {"Cancel", "No"}) {
      if (WindowItem* button = findItem(name)) button->setVisible(false);
    }
  }
  if (auto* yes = find<PushButton>("Yes")) yes->setTitle(look.yesTitle);
  fitText(message);
}

void KvAlertWindow::fitText(std::string_view message) {
  auto* text = find<StaticControl>("Verify Text");
  if (text == nullptr) return;
  const Rect frame = text->frame();
  Size needed{};
  {
    HDC dc = GetDC(nullptr);
    const FontHandle font = Font("MS Sans Serif", -11).createFont();
    HGDIOBJ previous = SelectObject(dc, font.get());
    for (const int width : kTextWidths) {
      needed = measure(dc, message, std::max(width, frame.width()));
      if (needed.height <= kTallestText) break;
    }
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
  }
  // A short message keeps the usual look; a longer one pushes the buttons down and the right
  // edge out, and the window follows its content.
  const Size shown{std::max(needed.height + 2, frame.height()), std::max(needed.width + 2, frame.width())};
  const int grownDown = shown.height - frame.height();
  const int grownRight = shown.width - frame.width();
  if (grownDown == 0 && grownRight == 0) return;
  text->setFrame(Rect::at(frame.topLeft(), shown));
  for (const char* name : {"Yes", "No", "Cancel"}) {
    if (WindowItem* button = findItem(name)) {
      Rect moved = button->frame();
      moved.top += grownDown;
      moved.bottom += grownDown;
      moved.left += grownRight;
      moved.right += grownRight;
      button->setFrame(moved);
    }
  }
  sizeToContent(kMargin);
}

std::string KvAlertWindow::verifyQuestion(std::string_view question) { return ask(kVerifyLook, question, ""); }

std::string showVerifyWindow(std::string_view question) {
  return std::make_shared<KvAlertWindow>()->verifyQuestion(question);
}

std::string showAnAlert(std::string_view message, std::string_view title, AlertKind kind) {
  // Windows are shared while they run, so the alert is too.
  const auto alert = std::make_shared<KvAlertWindow>();
  return alert->ask(kind, message, title);
}

}  // namespace qw

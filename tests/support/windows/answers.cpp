#include "support/windows/answers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "base/text.h"
#include "framework/app/application.h"
#include "framework/app/desktop.h"
#include "framework/windows/window.h"
#include "framework/windows/window_item.h"
#include "support/windows/input.h"

namespace qw::testing {

namespace {

struct PendingAnswer {
  std::string button;
  // For a file dialog: the path typed into it, then Return.
  std::optional<std::string> path;
  std::shared_ptr<SeenAlert> seen;
  int ticks = 0;
  // The window answered, and when; an answer that a busy display lost is given again.
  HWND answered = nullptr;
  int answeredAt = 0;
};

// Ticks of 25 ms: how long an answered window may stay before it is answered again, and
// how long an unanswered one may stay before it is closed.
constexpr int kAnswerAgainTicks = 40;
constexpr int kGiveUpTicks = 400;

std::optional<PendingAnswer> pending;
// An alert to answer once the pending answer's window has gone.
std::optional<PendingAnswer> following;
UINT_PTR answerTimer = 0;

std::string className(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

BOOL CALLBACK takeIfModal(HWND window, LPARAM result) {
  if (!IsWindowVisible(window) || !IsWindowEnabled(window)) return TRUE;
  const Desktop* theDesktop = desktop();
  const auto main = theDesktop ? theDesktop->mainWindow() : nullptr;
  if (main && main->handle() == window) return TRUE;
  if ((GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0) return TRUE;
  *reinterpret_cast<HWND*>(result) = window;
  return FALSE;
}

// The enabled, visible top-level window of this thread that is modal: every other
// top-level window of the program is disabled while it is up.
HWND modalWindow() {
  HWND found = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), takeIfModal, reinterpret_cast<LPARAM>(&found));
  return found;
}

void CALLBACK answerTick(HWND, UINT, UINT_PTR, DWORD) {
  if (!pending) {
    stopAnswering();
    return;
  }
  const HWND alert = modalWindow();
  // A fault that leaves the alert unanswered must not hang the run.
  if (++pending->ticks > kGiveUpTicks) {
    if (alert) PostMessageA(alert, WM_CLOSE, 0, 0);
    stopAnswering();
    return;
  }
  if (pending->answered != nullptr) {
    if (!IsWindow(pending->answered) || !IsWindowVisible(pending->answered) || alert != pending->answered) {
      if (!following) {
        stopAnswering();
        return;
      }
      pending = std::move(following);
      following.reset();
      return;
    }
    if (pending->ticks - pending->answeredAt < kAnswerAgainTicks) return;
  }
  if (!alert || pending->ticks < 3) return;
  SeenAlert& seen = *pending->seen;
  seen.title = windowText(alert);
  if (pending->path) {
    // The file name field: the dialog's first visible edit field.
    HWND field = nullptr;
    for (HWND c : childWindows(alert))
      if (!field && IsWindowVisible(c) && equalsIgnoreCase(className(c), "Edit")) field = c;
    if (field == nullptr) return;
    SetFocus(field);
    SendMessageA(field, EM_SETSEL, 0, -1);
    seen.answered = true;
    pending->answered = alert;
    pending->answeredAt = pending->ticks;
    typeText(*pending->path);
    typeKey(VK_RETURN);
    return;
  }
  // What this window shows, not what one looked at before it did.
  seen.message.clear();
  std::vector<std::pair<LONG, HWND>> buttons;
  for (HWND c : childWindows(alert)) {
    if (!IsWindowVisible(c)) continue;
    const std::string kind = className(c);
    if (equalsIgnoreCase(kind, "Button")) {
      RECT r;
      GetWindowRect(c, &r);
      buttons.emplace_back(r.left, c);
    } else if (equalsIgnoreCase(kind, "Static") && windowText(c).size() > seen.message.size()) {
      seen.message = windowText(c);
    }
  }
  std::sort(buttons.begin(), buttons.end());
  seen.buttons.clear();
  HWND chosen = nullptr;
  for (const auto& [left, button] : buttons) {
    seen.buttons.push_back(windowText(button));
    if (seen.buttons.back() == pending->button) chosen = button;
  }
  if (!chosen) return;
  seen.answered = true;
  pending->answered = alert;
  pending->answeredAt = pending->ticks;
  clickAt(chosen, centreOf(chosen));
}

}  // namespace

std::shared_ptr<SeenAlert> answerNextAlert(std::string button) {
  stopAnswering();
  auto seen = std::make_shared<SeenAlert>();
  pending = PendingAnswer{.button = std::move(button), .path = std::nullopt, .seen = seen};
  answerTimer = SetTimer(nullptr, 0, 25, answerTick);
  return seen;
}

std::shared_ptr<SeenAlert> answerNextFileDialog(std::string path) {
  stopAnswering();
  auto seen = std::make_shared<SeenAlert>();
  pending = PendingAnswer{.button = {}, .path = std::move(path), .seen = seen};
  answerTimer = SetTimer(nullptr, 0, 25, answerTick);
  return seen;
}

std::shared_ptr<SeenAlert> thenAnswerAlert(std::string button) {
  auto seen = std::make_shared<SeenAlert>();
  following = PendingAnswer{.button = std::move(button), .path = std::nullopt, .seen = seen};
  return seen;
}

void stopAnswering() {
  pending.reset();
  following.reset();
  if (answerTimer != 0) KillTimer(nullptr, answerTimer);
  answerTimer = 0;
}

HWND itemHandle(Window& window, std::string_view name) {
  WindowItem* item = window.findItem(name);
  return item ? item->handle() : nullptr;
}

void clickItem(Window& window, std::string_view name, bool twice) {
  const HWND handle = itemHandle(window, name);
  ASSERT_NE(handle, nullptr) << name;
  clickAt(handle, centreOf(handle), twice);
  settle();
}

}  // namespace qw::testing

#include "journey.h"

#include <algorithm>
#include <functional>

#include "base/text.h"
#include "framework/app/desktop.h"
#include "framework/windows/window_item.h"

namespace qw::testing {

namespace {

struct PendingAnswer {
  std::string button;
  std::shared_ptr<SeenAlert> seen;
  int ticks = 0;
};

std::optional<PendingAnswer> pending;

std::string className(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

std::vector<HWND> children(HWND window) { return childWindows(window); }

// The enabled, visible top-level window of this thread that is modal: every other
// top-level window of the program is disabled while it is up.
HWND modalWindow() {
  const Desktop* theDesktop = desktop();
  const auto main = theDesktop ? theDesktop->mainWindow() : nullptr;
  for (HWND window : threadWindows()) {
    if (!IsWindowVisible(window) || !IsWindowEnabled(window)) continue;
    if (main && main->handle() == window) continue;
    if ((GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0) continue;
    return window;
  }
  return nullptr;
}

void clickControl(HWND control) {
  RECT r;
  GetClientRect(control, &r);
  clickAt(control, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

void CALLBACK answerTick(HWND, UINT, UINT_PTR timer, DWORD) {
  if (!pending) {
    KillTimer(nullptr, timer);
    return;
  }
  const HWND alert = modalWindow();
  // A fault that leaves the alert unanswered must not hang the run.
  if (++pending->ticks > 400) {
    if (alert) PostMessageA(alert, WM_CLOSE, 0, 0);
    pending.reset();
    KillTimer(nullptr, timer);
    return;
  }
  if (!alert || pending->ticks < 3) return;
  SeenAlert& seen = *pending->seen;
  seen.title = windowText(alert);
  std::vector<std::pair<LONG, HWND>> buttons;
  for (HWND c : children(alert)) {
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
  pending.reset();
  KillTimer(nullptr, timer);
  clickControl(chosen);
}

}  // namespace

std::shared_ptr<SeenAlert> answerNextAlert(std::string button) {
  auto seen = std::make_shared<SeenAlert>();
  pending = PendingAnswer{std::move(button), seen};
  SetTimer(nullptr, 0, 25, answerTick);
  return seen;
}

HWND itemHandle(Window& window, std::string_view name) {
  WindowItem* item = window.findItem(name);
  return item ? item->handle() : nullptr;
}

void clickItem(Window& window, std::string_view name, bool twice) {
  const HWND handle = itemHandle(window, name);
  ASSERT_NE(handle, nullptr) << name;
  RECT r;
  GetClientRect(handle, &r);
  clickAt(handle, {(r.left + r.right) / 2, (r.top + r.bottom) / 2}, twice);
  settle();
}

std::string programPath() {
  std::string path = QW_PROGRAM;
  std::replace(path.begin(), path.end(), '/', '\\');
  return path.starts_with('\\') ? "Z:" + path : path;
}

void Journey::start(std::optional<std::string> document) {
  CssApplication::Options options = programOptions();
  options.environment.idleMilliseconds = 10;
  options.environment.registry = registry.roots();
  options.environment.programFolder = programPath().substr(0, programPath().rfind('\\'));
  options.environment.temporaryFolder = folder.path();
  options.environment.launch = [this](const std::string& program, const std::string& commandLine) {
    launched.emplace_back(program, commandLine);
    return true;
  };
  options.environment.shellOpen = [this](HWND, const std::string& page) {
    shown.push_back(page);
    return true;
  };
  options.splash = false;
  app_ = std::make_shared<CssApplication>(std::move(options));
  app_->setStartDocument(std::move(document));
  app_->open();
  ASSERT_NE(app_->mainWindow(), nullptr);
  ASSERT_TRUE(bringToFront(app_->mainWindow()->handle())) << "the editor must be in front for real input";
  settle();
}

bool Journey::quit() {
  if (!app_->quit()) return false;
  while (app_->run()) {
  }
  app_->close();
  app_.reset();
  return true;
}

void Journey::TearDown() {
  if (!app_) return;
  // Whatever the journey left changed is closed without a question.
  for (const auto& window : app_->styleSheetWindows()) (void)window->Window::dismiss(false);
  app_->close();
  app_.reset();
}

Window* Journey::frontSheetWindow() {
  auto* front = dynamic_cast<Window*>(documentWindow().get());
  for (const auto& window : app_->styleSheetWindows())
    if (window.get() == front) return front;
  return nullptr;
}

bool Journey::enabled(std::string_view item) {
  bar().updateMenus(Event());
  return bar().itemEnabled(item).value_or(false);
}

void Journey::choose(std::string_view item) {
  bar().updateMenus(Event());
  bar().chooseItem(item);
  settle();
}

}  // namespace qw::testing

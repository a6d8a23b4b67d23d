#include "support/windows/user_script.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "framework/app/application.h"
#include "framework/app/desktop.h"
#include "framework/windows/window.h"
#include "framework/windows/window_item.h"
#include "support/windows/input.h"

namespace qw::testing {

namespace {

// The player whose steps play now; what it waits for, for the report of a step that waits
// too long.
StepPlayer* playing = nullptr;
std::string waiting;

BOOL CALLBACK closeIfDialog(HWND window, LPARAM) {
  const Desktop* theDesktop = desktop();
  const auto main = theDesktop ? theDesktop->mainWindow() : nullptr;
  if (!IsWindowVisible(window) || (main && main->handle() == window)) return TRUE;
  if ((GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0) return TRUE;
  if (IsWindowEnabled(window)) PostMessageA(window, WM_CLOSE, 0, 0);
  return TRUE;
}

// How long a click may take to show its effect before it is taken as lost.
constexpr DWORD kRetryMilliseconds = 2000;

}  // namespace

StepPlayer::StepPlayer(std::vector<Step> steps, DWORD stepMilliseconds, std::vector<std::string> names)
    : steps_(std::move(steps)),
      names_(std::move(names)),
      stepLimit_(stepMilliseconds),
      stepStarted_(GetTickCount()),
      heldBack_(playing) {
  playing = this;
  timer_ = SetTimer(nullptr, 0, 25, tick);
}

StepPlayer::~StepPlayer() {
  KillTimer(nullptr, timer_);
  // The one it held back plays again; one that ends out of turn leaves the others as they are.
  for (StepPlayer** link = &playing; *link != nullptr; link = &(*link)->heldBack_)
    if (*link == this) {
      *link = heldBack_;
      break;
    }
}

void CALLBACK StepPlayer::tick(HWND, UINT, UINT_PTR timer, DWORD) {
  // A step that runs a loop of its own is not asked again from inside it.
  if (playing == nullptr || playing->timer_ != timer || playing->busy_) return;
  playing->busy_ = true;
  playing->perform();
  playing->busy_ = false;
}

void StepPlayer::perform() {
  if (ended_) return;
  if (failed_) {
    // What the faulty step left open is closed, innermost first, until the loops unwind.
    EnumThreadWindows(GetCurrentThreadId(), closeIfDialog, 0);
    if (GetTickCount() - failedAt_ > 5000) ended_ = true;
    return;
  }
  if (next_ == steps_.size()) {
    ended_ = true;
    return;
  }
  if (HIWORD(GetQueueStatus(QS_INPUT)) != 0 || (GetAsyncKeyState(VK_LBUTTON) & 0x8000)) return;
  waiting.clear();
  if (steps_[next_]()) {
    ++next_;
    stepStarted_ = GetTickCount();
  } else if (GetTickCount() - stepStarted_ > stepLimit_) {
    const std::string name = next_ < names_.size() ? " (" + names_[next_] + ")" : "";
    ADD_FAILURE() << "step " << next_ + 1 << " of " << steps_.size() << name << " waited too long"
                  << (waiting.empty() ? "" : ": ") << waiting;
    failed_ = true;
    failedAt_ = GetTickCount();
  }
}

bool waitingFor(std::string what) {
  waiting = std::move(what);
  return false;
}

bool play(std::vector<Step> steps, DWORD stepMilliseconds) {
  const DWORD limit = DWORD(steps.size() + 2) * stepMilliseconds;
  StepPlayer player(std::move(steps), stepMilliseconds);
  const bool ended = waitFor([&] { return player.ended(); }, limit);
  settle();
  return ended && !player.failed();
}

bool readyToPress(POINT screen, bool twice) {
  static POINT last{-100, -100};
  static DWORD lastTime = 0;
  const bool samePlace = std::abs(screen.x - last.x) < 10 && std::abs(screen.y - last.y) < 10;
  if (!twice && samePlace && GetTickCount() - lastTime < GetDoubleClickTime() + 100) return false;
  POINT at{};
  GetCursorPos(&at);
  if (at.x != screen.x || at.y != screen.y) {
    SetCursorPos(screen.x, screen.y);
    return false;
  }
  last = screen;
  lastTime = GetTickCount();
  return true;
}

bool clickWhenReady(HWND window, POINT client, bool twice) {
  POINT screen = client;
  ClientToScreen(window, &screen);
  if (!readyToPress(screen, twice)) return false;
  clickAt(window, client, twice);
  return true;
}

Window* frontWindow(std::string_view name) {
  const Desktop* theDesktop = desktop();
  const auto front = theDesktop ? theDesktop->frontWindow() : nullptr;
  if (!front || front->name() != name || !IsWindowVisible(front->handle())) return nullptr;
  return dynamic_cast<Window*>(front.get());
}

Locator inDialog(std::string window, std::string item) {
  return [window, item]() -> WindowItem* {
    Window* front = frontWindow(window);
    return front ? front->findItem(item) : nullptr;
  };
}

Locator onSheet(std::string item) {
  return [item]() -> WindowItem* {
    const Desktop* theDesktop = desktop();
    if (!theDesktop || theDesktop->isModal()) return nullptr;
    auto* front = dynamic_cast<Window*>(documentWindow().get());
    return front ? front->findItem(item) : nullptr;
  };
}

Locator inModal(std::string item) {
  return [item]() -> WindowItem* {
    const Desktop* theDesktop = desktop();
    const auto front = theDesktop && theDesktop->isModal() ? theDesktop->frontWindow() : nullptr;
    auto* window = dynamic_cast<Window*>(front.get());
    return window && IsWindowVisible(window->handle()) ? window->findItem(item) : nullptr;
  };
}

Locator partOf(Locator whole, std::function<WindowItem*(WindowItem&)> part) {
  return [whole = std::move(whole), part = std::move(part)]() -> WindowItem* {
    WindowItem* found = whole();
    return found ? part(*found) : nullptr;
  };
}

std::string textOf(WindowItem* control) { return control && control->handle() ? windowText(control->handle()) : ""; }

bool isActive(WindowItem* control) {
  return control && control->handle() && IsWindowEnabled(control->handle()) && IsWindowVisible(control->handle());
}

Step click(Locator control, bool twice) {
  return [control = std::move(control), twice] {
    WindowItem* found = control();
    if (!found) return waitingFor("the control to click");
    if (!isActive(found)) return waitingFor(found->name() + " to be active");
    return clickWhenReady(found->handle(), centreOf(found->handle()), twice) ||
           waitingFor("the pointer on " + found->name());
  };
}

Step keys(WORD key, WORD modifier) {
  return [key, modifier] {
    if (modifier != 0)
      typeChord(modifier, key);
    else
      typeKey(key);
    return true;
  };
}

Step typeIn(Locator field, std::string text) {
  auto clickedAt = std::make_shared<DWORD>(0);
  return [field = std::move(field), text = std::move(text), clickedAt] {
    WindowItem* found = field();
    if (!isActive(found)) return waitingFor("an active field to type " + text + " in");
    const HWND handle = found->handle();
    if (GetFocus() != handle) {
      // A click that the loaded machine lost is given again.
      if (*clickedAt != 0 && GetTickCount() - *clickedAt < kRetryMilliseconds)
        return waitingFor("the keyboard in " + found->name());
      clickAt(handle, {4, 4});
      *clickedAt = GetTickCount();
      return false;
    }
    SendMessageA(handle, EM_SETSEL, 0, -1);
    typeText(text);
    return true;
  };
}

Step pick(Locator popup, std::string entry) {
  struct State {
    int phase = 0;
    DWORD since = 0;
  };
  auto state = std::make_shared<State>();
  // A click that the loaded machine lost is given again: the popup that did not drop, the
  // entry that was not taken.
  return [popup = std::move(popup), entry = std::move(entry), state] {
    WindowItem* found = popup();
    if (!isActive(found)) return waitingFor("an active popup to pick " + entry + " in");
    const HWND box = found->handle();
    const bool dropped = SendMessageA(box, CB_GETDROPPEDSTATE, 0, 0) != 0;
    const DWORD now = GetTickCount();
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    switch (state->phase) {
      case 0:
        clickAt(box, centreOf(box));
        *state = {1, now};
        return false;
      case 1: {
        if (!dropped || !GetComboBoxInfo(box, &info) || !IsWindowVisible(info.hwndList)) {
          if (now - state->since > kRetryMilliseconds) state->phase = 0;
          return waitingFor(found->name() + " to drop");
        }
        const LRESULT index =
            SendMessageA(box, CB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>(entry.c_str()));
        if (index == CB_ERR) {
          ADD_FAILURE() << found->name() << " offers no " << entry;
          return true;
        }
        // Scrolled into sight, as the user would with the list's scroll bar.
        RECT row{}, shown{};
        GetClientRect(info.hwndList, &shown);
        SendMessageA(info.hwndList, LB_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(&row));
        if (row.top < shown.top || row.bottom > shown.bottom) {
          SendMessageA(info.hwndList, LB_SETTOPINDEX, WPARAM(index), 0);
          SendMessageA(info.hwndList, LB_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(&row));
        }
        clickAt(info.hwndList, {(row.left + row.right) / 2, (row.top + row.bottom) / 2});
        *state = {2, now};
        return false;
      }
      default:
        if (!dropped && windowText(box) == entry) return true;
        if (!dropped) state->phase = 0;
        if (dropped && now - state->since > kRetryMilliseconds) state->phase = 1;
        return waitingFor(found->name() + " to show \"" + entry + "\", not \"" + windowText(box) + "\"");
    }
  };
}

Step clickFor(Locator control, std::function<bool()> then) {
  auto since = std::make_shared<DWORD>(0);
  return [control = std::move(control), then = std::move(then), since] {
    if (*since != 0 && then()) return true;
    if (*since != 0 && GetTickCount() - *since < kRetryMilliseconds) return waitingFor("what the click does");
    WindowItem* found = control();
    if (!isActive(found)) return waitingFor("the control to click, or what its click does");
    if (clickWhenReady(found->handle(), centreOf(found->handle()))) *since = GetTickCount();
    return false;
  };
}

Step typeFileName(std::string path) {
  return [path] {
    const HWND front = GetForegroundWindow();
    char kind[16] = {};
    GetClassNameA(front, kind, sizeof kind);
    DWORD process = 0;
    if (std::string(kind) != "#32770" || GetWindowThreadProcessId(front, &process) != GetCurrentThreadId())
      return waitingFor("the file dialog");
    typeText(path);
    typeKey(VK_RETURN);
    return true;
  };
}

Step clickRowOf(Locator list, std::string row, bool twice) {
  return [list = std::move(list), row, twice] {
    WindowItem* found = list();
    if (!isActive(found)) return waitingFor("the list to click " + row + " in");
    const std::vector<std::string> rows = listRows(found->handle());
    // The row of exactly that text, else the first that begins with it.
    std::size_t exact = rows.size();
    for (std::size_t i = 0; i < rows.size() && exact == rows.size(); ++i)
      if (rows[i] == row) exact = i;
    for (std::size_t i = exact == rows.size() ? 0 : exact; i < rows.size(); ++i) {
      if (!rows[i].starts_with(row)) continue;
      const HWND handle = found->handle();
      RECT r{}, shown{};
      GetClientRect(handle, &shown);
      SendMessageA(handle, LB_GETITEMRECT, WPARAM(i), reinterpret_cast<LPARAM>(&r));
      if (r.top < shown.top || r.bottom > shown.bottom) {
        SendMessageA(handle, LB_SETTOPINDEX, WPARAM(i), 0);
        SendMessageA(handle, LB_GETITEMRECT, WPARAM(i), reinterpret_cast<LPARAM>(&r));
      }
      return clickWhenReady(handle, {(r.left + r.right) / 2, (r.top + r.bottom) / 2}, twice) ||
             waitingFor("the pointer on " + row);
    }
    return waitingFor("a row " + row + " in " + found->name());
  };
}

Step picture(std::string name) {
  return [name] {
    const char* folder = std::getenv("QW_SHOTS");
    if (folder == nullptr) return true;
    if (HIWORD(GetQueueStatus(QS_PAINT)) != 0) return waitingFor("the windows to be painted");
    // The X server's own picture of the screen, as the user sees it.
    const std::string out = std::string(folder) + "/" + name + ".png";
    // A program of the host is not waited for through a handle; its finished file is.
    const std::string windowsPath = "Z:" + out;
    DeleteFileA(windowsPath.c_str());
    if (!startHostProgram("Z:\\usr\\bin\\import", "/usr/bin/import -window root \"" + out + "\"")) return true;
    LONGLONG last = -1;
    for (int tries = 0; tries < 200; ++tries) {
      Sleep(50);
      WIN32_FILE_ATTRIBUTE_DATA data{};
      if (!GetFileAttributesExA(windowsPath.c_str(), GetFileExInfoStandard, &data)) continue;
      const LONGLONG size = (LONGLONG(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
      if (size > 0 && size == last) break;
      last = size;
    }
    return true;
  };
}

Step until(std::function<bool()> condition) { return condition; }

Step check(std::function<void()> checks) {
  return [checks = std::move(checks)] {
    checks();
    return true;
  };
}

}  // namespace qw::testing

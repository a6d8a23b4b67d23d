// What the user does while a modal editor runs: a script of steps, each performed on a tick
// of the modal loop once the one before it is done. Input is real (the mouse and keyboard
// through the system's queue); a step that waits answers false until its condition holds.
// A script stuck for several seconds closes every editor that is open, so that a fault
// fails the test instead of hanging it.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/css_style_sheet.h"
#include "document/sheet_fakes.h"
#include "framework/app/desktop.h"
#include "framework/controls/combo_box.h"
#include "framework/controls/edit_text.h"
#include "framework/controls/scroll_list.h"
#include "framework/windows/window.h"
#include "shell/sheet_context.h"
#include "support/windows/test_application.h"

namespace qw::testing {

// The window the editors are started from, standing in for the style sheet window.
class OwnerWindow : public Window, public SheetContext {
 public:
  OwnerWindow()
      : Window({.name = "Sheet",
                .title = "Style sheet",
                .location = {20, 20},
                .size = {200, 300},
                .child = false,
                .hasMenubar = false,
                .border = WindowBorder::dialog()}) {}
  CssStyleSheet* styleSheet() const override { return sheet; }
  std::optional<std::string> sheetPath() const override { return std::nullopt; }
  void showStopAlert(const std::string&, const std::string&) override {}
  std::optional<std::string> chooseFile(const FileFilters&) override { return std::nullopt; }
  CssStyleSheet* sheet = nullptr;
};

// The open modal window in front: the editor the user sees.
inline Window* frontEditor() {
  Window* found = nullptr;
  for (const auto& each : desktop()->windows())
    if (auto* window = dynamic_cast<Window*>(each.get()); window && window->isOpen() && window->isModal())
      found = window;
  return found;
}

class User {
 public:
  using Step = std::function<bool()>;

  // Clicks at a point of the window; a single click waits until it cannot make a double
  // click with the one before it at the same place.
  static bool clickOnce(HWND window, POINT client, bool twice = false) {
    POINT screen = client;
    ClientToScreen(window, &screen);
    if (!readyToPress(screen, twice)) return false;
    clickAt(window, client, twice);
    return true;
  }
  // Whether the button may go down at the point of the screen now, which it then does: the
  // pointer goes there first, as a press sent with the move may land where the pointer was,
  // and a single press waits until it cannot make a double click with the one before it.
  static bool readyToPress(POINT screen, bool twice = false) {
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

  User& then(std::string what, Step step) {
    steps_.push_back({std::move(what), std::move(step)});
    return *this;
  }
  // Waits until the editor in front has this title.
  User& sees(const std::string& title) {
    return then("see " + title, [title] {
      Window* w = frontEditor();
      return w && w->title() == title && GetForegroundWindow() == w->handle();
    });
  }
  // Checks what the editor in front shows; the assertions run once.
  User& check(std::function<void(Window&)> assertions) {
    return then("check", [assertions] {
      if (Window* w = frontEditor()) assertions(*w);
      return true;
    });
  }
  // Waits until the condition on the editor in front holds.
  User& until(std::string what, std::function<bool(Window&)> condition) {
    return then(std::move(what), [condition] {
      Window* w = frontEditor();
      return w && condition(*w);
    });
  }
  User& focus(const std::string& item) {
    then("focus " + item, [item] {
      HWND h = control(item);
      if (!h) return false;
      SetFocus(h);
      return GetFocus() == h;
    });
    return settle();
  }
  // Types the keys one at a time, each handled before the next is sent.
  User& type(const std::string& keys) {
    for (char c : keys) {
      then(std::string("type ") + c, [c] {
        const SHORT vk = VkKeyScanA(c);
        typeKey(LOBYTE(vk), (HIBYTE(vk) & 1) != 0);
        return true;
      });
      settle();
    }
    return *this;
  }
  User& key(WORD vk, bool shift = false) {
    then("key", [vk, shift] {
      typeKey(vk, shift);
      return true;
    });
    return settle();
  }
  // Empties a field as the keyboard does: to its end, select to its start, Delete.
  User& clear(const std::string& item) {
    focus(item);
    key(VK_END);
    chord(VK_SHIFT, VK_HOME);
    return key(VK_DELETE);
  }
  User& chord(WORD modifier, WORD vk) {
    then("chord", [modifier, vk] {
      typeChord(modifier, vk);
      return true;
    });
    return settle();
  }
  User& click(const std::string& item, bool twice = false) {
    then("click " + item, [item, twice] {
      HWND h = control(item);
      if (!h || !IsWindowEnabled(h) || !IsWindowVisible(h)) return false;
      RECT r;
      GetClientRect(h, &r);
      return clickOnce(h, {r.right / 2, r.bottom / 2}, twice);
    });
    return settle();
  }
  // Clicks the row of a list that holds the text.
  User& clickRow(const std::string& list, const std::string& text, bool twice = false) {
    then("click row " + text, [list, text, twice] {
      HWND h = control(list);
      const auto at = h ? rowCentre(h, text, true) : std::nullopt;
      return at && clickOnce(h, *at, twice);
    });
    return settle();
  }
  // Presses on the row that holds `from` and lets go over the row that holds `to`.
  User& drag(const std::string& list, const std::string& from, const std::string& to) {
    then("drag " + from + " to " + to, [list, from, to] {
      HWND h = control(list);
      const auto start = h ? rowCentre(h, from) : std::nullopt;
      const auto end = h ? rowCentre(h, to) : std::nullopt;
      if (!start || !end) return false;
      POINT screen = *start;
      ClientToScreen(h, &screen);
      if (!readyToPress(screen)) return false;
      dragFromTo(h, *start, *end);
      return true;
    });
    return settle();
  }
  // Drops the popup's list down and clicks the entry, as the mouse does.
  User& choose(const std::string& popup, const std::string& entry) {
    click(popup);
    then("choose " + entry, [popup, entry] {
      HWND h = control(popup);
      if (!h || !SendMessageA(h, CB_GETDROPPEDSTATE, 0, 0)) return false;
      COMBOBOXINFO info{};
      info.cbSize = sizeof info;
      if (!GetComboBoxInfo(h, &info) || !info.hwndList) return false;
      const LRESULT n = SendMessageA(h, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(entry.c_str()));
      if (n == CB_ERR) return false;
      SendMessageA(info.hwndList, LB_SETTOPINDEX, WPARAM(n), 0);
      RECT r{};
      SendMessageA(info.hwndList, LB_GETITEMRECT, WPARAM(n), LPARAM(&r));
      return clickOnce(info.hwndList, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    });
    return settle();
  }
  // Waits until the input sent so far has been handled.
  User& settle() {
    return then("settle", [n = 0]() mutable { return LOWORD(GetQueueStatus(QS_INPUT)) == 0 && ++n > 2; });
  }

  // Runs the script alongside whatever the test does next (which starts the editor).
  void start() {
    if (current() && current() != this && current()->timer_) {
      KillTimer(nullptr, current()->timer_);
      current()->timer_ = 0;
    }
    current() = this;
    timer_ = SetTimer(nullptr, 0, 25, &User::tick);
  }
  ~User() {
    if (timer_) KillTimer(nullptr, timer_);
    if (current() == this) current() = nullptr;
  }
  // Done with every step that matters: the settling after the last input may be left over
  // when that input closed the editor.
  bool finished() const {
    for (std::size_t i = next_; i < steps_.size(); ++i)
      if (steps_[i].what != "settle") return false;
    return true;
  }
  // The step the script was stuck at, for the failure message.
  std::string stuckAt() const { return finished() ? std::string() : steps_[next_].what; }

  // The middle of the list's row that holds the text, scrolled into view; with `prefix`, of
  // the first row that begins with it when none holds exactly the text.
  static std::optional<POINT> rowCentre(HWND list, const std::string& text, bool prefix = false) {
    LRESULT n = SendMessageA(list, LB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(text.c_str()));
    if (n == LB_ERR && prefix) n = SendMessageA(list, LB_FINDSTRING, WPARAM(-1), LPARAM(text.c_str()));
    if (n == LB_ERR) return std::nullopt;
    if (prefix) SendMessageA(list, LB_SETTOPINDEX, WPARAM(n), 0);
    RECT r{};
    SendMessageA(list, LB_GETITEMRECT, WPARAM(n), LPARAM(&r));
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  // The native window of a named item of the editor in front.
  static HWND control(const std::string& name) {
    Window* w = frontEditor();
    WindowItem* item = w ? w->findItem(name) : nullptr;
    return item ? item->handle() : nullptr;
  }

 private:
  struct Entry {
    std::string what;
    Step step;
  };
  static User*& current() {
    static User* user = nullptr;
    return user;
  }
  static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
    User* user = current();
    if (!user || user->busy_) return;
    user->busy_ = true;
    user->perform();
    user->busy_ = false;
  }
  void perform() {
    if (finished()) return;
    if (steps_[next_].step()) {
      ++next_;
      waited_ = 0;
      return;
    }
    // About eight seconds on one step: give up and close what is open.
    if (++waited_ > 320) {
      if (waited_ == 321) {
        Window* w = frontEditor();
        ADD_FAILURE() << "the user gave up at: " << steps_[next_].what << " with "
                      << (w ? w->title() : std::string("no editor")) << " in front";
      }
      for (const auto& each : desktop()->windows())
        if (auto* window = dynamic_cast<Window*>(each.get()); window && window->isModal() && window->isOpen())
          PostMessageA(window->handle(), WM_CLOSE, 0, 0);
    }
  }

  std::vector<Entry> steps_;
  std::size_t next_ = 0;
  int waited_ = 0;
  bool busy_ = false;
  UINT_PTR timer_ = 0;
};

// Text of a named item of a window.
inline std::string textOf(Window& window, const std::string& name) {
  WindowItem* item = window.findItem(name);
  return item ? item->text() : std::string("<no " + name + ">");
}
inline bool isActive(Window& window, const std::string& name) {
  WindowItem* item = window.findItem(name);
  return item && item->isActive();
}

}  // namespace qw::testing

// What the user does while a modal editor runs, and the window the editors start from.
// Input is real (the mouse and keyboard through the system's queue); a step that waits
// answers false until its condition holds. A script stuck for several seconds closes every
// editor that is open, so that a fault fails the test instead of hanging it.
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
#include "support/windows/user_script.h"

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

// A script of what the user does in the editors, written as one reads it:
//   user.sees("Class Selector").focus("Class Name").type("note").click("Create");
// Its steps play beside the modal run that the test starts after start(); items are found
// by their names in the editor in front.
class User {
 public:
  // Clicks at a point of the window once it is ready to press there.
  static bool clickOnce(HWND window, POINT client, bool twice = false) { return clickWhenReady(window, client, twice); }

  User& then(std::string what, Step step) {
    names_.push_back(std::move(what));
    steps_.push_back(std::move(step));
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
    return then("check", qw::testing::check([assertions] {
                  if (Window* w = frontEditor()) assertions(*w);
                }));
  }
  // Waits until the condition on the editor in front holds.
  User& until(std::string what, std::function<bool(Window&)> condition) {
    return then(std::move(what), qw::testing::until([condition] {
                  Window* w = frontEditor();
                  return w && condition(*w);
                }));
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
        typeText(std::string(1, c));
        return true;
      });
      settle();
    }
    return *this;
  }
  User& key(WORD vk, bool shift = false) {
    then("key", keys(vk, shift ? VK_SHIFT : 0));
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
    then("chord", keys(vk, modifier));
    return settle();
  }
  User& click(const std::string& item, bool twice = false) {
    then("click " + item, qw::testing::click(inEditor(item), twice));
    return settle();
  }
  // Clicks the row of a list that holds the text, else the first that begins with it.
  User& clickRow(const std::string& list, const std::string& text, bool twice = false) {
    then("click row " + text, clickRowOf(inEditor(list), text, twice));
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
      return clickOnce(info.hwndList, qw::testing::rowCentre(info.hwndList, int(n) + 1));
    });
    return settle();
  }
  // Waits until no editor is in front: the last step of a script whose input should end the
  // run, so that a run that goes on fails the test instead of hanging it.
  User& closes() {
    return then("closes", [] { return frontEditor() == nullptr; });
  }
  // Waits until the input sent so far has been handled.
  User& settle() {
    return then("settle", [n = 0]() mutable { return LOWORD(GetQueueStatus(QS_INPUT)) == 0 && ++n > 2; });
  }

  // Plays the script beside whatever the test does next (which starts the editor); about
  // eight seconds on one step, and it gives up and closes what is open.
  void start() {
    player_.reset();
    player_.emplace(steps_, 8000, names_);
  }
  // Done with every step that matters: the settling after the last input, and the wait for
  // the editor to close, may be left over when that input closed the editor.
  bool finished() const {
    if (!player_ || player_->failed()) return false;
    for (std::size_t i = player_->next(); i < names_.size(); ++i)
      if (names_[i] != "settle" && names_[i] != "closes") return false;
    return true;
  }
  // The step the script was stuck at, for the failure message.
  std::string stuckAt() const {
    if (!player_) return "the start";
    return player_->next() < names_.size() ? names_[player_->next()] : std::string();
  }

  // The middle of the list's row that holds the text.
  static std::optional<POINT> rowCentre(HWND list, const std::string& text) {
    const LRESULT n = SendMessageA(list, LB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(text.c_str()));
    if (n == LB_ERR) return std::nullopt;
    return qw::testing::rowCentre(list, int(n) + 1);
  }
  // The named item of the editor in front, and its native window.
  static Locator inEditor(std::string name) {
    return [name]() -> WindowItem* {
      Window* w = frontEditor();
      return w ? w->findItem(name) : nullptr;
    };
  }
  static HWND control(const std::string& name) {
    WindowItem* item = inEditor(name)();
    return item ? item->handle() : nullptr;
  }

 private:
  std::vector<Step> steps_;
  std::vector<std::string> names_;
  std::optional<StepPlayer> player_;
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

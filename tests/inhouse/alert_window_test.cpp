// The alerts, answered with the real mouse while they run modally.
#include "inhouse/alert_window.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "base/text.h"
#include "framework/app/desktop.h"
#include "framework/controls/static_control.h"
#include "framework/media/graphic_resource.h"
#include "framework/windows/graphic_item.h"
#include "support/windows/test_application.h"

namespace qw {
namespace {

using testing::TestApplication;

// What the user does once the alert is up, from a timer of the modal loop. An alert still
// open after a few seconds is closed, so that a fault cannot hang the run.
std::function<bool(HWND)> answer;
int ticks = 0;

BOOL CALLBACK addChild(HWND c, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(c);
  return TRUE;
}

// The native windows inside the window, at any depth.
std::vector<HWND> children(HWND window) {
  std::vector<HWND> found;
  EnumChildWindows(window, addChild, reinterpret_cast<LPARAM>(&found));
  return found;
}

std::string className(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

BOOL CALLBACK takeIfAlert(HWND window, LPARAM result) {
  if (!IsWindowVisible(window)) return TRUE;
  for (HWND c : children(window)) {
    if (equalsIgnoreCase(className(c), "Button")) {
      *reinterpret_cast<HWND*>(result) = window;
      return FALSE;
    }
  }
  return TRUE;
}

// The visible top-level window of the test with buttons in it.
HWND openAlert() {
  HWND found = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), takeIfAlert, reinterpret_cast<LPARAM>(&found));
  return found;
}

void CALLBACK onTick(HWND, UINT, UINT_PTR, DWORD) {
  HWND alert = openAlert();
  if (alert && answer && answer(alert)) answer = nullptr;
  if (++ticks == 150 && alert) PostMessageA(alert, WM_CLOSE, 0, 0);
}

std::string text(HWND window) {
  char buffer[2048] = {};
  GetWindowTextA(window, buffer, sizeof buffer);
  return buffer;
}

HWND child(HWND alert, const std::string& title) {
  for (HWND c : children(alert)) {
    if (text(c) == title && IsWindowVisible(c)) return c;
  }
  return nullptr;
}

void click(HWND control) { testing::clickAt(control, testing::centreOf(control)); }

// An answer: the keyboard to the button of that title, then the key.
std::function<bool(HWND)> keyOn(const char* focused, WORD vk) {
  return [focused, vk](HWND alert) {
    HWND button = child(alert, focused);
    if (button == nullptr) return false;
    SetFocus(button);
    testing::typeKey(vk);
    return true;
  };
}

// What the alert showed: the titles of its visible buttons, left to right.
struct Seen {
  std::vector<std::string> buttons;
  std::string message;
  bool modal = false;
  bool textWhole = false;
};

Seen look(HWND alert) {
  Seen seen;
  std::vector<std::pair<LONG, std::string>> buttons;
  RECT client;
  GetClientRect(alert, &client);
  seen.textWhole = true;
  for (HWND c : children(alert)) {
    const std::string name = className(c);
    RECT r;
    GetWindowRect(c, &r);
    MapWindowPoints(nullptr, alert, reinterpret_cast<POINT*>(&r), 2);
    if (!IsWindowVisible(c)) continue;
    // Nothing reaches past the window's edge.
    if (r.left < 0 || r.top < 0 || r.right > client.right || r.bottom > client.bottom) seen.textWhole = false;
    if (equalsIgnoreCase(name, "Button")) {
      buttons.emplace_back(r.left, text(c));
    } else if (equalsIgnoreCase(name, "Static")) {
      seen.message = text(c);
      // The control is as tall as its text needs with its own font.
      HDC dc = GetDC(c);
      HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(c, WM_GETFONT, 0, 0)));
      RECT needed{0, 0, r.right - r.left, 0};
      DrawTextA(dc, seen.message.c_str(), -1, &needed, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS);
      SelectObject(dc, old);
      ReleaseDC(c, dc);
      if (needed.bottom > r.bottom - r.top || needed.right > r.right - r.left) seen.textWhole = false;
    }
  }
  std::sort(buttons.begin(), buttons.end());
  for (const auto& [left, title] : buttons) seen.buttons.push_back(title);
  return seen;
}

std::string ask(AlertKind kind, std::string_view message, const char* press, Seen& seen) {
  answer = [&seen, press](HWND alert) {
    seen = look(alert);
    seen.modal = desktop()->isModal();
    if (std::getenv("QW_HOLD_MS") && ticks < 60) return false;  // time for a picture
    if (HWND button = child(alert, press)) click(button);
    return true;
  };
  ticks = 0;
  const UINT_PTR timer = SetTimer(nullptr, 0, 30, onTick);
  const std::string choice = showGenericAlert(message, kind);
  KillTimer(nullptr, timer);
  answer = nullptr;
  return choice;
}

TEST(AlertTest, EachKindShowsItsButtonsAndAnswersWithTheButtonsName) {
  TestApplication app(testing::recordingOptions());
  struct Case {
    AlertKind kind;
    const char* press;
    std::vector<std::string> buttons;
    const char* choice;
  };
  const Case cases[] = {
      {AlertKind::Stop, "OK", {"OK"}, "Yes"},
      {AlertKind::Question, "Yes", {"Yes", "No", "Cancel"}, "Yes"},
      {AlertKind::Question, "No", {"Yes", "No", "Cancel"}, "No"},
      {AlertKind::Question, "Cancel", {"Yes", "No", "Cancel"}, "Cancel"},
      {AlertKind::Warning, "Yes", {"Yes"}, "Yes"},
      {static_cast<AlertKind>(3), "Yes", {"Yes"}, "Yes"},
  };
  for (const Case& c : cases) {
    Seen seen;
    EXPECT_EQ(ask(c.kind, "Revert to the saved copy?", c.press, seen), c.choice) << c.press;
    EXPECT_EQ(seen.buttons, c.buttons);
    EXPECT_EQ(seen.message, "Revert to the saved copy?");
    EXPECT_TRUE(seen.modal);
    EXPECT_TRUE(seen.textWhole);
    EXPECT_FALSE(app.desktop()->isModal()) << "the flag is back after the alert";
  }
}

TEST(AlertTest, AnAlertClosedWithoutAButtonAnswersCancelAndKeepsAModalEditorsFlag) {
  TestApplication app(testing::recordingOptions());
  app.desktop()->setModal(true);  // a modal editor is up
  Seen seen;
  answer = [](HWND alert) {
    PostMessageA(alert, WM_CLOSE, 0, 0);
    return true;
  };
  ticks = 0;
  const UINT_PTR timer = SetTimer(nullptr, 0, 30, onTick);
  EXPECT_EQ(showAnAlert("Can't open the style sheet.", "Open", AlertKind::Stop), "Cancel");
  KillTimer(nullptr, timer);
  EXPECT_TRUE(app.desktop()->isModal());
}

TEST(AlertTest, ALongMessageShowsWhole) {
  TestApplication app(testing::recordingOptions());
  std::string message = "The style sheet could not be saved to ";
  message += "C:\\Documents and Settings\\Someone\\My Documents\\Web Sites\\A Long Folder Name\\site.css";
  for (int i = 0; i < 12; ++i) message += " The disk is full or the file is locked by another program.";
  Seen seen;
  EXPECT_EQ(ask(AlertKind::Stop, message, "OK", seen), "Yes");
  EXPECT_EQ(seen.message, message);
  EXPECT_TRUE(seen.textWhole) << "the text and the button lie inside the window";
  EXPECT_EQ(seen.buttons, (std::vector<std::string>{"OK"}));
}

TEST(AlertTest, TheIconFollowsTheKind) {
  const std::pair<AlertKind, std::string> cases[] = {
      {AlertKind::Stop, "Stop"}, {AlertKind::Question, "Question"}, {AlertKind::Warning, "Exclaim"}};
  for (const auto& [kind, icon] : cases) {
    // Closed at once, so that the window's items can be read afterwards.
    const auto alert = std::make_shared<KvAlertWindow>();
    answer = [](HWND window) {
      PostMessageA(window, WM_CLOSE, 0, 0);
      return true;
    };
    TestApplication app(testing::recordingOptions());
    ticks = 0;
    const UINT_PTR timer = SetTimer(nullptr, 0, 30, onTick);
    EXPECT_EQ(alert->ask(kind, "Text", ""), "Cancel");
    KillTimer(nullptr, timer);
    auto* graphic = dynamic_cast<Icon*>(alert->find<GraphicItem>("Graphic Item")->graphic());
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(std::get<std::string>(graphic->id()), icon);
  }
}

TEST(AlertTest, TheSaveQuestionAsksWithAStopSignAndShowsALongQuestionWhole) {
  TestApplication app(testing::recordingOptions());
  std::string question = "Save changes to the style sheet ";
  question += "\"C:\\Documents and Settings\\Someone\\My Documents\\Web Sites\\A Long Folder Name\\site.css\"";
  question += " before closing it?";
  for (const char* press : {"Yes", "No", "Cancel"}) {
    Seen seen;
    answer = [&seen, press](HWND alert) {
      seen = look(alert);
      seen.modal = desktop()->isModal();
      // Pressed by message, so that no pointer left elsewhere can take the click.
      if (HWND button = child(alert, press)) PostMessageA(button, BM_CLICK, 0, 0);
      return true;
    };
    ticks = 0;
    const UINT_PTR timer = SetTimer(nullptr, 0, 30, onTick);
    EXPECT_EQ(showVerifyWindow(question), press);
    KillTimer(nullptr, timer);
    EXPECT_EQ(seen.buttons, (std::vector<std::string>{"Yes", "No", "Cancel"}));
    EXPECT_EQ(seen.message, question);
    EXPECT_TRUE(seen.textWhole);
    EXPECT_TRUE(seen.modal);
    EXPECT_FALSE(app.desktop()->isModal());
  }
}

TEST(AlertTest, ReturnPressesOnlyTheFocusedButton) {
  TestApplication app(testing::recordingOptions());
  for (const char* focused : {"No", "Cancel"}) {
    answer = keyOn(focused, VK_RETURN);
    ticks = 0;
    const UINT_PTR timer = SetTimer(nullptr, 0, 30, onTick);
    EXPECT_EQ(showVerifyWindow("Save changes to the style sheet before closing it?"), focused);
    KillTimer(nullptr, timer);
  }
}

// Escape answers "Cancel" wherever the keyboard is, in the save question and in a question
// alert alike.
TEST(AlertTest, EscapeAnswersCancel) {
  TestApplication app(testing::recordingOptions());
  const std::function<std::string()> asks[] = {
      [] { return showVerifyWindow("Save changes to the style sheet before closing it?"); },
      [] { return showAnAlert("Revert to the saved version?", "", AlertKind::Question); }};
  for (const auto& ask : asks) {
    for (const char* focused : {"Yes", "No"}) {
      answer = keyOn(focused, VK_ESCAPE);
      ticks = 0;
      const UINT_PTR timer = SetTimer(nullptr, 0, 30, onTick);
      EXPECT_EQ(ask(), "Cancel") << focused;
      KillTimer(nullptr, timer);
      EXPECT_LT(ticks, 150) << "Escape left the alert open until it was closed for the test";
    }
  }
}

}  // namespace
}  // namespace qw

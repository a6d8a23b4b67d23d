// The three-answer question, answered with the real mouse while it runs modally.
#include "framework/controls/verify_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "framework/app/application.h"
#include "framework/app/desktop.h"
#include "framework/controls/static_control.h"
#include "support/windows/test_application.h"

namespace qw::testing {
namespace {

class MainWindow : public Window {
 public:
  MainWindow()
      : Window({.name = "Main Window",
                .title = "Main",
                .location = {40, 40},
                .size = {400, 600},
                .child = false,
                .hasMenubar = false,
                .border = WindowBorder::sizable()}) {}
  bool isMainWindow() const override { return true; }
};

// What the user does once the question is up; run from a timer of the modal loop. A
// question still open after a few seconds is closed, so that a fault cannot hang the run.
std::function<bool()> answer;
std::function<void()> giveUp;
int ticks = 0;
void CALLBACK onTick(HWND, UINT, UINT_PTR, DWORD) {
  if (answer && answer()) answer = nullptr;
  if (++ticks == 150 && giveUp) giveUp();
}

class Verify : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(main->open()); }
  void TearDown() override { (void)main->closeWindow(); }

  // Asks, with the user's answer given by `user` while the question is open.
  std::string ask(std::function<bool(VerifyWindow&)> user) {
    auto question = std::make_shared<VerifyWindow>();
    answer = [question, user] { return question->isOpen() && user(*question); };
    giveUp = [question] { (void)question->closeWindow(); };
    ticks = 0;
    const UINT_PTR timer = SetTimer(nullptr, 0, 30, onTick);
    const std::string choice = question->verify("Save changes to \"site.css\"?");
    KillTimer(nullptr, timer);
    answer = nullptr;
    giveUp = nullptr;
    shown = question;
    return choice;
  }

  TestApplication app;
  std::shared_ptr<MainWindow> main = std::make_shared<MainWindow>();
  std::shared_ptr<VerifyWindow> shown;
};

bool clickButton(VerifyWindow& question, const char* name) {
  HWND button = question.findItem(name)->handle();
  clickAt(button, centreOf(button));
  return true;
}

TEST_F(Verify, TheChosenButtonIsTheAnswer) {
  Rect placed;
  std::string text;
  EXPECT_EQ(ask([&](VerifyWindow& q) {
              placed = q.bounds();
              text = windowText(q.find<StaticControl>("Verify Text")->handle());
              if (std::getenv("QW_HOLD_MS") && ticks < 60) return false;  // time for a picture
              return clickButton(q, "No");
            }),
            "No");
  EXPECT_EQ(text, "Save changes to \"site.css\"?");
  EXPECT_EQ(placed.size(), (Size{154, 293})) << "the question's limits give its size";
  const Rect mainBounds = main->bounds();
  EXPECT_LE(std::abs((placed.left - mainBounds.left) - (mainBounds.right - placed.right)), 1) << "centred";
  EXPECT_LE(std::abs((placed.top - mainBounds.top) - (mainBounds.bottom - placed.bottom)), 1) << "centred";
  EXPECT_FALSE(shown->isOpen());
  EXPECT_TRUE(IsWindowEnabled(main->handle())) << "the main window is usable again";

  EXPECT_EQ(ask([](VerifyWindow& q) { return clickButton(q, "Yes"); }), "Yes");
}

TEST_F(Verify, AQuestionClosedOtherwiseAnswersCancel) {
  EXPECT_EQ(ask([](VerifyWindow& q) {
              PostMessageA(q.handle(), WM_CLOSE, 0, 0);
              return true;
            }),
            "Cancel");
}

}  // namespace
}  // namespace qw::testing

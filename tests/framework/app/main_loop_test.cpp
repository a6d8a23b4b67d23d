// The run loop on an injected clock: deferred tasks run one per idle tick in time order,
// periodic ones come back, menu updates collapse into one, WM_QUIT quits, and an idle
// program sleeps between ticks; only the main window speaks for the program when it comes to
// the front or goes to the back.
#include <gtest/gtest.h>

#include "framework/commands/deferred_task.h"
#include "support/windows/input.h"
#include "support/windows/test_application.h"

namespace qw {
namespace {

using testing::TestApplication;

class LoggingTask : public DeferredTask {
 public:
  LoggingTask(std::vector<std::string>& log, std::string id, std::int64_t when)
      : DeferredTask(when), log_(log), id_(std::move(id)) {}
  bool perform(Commander&) override {
    log_.push_back(id_);
    if (then) then();
    return true;
  }
  std::function<void()> then;

 private:
  std::vector<std::string>& log_;
  std::string id_;
};

TEST(MainLoop, DeferredTasksRunInTimeOrderOnePerTick) {
  TestApplication app(testing::recordingOptions());
  ApplicationCommander& commander = *app.commander();
  std::vector<std::string> log;
  const std::int64_t now = app.clock->now();
  for (auto [id, offset] : {std::pair{"5a", 5}, {"3", 3}, {"5b", 5}, {"1", 1}}) {
    ASSERT_TRUE(std::make_shared<LoggingTask>(log, id, now + offset)->post(commander));
  }
  auto disabled = std::make_shared<LoggingTask>(log, "disabled", now);
  disabled->setEnabled(false);
  EXPECT_FALSE(disabled->post(commander));

  // Nothing is due yet, however many ticks pass.
  for (int tick = 0; tick < 3; ++tick) {
    Event idle(nullptr, 0, 0, 0, app.clock->now());
    EXPECT_FALSE(commander.doDeferredCommand(idle));
  }
  app.clock->advance(10);
  std::vector<std::size_t> sizes;
  ASSERT_TRUE(testing::waitFor([&] {
    if (sizes.empty() || sizes.back() != log.size()) sizes.push_back(log.size());
    return log.size() >= 4;
  }));
  EXPECT_EQ(log, (std::vector<std::string>{"1", "3", "5a", "5b"}));
  EXPECT_EQ(sizes, (std::vector<std::size_t>{0, 1, 2, 3, 4})) << "one task per tick";
}

TEST(MainLoop, AFirstTaskNotYetDueHoldsBackTheQueue) {
  TestApplication app(testing::recordingOptions());
  ApplicationCommander& commander = *app.commander();
  std::vector<std::string> log;
  ASSERT_TRUE(std::make_shared<LoggingTask>(log, "late", app.clock->now() + 100)->post(commander));
  Event idle(nullptr, 0, 0, 0, app.clock->now());
  EXPECT_FALSE(commander.doDeferredCommand(idle));
  EXPECT_TRUE(log.empty());
}

class Sweep : public PeriodicTask {
 public:
  Sweep() : PeriodicTask(60000) {}
  int runs = 0;

 protected:
  void work(Commander&) override { ++runs; }
};

TEST(MainLoop, PeriodicTasksComeBackAfterTheirPeriod) {
  TestApplication app(testing::recordingOptions());
  ApplicationCommander& commander = *app.commander();
  auto sweep = std::make_shared<Sweep>();
  // Days of uptime: a 32-bit signed tick count would have wrapped.
  app.clock->set(std::int64_t{25} * 24 * 3600 * 1000);
  ASSERT_TRUE(sweep->post(commander));
  ASSERT_TRUE(testing::waitFor([&] { return sweep->runs == 1; }));
  EXPECT_EQ(sweep->when(), app.clock->now() + 60000);
  app.clock->advance(59999);
  Event early(nullptr, 0, 0, 0, app.clock->now());
  EXPECT_FALSE(commander.doDeferredCommand(early));
  app.clock->advance(1);
  ASSERT_TRUE(testing::waitFor([&] { return sweep->runs == 2; }));
}

TEST(MainLoop, ATaskPostedByATaskWaitsForTheNextTick) {
  TestApplication app(testing::recordingOptions());
  ApplicationCommander& commander = *app.commander();
  std::vector<std::string> log;
  auto first = std::make_shared<LoggingTask>(log, "first", 0);
  first->then = [&] { (void)std::make_shared<LoggingTask>(log, "second", 0)->post(commander); };
  ASSERT_TRUE(first->post(commander));
  Event idle(nullptr, 0, 0, 0, app.clock->now());
  while (log.empty()) ASSERT_TRUE(commander.doDeferredCommand(idle));
  EXPECT_EQ(log, std::vector<std::string>{"first"});
  EXPECT_TRUE(commander.doDeferredCommand(idle));
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST(MainLoop, MenuUpdatesCollapseIntoOne) {
  TestApplication app(testing::recordingOptions());
  ApplicationCommander& commander = *app.commander();
  ASSERT_TRUE(testing::waitFor([&] { return !commander.isMenuUpdatePending(); }));
  const int before = app.main->bar.updates;
  commander.postMenuUpdate();
  commander.postMenuUpdate();
  (void)app.setTarget(app.main.get());
  (void)app.setTarget(app.main.get());
  EXPECT_TRUE(commander.isMenuUpdatePending());
  ASSERT_TRUE(testing::waitFor([&] { return !commander.isMenuUpdatePending(); }));
  for (int tick = 0; tick < 3; ++tick) {
    Event idle(nullptr, 0, 0, 0, app.clock->now());
    (void)commander.doDeferredCommand(idle);
  }
  EXPECT_EQ(app.main->bar.updates, before + 1);
}

TEST(MainLoop, CommanderNamesAndEnablesTheUndoItem) {
  TestApplication app(testing::recordingOptions());
  ApplicationCommander& commander = *app.commander();
  testing::RecordingMenuBar bar;
  commander.updateMenus(bar, Event(), false);
  EXPECT_EQ(bar.strings["Undo"], "Undo");
  EXPECT_TRUE(bar.enabled_.empty()) << "nothing to undo: the item stays disabled";
  auto cut = std::make_shared<Task>("Cut Statement", true);
  ASSERT_TRUE(cut->post(commander));
  commander.updateMenus(bar, Event(), false);
  EXPECT_EQ(bar.strings["Undo"], "Undo Cut Statement");
  ASSERT_EQ(bar.enabled_.size(), 1u);
  EXPECT_EQ(bar.enabled_[0].enabler, static_cast<Responder*>(&commander)) << "the Undo item's command goes here";
  app.updateMenus(bar, Event(), true);
  EXPECT_EQ(bar.enabled_.back().item, "Exit");
  EXPECT_EQ(bar.enabled_.size(), 2u) << "a modal window leaves the application only Exit";
}

TEST(MainLoop, QuitMessageAsksTheApplicationToQuit) {
  TestApplication app(testing::recordingOptions());
  app.refuseQuit = true;
  PostQuitMessage(0);
  ASSERT_TRUE(testing::waitFor([&] { return app.quits == 1; }));
  EXPECT_TRUE(app.isActive()) << "a refused quit leaves the application running";
  app.refuseQuit = false;
  PostQuitMessage(0);
  EXPECT_TRUE(testing::waitFor([&] { return !app.isActive(); }));
  EXPECT_FALSE(app.run()) << "the loop ends without waiting";
}

TEST(MainLoop, IdleTicksIdleTheTargetOnlyInTheForeground) {
  TestApplication app(testing::recordingOptions());
  ASSERT_TRUE(app.setTarget(app.main.get()));
  ASSERT_TRUE(testing::waitFor([&] { return app.main->idles >= 2; }));
  Event deactivate(app.main->handle(), WM_ACTIVATEAPP, 0, 0);
  app.suspend(deactivate);
  const int idles = app.main->idles;
  std::vector<std::string> log;
  ASSERT_TRUE(std::make_shared<LoggingTask>(log, "background", 0)->post(*app.commander()));
  ASSERT_TRUE(testing::waitFor([&] { return !log.empty(); })) << "deferred tasks still run in the background";
  EXPECT_EQ(app.main->idles, idles);
}

// The system tells every top-level window of the program that it comes to the front or
// goes to the back; only the main window's notice speaks for the program, or any window's
// while there is no main window.
TEST(MainLoop, OnlyTheMainWindowsActivationNoticeReachesTheApplication) {
  const auto notice = [](HWND window, bool active) { SendMessageA(window, WM_ACTIVATEAPP, active, 0); };
  {
    TestApplication app(testing::recordingOptions());
    auto palette = app.openWindow({.name = "Palette", .floating = true});
    notice(app.main->handle(), true);
    ASSERT_TRUE(app.isForeground());
    notice(palette->handle(), false);
    EXPECT_TRUE(app.isForeground()) << "a palette's notice is dropped";
    notice(app.main->handle(), false);
    EXPECT_FALSE(app.isForeground());
    notice(palette->handle(), true);
    EXPECT_FALSE(app.isForeground());
    notice(app.main->handle(), true);
    EXPECT_TRUE(app.isForeground());
    palette->dismiss();
  }
  TestApplication bare;  // no main window
  auto lone = bare.openWindow({.name = "Lone"});
  notice(lone->handle(), false);
  EXPECT_FALSE(bare.isForeground());
  notice(lone->handle(), true);
  EXPECT_TRUE(bare.isForeground());
  lone->dismiss();
}

TEST(MainLoop, KeysGoToTheTarget) {
  TestApplication app(testing::recordingOptions());
  ASSERT_TRUE(app.setTarget(app.main.get()));
  SendMessageA(app.main->handle(), WM_KEYDOWN, VK_RETURN, 0);
  SendMessageA(app.main->handle(), WM_CHAR, 'x', 0);
  SendMessageA(app.main->handle(), WM_CHAR, '\t', 0);
  EXPECT_EQ(app.main->keys, (std::vector<Key>{{Key::kReturn, KeyKind::Special}, {'x', KeyKind::Character}}));
}

TEST(MainLoop, AnIdleProgramSleepsBetweenTicks) {
  testing::TestApplication app(
      {.clock = std::make_shared<ManualClock>(0), .idleMilliseconds = 250, .mainWindow = true, .openNow = false});
  app.open();
  FILETIME created, ended, kernelBefore, userBefore, kernelAfter, userAfter;
  GetThreadTimes(GetCurrentThread(), &created, &ended, &kernelBefore, &userBefore);
  int ticks = 0;
  ASSERT_TRUE(app.setTarget(app.main.get()));
  const int start = app.main->idles;
  ASSERT_TRUE(testing::waitFor([&] {
    ticks = app.main->idles - start;
    return ticks >= 4;
  }));
  GetThreadTimes(GetCurrentThread(), &created, &ended, &kernelAfter, &userAfter);
  auto busy = [](FILETIME a, FILETIME b) {
    return (ULARGE_INTEGER{{b.dwLowDateTime, b.dwHighDateTime}}.QuadPart -
            ULARGE_INTEGER{{a.dwLowDateTime, a.dwHighDateTime}}.QuadPart) /
           10000;
  };
  // A second of waiting, of which the loop may spend only a small part working.
  EXPECT_LT(busy(userBefore, userAfter) + busy(kernelBefore, kernelAfter), 200u);
  app.close();
}

}  // namespace
}  // namespace qw

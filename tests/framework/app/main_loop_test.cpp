// The run loop on an injected clock: deferred tasks run one per idle tick in time order,
// periodic ones come back, menu updates collapse into one, WM_QUIT quits, and an idle
// program sleeps between ticks.
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "framework/commands/command.h"

namespace qw {
namespace {

using testing::OpenApplication;

class LoggingTask : public DeferredTask {
 public:
  LoggingTask(std::vector<std::string>& log, std::string id, std::int64_t when) : log_(log), id_(std::move(id)) {
    setWhen(when);
  }
  bool perform() override {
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
  OpenApplication app;
  Commander& commander = *app->commander();
  std::vector<std::string> log;
  const std::int64_t now = app->clock->now();
  for (auto [id, offset] : {std::pair{"5a", 5}, {"3", 3}, {"5b", 5}, {"1", 1}}) {
    ASSERT_TRUE(commander.postDeferred(std::make_shared<LoggingTask>(log, id, now + offset)));
  }
  auto disabled = std::make_shared<LoggingTask>(log, "disabled", now);
  disabled->setEnabled(false);
  EXPECT_FALSE(commander.postDeferred(disabled));

  // Nothing is due yet, however many ticks pass.
  for (int tick = 0; tick < 3; ++tick) {
    Event idle(nullptr, 0, 0, 0, app->clock->now());
    EXPECT_FALSE(commander.doDeferredCommand(idle));
  }
  app->clock->advance(10);
  std::vector<std::size_t> sizes;
  ASSERT_TRUE(app->runUntil([&] {
    if (sizes.empty() || sizes.back() != log.size()) sizes.push_back(log.size());
    return log.size() >= 4;
  }));
  EXPECT_EQ(log, (std::vector<std::string>{"1", "3", "5a", "5b"}));
  EXPECT_EQ(sizes, (std::vector<std::size_t>{0, 1, 2, 3, 4})) << "one task per tick";
}

TEST(MainLoop, AFirstTaskNotYetDueHoldsBackTheQueue) {
  OpenApplication app;
  Commander& commander = *app->commander();
  std::vector<std::string> log;
  ASSERT_TRUE(commander.postDeferred(std::make_shared<LoggingTask>(log, "late", app->clock->now() + 100)));
  Event idle(nullptr, 0, 0, 0, app->clock->now());
  EXPECT_FALSE(commander.doDeferredCommand(idle));
  EXPECT_TRUE(log.empty());
}

TEST(MainLoop, PeriodicTasksComeBackAfterTheirPeriod) {
  OpenApplication app;
  Commander& commander = *app->commander();
  std::vector<std::string> log;
  auto task = std::make_shared<LoggingTask>(log, "sweep", 0);
  task->setPeriod(60000);
  // Days of uptime: a 32-bit signed tick count would have wrapped.
  app->clock->set(std::int64_t{25} * 24 * 3600 * 1000);
  ASSERT_TRUE(commander.postDeferred(task));
  ASSERT_TRUE(app->runUntil([&] { return log.size() == 1; }));
  EXPECT_EQ(task->when(), app->clock->now() + 60000);
  app->clock->advance(59999);
  Event early(nullptr, 0, 0, 0, app->clock->now());
  EXPECT_FALSE(commander.doDeferredCommand(early));
  app->clock->advance(1);
  ASSERT_TRUE(app->runUntil([&] { return log.size() == 2; }));
  task->setEnabled(false);
  app->clock->advance(60000);
  Event last(nullptr, 0, 0, 0, app->clock->now());
  EXPECT_TRUE(commander.doDeferredCommand(last));
  EXPECT_EQ(commander.deferredCount(), commander.isMenuUpdatePending() ? 1u : 0u)
      << "a disabled task is not queued again";
}

TEST(MainLoop, ATaskPostedByATaskWaitsForTheNextTick) {
  OpenApplication app;
  Commander& commander = *app->commander();
  std::vector<std::string> log;
  auto first = std::make_shared<LoggingTask>(log, "first", 0);
  first->then = [&] { (void)commander.postDeferred(std::make_shared<LoggingTask>(log, "second", 0)); };
  ASSERT_TRUE(commander.postDeferred(first));
  while (commander.deferredCount() > 0 && log.empty()) {
    Event idle(nullptr, 0, 0, 0, app->clock->now());
    ASSERT_TRUE(commander.doDeferredCommand(idle));
  }
  EXPECT_EQ(log, std::vector<std::string>{"first"});
}

TEST(MainLoop, MenuUpdatesCollapseIntoOne) {
  OpenApplication app;
  Commander& commander = *app->commander();
  const std::size_t before = commander.deferredCount();
  commander.postMenuUpdate();
  commander.postMenuUpdate();
  (void)app->setTarget(app->main.get());
  EXPECT_LE(commander.deferredCount(), before + 1);
  EXPECT_TRUE(commander.isMenuUpdatePending());
  ASSERT_TRUE(app->runUntil([&] { return !commander.isMenuUpdatePending(); }));
}

TEST(MainLoop, QuitMessageAsksTheApplicationToQuit) {
  OpenApplication app;
  app->refuseQuit = true;
  PostQuitMessage(0);
  ASSERT_TRUE(app->runUntil([&] { return app->quits == 1; }));
  EXPECT_TRUE(app->isActive()) << "a refused quit leaves the application running";
  app->refuseQuit = false;
  PostQuitMessage(0);
  EXPECT_TRUE(app->runUntil([&] { return !app->isActive(); }));
  EXPECT_FALSE(app->run()) << "the loop ends without waiting";
}

TEST(MainLoop, IdleTicksIdleTheTargetOnlyInTheForeground) {
  OpenApplication app;
  ASSERT_TRUE(app->setTarget(app->main.get()));
  ASSERT_TRUE(app->runUntil([&] { return app->main->idles >= 2; }));
  Event deactivate(app->main->handle(), WM_ACTIVATEAPP, 0, 0);
  app->suspend(deactivate);
  const int idles = app->main->idles;
  std::vector<std::string> log;
  ASSERT_TRUE(app->commander()->postDeferred(std::make_shared<LoggingTask>(log, "background", 0)));
  ASSERT_TRUE(app->runUntil([&] { return !log.empty(); })) << "deferred tasks still run in the background";
  EXPECT_EQ(app->main->idles, idles);
}

TEST(MainLoop, KeysGoToTheTarget) {
  OpenApplication app;
  ASSERT_TRUE(app->setTarget(app->main.get()));
  SendMessageA(app->main->handle(), WM_KEYDOWN, VK_RETURN, 0);
  SendMessageA(app->main->handle(), WM_CHAR, 'x', 0);
  SendMessageA(app->main->handle(), WM_CHAR, '\t', 0);
  EXPECT_EQ(app->main->keys, (std::vector<Key>{{Key::kReturn, KeyKind::Special}, {'x', KeyKind::Character}}));
}

TEST(MainLoop, AnIdleProgramSleepsBetweenTicks) {
  auto app = std::make_shared<testing::TestApplication>(std::make_shared<ManualClock>(0), 250);
  app->open();
  FILETIME created, ended, kernelBefore, userBefore, kernelAfter, userAfter;
  GetThreadTimes(GetCurrentThread(), &created, &ended, &kernelBefore, &userBefore);
  int ticks = 0;
  ASSERT_TRUE(app->setTarget(app->main.get()));
  const int start = app->main->idles;
  ASSERT_TRUE(app->runUntil([&] {
    ticks = app->main->idles - start;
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
  app->close();
}

}  // namespace
}  // namespace qw

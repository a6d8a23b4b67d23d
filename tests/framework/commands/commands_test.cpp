#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/commands/commander.h"

namespace qw {
namespace {

// Records what happens to it in a shared log: "do A", "undo A", "redo A", "dispose A".
class Recorder : public Task {
 public:
  Recorder(std::vector<std::string>& log, std::string name, bool undoable, bool succeeds = true)
      : Task(name, undoable), log_(log), label_(name.empty() ? "?" : name), succeeds_(succeeds) {}
  bool perform(Commander&) override {
    log_.push_back("do " + label_);
    return succeeds_;
  }
  void undo(Commander&) override { log_.push_back("undo " + label_); }
  void redo(Commander&) override { log_.push_back("redo " + label_); }
  void dispose() override { log_.push_back("dispose " + label_); }

 private:
  std::vector<std::string>& log_;
  std::string label_;
  bool succeeds_;
};

class Logged : public DeferredTask {
 public:
  Logged(std::vector<std::string>& log, std::string label, Ticks when)
      : DeferredTask(when), log_(log), label_(std::move(label)) {}
  bool perform(Commander&) override {
    log_.push_back(label_);
    return true;
  }

 private:
  std::vector<std::string>& log_;
  std::string label_;
};

class Commands : public ::testing::Test {
 protected:
  std::shared_ptr<Recorder> make(std::string name, bool undoable = true, bool succeeds = true) {
    return std::make_shared<Recorder>(log, std::move(name), undoable, succeeds);
  }

  std::vector<std::string> log;
  Ticks clock = 1000;
  Commander commander{[this] { return clock; }};
};

using Log = std::vector<std::string>;

TEST_F(Commands, ADisabledCommandIsNotPerformed) {
  auto command = make("Cut Statement");
  command->setEnabled(false);
  EXPECT_FALSE(command->post(commander));
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(commander.hasUndoCommand());
}

TEST_F(Commands, OneLevelOfUndoAndRedoIsTheSameItem) {
  make("A")->post(commander);
  make("B")->post(commander);
  EXPECT_TRUE(commander.undo());
  EXPECT_TRUE(commander.undo());
  EXPECT_EQ(log, (Log{"do A", "dispose A", "do B", "undo B", "redo B"}));
}

TEST_F(Commands, CommandsThatCannotBeUndoneLeaveTheSlotAlone) {
  make("A")->post(commander);
  make("menu update", false)->post(commander);
  commander.undo();
  EXPECT_EQ(log, (Log{"do A", "do menu update", "undo A"}));
}

TEST_F(Commands, AFailedCommandEmptiesTheSlot) {
  make("A")->post(commander);
  EXPECT_TRUE(make("B", true, false)->post(commander));
  EXPECT_EQ(log, (Log{"do A", "dispose A", "do B"}));
  EXPECT_FALSE(commander.hasUndoCommand());
  EXPECT_EQ(commander.undoItem(), "Undo");
  EXPECT_FALSE(commander.undo());
  EXPECT_FALSE(commander.disposeUndo());
}

TEST_F(Commands, TheUndoItemSaysWhatChoosingItDoes) {
  EXPECT_EQ(commander.undoItem(), "Undo");
  make("Cut Statement")->post(commander);
  EXPECT_EQ(commander.undoItem(), "Undo Cut Statement");
  commander.undo();
  EXPECT_EQ(commander.undoItem(), "Redo Cut Statement");
  commander.undo();
  EXPECT_EQ(commander.undoItem(), "Undo Cut Statement");

  make("")->post(commander);
  EXPECT_EQ(commander.undoItem(), "Undo");
  commander.undo();
  EXPECT_EQ(commander.undoItem(), "Redo");
}

// The undo command goes with its document: when the document asks, and when it is gone.
TEST_F(Commands, TheUndoCommandIsForgottenWithItsDocument) {
  auto document = std::make_shared<int>(1);
  auto other = std::make_shared<int>(2);
  auto cut = make("Cut Statement");
  cut->setOwner(document);
  cut->post(commander);
  commander.forgetCommandsOf(other.get());
  EXPECT_TRUE(commander.hasUndoCommand());
  commander.forgetCommandsOf(document.get());
  EXPECT_FALSE(commander.hasUndoCommand());
  EXPECT_EQ(log, (Log{"do Cut Statement", "dispose Cut Statement"}));

  log.clear();
  auto paste = make("Paste Statement");
  paste->setOwner(document);
  paste->post(commander);
  document.reset();
  EXPECT_EQ(commander.undoItem(), "Undo");
  EXPECT_FALSE(commander.undo());
  EXPECT_EQ(log, (Log{"do Paste Statement", "dispose Paste Statement"}));
}

TEST_F(Commands, PostingReachesTheCurrentCommander) {
  auto command = make("A", false);
  EXPECT_FALSE(command->post());
  Commander::setCurrent(&commander);
  EXPECT_TRUE(command->post());
  Commander::setCurrent(nullptr);
  EXPECT_EQ(log, (Log{"do A"}));
}

TEST_F(Commands, DeferredTasksWaitInTimeOrderAndRunOnePerTick) {
  for (auto [label, when] : {std::pair{"5 first", 5}, {"3", 3}, {"5 second", 5}, {"1", 1}}) {
    EXPECT_TRUE(std::make_shared<Logged>(log, label, when)->post(commander));
  }
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(commander.doDeferredCommand(4));
  EXPECT_TRUE(commander.doDeferredCommand(4));
  EXPECT_FALSE(commander.doDeferredCommand(4));
  EXPECT_EQ(log, (Log{"1", "3"}));
  EXPECT_TRUE(commander.doDeferredCommand(5));
  EXPECT_TRUE(commander.doDeferredCommand(5));
  EXPECT_FALSE(commander.doDeferredCommand(5));
  EXPECT_EQ(log, (Log{"1", "3", "5 first", "5 second"}));
  EXPECT_FALSE(commander.hasDeferredCommands());

  auto disabled = std::make_shared<Logged>(log, "disabled", 0);
  disabled->setEnabled(false);
  EXPECT_FALSE(disabled->post(commander));
  EXPECT_FALSE(commander.hasDeferredCommands());
}

// A task posted while another runs waits for the next tick, and never takes the undo slot.
TEST_F(Commands, ATaskPostedByATaskRunsOnTheNextTick) {
  class Poster : public DeferredTask {
   public:
    explicit Poster(std::shared_ptr<DeferredTask> next) : next_(std::move(next)) {}
    bool perform(Commander& commander) override { return next_->post(commander); }

   private:
    std::shared_ptr<DeferredTask> next_;
  };
  auto second = std::make_shared<Logged>(log, "second", 0);
  std::make_shared<Poster>(second)->post(commander);
  EXPECT_TRUE(commander.doDeferredCommand(10));
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(commander.doDeferredCommand(10));
  EXPECT_EQ(log, (Log{"second"}));
  EXPECT_FALSE(commander.hasUndoCommand());
}

TEST_F(Commands, APeriodicTaskRepeatsFromTheStartOfEachRun) {
  class Cleanup : public PeriodicTask {
   public:
    Cleanup(Ticks& clock, int& runs) : PeriodicTask(60000), clock_(clock), runs_(runs) {}

   protected:
    void work(Commander&) override {
      ++runs_;
      clock_ += 700;  // the work takes a while
      if (runs_ == 3) setEnabled(false);
    }

   private:
    Ticks& clock_;
    int& runs_;
  };
  int runs = 0;
  auto cleanup = std::make_shared<Cleanup>(clock, runs);
  cleanup->post(commander);
  EXPECT_TRUE(commander.doDeferredCommand(clock));  // due at once
  EXPECT_EQ(cleanup->when(), 61000);
  EXPECT_FALSE(commander.doDeferredCommand(60999));
  EXPECT_TRUE(commander.doDeferredCommand(61000));
  EXPECT_EQ(runs, 2);
  EXPECT_TRUE(commander.doDeferredCommand(1000000));
  EXPECT_EQ(runs, 3);
  EXPECT_FALSE(commander.hasDeferredCommands());  // disabled during its run: no repeat
}

TEST_F(Commands, APeriodicTaskWithoutAPeriodRunsOnEveryTick) {
  auto task = std::make_shared<PeriodicTask>();
  task->post(commander);
  EXPECT_TRUE(commander.doDeferredCommand(clock));
  EXPECT_EQ(task->when(), clock);
  EXPECT_TRUE(commander.doDeferredCommand(clock));
}

}  // namespace
}  // namespace qw

#include "framework/app/commander.h"

#include <algorithm>
#include <deque>

#include "base/messages.h"
#include "framework/app/application.h"
#include "framework/app/desktop.h"
#include "framework/app/event.h"
#include "framework/app/menu_bar.h"
#include "framework/commands/command.h"

namespace qw {

namespace {

// The collapsed menu update: one in the queue at a time, due at once.
class MenuTask final : public DeferredTask {
 public:
  explicit MenuTask(const Event*& event) : event_(event) {}
  bool perform() override {
    MenuBar* bar = menuBar();
    if (bar == nullptr) return false;
    if (event_ != nullptr) {
      bar->updateMenus(*event_);
    } else {
      bar->updateMenus(Event());
    }
    return true;
  }

 private:
  const Event*& event_;
};

}  // namespace

struct Commander::State {
  std::deque<std::shared_ptr<DeferredTask>> queue;
  std::shared_ptr<Command> undoCommand;
  bool redo = false;
  bool menuUpdatePending = false;
  // The idle event while a deferred task runs, for the menu update.
  const Event* idleEvent = nullptr;
};

Commander::Commander(Application& application)
    : application_(application), eventHandler_(application), state_(std::make_unique<State>()) {}

Commander::~Commander() = default;

void Commander::open(unsigned idleMilliseconds) { eventHandler_.open(idleMilliseconds); }

void Commander::close() { eventHandler_.close(); }

bool Commander::post(std::shared_ptr<Command> command) {
  if (!command || !command->isEnabled()) return false;
  (void)doCommand(std::move(command));
  return true;
}

bool Commander::doCommand(std::shared_ptr<Command> command) {
  // Held while it runs: the command may close the window or menu that holds it.
  if (command->isUndoable()) disposeUndo();
  if (!command->perform()) return false;
  if (command->isUndoable()) {
    state_->undoCommand = std::move(command);
    state_->redo = false;
  }
  return true;
}

void Commander::doNextCommand() { eventHandler_.doNextEvent(*this); }

bool Commander::postDeferred(std::shared_ptr<DeferredTask> task) {
  if (!task || !task->isEnabled()) return false;
  auto& queue = state_->queue;
  const auto later = std::upper_bound(
      queue.begin(), queue.end(), task->when(),
      [](std::int64_t when, const std::shared_ptr<DeferredTask>& queued) { return when < queued->when(); });
  queue.insert(later, std::move(task));
  return true;
}

bool Commander::doDeferredCommand(Event& event) {
  auto& queue = state_->queue;
  if (queue.empty() || queue.front()->when() > event.when()) return false;
  const std::shared_ptr<DeferredTask> task = queue.front();
  queue.pop_front();
  if (dynamic_cast<MenuTask*>(task.get()) != nullptr) state_->menuUpdatePending = false;
  const std::int64_t now = application_.environment().theClock().now();
  const Event* outer = state_->idleEvent;
  state_->idleEvent = &event;
  (void)task->perform();
  state_->idleEvent = outer;
  if (task->isPeriodic()) {
    task->setWhen(now + task->period());
    (void)postDeferred(task);
  }
  return true;
}

void Commander::postMenuUpdate() {
  if (state_->menuUpdatePending) return;
  state_->menuUpdatePending = true;
  auto task = std::make_shared<MenuTask>(state_->idleEvent);
  (void)postDeferred(std::move(task));
}

bool Commander::isMenuUpdatePending() const { return state_->menuUpdatePending; }

std::size_t Commander::deferredCount() const { return state_->queue.size(); }

void Commander::undo() {
  const std::shared_ptr<Command> command = state_->undoCommand;
  if (!command) return;
  const bool redo = state_->redo;
  state_->redo = !redo;
  if (redo) {
    command->redo();
  } else {
    command->undo();
  }
}

std::string Commander::undoItem() const {
  if (!state_->undoCommand) return getNamedString("Undo");
  const std::string label = getNamedString(state_->redo ? "Redo" : "Undo");
  if (state_->undoCommand->name().empty()) return label;
  return formatMessage("UndoTask", {label, state_->undoCommand->name()});
}

void Commander::updateMenus(MenuBar& menuBar, const Event&, bool) {
  menuBar.setItemString("Undo", undoItem());
  if (state_->undoCommand) menuBar.setItemEnabled("Undo", *this, true);
}

void Commander::disposeUndo() {
  if (!state_->undoCommand) return;
  state_->undoCommand->dispose();
  state_->undoCommand.reset();
}

}  // namespace qw

#include "framework/app/application_commander.h"

#include "framework/app/application.h"
#include "framework/app/event.h"
#include "framework/app/menu_bar.h"
#include "framework/commands/deferred_task.h"

namespace qw {

// The collapsed menu update, due at once.
class MenuTask final : public DeferredTask {
 public:
  explicit MenuTask(ApplicationCommander& commander) : commander_(commander) {}

  bool perform(Commander&) override {
    // Out of the queue: a new request from here on queues another update.
    commander_.menuUpdatePending_ = false;
    MenuBar* bar = menuBar();
    if (bar == nullptr) return false;
    bar->updateMenus(commander_.idleEvent_ ? *commander_.idleEvent_ : Event());
    return true;
  }

 private:
  ApplicationCommander& commander_;
};

ApplicationCommander::ApplicationCommander(Application& application)
    : Commander([&application] { return application.environment().theClock().now(); }), eventHandler_(application) {}

ApplicationCommander::~ApplicationCommander() = default;

void ApplicationCommander::open(unsigned idleMilliseconds) { eventHandler_.open(idleMilliseconds); }

void ApplicationCommander::close() { eventHandler_.close(); }

void ApplicationCommander::doNextCommand() { eventHandler_.doNextEvent(*this); }

bool ApplicationCommander::doDeferredCommand(Event& event) {
  const Event* outer = idleEvent_;
  idleEvent_ = &event;
  const bool ran = Commander::doDeferredCommand(event.when());
  idleEvent_ = outer;
  return ran;
}

void ApplicationCommander::postMenuUpdate() {
  if (menuUpdatePending_) return;
  menuUpdatePending_ = true;
  (void)std::make_shared<MenuTask>(*this)->post(*this);
}

void ApplicationCommander::undo() { (void)Commander::undo(); }

void ApplicationCommander::updateMenus(MenuBar& menuBar, const Event&, bool) {
  menuBar.setItemString("Undo", undoItem());
  if (hasUndoCommand()) menuBar.setItemEnabled("Undo", *this, true);
}

}  // namespace qw

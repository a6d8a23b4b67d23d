#include "framework/app/application.h"

#include <vector>

#include "framework/app/application_commander.h"
#include "framework/app/clipboard.h"
#include "framework/app/desktop.h"
#include "framework/app/menu_bar.h"
#include "framework/commands/command.h"

namespace qw {

namespace {

Application* theFrontApplication = nullptr;
std::vector<Application*> theProcesses;

}  // namespace

Application::Application(std::string name, Environment environment)
    : name_(std::move(name)), environment_(std::move(environment)) {}

Application::~Application() {
  if (theFrontApplication == this) close();
}

void Application::initial() {
  open();
  postInitial();
  while (run()) {
  }
  close();
}

void Application::open() {
  foreground_ = true;
  active_ = true;
  currentSession_ = 0;
  commander_ = std::make_shared<ApplicationCommander>(*this);
  commander_->open(environment_.idleMilliseconds);
  Commander::setCurrent(commander_.get());
  pushApplication(this);
  openDesktop();
  openClipboard();
}

void Application::openDesktop() {
  desktop_ = std::make_shared<Desktop>();
  desktop_->open();
}

void Application::openClipboard() {
  clipboard_ = std::make_shared<Clipboard>();
  clipboard_->open();
}

void Application::postInitial() {
  if (initialCommand_ && commander_) (void)initialCommand_->post(*commander_);
}

bool Application::run() {
  if (!active_) return false;
  commander_->doNextCommand();
  return true;
}

bool Application::quit() {
  active_ = false;
  return true;
}

void Application::close() {
  // Held until the end: closing the desktop closes windows whose handlers reach back here.
  const std::shared_ptr<Desktop> theDesktop = desktop_;
  const std::shared_ptr<Clipboard> theClipboard = clipboard_;
  const std::shared_ptr<ApplicationCommander> theCommander = commander_;
  if (theDesktop) theDesktop->close();
  if (theClipboard) theClipboard->close();
  if (theCommander) theCommander->close();
  target_.reset();
  clipboard_.reset();
  desktop_.reset();
  if (Commander::current() == theCommander.get()) Commander::setCurrent(nullptr);
  commander_.reset();
  (void)popApplication();
  theProcesses.clear();
  theFrontApplication = nullptr;
}

void Application::resume(Event&) {
  foreground_ = true;
  if (desktop_) desktop_->resume();
}

void Application::suspend(Event&) {
  foreground_ = false;
  if (desktop_) desktop_->suspend();
}

bool Application::setTarget(Responder* target) {
  if (commander_) commander_->postMenuUpdate();
  if (target == target_.lock().get()) return false;
  target_ = target != nullptr ? target->weak() : std::weak_ptr<Responder>();
  return true;
}

void Application::updateMenus(MenuBar& menuBar, const Event&, bool modal) {
  if (modal) {
    menuBar.setItemEnabled("Exit", *this, true);
    return;
  }
  for (const char* item : {"Exit", "About", "New", "Open", "Contents", "Search For Help On", "How To Use Help"}) {
    menuBar.setItemEnabled(item, *this, true);
  }
}

Application* application() { return theFrontApplication; }

void pushApplication(Application* application) {
  theProcesses.push_back(theFrontApplication);
  theFrontApplication = application;
}

bool popApplication() {
  if (theProcesses.empty()) return false;
  theFrontApplication = theProcesses.back();
  theProcesses.pop_back();
  return true;
}

Desktop* desktop() { return theFrontApplication ? theFrontApplication->desktop() : nullptr; }
ApplicationCommander* commander() { return theFrontApplication ? theFrontApplication->commander() : nullptr; }
Clipboard* clipboard() { return theFrontApplication ? theFrontApplication->clipboard() : nullptr; }

Cursors& cursors() {
  static Cursors ownCursors;
  return theFrontApplication ? theFrontApplication->cursors() : ownCursors;
}

MenuBar* menuBar() {
  const Desktop* theDesktop = desktop();
  return theDesktop ? theDesktop->menuBar() : nullptr;
}

std::shared_ptr<DesktopWindow> frontWindow() {
  const Desktop* theDesktop = desktop();
  return theDesktop ? theDesktop->frontWindow() : nullptr;
}

std::shared_ptr<Responder> target() { return theFrontApplication ? theFrontApplication->target() : nullptr; }

void setTarget(Responder* newTarget) {
  Desktop* theDesktop = desktop();
  if (theDesktop == nullptr) return;
  const std::shared_ptr<DesktopWindow> front = theDesktop->frontWindow();
  const std::shared_ptr<Responder> old = front ? front->currentTarget() : nullptr;
  theDesktop->setTarget(old.get(), newTarget);
}

std::shared_ptr<DesktopWindow> documentWindow() {
  const Desktop* theDesktop = desktop();
  if (theDesktop == nullptr) return nullptr;
  if (!isMdi()) return theDesktop->frontWindow();
  const std::shared_ptr<DesktopWindow> main = theDesktop->mainWindow();
  return main ? main->activeChild() : nullptr;
}

bool isMdi() { return theFrontApplication != nullptr && theFrontApplication->isMdi(); }
bool is3d() { return theFrontApplication != nullptr && theFrontApplication->is3d(); }

const Clock& clock() {
  static const SystemClock systemClock;
  return theFrontApplication ? theFrontApplication->environment().theClock() : systemClock;
}

}  // namespace qw

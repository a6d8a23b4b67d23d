#include "framework/app/application.h"

#include <algorithm>
#include <vector>

#include "base/messages.h"

#include "framework/app/application_commander.h"
#include "framework/app/clipboard.h"
#include "framework/app/desktop.h"
#include "framework/app/menu_bar.h"
#include "framework/commands/command.h"
#include "framework/media/error_text.h"
#include "framework/media/printer.h"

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
  // Every error number the program reports is named the same way from here on.
  installErrorNamer();
  foreground_ = true;
  active_ = true;
  openPrinter();
  currentSession_ = 0;
  commander_ = std::make_shared<ApplicationCommander>(*this);
  commander_->open(environment_.idleMilliseconds);
  Commander::setCurrent(commander_.get());
  pushApplication(this);
  openDesktop();
  openClipboard();
}

void Application::openPrinter() {
  printer_ = std::make_unique<Printer>();
  const std::shared_ptr<DesktopWindow> main = desktop_ ? desktop_->mainWindow() : nullptr;
  printer_->open(main ? main->handle() : nullptr);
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
  // A copy: a closing document may remove itself.
  for (const auto& document : std::vector(documents_)) {
    if (!document->close()) return false;
  }
  active_ = false;
  return true;
}

bool Application::removeDocument(const GenericDocument& document) {
  return std::erase_if(documents_, [&](const auto& held) { return held.get() == &document; }) > 0;
}

bool Application::mayReplaceMainDocument() {
  if (questions_ == nullptr) return false;
  if (documents_.empty()) return true;
  GenericDocument& first = *documents_.front();
  if (!first.isInMainWindow() || !first.isDirty()) return true;
  const std::string answer = questions_->verify(getMessage("SaveChangedDocument"));
  if (answer == "No") {
    first.setDirty(false);
    return true;
  }
  return answer == "Yes" && first.save();
}

bool Application::newDocument() {
  if (!mayReplaceMainDocument() || mainDocuments_.empty()) return false;
  const DocumentKind* kind = &mainDocuments_.front();
  if (mainDocuments_.size() > 1) {
    std::vector<std::string> names;
    for (const DocumentKind& each : mainDocuments_) names.push_back(each.name);
    std::sort(names.begin(), names.end());
    const auto chosen = questions_->choose(getMessage("SelectDocumentType"), names);
    const auto found = std::find_if(mainDocuments_.begin(), mainDocuments_.end(),
                                    [&](const DocumentKind& each) { return chosen && each.name == *chosen; });
    if (found == mainDocuments_.end()) return false;
    kind = &*found;
  }
  const std::shared_ptr<GenericDocument> document = kind->make();
  if (!document) return false;
  document->makeNew(*this);
  return true;
}

std::shared_ptr<GenericDocument> Application::openOneDocument(std::optional<std::string> path) {
  if (!mayReplaceMainDocument() || mainDocuments_.empty()) return nullptr;
  std::vector<std::shared_ptr<GenericDocument>> candidates;
  FileFilters filters;
  for (const DocumentKind& kind : mainDocuments_) {
    candidates.push_back(kind.make());
    if (!candidates.back()) return nullptr;
    for (const FileFilter& filter : candidates.back()->file().filters()) filters.push_back(filter);
  }
  if (!path) path = questions_->chooseFile(filters);
  if (!path) return nullptr;
  for (const auto& document : std::vector(documents_)) {
    if (document->file().specification() == *path) {
      document->bringToFront();
      return document;
    }
  }
  const std::shared_ptr<GenericDocument>& document = candidates.front();
  document->file().setSpecification(*path);
  if (!document->open(*this)) return nullptr;
  return document;
}

void Application::close() {
  // Held until the end: closing the desktop closes windows whose handlers reach back here.
  const std::shared_ptr<Desktop> theDesktop = desktop_;
  const std::shared_ptr<Clipboard> theClipboard = clipboard_;
  const std::shared_ptr<ApplicationCommander> theCommander = commander_;
  if (theDesktop) theDesktop->close();
  if (theClipboard) theClipboard->close();
  if (theCommander) theCommander->close();
  if (printer_) printer_->close();
  printer_.reset();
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

bool is3D() { return theFrontApplication != nullptr && theFrontApplication->is3DInterface(); }

const Clock& clock() {
  static const SystemClock systemClock;
  return theFrontApplication ? theFrontApplication->environment().theClock() : systemClock;
}

}  // namespace qw

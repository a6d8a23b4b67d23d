// The application object: the root that owns the commander, the desktop, the clipboard and
// the cursors, and carries the program from its start to its end. The program's own
// application derives from it and fills in the hooks (main window, documents handed over or
// dropped, desktop and clipboard of its own).
//
// The free functions below reach the current application, the one that open() pushed; they
// answer nothing before open() and after close().
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/cursors.h"
#include "framework/app/environment.h"
#include "framework/app/generic_document.h"
#include "framework/app/responder.h"

namespace qw {

class Event;
class Clipboard;
class Command;
class ApplicationCommander;
class Desktop;
class DesktopWindow;
class MenuBar;
class Printer;

class Application : public Responder {
 public:
  explicit Application(std::string name, Environment environment = {});
  ~Application() override;

  // The whole life: open, perform the initial command, run until the application is no
  // longer active, close.
  void initial();
  // Makes the cursors, the printer's settings and the commander (which starts the idle
  // timer), makes this the current application, then opens the desktop and the clipboard.
  virtual void open();
  // Performs the initial command, when there is one.
  void postInitial();
  // One step of the run loop: waits for one message and handles it. False, without waiting,
  // once the application is no longer active.
  [[nodiscard]] bool run();
  // Closes the documents and ends the run; answers false when one refuses, leaving the
  // application active.
  virtual bool quit();
  // The program's about box, from the Help menu; the framework's own application has none.
  virtual void about() {}
  // Closes and drops what the application owns.
  void close();

  const std::string& name() const { return name_; }
  bool isActive() const { return active_; }
  void setActive(bool active) { active_ = active; }
  bool isForeground() const { return foreground_; }
  // The program becomes, or stops being, the active application of the system.
  virtual void resume(Event& event);
  virtual void suspend(Event& event);
  // 1, 2, 3, ... from open(); numbers untitled documents.
  int sessionNumber() { return ++currentSession_; }
  bool isMdi() const { return mdi_; }
  void setMdi(bool mdi) { mdi_ = mdi; }
  // Whether edit fields, lists, graphic items and view backgrounds take the sunken 3D look.
  bool is3DInterface() const { return threeD_; }
  void set3DInterface(bool threeD) { threeD_ = threeD; }
  // The creator code written into data files.
  std::uint32_t signature() const { return signature_; }

  // The keyboard target: the responder that receives keys, idle ticks and edit commands.
  std::shared_ptr<Responder> target() const { return target_.lock(); }
  // Queues a menu update, then makes the responder the target; false when it already was.
  virtual bool setTarget(Responder* target);
  // Enables the items that the application always offers.
  void updateMenus(MenuBar& menuBar, const Event& event, bool modal) override;

  // Present from open() to close().
  ApplicationCommander* commander() const { return commander_.get(); }
  Desktop* desktop() const { return desktop_.get(); }
  Clipboard* clipboard() const { return clipboard_.get(); }
  Printer* printer() const { return printer_.get(); }
  Cursors& cursors() { return cursors_; }
  const Environment& environment() const { return environment_; }

  // The generic document operations (see generic_document.h). Without questions, nothing
  // is asked and no document made.
  void addDocument(std::shared_ptr<GenericDocument> document) { documents_.push_back(std::move(document)); }
  // False when the document is not one of the application's.
  bool removeDocument(const GenericDocument& document);
  const std::vector<std::shared_ptr<GenericDocument>>& documents() const { return documents_; }
  void setMainDocuments(std::vector<DocumentKind> kinds) { mainDocuments_ = std::move(kinds); }
  void setDocumentQuestions(DocumentQuestions* questions) { questions_ = questions; }
  // A new document of the only kind, or of the kind the user chooses; false when the user
  // cancels or there is no kind.
  bool newDocument();
  // The document of the file, asked for when there is none: the open one that has the same
  // path, or a new document of the first kind opened on it. Null when cancelled or failed.
  std::shared_ptr<GenericDocument> openOneDocument(std::optional<std::string> path = std::nullopt);

  // The command performed once before the first run step.
  void setInitialCommand(std::shared_ptr<Command> command) { initialCommand_ = std::move(command); }

  // Makes and opens the main window; the desktop calls it while it opens.
  virtual std::shared_ptr<DesktopWindow> openMainWindow() { return nullptr; }
  // A document handed over by another copy of the program (the event carries a global atom
  // in wParam), and files dropped on a window.
  virtual void openDocumentEvent(Event&) {}
  virtual void acceptDrag(Event&) {}

 protected:
  virtual void openDesktop();
  virtual void openClipboard();
  // The print settings, for dialogs owned by the main window when there is one.
  void openPrinter();
  void setDesktop(std::shared_ptr<Desktop> desktop) { desktop_ = std::move(desktop); }
  void setClipboard(std::shared_ptr<Clipboard> clipboard) { clipboard_ = std::move(clipboard); }

 private:
  std::string name_;
  Environment environment_;
  bool active_ = false;
  bool foreground_ = false;
  bool mdi_ = false;
  bool threeD_ = true;
  int currentSession_ = 0;
  std::uint32_t signature_ = 0x51574B31;  // "QWK1"
  std::weak_ptr<Responder> target_;
  std::shared_ptr<Command> initialCommand_;
  Cursors cursors_;
  std::shared_ptr<ApplicationCommander> commander_;
  std::shared_ptr<Desktop> desktop_;
  std::shared_ptr<Clipboard> clipboard_;
  std::unique_ptr<Printer> printer_;
  std::vector<std::shared_ptr<GenericDocument>> documents_;
  std::vector<DocumentKind> mainDocuments_;
  DocumentQuestions* questions_ = nullptr;

  // Offers a changed document in the main window for saving; false when the user cancels
  // or the save fails.
  bool mayReplaceMainDocument();
};

// The current application; null before it opens and after it closes.
Application* application();
// Makes the application current, keeping the previous one; popApplication restores it and
// answers false when there is none to restore.
void pushApplication(Application* application);
bool popApplication();

// Through the current application; null (or nothing) without one.
Desktop* desktop();
ApplicationCommander* commander();
Clipboard* clipboard();
// The application's cursors; a set of its own when there is no application.
Cursors& cursors();
MenuBar* menuBar();
std::shared_ptr<DesktopWindow> frontWindow();
std::shared_ptr<Responder> target();
// The new target, or the front window's own target when it is null, or the desktop.
void setTarget(Responder* target);
// The window of the current document: the active MDI document window, or the front window.
std::shared_ptr<DesktopWindow> documentWindow();
bool isMdi();
// The current application's 3D look; false without one.
bool is3D();
// The program's clock: the application's, or the system's.
const Clock& clock();

}  // namespace qw

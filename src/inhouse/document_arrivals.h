// Documents that arrive from outside: a path that a second copy of the program hands over in
// a global atom, and the files dropped on the main window. They are opened in the order they
// came; a file that fails to open drops the rest of its drop. While an alert, a file dialog or a modal
// editor is up they wait, since opening a sheet under it would change the window it works
// on; they are opened once nothing modal is left.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/app/application.h"
#include "preferences/preferences.h"

namespace qw {

class Commander;
class Desktop;

// The path the atom holds, read whole (an atom holds up to 255 characters); nothing for an
// atom without text. The atom is deleted in both cases.
std::optional<std::string> takeHandedOverPath(ATOM atom);
// The names of the dropped files in the order the system lists them; the drop is released.
std::vector<std::string> takeDroppedFiles(HDROP drop);

class DocumentArrivals {
 public:
  // Opens one document; false when it failed, which drops the documents after it.
  using Opener = std::function<bool(const std::string& path)>;
  explicit DocumentArrivals(Opener opener) : opener_(std::move(opener)) {}

  // Opens the documents at once, or, while something modal is up, keeps them and asks the
  // commander to try again on its idle ticks.
  void arrive(const std::vector<std::string>& paths, const Desktop* desktop, Commander* commander);
  // Opens what waits unless something modal is still up; true when nothing waits after.
  bool openWaiting(const Desktop* desktop);
  bool hasWaiting() const { return !waiting_.empty(); }

  // Whether an alert, a file dialog or a modal window is up.
  static bool isModalUp(const Desktop* desktop);

 private:
  Opener opener_;
  // One batch per hand-over or drop, in the order they came.
  std::deque<std::deque<std::string>> waiting_;
  bool retryQueued_ = false;
};

// An application that keeps the preferences and opens handed-over and dropped documents
// through openOneDocument().
class InhouseApplication : public Application {
 public:
  explicit InhouseApplication(std::string name, Environment environment = {});

  Preferences& preferences() { return preferences_; }

  void openDocumentEvent(Event& event) override;
  void acceptDrag(Event& event) override;
  DocumentArrivals& arrivals() { return arrivals_; }

 protected:
  // Opens a document that came from outside; false when it did not open.
  virtual bool openArrivedDocument(const std::string& path) { return openOneDocument(path) != nullptr; }

 private:
  Preferences preferences_;
  DocumentArrivals arrivals_;
};

// The preferences of the current application; null when it keeps none.
Preferences* preferences();

}  // namespace qw

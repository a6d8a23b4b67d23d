// The documents of the framework's generic document operations, which serve a program whose
// main window shows one document at a time: a new document of a kind the user picks, opening
// a file (bringing up the document that already holds it), and closing them all on quit. A
// changed document in the main window is offered for saving first. The editor has document
// operations of its own and uses none of these.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/media/file.h"

namespace qw {

class Application;

class GenericDocument {
 public:
  virtual ~GenericDocument() = default;

  virtual bool isDirty() const = 0;
  virtual void setDirty(bool dirty) = 0;
  [[nodiscard]] virtual bool save() = 0;
  // False when the document refuses to close.
  [[nodiscard]] virtual bool close() = 0;
  // Whether the document is shown in the program's main window.
  virtual bool isInMainWindow() const = 0;
  virtual File& file() = 0;
  virtual void bringToFront() = 0;
  // Starts the document empty, or opens the file it holds.
  virtual void makeNew(Application& application) = 0;
  [[nodiscard]] virtual bool open(Application& application) = 0;
};

// A kind of document the program can make, by the name the user chooses it by.
struct DocumentKind {
  std::string name;
  std::function<std::shared_ptr<GenericDocument>()> make;
};

// The questions the generic operations ask, answered by the windows the program shows.
class DocumentQuestions {
 public:
  virtual ~DocumentQuestions() = default;
  // "Yes", "No" or "Cancel".
  virtual std::string verify(std::string_view text) = 0;
  // One of the names, or nothing when the user cancels.
  virtual std::optional<std::string> choose(std::string_view prompt, const std::vector<std::string>& names) = 0;
  // A path from the open dialog offering the filters, or nothing when the user cancels.
  virtual std::optional<std::string> chooseFile(const FileFilters& filters) = 0;
};

}  // namespace qw

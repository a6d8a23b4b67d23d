// What a property page or a value editor needs of the style sheet it edits. The window that
// holds the page or editor answers it (the style sheet window, or a statement editor), so an
// editor always works on the sheet of its own window, never on whichever window is in front.
#pragma once

#include <optional>
#include <string>

#include "framework/media/file.h"

namespace qw {

class CssStyleSheet;

class SheetContext {
 public:
  // The style sheet document the window edits; none for a window without one.
  virtual CssStyleSheet* styleSheet() const = 0;
  // The full path of the sheet's file; none while the sheet has never been saved. Asking
  // leaves the last error as it was.
  virtual std::optional<std::string> sheetPath() const = 0;
  // A stop alert with the message under the title, modal while it is up.
  virtual void showStopAlert(const std::string& message, const std::string& title) = 0;
  // The system's open dialog with the file types; none when the user cancels.
  virtual std::optional<std::string> chooseFile(const FileFilters& filters) = 0;

 protected:
  ~SheetContext() = default;
};

}  // namespace qw

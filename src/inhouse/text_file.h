// The text file of the editor's documents, linked pages and preview files. It reports its
// errors through its callers' messages rather than an alert of its own, and its open dialog
// keeps the palettes out of sight and the menus disabled while it is up.
#pragma once

#include <string>

#include "framework/media/file.h"
#include "preferences/file_reference.h"

namespace qw {

class TextFile : public File {
 public:
  explicit TextFile(std::string specification = {});
  // The file a stored reference names; it need not exist.
  explicit TextFile(const FileReference& reference) : TextFile(reference.location()) {}

  // The system's open dialog over the main window; takes the chosen path, false when the
  // user cancels (the file is then unchanged).
  [[nodiscard]] bool chooseFile(const FileFilters& filters);
};

}  // namespace qw

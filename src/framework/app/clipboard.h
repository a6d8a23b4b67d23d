// The system clipboard, for plain text. Text goes on it in CF_TEXT as a block of 8-bit
// characters ending with a NUL byte, on behalf of the main window.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

namespace qw {

class Clipboard {
 public:
  virtual ~Clipboard() = default;

  // Registers the program's private format names.
  void open();
  void close();
  const std::vector<UINT>& registeredFormats() const { return registeredFormats_; }

  // Puts the text on the clipboard, replacing everything on it when emptyFirst is true and
  // only earlier text otherwise. False when nothing could be put (another program holds the
  // clipboard, no memory); the clipboard is then unchanged.
  [[nodiscard]] bool putText(bool emptyFirst, std::string_view text);
  // The text on the clipboard, up to its NUL byte; nothing when there is none or the
  // clipboard cannot be opened.
  std::optional<std::string> getText() const;

 private:
  std::vector<UINT> registeredFormats_;
};

}  // namespace qw

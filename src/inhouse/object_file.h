// The editor's own object file: it keeps every code its operations end with in the error
// store, so that its callers show their own messages, and it never shows an alert or a save
// dialog of its own.
#pragma once

#include <string>
#include <string_view>

#include "framework/media/object_file.h"

namespace qw {

class KvObjectFile : public ObjectFile {
 public:
  explicit KvObjectFile(std::string specification = {});

  // Records the code in the error store, 0 included, then closes and fails for any other.
  [[nodiscard]] bool error(long code) override;
  // Never asks where to save: an object file is written only to the path the program gave
  // it, so this fails at once and the path stays as it was.
  [[nodiscard]] bool putFile(HWND owner, std::string_view defaultName) override;
};

}  // namespace qw

// A file known only by its path: a listed browser program, a preview document or a recently
// opened document. The names the program shows are derived from the path; nothing here
// touches the file itself, so a reference may name a file that does not exist.
#pragma once

#include <string>
#include <string_view>

namespace qw {

// The part of a path after its last "\"; the whole path when it has none.
std::string_view extractFileName(std::string_view path);
// A file name without its last "." and what follows; the whole name when it has none.
std::string_view removeFileExtension(std::string_view fileName);
// The path cut back to its last "\", which it keeps; empty when the path has none.
std::string_view extractFolder(std::string_view path);
// The folder and the name joined by exactly one "\", whether or not the folder ends in one.
// An empty folder gives the name alone.
std::string joinPath(std::string_view folder, std::string_view name);

class FileReference {
 public:
  FileReference() = default;
  explicit FileReference(std::string location) : location_(std::move(location)) {}

  // The full path; empty for a reference that was never given one.
  const std::string& location() const { return location_; }
  // The file name: "viewer.exe" for C:\Programs\Viewer\viewer.exe.
  std::string name() const { return std::string(extractFileName(location_)); }
  // The file name without its extension, "viewer": the name under which a browser or a
  // document is listed in menus and list editors.
  std::string userName() const { return std::string(removeFileExtension(extractFileName(location_))); }

  // Two references are the same file when their paths are equal.
  friend bool operator==(const FileReference&, const FileReference&) = default;

 private:
  std::string location_;
};

// A browser the user listed for previewing. It is started through its location and listed
// and chosen under its userName().
using BrowserRecord = FileReference;

}  // namespace qw

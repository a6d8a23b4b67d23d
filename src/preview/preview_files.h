// The temporary files that previews write: each is a new file, never one that was there
// before, and is remembered from the moment it exists until it is deleted again. A folder
// that cannot be written gives way to a folder of the program's own in the user's
// temporary folder.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qw {

// The name of a new file: the stem and extension, or on a later attempt with "-2", "-3",
// ... before the extension, so that a name taken by another file is never reused.
std::string previewFileName(std::string_view stem, std::string_view extension, int attempt);

class PreviewFiles {
 public:
  // How long a page stays for the browser that reads it, before the periodic clean-up may
  // delete it.
  static constexpr std::int64_t kPeriodMilliseconds = 60000;

  struct Entry {
    std::string path;
    std::int64_t createdAt = 0;  // the program's clock, in milliseconds
  };

  // `fallbackFolder` gives the folder for the files that their own folder refuses.
  explicit PreviewFiles(std::function<std::string()> fallbackFolder) : fallbackFolder_(std::move(fallbackFolder)) {}

  // Creates a new file named from the stem and extension in the folder (or the fallback
  // folder), writes the text and answers its path. Fails, with the reason in the error
  // store, when no file could be made or written; a file made but not written is listed
  // all the same, so that it is cleaned up.
  std::optional<std::string> write(std::string_view folder, std::string_view stem, std::string_view extension,
                                   std::string_view text, std::int64_t now);
  // Reserves a new, empty file as write() does, for text that depends on its path; fill
  // it with rewrite().
  std::optional<std::string> create(std::string_view folder, std::string_view stem, std::string_view extension,
                                    std::int64_t now);
  // Writes the text into a file this list holds.
  [[nodiscard]] bool rewrite(const std::string& path, std::string_view text);

  // Deletes the listed files: all of them, or only those older than one period. A file
  // already gone counts as deleted; one that cannot be deleted stays listed.
  void deleteFiles(std::int64_t now, bool all);

  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::optional<std::string> createIn(const std::string& folder, std::string_view stem, std::string_view extension,
                                      std::int64_t now);
  bool holds(const std::string& path) const;

  std::function<std::string()> fallbackFolder_;
  std::vector<Entry> entries_;
};

}  // namespace qw

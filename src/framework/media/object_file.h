// A file that holds one archived value behind a 512-byte header: the signature, the save
// time and the sizes of the archive's two blocks, which follow the header.
//
// readObject() and writeObject() take the place of the data file's length-prefixed ones and
// work on an open file at its start; loadObject() and saveObject() read and save the whole
// file: loading opens it for reading only and shares it, the save goes through the file's
// safe save.
#pragma once

#include <optional>
#include <string>

#include "base/object_archive.h"
#include "framework/media/file.h"

namespace qw {

class ObjectFile : public File {
 public:
  explicit ObjectFile(std::string specification = {});

  static FileFilters objectFilters();

  // Fails silently for a file that is no object file; a header whose sizes reach past the
  // end of the file, or blocks that cannot be restored, fail through error(). After any
  // failure the file is closed.
  std::optional<RestoredArchive> readObject();
  // Writes the header and the blocks from the start; bytes beyond them stay.
  [[nodiscard]] bool writeObject(const ArchiveGraph& graph, ArchiveRef root);

  std::optional<RestoredArchive> loadObject();
  [[nodiscard]] bool saveObject(const ArchiveGraph& graph, ArchiveRef root);
};

// The bytes of an object file holding the value, saved at the time given.
std::optional<std::string> objectFileBytes(const ArchiveGraph& graph, ArchiveRef root, std::uint32_t saveTime);

}  // namespace qw

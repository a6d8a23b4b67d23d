#include "../../tools/host_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/errors.h"

namespace qw {
namespace {

// The developers' tools read what they are given as the editor would, and a folder is no file.
TEST(HostFiles, AFolderIsNotReadAndSaysWhy) {
  const auto folder = std::filesystem::temp_directory_path();
  HostFiles files;
  clearLastError();
  EXPECT_FALSE(files.read(folder.string()));
  EXPECT_FALSE(lastError().empty());

  const auto missing = (folder / "quillwork-no-such-file.css").string();
  clearLastError();
  EXPECT_FALSE(files.read(missing));
  EXPECT_FALSE(lastError().empty());
}

}  // namespace
}  // namespace qw

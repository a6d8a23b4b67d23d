// Files of the host system for the developers' tools: whole files through the standard
// library, with the reason of a failure in the error store.
#pragma once

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/errors.h"
#include "document/sheet_services.h"

namespace qw {

class HostFiles : public FileAccess {
 public:
  std::optional<std::string> read(const std::string& path) override {
    // A folder opens as a stream here, and the end of that stream lies beyond any size.
    std::error_code noStatus;
    if (std::filesystem::is_directory(path, noStatus)) {
      setLastErrorMessage(std::strerror(EISDIR));
      return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
      setLastErrorMessage(std::strerror(errno));
      return std::nullopt;
    }
    // Read whole in one piece of its own size; a stream that has no size is read to its end.
    const auto size = in.tellg();
    if (size < 0) {
      in.clear();
      return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string text(std::size_t(size), '\0');
    in.seekg(0);
    if (!in.read(text.data(), std::streamsize(text.size()))) {
      setLastErrorMessage(std::strerror(errno));
      return std::nullopt;
    }
    return text;
  }
  bool write(const std::string& path, std::string_view text) override {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), std::streamsize(text.size()));
    out.close();
    if (!out) {
      setLastErrorMessage(std::strerror(errno));
      return false;
    }
    return true;
  }
  std::optional<std::int64_t> modificationTime(const std::string& path) override {
    std::error_code error;
    const auto time = std::filesystem::last_write_time(path, error);
    if (error) return std::nullopt;
    return std::int64_t(time.time_since_epoch().count());
  }
};

}  // namespace qw

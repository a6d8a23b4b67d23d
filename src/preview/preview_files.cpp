#include "preview/preview_files.h"

#include <windows.h>

#include <algorithm>

#include "base/errors.h"
#include "framework/media/handle.h"
#include "preferences/file_reference.h"

namespace qw {

namespace {

// Enough names for every preview of one stamp; beyond them the folder is taken to be full.
constexpr int kAttempts = 100;

bool writeAll(HANDLE file, std::string_view text) {
  while (!text.empty()) {
    DWORD written = 0;
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(text.size(), 1 << 20));
    if (!WriteFile(file, text.data(), chunk, &written, nullptr) || written == 0) return false;
    text.remove_prefix(written);
  }
  return FlushFileBuffers(file) != 0;
}

}  // namespace

std::string previewFileName(std::string_view stem, std::string_view extension, int attempt) {
  std::string name(stem);
  if (attempt > 1) name += "-" + std::to_string(attempt);
  return name + std::string(extension);
}

std::optional<std::string> PreviewFiles::createIn(const std::string& folder, std::string_view stem,
                                                  std::string_view extension, std::int64_t now) {
  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    std::string path = joinPath(folder, previewFileName(stem, extension, attempt));
    FileHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file) {
      entries_.push_back({path, now});
      return path;
    }
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
      setLastError(static_cast<long>(error));
      return std::nullopt;
    }
  }
  setLastError(ERROR_FILE_EXISTS);
  return std::nullopt;
}

std::optional<std::string> PreviewFiles::create(std::string_view folder, std::string_view stem,
                                                std::string_view extension, std::int64_t now) {
  if (!folder.empty()) {
    if (auto path = createIn(std::string(folder), stem, extension, now)) return path;
  }
  const std::string fallback = fallbackFolder_ ? fallbackFolder_() : std::string();
  if (fallback.empty()) return std::nullopt;
  CreateDirectoryA(fallback.c_str(), nullptr);
  return createIn(fallback, stem, extension, now);
}

bool PreviewFiles::holds(const std::string& path) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) { return entry.path == path; });
}

bool PreviewFiles::rewrite(const std::string& path, std::string_view text) {
  if (!holds(path)) {
    setLastError(ERROR_ACCESS_DENIED);
    return false;
  }
  FileHandle file(
      CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file || !writeAll(file.get(), text)) {
    setLastError(static_cast<long>(GetLastError()));
    return false;
  }
  if (!CloseHandle(file.release())) {
    setLastError(static_cast<long>(GetLastError()));
    return false;
  }
  return true;
}

std::optional<std::string> PreviewFiles::write(std::string_view folder, std::string_view stem,
                                               std::string_view extension, std::string_view text, std::int64_t now) {
  auto path = create(folder, stem, extension, now);
  if (!path || !rewrite(*path, text)) return std::nullopt;
  return path;
}

void PreviewFiles::deleteFiles(std::int64_t now, bool all) {
  std::erase_if(entries_, [&](const Entry& entry) {
    if (!all && now - entry.createdAt < kPeriodMilliseconds) return false;
    if (DeleteFileA(entry.path.c_str())) return true;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
  });
}

}  // namespace qw

#include "framework/media/file_dialogs.h"

#include <commdlg.h>

#include <algorithm>
#include <vector>

namespace qw {

namespace {

// Room for the longest path the user may pick, and for the initial name whatever its length.
std::vector<char> pathBuffer(std::string_view initial) {
  std::vector<char> buffer(std::max<std::size_t>(4 * MAX_PATH, initial.size() + 1), '\0');
  std::copy(initial.begin(), initial.end(), buffer.begin());
  return buffer;
}

}  // namespace

std::string filterText(const FileFilters& filters) {
  if (filters.empty()) return {};
  std::string text;
  for (const auto& filter : filters) {
    text += filter.description;
    text += '\0';
    text += filter.pattern;
    text += '\0';
  }
  text += '\0';
  return text;
}

std::string defaultExtension(const FileFilters& filters) {
  if (filters.empty()) return {};
  const auto& pattern = filters.front().pattern;
  const auto dot = pattern.find('.');
  return dot == std::string::npos ? std::string() : pattern.substr(dot + 1);
}

std::optional<std::string> chooseFileToOpen(HWND owner, const FileFilters& filters) {
  const std::string filter = filterText(filters);
  auto file = pathBuffer({});
  std::vector<char> title(MAX_PATH, '\0');
  OPENFILENAMEA record{};
  record.lStructSize = sizeof record;
  record.hwndOwner = owner;
  record.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
  record.lpstrFile = file.data();
  record.nMaxFile = static_cast<DWORD>(file.size());
  record.lpstrFileTitle = title.data();
  record.nMaxFileTitle = static_cast<DWORD>(title.size());
  // The file is opened to be edited and saved, so there is no "Open as read-only" to offer.
  record.Flags = OFN_PATHMUSTEXIST | OFN_SHOWHELP | OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;
  if (!GetOpenFileNameA(&record)) return std::nullopt;
  return std::string(file.data());
}

std::optional<std::string> chooseFileToSave(HWND owner, std::string_view initialName, const FileFilters& filters) {
  const std::string filter = filterText(filters);
  const std::string extension = defaultExtension(filters);
  auto file = pathBuffer(initialName);
  std::vector<char> title(MAX_PATH, '\0');
  OPENFILENAMEA record{};
  record.lStructSize = sizeof record;
  record.hwndOwner = owner;
  record.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
  record.lpstrFile = file.data();
  record.nMaxFile = static_cast<DWORD>(file.size());
  record.lpstrFileTitle = title.data();
  record.nMaxFileTitle = static_cast<DWORD>(title.size());
  record.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
  record.Flags = OFN_LONGNAMES | OFN_SHOWHELP | OFN_OVERWRITEPROMPT;
  if (!GetSaveFileNameA(&record)) return std::nullopt;
  return std::string(file.data());
}

bool File::getFile(HWND owner, const FileFilters& filters) {
  auto path = chooseFileToOpen(owner, filters);
  if (!path) return false;
  setSpecification(std::move(*path));
  return true;
}

bool File::putFile(HWND owner, std::string_view defaultName) {
  auto path = chooseFileToSave(owner, specification().empty() ? defaultName : specification(), filters());
  if (!path) return false;
  setSpecification(std::move(*path));
  return true;
}

}  // namespace qw

// The system's open and save dialogs. The filters become the dialogs' type list; the save
// dialog takes its default extension from the first pattern ("CSS" for "*.CSS").
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "framework/media/file.h"

namespace qw {

// "Description", 0, "pattern", 0, ... and a last 0; empty for no filters.
std::string filterText(const FileFilters& filters);
// The first pattern's text after its first "."; empty when it has none.
std::string defaultExtension(const FileFilters& filters);

// The path of an existing file the user chose; nothing when cancelled.
std::optional<std::string> chooseFileToOpen(HWND owner, const FileFilters& filters);
// The path the user chose to save under, starting from the given name; nothing when
// cancelled.
std::optional<std::string> chooseFileToSave(HWND owner, std::string_view initialName, const FileFilters& filters);

}  // namespace qw

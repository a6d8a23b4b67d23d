// The editor's menu bar: File, Edit, Statement, Properties, Preview, Windows and Help, with
// their items, access characters and shortcuts. The File menu lists the recent documents
// after its own items, the Windows menu the open style sheet windows after its own, and the
// Preview menu's two submenus the browsers and the preview documents above their own item.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/menus/menu.h"
#include "preferences/preferences.h"

namespace qw {

class Menubar;

// The menus of the bar, left to right.
const std::vector<std::string>& editorMenuNames();
// The definition of one of them.
std::optional<MenuDefinition> editorMenu(std::string_view name);

// Replaces the File menu's recent documents: one item for each, shown without extension,
// after a separator; none when the list is empty.
void rebuildRecentDocuments(Menubar& bar, const std::vector<FileReference>& documents);
// Fills the Preview menu's submenus from the preferences and sets its check marks.
void rebuildPreviewMenu(Menubar& bar, const Preferences& preferences);

}  // namespace qw

// The framework's Windows menu: it arranges and closes the document windows of the MDI main
// window, and offers its items only while a document window is open. The editor's Windows
// menu adds its list of windows to it.
#pragma once

#include "framework/menus/menu.h"

namespace qw {

MenuDefinition standardWindowsMenu();

// The Windows menu's own part of an update pass: its four items, enabled while the main
// window's MDI client has a document window.
void updateStandardWindowsMenu(Menu& menu, MenuBar& bar);

}  // namespace qw

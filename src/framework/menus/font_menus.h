// Menus that change the font of whatever the front window is editing: its face, its size,
// and its style and justification. They act on the fonts the window reports for the item
// that has the keyboard and hand them back; their updates check what the first font is. No
// menu of the editor includes them: a definition attaches them through submenu items.
#pragma once

#include <string>
#include <vector>

#include "framework/menus/menu.h"

namespace qw {

// The face menu, with one item for each face given.
MenuDefinition fontMenu(const std::vector<std::string>& faces = {});
// 9 to 24 points, smaller, larger, and another size asked for.
MenuDefinition fontSizeMenu();
// Plain, bold, italic, underline; left, centred, right.
MenuDefinition fontStyleMenu();

// A font size in points: a positive size as it is, a character height in pixels (negative)
// at the display's resolution, a half rounding to the even neighbour.
int fontSizeInPoints(int size);

}  // namespace qw

// The two buttons at the end of every line of a property page: the question mark, which
// explains the property, and the warning, hidden until a targeted browser lacks it.
#pragma once

#include <string>

#include "framework/windows/view.h"

namespace qw {

WindowItem& addInfoButton(View& page, std::string name, const Rect& frame);
// Starts hidden and inactive.
WindowItem& addWarningButton(View& page, std::string name, const Rect& frame);

}  // namespace qw

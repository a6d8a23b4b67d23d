// The editor as the executable runs it: the shell with every part the program has. The
// journeys run the same program inside their own process.
#pragma once

#include "shell/css_application.h"

namespace qw {

// The parts below the shell (pages, statement editors, preview) and the window of each sheet.
CssApplication::Options programOptions();

}  // namespace qw

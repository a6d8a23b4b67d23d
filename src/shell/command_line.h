// Starting the editor: the document the command line names, and the hand-over of that
// document to a copy of the program that is already running, so that only one copy runs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qw {

// The document named after the program on a command line: the program's own token is
// skipped by the rule the system splits command lines with (quoted, or up to the first
// blank), the rest is trimmed of blanks and of the quotes around it. None when nothing is left.
std::optional<std::string> documentFromCommandLine(std::string_view commandLine);

// The path made absolute against the current directory; the path as it is when the system
// cannot resolve it.
std::string absolutePath(const std::string& path);

enum class HandOver {
  NoOtherCopy,  // this copy is the only one and runs the editor
  HandedOver,   // another copy runs; it has the document, if any, and is in front
  TooLong,      // another copy runs, but the path does not fit in a global atom
};

// Looks for a top-level window of the program's class and, when there is one, posts the
// document's path in a global atom (WM_USER, the atom in wParam) to the running copy's main
// window, the one with the menu bar, and brings it to the front.
HandOver handOverToRunningCopy(const std::string& windowClass, const std::optional<std::string>& document);

}  // namespace qw

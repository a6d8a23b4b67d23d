#include "shell/command_line.h"

#include <windows.h>

namespace qw {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The longest text a global atom holds.
constexpr std::size_t kLongestAtom = 255;

// The running copy's main window: of the top-level windows of the class (its splash, alerts
// and palettes are some too), the one with the menu bar; else the first.
HWND runningMainWindow(const std::string& windowClass) {
  const HWND first = FindWindowExA(nullptr, nullptr, windowClass.c_str(), nullptr);
  for (HWND window = first; window != nullptr; window = FindWindowExA(nullptr, window, windowClass.c_str(), nullptr)) {
    if (GetMenu(window) != nullptr) return window;
  }
  return first;
}

}  // namespace

std::optional<std::string> documentFromCommandLine(std::string_view commandLine) {
  std::size_t position = 0;
  if (!commandLine.empty() && commandLine.front() == '"') {
    const std::size_t closing = commandLine.find('"', 1);
    position = closing == std::string_view::npos ? commandLine.size() : closing + 1;
  } else {
    while (position < commandLine.size() && !isBlank(commandLine[position])) ++position;
  }
  std::string_view rest = commandLine.substr(position);
  while (!rest.empty() && isBlank(rest.front())) rest.remove_prefix(1);
  while (!rest.empty() && isBlank(rest.back())) rest.remove_suffix(1);
  if (!rest.empty() && rest.front() == '"') rest.remove_prefix(1);
  if (!rest.empty() && rest.back() == '"') rest.remove_suffix(1);
  if (rest.empty()) return std::nullopt;
  return std::string(rest);
}

std::string absolutePath(const std::string& path) {
  const DWORD needed = GetFullPathNameA(path.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return path;
  std::string full(needed, '\0');
  const DWORD length = GetFullPathNameA(path.c_str(), needed, full.data(), nullptr);
  if (length == 0 || length >= needed) return path;
  full.resize(length);
  return full;
}

HandOver handOverToRunningCopy(const std::string& windowClass, const std::optional<std::string>& document) {
  const HWND running = runningMainWindow(windowClass);
  if (running == nullptr) return HandOver::NoOtherCopy;
  HandOver outcome = HandOver::HandedOver;
  if (document) {
    const ATOM atom = document->size() <= kLongestAtom ? GlobalAddAtomA(document->c_str()) : 0;
    if (atom == 0) {
      outcome = HandOver::TooLong;
    } else if (!PostMessageA(running, WM_USER, atom, 0)) {
      GlobalDeleteAtom(atom);
    }
  }
  SetForegroundWindow(running);
  return outcome;
}

}  // namespace qw

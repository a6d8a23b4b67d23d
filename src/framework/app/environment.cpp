#include "framework/app/environment.h"

#include <shellapi.h>

#include <vector>

namespace qw {

const Clock& Environment::theClock() const {
  static const SystemClock systemClock;
  return clock ? *clock : systemClock;
}

std::string Environment::theProgramFolder() const {
  if (!programFolder.empty()) return programFolder;
  std::vector<char> path(MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      std::string full(path.data(), length);
      return full.substr(0, full.find_last_of("\\/") + 1);
    }
    path.resize(path.size() * 2);
  }
}

std::string Environment::theTemporaryFolder() const {
  if (!temporaryFolder.empty()) return temporaryFolder;
  char path[MAX_PATH + 1] = {};
  const DWORD length = GetTempPathA(sizeof path, path);
  return length > 0 && length < sizeof path ? std::string(path, length) : std::string();
}

bool Environment::startProgram(const std::string& program, const std::string& commandLine) const {
  if (launch) return launch(program, commandLine);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // CreateProcessA may write into the command line.
  std::vector<char> line(commandLine.begin(), commandLine.end());
  line.push_back('\0');
  if (!CreateProcessA(program.c_str(), line.data(), nullptr, nullptr, FALSE, CREATE_NEW_PROCESS_GROUP, nullptr, nullptr,
                      &startup, &process))
    return false;
  releaseStartedProcess(process);
  return true;
}

void releaseStartedProcess(const PROCESS_INFORMATION& process) {
  const auto names = [](DWORD named, DWORD started) { return named != 0 && named == started; };
  if (process.hThread && names(GetThreadId(process.hThread), process.dwThreadId)) CloseHandle(process.hThread);
  if (process.hProcess && names(GetProcessId(process.hProcess), process.dwProcessId)) CloseHandle(process.hProcess);
}

bool Environment::openWithShell(HWND owner, const std::string& document) const {
  if (shellOpen) return shellOpen(owner, document);
  // Values above 32 mean success.
  const auto result =
      reinterpret_cast<INT_PTR>(ShellExecuteA(owner, "open", document.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  return result > 32;
}

}  // namespace qw

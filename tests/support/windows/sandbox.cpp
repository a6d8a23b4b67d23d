#include "support/windows/sandbox.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace qw::testing {

namespace {

int nextNumber() {
  static int number = 0;
  return ++number;
}

std::string uniqueName(const char* prefix) {
  return std::string(prefix) + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(nextNumber());
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
  char base[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, base);
  // Process numbers come round again in the next run, and a folder an earlier run could not
  // remove (an open dialog's current folder, say) would hand its files to this one.
  do {
    path_ = std::string(base) + uniqueName("qw-test-");
  } while (!CreateDirectoryA(path_.c_str(), nullptr) && GetLastError() == ERROR_ALREADY_EXISTS);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryFolder::file(const std::string& name, const std::string& content) const {
  const std::string full = path_ + "\\" + name;
  std::ofstream(full, std::ios::binary) << content;
  return full;
}

std::string TemporaryFolder::read(const std::string& name) const {
  std::ifstream in(path_ + "\\" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

RegistrySandbox::RegistrySandbox() : path_("Software\\Quillwork Tests\\" + uniqueName("")) {
  RegCreateKeyExA(HKEY_CURRENT_USER, (path_ + "\\machine").c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &machine_,
                  nullptr);
  RegCreateKeyExA(HKEY_CURRENT_USER, (path_ + "\\user").c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &user_,
                  nullptr);
}

RegistrySandbox::~RegistrySandbox() {
  if (machine_ != nullptr) RegCloseKey(machine_);
  if (user_ != nullptr) RegCloseKey(user_);
  RegDeleteTreeA(HKEY_CURRENT_USER, path_.c_str());
}

bool writeAsAnotherProgram(const std::string& path, const std::string& text) {
  const HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  FILETIME now{};
  GetSystemTimeAsFileTime(&now);
  ULARGE_INTEGER ticks{};
  ticks.LowPart = now.dwLowDateTime;
  ticks.HighPart = now.dwHighDateTime;
  ticks.QuadPart += 60ull * 10'000'000;
  const FILETIME later{ticks.LowPart, ticks.HighPart};
  const bool done = WriteFile(file, text.data(), DWORD(text.size()), &written, nullptr) && written == text.size() &&
                    SetFileTime(file, nullptr, nullptr, &later);
  return CloseHandle(file) && done;
}

}  // namespace qw::testing

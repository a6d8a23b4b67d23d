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

}  // namespace qw::testing

// What a test may touch of the machine: a folder of its own and registry roots of its own,
// both removed with everything in them at the end.
#pragma once

#include <windows.h>

#include <string>

#include "framework/app/registry.h"

namespace qw::testing {

class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& path() const { return path_; }
  // Writes the bytes to a file of the folder; its full path.
  std::string file(const std::string& name, const std::string& content) const;
  // The bytes of a file of the folder; empty when it cannot be read.
  std::string read(const std::string& name) const;

 private:
  std::string path_;
};

// Writes the file as another program would, a minute after now, so that its time is later
// than any the editor recorded.
bool writeAsAnotherProgram(const std::string& path, const std::string& text);

// Two keys below HKEY_CURRENT_USER that stand in for the machine's and the user's roots.
class RegistrySandbox {
 public:
  RegistrySandbox();
  ~RegistrySandbox();
  RegistrySandbox(const RegistrySandbox&) = delete;
  RegistrySandbox& operator=(const RegistrySandbox&) = delete;

  RegistryRoots roots() const {
    RegistryRoots roots;
    roots.machine = machine_;
    roots.user = user_;
    return roots;
  }

 private:
  std::string path_;
  HKEY machine_ = nullptr;
  HKEY user_ = nullptr;
};

}  // namespace qw::testing

// What the program takes from the machine, gathered so that a test can give it a clock, a
// registry and folders of its own and see the programs it would start.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "framework/app/clock.h"
#include "framework/app/registry.h"

namespace qw {

struct Environment {
  // Defaults to the system's tick count.
  std::shared_ptr<const Clock> clock;
  // The period of the idle timer, whose ticks run the deferred tasks.
  unsigned idleMilliseconds = 250;
  // Where settings are kept in the registry.
  RegistryRoots registry;
  // The folder of the executable (help pages, preview files); empty asks the system.
  std::string programFolder;
  // Where temporary files go; empty asks the system.
  std::string temporaryFolder;
  // Starts a program with a command line; false when it could not be started. Empty
  // starts it with CreateProcessA.
  std::function<bool(const std::string& program, const std::string& commandLine)> launch;

  const Clock& theClock() const;
  std::string theProgramFolder() const;
  std::string theTemporaryFolder() const;
  [[nodiscard]] bool startProgram(const std::string& program, const std::string& commandLine) const;
};

}  // namespace qw

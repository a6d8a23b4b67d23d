// What the program takes from the machine, gathered so that a test can give it a clock, a
// registry and folders of its own and see the programs it would start.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "framework/app/clock.h"

namespace qw {

struct Environment {
  // Defaults to the system's tick count.
  std::shared_ptr<const Clock> clock;
  // The period of the idle timer, whose ticks run the deferred tasks.
  unsigned idleMilliseconds = 250;
  // The registry roots: settings are written below `machine` and, where the system refuses,
  // below `user`; a value found below `user` is read first.
  HKEY machineRoot = HKEY_LOCAL_MACHINE;
  HKEY userRoot = HKEY_CURRENT_USER;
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

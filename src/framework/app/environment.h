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
  // Opens a document with the program the system associates with it, the owner window
  // parenting whatever the system shows; false when it could not. Empty uses ShellExecuteA.
  std::function<bool(HWND owner, const std::string& document)> shellOpen;

  const Clock& theClock() const;
  std::string theProgramFolder() const;
  std::string theTemporaryFolder() const;
  // The program starts in a process group of its own; its handles are closed at once.
  [[nodiscard]] bool startProgram(const std::string& program, const std::string& commandLine) const;
  [[nodiscard]] bool openWithShell(HWND owner, const std::string& document) const;
};

// Closes the handles of a process just started, each only when it names the process or thread
// that the start reported. Wine starts a program of the host (a Unix executable) with neither,
// and fills both in from memory of its own: such a value may name another handle of this
// process, as the standard output once was.
void releaseStartedProcess(const PROCESS_INFORMATION& process);

}  // namespace qw

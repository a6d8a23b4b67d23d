// The record of an outside program the editor may start: its name, creator code, file type
// and program file, with the tests a launcher needs (is the program there, is it running,
// are two records one program) and an open() that waits for the program to come up. The
// browser records of the preview build on the same idea with a path of their own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "preferences/file_reference.h"

namespace qw {

class Clock;

// How a running program is described: name, creator code, type and program file.
struct ProcessDescription {
  std::string name;
  std::uint32_t creatorCode = 0;
  std::uint32_t type = 0;
  std::string fileSpecification;
};

// The running programs the records are compared with. Nothing here lists the system's
// processes, so the list is empty.
const std::vector<ProcessDescription>& currentProcesses();

class Process {
 public:
  // How long open() waits for the program: ticks, 50 a second in whole seconds.
  static constexpr std::int64_t kOpenTimeoutTicks = 360;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  std::uint32_t creatorCode() const { return creatorCode_; }
  void setCreatorCode(std::uint32_t code) { creatorCode_ = code; }
  std::uint32_t signature() const { return creatorCode_; }
  std::uint32_t type() const { return type_; }
  void setType(std::uint32_t type) { type_ = type; }
  // The program file; nothing when the record has none that can be found.
  const std::optional<FileReference>& location() const { return location_; }
  void setLocation(std::optional<FileReference> location) { location_ = std::move(location); }

  // The program file's path; nothing without a location.
  std::optional<std::string> fileSpecification() const;
  bool isAvailable() const { return fileSpecification().has_value(); }
  // Equal names, creator codes and program files; the type does not count.
  bool isSameProgram(const Process& other) const;
  bool isUp() const;

  // Takes name, creator code and type from the description. A description names its
  // program file only as a path, which gives the record no location.
  void initialise(const ProcessDescription& description);

  // Makes sure the program is up without starting it: succeeds at once when it runs, and
  // otherwise waits for it until the clock has gone more than kOpenTimeoutTicks past the
  // start, then fails with "Service Did Not Open" in the error store.
  [[nodiscard]] bool open(const Clock& clock) const;

 private:
  std::string name_;
  std::uint32_t creatorCode_ = 0;
  std::uint32_t type_ = 0;
  std::optional<FileReference> location_;
};

// A record for each running program, in list order.
std::vector<Process> allRunningProcesses();

}  // namespace qw

// A file named by a path: whole-file reading and saving, and the bytes, integers and
// length-prefixed blocks of an open file at a mark. Every style sheet, HTML page and preview
// file is read and written through it.
//
// Saving never puts the last good copy at risk: the new content goes to a sibling file,
// every write and the flush are checked, and only then does it take the target's place. A
// read-only target is left untouched and the save fails.
//
// A failure records its code in the file and in the error store (base/errors.h), reports it
// when the file reports its errors, closes the file and fails. Text files report the
// classic file codes (kDiskFull and the others below) for their reads and writes.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/object_archive.h"
#include "framework/media/handle.h"

namespace qw {

struct FileFilter {
  std::string description;
  std::string pattern;  // such as "*.TXT;*.DOC;*.BAK"
  friend bool operator==(const FileFilter&, const FileFilter&) = default;
};
using FileFilters = std::vector<FileFilter>;

// The classic file codes.
inline constexpr long kFileNotOpen = -38;
inline constexpr long kDiskFull = -34;
inline constexpr long kEndOfFile = -39;
inline constexpr long kFileNotFound = -43;
inline constexpr long kFileLocked = -45;
inline constexpr long kDuplicateFile = -48;
inline constexpr long kLockViolation = -99;
inline constexpr long kOtherFileError = -1;
// The classic code for a system error of a text read or write (0 for none).
long classicFileCode(DWORD systemError);

enum class FileKind { Data, Text };

struct PathParts {
  std::string drive;      // "C:", or "\\server\share"
  std::string directory;  // from the root, ending in a separator: "\a\b\"
  std::string specification;
};

// The steps of a save, for tests that make some of them fail. Replace is the new file taking
// the target's place as a whole; within it, Rename is the one-step rename over the target
// and MoveIn the move into the target's name once the old file has stepped aside.
enum class SaveStep { FullPath, CreateSibling, Write, Flush, Close, Replace, Rename, MoveIn };
// Makes the given steps of every save fail with the system error, until called with none.
void injectSaveFault(std::vector<SaveStep> steps, DWORD systemError = ERROR_DISK_FULL);

// Shows the report of a failed file operation; tests and the application install their own.
using FileErrorReporter = void (*)(const std::string& report);
void setFileErrorReporter(FileErrorReporter reporter);

class File {
 public:
  explicit File(std::string specification = {}, FileKind kind = FileKind::Data);
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  File(File&&) = default;
  File& operator=(File&&) = default;
  virtual ~File() = default;

  static FileFilters dataFilters();
  static FileFilters textFilters();

  FileKind kind() const { return kind_; }
  const std::string& specification() const { return specification_; }
  void setSpecification(std::string path) { specification_ = std::move(path); }
  // The path, or "Untitled" when there is none.
  std::string name() const;
  bool isReadOnly() const { return readOnly_; }
  void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
  bool reportsErrors() const { return reportErrors_; }
  void setReportErrors(bool report) { reportErrors_ = report; }
  const FileFilters& filters() const { return filters_; }
  void setFilters(FileFilters filters) { filters_ = std::move(filters); }
  // The last non-zero code given to error().
  long lastError() const { return lastError_; }
  bool isOpen() const { return static_cast<bool>(handle_); }
  // Access asked for at opening: GENERIC_READ, or GENERIC_READ | GENERIC_WRITE.
  DWORD permission() const;

  // Records, reports and closes for a non-zero code, and fails; succeeds for 0.
  [[nodiscard]] virtual bool error(long code);

  // Creates the file, or empties an existing one, and closes it again.
  [[nodiscard]] bool create();
  [[nodiscard]] bool remove();
  // True for an existing file (not a folder); the path's attributes decide, so a file that
  // another program holds open counts.
  [[nodiscard]] bool exists();
  // True when the file is read-only, and for a path that does not exist.
  bool isLocked() const;
  // The drive, the folder of the file's full path, and the path as it is.
  PathParts extractSpecification() const;
  static std::string makeFileSpecification(std::string_view drive, std::string_view directory, std::string_view name);

  // The open dialog with the filters given: takes the chosen path; false when cancelled.
  [[nodiscard]] bool getFile(HWND owner, const FileFilters& filters);
  // The save dialog with the file's own filters, starting from the path or else from the
  // default name: takes the chosen path; false when cancelled.
  [[nodiscard]] virtual bool putFile(HWND owner, std::string_view defaultName);

  // Opens for the permission, without sharing; an open file stays as it is.
  [[nodiscard]] bool open();
  // Opens for reading only, sharing reading and writing with other programs, so that a
  // read-only file or one that another program has open can be read; an open file stays as
  // it is.
  [[nodiscard]] bool openForReading();
  [[nodiscard]] bool close();

  // Position and length of the open file.
  std::optional<std::int64_t> mark();
  [[nodiscard]] bool setMark(std::int64_t position);
  std::optional<std::int64_t> length();
  // Shortens or extends the file; the mark is at its start afterwards.
  [[nodiscard]] bool setLength(std::int64_t length);

  // Up to `count` bytes from the mark, padded with zeros past the end of the file.
  std::optional<std::string> readBytes(std::size_t count);
  [[nodiscard]] bool writeBytes(std::string_view bytes);
  // Little-endian: 4 bytes signed, 2 and 1 unsigned; another width reads the first byte and
  // writes zeros. Fails when the file does not hold the whole field.
  std::optional<long> readInteger(int width);
  [[nodiscard]] bool writeInteger(int width, long value);
  // A length field of the width and that many bytes; fails when the file holds fewer.
  std::optional<std::string> readDataBlock(int width);
  // Fails for an empty block.
  [[nodiscard]] bool writeDataBlock(int width, std::string_view block);
  std::optional<std::string> readLongBlock() { return readDataBlock(4); }
  [[nodiscard]] bool writeLongBlock(std::string_view block) { return writeDataBlock(4, block); }
  std::optional<std::string> readSome(std::int64_t position, std::size_t count);
  [[nodiscard]] bool writeSome(std::int64_t position, std::string_view bytes);
  // An archived value at the mark: its records and its name map, each a long block. Reading
  // a damaged archive fails with kDamagedArchive.
  std::optional<RestoredArchive> readObject();
  [[nodiscard]] bool writeObject(const ArchiveGraph& graph, ArchiveRef root);

  // A data file: the whole file. A text file: from the mark to the end, with text codes.
  std::optional<std::string> read();
  // A data file: the file becomes exactly the bytes. A text file: the bytes at the mark.
  [[nodiscard]] bool write(std::string_view bytes);
  std::optional<std::string> readText();
  [[nodiscard]] bool writeText(std::string_view text);

  // The whole file, opened for reading only and shared with other programs.
  std::optional<std::string> readData();
  // Saves the whole file safely (see above).
  [[nodiscard]] bool writeData(std::string_view bytes);

 private:
  [[nodiscard]] bool assertOpen();
  [[nodiscard]] bool systemError();
  [[nodiscard]] bool writeAll(HANDLE handle, std::string_view bytes, bool textCodes);
  [[nodiscard]] bool readAll(HANDLE handle, std::string& into, std::size_t count, std::size_t& got);

  std::string specification_;
  FileKind kind_;
  bool readOnly_ = false;
  bool reportErrors_ = true;
  FileHandle handle_;
  long lastError_ = 0;
  FileFilters filters_;
};

// The current local time as whole seconds since 1 January 1904.
std::int64_t secondsSince1904();
std::int64_t secondsSince1904(const SYSTEMTIME& localTime);

}  // namespace qw

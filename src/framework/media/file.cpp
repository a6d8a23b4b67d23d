#include "framework/media/file.h"

#include <algorithm>
#include <limits>

#include "base/errors.h"
#include "base/messages.h"
#include "framework/media/error_text.h"

namespace qw {

namespace {

struct SaveFault {
  std::vector<SaveStep> steps;
  DWORD error = 0;
};

SaveFault& saveFault() {
  static SaveFault fault;
  return fault;
}

// True when a test made this step fail; the system's last error then holds its code.
bool faultAt(SaveStep step) {
  const auto& steps = saveFault().steps;
  if (std::find(steps.begin(), steps.end(), step) == steps.end()) return false;
  SetLastError(saveFault().error);
  return true;
}

void showReport(const std::string& report) {
  MessageBeep(MB_ICONHAND);
  MessageBoxA(GetActiveWindow(), report.c_str(), nullptr, MB_OK | MB_ICONHAND);
}

FileErrorReporter theReporter = &showReport;

// The code of the call that just failed; a failure that set none still counts as one.
DWORD failureCode() {
  const DWORD code = GetLastError();
  return code ? code : ERROR_GEN_FAILURE;
}

std::optional<std::string> fullPathOf(const std::string& path) {
  std::string full(MAX_PATH, '\0');
  for (;;) {
    const DWORD length = GetFullPathNameA(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0) return std::nullopt;
    if (length < full.size()) {
      full.resize(length);
      return full;
    }
    full.resize(length);
  }
}

std::size_t lastSeparator(std::string_view path) { return path.find_last_of("\\/"); }

bool deleteQuietly(const std::string& path) {
  const DWORD error = GetLastError();
  const bool deleted = DeleteFileA(path.c_str()) != FALSE;
  SetLastError(error);
  return deleted;
}

// Opened for reading only and shared, so that another program may go on reading and writing.
FileHandle openShared(const std::string& path) {
  return FileHandle(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
}

// The path of a file beside the target (a full path) in its folder, told apart by the
// number: "~", four hex digits and the extension, or where that would make a path longer
// than the system takes and than the target's own, as many hex digits as the target's name
// has characters (eight at most). So any file that can be opened has siblings.
std::string siblingOf(const std::string& target, DWORD number, const char* extension) {
  const std::size_t folder = lastSeparator(target) + 1;
  char name[16];
  wsprintfA(name, "~%04lx%s", static_cast<unsigned long>(number & 0xFFFF), extension);
  std::string sibling = target.substr(0, folder) + name;
  if (sibling.size() < MAX_PATH || sibling.size() <= target.size()) return sibling;
  wsprintfA(name, "%08lx", static_cast<unsigned long>(number));
  const std::size_t digits = std::clamp<std::size_t>(target.size() - folder, 1, 8);
  return target.substr(0, folder) + (name + 8 - digits);
}

// The numbers tried for a sibling, from a seed: each step changes the last hex digit.
constexpr DWORD kSiblingAttempts = 100;
DWORD siblingNumber(DWORD seed, DWORD attempt) { return seed + attempt * 7919; }

// A new, empty file beside the target, which no one else has opened, and its number.
FileHandle createSibling(const std::string& target, std::string& siblingPath, DWORD& number) {
  const DWORD seed = GetTickCount() ^ (GetCurrentProcessId() << 16);
  for (DWORD attempt = 0; attempt < kSiblingAttempts; ++attempt) {
    number = siblingNumber(seed, attempt);
    siblingPath = siblingOf(target, number, ".tmp");
    FileHandle handle(
        CreateFileA(siblingPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (handle || GetLastError() != ERROR_FILE_EXISTS) return handle;
  }
  return FileHandle();
}

// The path of a sibling that names no file yet; empty when every one tried does.
std::string unusedSiblingOf(const std::string& target, DWORD seed, const char* extension) {
  for (DWORD attempt = 0; attempt < kSiblingAttempts; ++attempt) {
    std::string sibling = siblingOf(target, siblingNumber(seed, attempt), extension);
    if (GetFileAttributesA(sibling.c_str()) == INVALID_FILE_ATTRIBUTES) return sibling;
  }
  return {};
}

// Writes every byte at the file's pointer; the system error of the failure, or 0.
DWORD writeFully(HANDLE handle, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
    DWORD written = 0;
    SetLastError(0);
    if (!WriteFile(handle, bytes.data() + done, chunk, &written, nullptr)) return failureCode();
    // A write that succeeds but leaves bytes out means the disk is full.
    if (written != chunk) return ERROR_DISK_FULL;
    done += written;
  }
  return 0;
}

}  // namespace

long classicFileCode(DWORD systemError) {
  switch (systemError) {
    case ERROR_SUCCESS:
      return 0;
    case ERROR_DISK_FULL:
      return kDiskFull;
    case ERROR_HANDLE_EOF:
      return kEndOfFile;
    case ERROR_FILE_NOT_FOUND:
      return kFileNotFound;
    case ERROR_ACCESS_DENIED:
      return kFileLocked;
    case ERROR_ALREADY_EXISTS:
      return kDuplicateFile;
    case ERROR_LOCK_VIOLATION:
      return kLockViolation;
    default:
      return kOtherFileError;
  }
}

void injectSaveFault(std::vector<SaveStep> steps, DWORD systemError) { saveFault() = {std::move(steps), systemError}; }

void setFileErrorReporter(FileErrorReporter reporter) { theReporter = reporter ? reporter : &showReport; }

File::File(std::string specification, FileKind kind)
    : specification_(std::move(specification)),
      kind_(kind),
      filters_(kind == FileKind::Text ? textFilters() : dataFilters()) {}

FileFilters File::dataFilters() { return {{"Data Files", "*.dat"}, {"All Files", "*.*"}}; }
FileFilters File::textFilters() { return {{"Text Files", "*.TXT;*.DOC;*.BAK"}, {"All Files", "*.*"}}; }

std::string File::name() const { return specification_.empty() ? getMessage("UntitledFile") : specification_; }

DWORD File::permission() const { return readOnly_ ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE; }

bool File::error(long code) {
  if (code == 0) return true;
  lastError_ = code;
  setLastError(code);
  if (reportErrors_) theReporter(formatMessage("FileErrorReport", {name(), errorText(code)}));
  handle_.reset();
  return false;
}

bool File::systemError() { return error(static_cast<long>(failureCode())); }

bool File::assertOpen() { return isOpen() || error(kFileNotOpen); }

bool File::create() {
  FileHandle handle(CreateFileA(specification_.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  return handle || systemError();
}

bool File::remove() { return DeleteFileA(specification_.c_str()) || systemError(); }

bool File::exists() {
  const DWORD attributes = GetFileAttributesA(specification_.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return systemError();
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return error(ERROR_FILE_NOT_FOUND);
  return true;
}

bool File::isLocked() const {
  const DWORD attributes = GetFileAttributesA(specification_.c_str());
  return attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_READONLY);
}

PathParts File::extractSpecification() const {
  PathParts parts;
  parts.specification = specification_;
  const auto full = fullPathOf(specification_.empty() ? "." : specification_);
  if (!full) return parts;
  std::string folder = *full;
  if (specification_.empty()) {
    if (lastSeparator(folder) != folder.size() - 1) folder += '\\';
  } else {
    const auto separator = lastSeparator(folder);
    folder.erase(separator == std::string::npos ? 0 : separator + 1);
  }
  std::size_t driveLength = 0;
  if (folder.size() >= 2 && folder[1] == ':') {
    driveLength = 2;
  } else if (folder.starts_with("\\\\")) {
    // \\server\share: the drive is everything before the share's own separator.
    const auto server = folder.find_first_of("\\/", 2);
    const auto share = server == std::string::npos ? server : folder.find_first_of("\\/", server + 1);
    driveLength = share == std::string::npos ? folder.size() : share;
  }
  parts.drive = folder.substr(0, driveLength);
  parts.directory = folder.substr(driveLength);
  return parts;
}

std::string File::makeFileSpecification(std::string_view drive, std::string_view directory, std::string_view name) {
  std::string path(drive);
  path += directory;
  path += name;
  return path;
}

bool File::open() {
  if (isOpen()) return true;
  const bool locked = isLocked();
  FileHandle handle(
      CreateFileA(specification_.c_str(), permission(), 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!handle) return systemError();
  handle_ = std::move(handle);
  readOnly_ = readOnly_ || locked;
  return true;
}

bool File::openForReading() {
  if (isOpen()) return true;
  FileHandle handle = openShared(specification_);
  if (!handle) return systemError();
  handle_ = std::move(handle);
  return true;
}

bool File::close() {
  if (!isOpen()) return true;
  SetLastError(0);
  const bool closed = CloseHandle(handle_.release()) != FALSE;
  return error(closed ? 0 : static_cast<long>(failureCode()));
}

std::optional<std::int64_t> File::mark() {
  if (!assertOpen()) return std::nullopt;
  LARGE_INTEGER position{};
  if (!SetFilePointerEx(handle_.get(), LARGE_INTEGER{}, &position, FILE_CURRENT)) {
    (void)systemError();
    return std::nullopt;
  }
  return position.QuadPart;
}

bool File::setMark(std::int64_t position) {
  if (!assertOpen()) return false;
  LARGE_INTEGER distance{};
  distance.QuadPart = position;
  return SetFilePointerEx(handle_.get(), distance, nullptr, FILE_BEGIN) || systemError();
}

std::optional<std::int64_t> File::length() {
  if (!assertOpen()) return std::nullopt;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(handle_.get(), &size)) {
    (void)systemError();
    return std::nullopt;
  }
  return size.QuadPart;
}

bool File::setLength(std::int64_t newLength) {
  if (!setMark(newLength)) return false;
  if (!SetEndOfFile(handle_.get())) return systemError();
  return setMark(0);
}

bool File::readAll(HANDLE handle, std::string& into, std::size_t count, std::size_t& got) {
  got = 0;
  while (got < count) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count - got, 1u << 30));
    DWORD read = 0;
    if (!ReadFile(handle, into.data() + got, chunk, &read, nullptr)) return false;
    if (read == 0) break;
    got += read;
  }
  return true;
}

bool File::writeAll(HANDLE handle, std::string_view bytes, bool textCodes) {
  const DWORD code = writeFully(handle, bytes);
  return error(textCodes ? classicFileCode(code) : static_cast<long>(code));
}

std::optional<std::string> File::readBytes(std::size_t count) {
  if (!assertOpen()) return std::nullopt;
  std::string block(count, '\0');
  std::size_t got = 0;
  if (!readAll(handle_.get(), block, count, got)) {
    (void)systemError();
    return std::nullopt;
  }
  return block;
}

bool File::writeBytes(std::string_view bytes) { return assertOpen() && writeAll(handle_.get(), bytes, false); }

std::optional<long> File::readInteger(int width) {
  if (!assertOpen()) return std::nullopt;
  const std::size_t size = width > 0 ? static_cast<std::size_t>(width) : 0;
  std::string field(size, '\0');
  std::size_t got = 0;
  if (!readAll(handle_.get(), field, size, got)) {
    (void)systemError();
    return std::nullopt;
  }
  if (got < size) {
    (void)error(ERROR_HANDLE_EOF);
    return std::nullopt;
  }
  auto byte = [&](std::size_t i) { return static_cast<unsigned long>(static_cast<unsigned char>(field[i])); };
  switch (width) {
    case 4:
      return static_cast<long>(static_cast<std::int32_t>(byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24));
    case 2:
      return static_cast<long>(byte(0) | byte(1) << 8);
    default:
      return size ? static_cast<long>(byte(0)) : 0;
  }
}

bool File::writeInteger(int width, long value) {
  std::string field(width > 0 ? static_cast<std::size_t>(width) : 0, '\0');
  if (width == 4 || width == 2 || width == 1) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < width; ++i) field[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
  }
  return writeBytes(field);
}

std::optional<std::string> File::readDataBlock(int width) {
  const auto size = readInteger(width);
  if (!size) return std::nullopt;
  const auto at = mark();
  const auto total = at ? length() : std::nullopt;
  if (!total) return std::nullopt;
  if (*size < 0 || *size > *total - *at) {
    (void)error(ERROR_HANDLE_EOF);
    return std::nullopt;
  }
  return readBytes(static_cast<std::size_t>(*size));
}

bool File::writeDataBlock(int width, std::string_view block) {
  if (block.empty()) return false;
  if (block.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) return error(ERROR_DISK_FULL);
  return writeInteger(width, static_cast<long>(block.size())) && writeBytes(block);
}

std::optional<std::string> File::readSome(std::int64_t position, std::size_t count) {
  if (!setMark(position)) return std::nullopt;
  return readBytes(count);
}

bool File::writeSome(std::int64_t position, std::string_view bytes) { return setMark(position) && writeBytes(bytes); }

std::optional<std::string> File::read() {
  if (kind_ == FileKind::Text) return readText();
  const auto size = length();
  if (!size) return std::nullopt;
  return readSome(0, static_cast<std::size_t>(*size));
}

bool File::write(std::string_view bytes) {
  if (kind_ == FileKind::Text) return writeText(bytes);
  return setLength(static_cast<std::int64_t>(bytes.size())) && writeSome(0, bytes);
}

std::optional<std::string> File::readText() {
  const auto at = mark();
  const auto total = at ? length() : std::nullopt;
  if (!total) return std::nullopt;
  const std::int64_t remaining = *total - *at;
  std::string text(remaining > 0 ? static_cast<std::size_t>(remaining) : 0, '\0');
  std::size_t got = 0;
  if (!readAll(handle_.get(), text, text.size(), got)) {
    (void)error(classicFileCode(failureCode()));
    return std::nullopt;
  }
  text.resize(got);
  return text;
}

bool File::writeText(std::string_view text) { return assertOpen() && writeAll(handle_.get(), text, true); }

std::optional<std::string> File::readData() {
  FileHandle handle = openShared(specification_);
  LARGE_INTEGER size{};
  if (!handle || !GetFileSizeEx(handle.get(), &size)) {
    (void)systemError();
    return std::nullopt;
  }
  std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
  std::size_t got = 0;
  if (!readAll(handle.get(), bytes, bytes.size(), got)) {
    const DWORD code = failureCode();
    (void)error(kind_ == FileKind::Text ? classicFileCode(code) : static_cast<long>(code));
    return std::nullopt;
  }
  bytes.resize(got);
  return bytes;
}

bool File::writeData(std::string_view bytes) {
  if (isOpen()) (void)close();
  const auto target = faultAt(SaveStep::FullPath) ? std::nullopt : fullPathOf(specification_);
  if (!target) return systemError();

  WIN32_FILE_ATTRIBUTE_DATA old{};
  const bool replacing = GetFileAttributesExA(target->c_str(), GetFileExInfoStandard, &old) != FALSE;
  if (replacing && (old.dwFileAttributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY))) {
    return error(ERROR_ACCESS_DENIED);
  }

  std::string sibling;
  DWORD number = 0;
  FileHandle handle = faultAt(SaveStep::CreateSibling) ? FileHandle() : createSibling(*target, sibling, number);
  if (!handle) return systemError();

  // From here on a failure removes the sibling and leaves the target as it was.
  auto fail = [&](long code) {
    handle.reset();
    deleteQuietly(sibling);
    return error(code);
  };
  const bool textCodes = kind_ == FileKind::Text;
  if (faultAt(SaveStep::Write)) {
    const DWORD code = failureCode();
    return fail(textCodes ? classicFileCode(code) : static_cast<long>(code));
  }
  if (const DWORD code = writeFully(handle.get(), bytes)) {
    return fail(textCodes ? classicFileCode(code) : static_cast<long>(code));
  }
  // The new file takes the old one's creation time and attributes, as if it were the same.
  if (replacing) SetFileTime(handle.get(), &old.ftCreationTime, nullptr, nullptr);
  if (faultAt(SaveStep::Flush) || !FlushFileBuffers(handle.get())) return fail(static_cast<long>(failureCode()));
  if (faultAt(SaveStep::Close) || !CloseHandle(handle.release())) return fail(static_cast<long>(failureCode()));

  if (!replacing) {
    if (faultAt(SaveStep::Replace) || !MoveFileExA(sibling.c_str(), target->c_str(), MOVEFILE_WRITE_THROUGH)) {
      return fail(static_cast<long>(failureCode()));
    }
    return true;
  }
  if (faultAt(SaveStep::Replace)) return fail(static_cast<long>(failureCode()));
  // Renaming over the target replaces it in one step: at every moment the file holds the old
  // text or the new one whole, even when the program is killed half way.
  SetFileAttributesA(sibling.c_str(), old.dwFileAttributes);
  if (!faultAt(SaveStep::Rename) &&
      MoveFileExA(sibling.c_str(), target->c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return true;
  }
  // Where the system will not rename over the target (another program has it open, say),
  // the old file steps aside to a backup name first, so that a failure half way can put it
  // back.
  const std::string backup = unusedSiblingOf(*target, ~number, ".bak");
  if (backup.empty()) return fail(ERROR_FILE_EXISTS);
  if (!MoveFileExA(target->c_str(), backup.c_str(), MOVEFILE_WRITE_THROUGH))
    return fail(static_cast<long>(failureCode()));
  if (faultAt(SaveStep::MoveIn) || !MoveFileExA(sibling.c_str(), target->c_str(), MOVEFILE_WRITE_THROUGH)) {
    const DWORD code = failureCode();
    MoveFileExA(backup.c_str(), target->c_str(), MOVEFILE_WRITE_THROUGH);
    return fail(static_cast<long>(code));
  }
  deleteQuietly(backup);
  return true;
}

std::optional<RestoredArchive> File::readObject() {
  const auto data = readLongBlock();
  if (!data) return std::nullopt;
  const auto map = readLongBlock();
  if (!map) return std::nullopt;
  RestoredArchive restored = restoreValue(*data, *map);
  if (!error(restored.code)) return std::nullopt;
  return restored;
}

bool File::writeObject(const ArchiveGraph& graph, ArchiveRef root) {
  const auto blocks = archiveValue(graph, root);
  if (!blocks) return error(ERROR_INVALID_DATA);
  return writeLongBlock(blocks->data) && writeLongBlock(blocks->map);
}

std::int64_t secondsSince1904(const SYSTEMTIME& localTime) {
  FILETIME fileTime{};
  if (!SystemTimeToFileTime(&localTime, &fileTime)) return 0;
  const std::uint64_t intervals = (std::uint64_t{fileTime.dwHighDateTime} << 32) | fileTime.dwLowDateTime;
  constexpr std::uint64_t k1601To1904 = 95'616'288'000'000'000ull;
  if (intervals < k1601To1904) return 0;
  return static_cast<std::int64_t>((intervals - k1601To1904) / 10'000'000ull);
}

std::int64_t secondsSince1904() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return secondsSince1904(now);
}

}  // namespace qw

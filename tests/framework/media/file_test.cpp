// Files on the real file system: safe saving, shared reading, the data operations at a
// mark, and how failures are recorded and reported.
#include "framework/media/file.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "framework/media/error_text.h"
#include "framework/media/file_dialogs.h"

namespace qw {
namespace {

std::vector<std::string> reports;
void recordReport(const std::string& report) { reports.push_back(report); }

class FileTest : public testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH];
    ASSERT_NE(GetTempPathA(MAX_PATH, temp), 0u);
    folder_ = std::string(temp) + "qw-file-test-" + std::to_string(GetCurrentProcessId()) + "-" +
              testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : folder_) {
      if (c == '/') c = '-';
    }
    ASSERT_TRUE(CreateDirectoryA(folder_.c_str(), nullptr));
    reports.clear();
    setFileErrorReporter(&recordReport);
    installErrorNamer();
  }

  void TearDown() override {
    injectSaveFault({});
    for (const auto& name : namesInFolder()) {
      const std::string path = folder_ + "\\" + name;
      SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
      if (!DeleteFileA(path.c_str())) RemoveDirectoryA(path.c_str());
    }
    RemoveDirectoryA(folder_.c_str());
    setFileErrorReporter(nullptr);
  }

  std::string path(const std::string& name) const { return folder_ + "\\" + name; }

  void put(const std::string& name, std::string_view bytes) {
    FileHandle h(CreateFileA(path(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    ASSERT_TRUE(h);
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(h.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
  }

  std::optional<std::string> contents(const std::string& name) {
    FileHandle h(CreateFileA(path(name).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             OPEN_EXISTING, 0, nullptr));
    if (!h) return std::nullopt;
    std::string bytes(1 << 16, '\0');
    DWORD read = 0;
    ReadFile(h.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    bytes.resize(read);
    return bytes;
  }

  std::vector<std::string> namesInFolder() const {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    FindHandle find(FindFirstFileA((folder_ + "\\*").c_str(), &found));
    if (!find) return names;
    do {
      const std::string name = found.cFileName;
      if (name != "." && name != "..") names.push_back(name);
    } while (FindNextFileA(find.get(), &found));
    return names;
  }

  std::string folder_;
};

TEST_F(FileTest, SavingReplacesTheWholeFileAndLeavesNothingBeside) {
  put("sheet.css", std::string(100, 'x'));
  File file(path("sheet.css"), FileKind::Text);
  ASSERT_TRUE(file.writeData("p { color: red }"));
  EXPECT_EQ(contents("sheet.css"), "p { color: red }");

  File fresh(path("new.css"), FileKind::Text);
  ASSERT_TRUE(fresh.writeData("h1 {}"));
  EXPECT_EQ(contents("new.css"), "h1 {}");
  ASSERT_TRUE(fresh.writeData(""));
  EXPECT_EQ(contents("new.css"), "");
  EXPECT_EQ(namesInFolder(), (std::vector<std::string>{"new.css", "sheet.css"}));
  EXPECT_TRUE(reports.empty());
}

TEST_F(FileTest, ASaveReplacesTheFileInOneStepAndKeepsItsAttributes) {
  put("sheet.css", "old");
  ASSERT_TRUE(SetFileAttributesA(path("sheet.css").c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
  // Another program looking at the file all the while must always find it: a program killed
  // in the middle of a save leaves what such a look would have found.
  std::atomic<bool> saving{true};
  std::atomic<int> looks{0}, missing{0};
  std::thread watcher([&] {
    WIN32_FILE_ATTRIBUTE_DATA seen{};
    while (saving) {
      ++looks;
      if (!GetFileAttributesExA(path("sheet.css").c_str(), GetFileExInfoStandard, &seen)) ++missing;
    }
  });
  for (int i = 0; i < 100; ++i) {
    File file(path("sheet.css"), FileKind::Text);
    ASSERT_TRUE(file.writeData(std::string(1000 + i, 'x')));
  }
  saving = false;
  watcher.join();
  EXPECT_GT(looks, 100);
  EXPECT_EQ(missing, 0) << "of " << looks << " looks";
  EXPECT_EQ(contents("sheet.css"), std::string(1099, 'x'));
  EXPECT_EQ(namesInFolder(), std::vector<std::string>{"sheet.css"});

  EXPECT_EQ(GetFileAttributesA(path("sheet.css").c_str()) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE),
            static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
}

// A program killed at any moment of its saves leaves the text of one save or of the one before,
// whole. The kills land at random moments of a run of large saves, most of them while a
// sibling is being written.
TEST_F(FileTest, AProgramKilledWhileItSavesLeavesOneTextWhole) {
  const std::string texts[] = {std::string(1 << 20, 'a') + "\r\nend of the first", std::string(3 << 19, 'b')};
  put("first.txt", texts[0]);
  put("second.txt", texts[1]);
  put("sheet.css", texts[1]);
  std::string command =
      "\"" QW_SAVE_LOOP "\" \"" + path("first.txt") + "\" \"" + path("second.txt") + "\" \"" + path("sheet.css") + "\"";
  std::srand(GetCurrentProcessId());
  int interrupted = 0;
  for (int round = 0; round < 20; ++round) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(
        CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process));
    // Once the first save is in place, the kill comes at a moment of the saves after it. The
    // wait only looks at the file's attributes: a program reading it would keep a save from
    // putting the new text in its place.
    const auto written = [&] {
      WIN32_FILE_ATTRIBUTE_DATA seen{};
      GetFileAttributesExA(path("sheet.css").c_str(), GetFileExInfoStandard, &seen);
      return std::pair(seen.ftLastWriteTime.dwLowDateTime, seen.ftLastWriteTime.dwHighDateTime);
    };
    const auto before = written();
    const DWORD since = GetTickCount();
    while (written() == before && GetTickCount() - since < 30000) Sleep(1);
    Sleep(static_cast<DWORD>(std::rand() % 40));
    ASSERT_TRUE(TerminateProcess(process.hProcess, 9));
    EXPECT_EQ(WaitForSingleObject(process.hProcess, 30000), WAIT_OBJECT_0);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);

    const auto left = File(path("sheet.css"), FileKind::Text).readData();
    ASSERT_TRUE(left);
    EXPECT_TRUE(*left == texts[0] || *left == texts[1]) << "round " << round << ": " << left->size() << " bytes";
    for (const auto& name : namesInFolder()) {
      if (!name.ends_with(".tmp")) continue;
      ++interrupted;
      ASSERT_TRUE(DeleteFileA(path(name).c_str()));
    }
  }
  RecordProperty("saves_interrupted", interrupted);
  EXPECT_GT(interrupted, 0) << "no kill came in the middle of a save";
}

// A file that can be opened can be saved, however near its path comes to the longest the
// system takes: what is written beside it has a path no longer than its own.
TEST_F(FileTest, AFileWithALongPathSavesAndReplaces) {
  // A folder of 247 characters, about the longest a folder may have; its files' paths take
  // 249 to 259 characters.
  std::string deep = path(std::string(246 - folder_.size(), 'd'));
  ASSERT_EQ(deep.size(), 247u);
  ASSERT_TRUE(CreateDirectoryA(deep.c_str(), nullptr));
  std::vector<std::string> saved;
  for (std::size_t length = 249; length <= 259; ++length) {
    const std::size_t name = length - deep.size() - 1;
    const std::string target = deep + "\\" + (name > 4 ? std::string(name - 4, 's') + ".css" : std::string(name, 's'));
    SCOPED_TRACE(target.size());
    File file(target, FileKind::Text);
    EXPECT_TRUE(file.writeData("first")) << lastError();
    EXPECT_TRUE(file.writeData("second")) << lastError();
    EXPECT_EQ(File(target, FileKind::Text).readData(), "second");
    saved.push_back(target);
  }
  EXPECT_TRUE(reports.empty()) << reports.front();
  std::size_t left = 0;
  WIN32_FIND_DATAA found;
  FindHandle find(FindFirstFileA((deep + "\\*").c_str(), &found));
  ASSERT_TRUE(find);
  do {
    if (found.cFileName[0] != '.') ++left;
  } while (FindNextFileA(find.get(), &found));
  EXPECT_EQ(left, saved.size()) << "nothing but the files saved";
  for (const auto& target : saved) DeleteFileA(target.c_str());
  find.reset();
  EXPECT_TRUE(RemoveDirectoryA(deep.c_str()));
}

TEST_F(FileTest, ASaveReplacesAFileThatAnotherProgramReadsMeanwhile) {
  put("sheet.css", "old");
  FileHandle reader(CreateFileA(path("sheet.css").c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0,
                                nullptr));
  ASSERT_TRUE(reader);
  File file(path("sheet.css"), FileKind::Text);
  EXPECT_TRUE(file.writeData("new"));
  reader.reset();
  EXPECT_EQ(contents("sheet.css"), "new");
  EXPECT_EQ(namesInFolder(), std::vector<std::string>{"sheet.css"});
}

TEST_F(FileTest, ASaveThatFailsAtAnyStepKeepsTheOldFileWhole) {
  const struct {
    std::vector<SaveStep> steps;
    DWORD error;
    long recorded;  // text files give the classic code for a failed write
  } cases[] = {
      {{SaveStep::FullPath}, ERROR_INVALID_NAME, ERROR_INVALID_NAME},
      {{SaveStep::CreateSibling}, ERROR_ACCESS_DENIED, ERROR_ACCESS_DENIED},
      {{SaveStep::Write}, ERROR_DISK_FULL, kDiskFull},
      {{SaveStep::Flush}, ERROR_WRITE_FAULT, ERROR_WRITE_FAULT},
      {{SaveStep::Close}, ERROR_DISK_FULL, ERROR_DISK_FULL},
      {{SaveStep::Replace}, ERROR_SHARING_VIOLATION, ERROR_SHARING_VIOLATION},
      // The old file has stepped aside to its backup name when the new one cannot take the
      // name: the backup is moved back.
      {{SaveStep::Rename, SaveStep::MoveIn}, ERROR_SHARING_VIOLATION, ERROR_SHARING_VIOLATION},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.steps.back()));
    put("sheet.css", "old content");
    reports.clear();
    injectSaveFault(c.steps, c.error);
    File file(path("sheet.css"), FileKind::Text);
    EXPECT_FALSE(file.writeData("new content"));
    injectSaveFault({});
    EXPECT_EQ(contents("sheet.css"), "old content");
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{"sheet.css"});
    EXPECT_EQ(file.lastError(), c.recorded);
    EXPECT_EQ(lastErrorCode(), c.recorded);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].rfind("File : " + path("sheet.css") + "\r\nError: ", 0), 0u) << reports[0];
  }
  // A new file that cannot take its place leaves nothing behind either.
  injectSaveFault({SaveStep::Replace}, ERROR_ACCESS_DENIED);
  File fresh(path("new.css"));
  EXPECT_FALSE(fresh.writeData("x"));
  EXPECT_EQ(namesInFolder(), std::vector<std::string>{"sheet.css"});
}

TEST_F(FileTest, WhereTheSystemWillNotRenameOverTheTargetTheOldFileStepsAside) {
  put("sheet.css", "old content");
  injectSaveFault({SaveStep::Rename}, ERROR_ACCESS_DENIED);
  File file(path("sheet.css"), FileKind::Text);
  EXPECT_TRUE(file.writeData("new content"));
  EXPECT_EQ(contents("sheet.css"), "new content");
  EXPECT_EQ(namesInFolder(), std::vector<std::string>{"sheet.css"}) << "no backup is left";
  EXPECT_TRUE(reports.empty());
}

TEST_F(FileTest, SavingRefusesWhatItMayNotReplace) {
  put("locked.css", "keep me");
  ASSERT_TRUE(SetFileAttributesA(path("locked.css").c_str(), FILE_ATTRIBUTE_READONLY));
  ASSERT_TRUE(CreateDirectoryA(path("folder.css").c_str(), nullptr));
  put("held.css", "held");
  FileHandle holder(CreateFileA(path("held.css").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(holder);

  for (const std::string name : {"locked.css", "folder.css", "missing\\a.css", "held.css"}) {
    SCOPED_TRACE(name);
    File file(path(name), FileKind::Text);
    file.setReportErrors(false);
    EXPECT_FALSE(file.writeData("new"));
    EXPECT_NE(file.lastError(), 0);
    EXPECT_FALSE(lastError().empty());
  }
  holder.reset();
  EXPECT_EQ(contents("locked.css"), "keep me");
  EXPECT_EQ(contents("held.css"), "held");
  EXPECT_EQ(GetFileAttributesA(path("locked.css").c_str()) & FILE_ATTRIBUTE_READONLY,
            static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(namesInFolder(), (std::vector<std::string>{"folder.css", "held.css", "locked.css"}));
  EXPECT_TRUE(reports.empty());
}

TEST_F(FileTest, ReadingSharesTheFileAndTakesReadOnlyAndEmptyFiles) {
  put("open.css", "a { }");
  put("empty.css", "");
  put("locked.css", "b { }");
  ASSERT_TRUE(SetFileAttributesA(path("locked.css").c_str(), FILE_ATTRIBUTE_READONLY));
  // Another program has the file open for writing and lets others read it.
  FileHandle writer(CreateFileA(path("open.css").c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(writer);

  EXPECT_EQ(File(path("open.css"), FileKind::Text).readData(), "a { }");
  EXPECT_EQ(File(path("empty.css"), FileKind::Text).readData(), "");
  EXPECT_EQ(File(path("locked.css"), FileKind::Text).readData(), "b { }");

  File missing(path("missing.css"), FileKind::Text);
  EXPECT_EQ(missing.readData(), std::nullopt);
  EXPECT_EQ(missing.lastError(), ERROR_FILE_NOT_FOUND);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], "File : " + path("missing.css") + "\r\nError: " + *systemErrorText(ERROR_FILE_NOT_FOUND));
}

TEST_F(FileTest, DataOperationsWorkAtTheMark) {
  put("data.bin", std::string(100, 'z'));
  File file(path("data.bin"));
  ASSERT_TRUE(file.open());
  ASSERT_TRUE(file.open());  // already open: the same handle stays
  ASSERT_TRUE(file.write("0123456789"));
  EXPECT_EQ(file.length(), 10);
  EXPECT_EQ(file.mark(), 10);

  ASSERT_TRUE(file.setLength(0));
  ASSERT_TRUE(file.writeInteger(4, 1));
  ASSERT_TRUE(file.writeInteger(2, 0x1234));
  ASSERT_TRUE(file.writeInteger(2, 0xFFFF));
  ASSERT_TRUE(file.writeInteger(4, -1));
  ASSERT_TRUE(file.writeInteger(3, 77));  // another width writes zeros
  EXPECT_FALSE(file.writeDataBlock(4, ""));
  ASSERT_TRUE(file.writeLongBlock("abc"));
  EXPECT_EQ(file.length(), 22);
  EXPECT_EQ(file.readSome(0, 15), std::string("\x01\x00\x00\x00\x34\x12\xFF\xFF\xFF\xFF\xFF\xFF\0\0\0", 15));

  ASSERT_TRUE(file.setMark(0));
  EXPECT_EQ(file.readInteger(4), 1);
  EXPECT_EQ(file.readInteger(2), 0x1234);
  EXPECT_EQ(file.readInteger(2), 65535);
  EXPECT_EQ(file.readInteger(4), -1);
  EXPECT_EQ(file.readInteger(3), 0);
  EXPECT_EQ(file.length(), 22);  // the length leaves the mark where it was
  EXPECT_EQ(file.mark(), 15);
  EXPECT_EQ(file.readLongBlock(), "abc");

  // Past the end, plain bytes come back padded; a field the file does not hold fails.
  ASSERT_TRUE(file.setMark(19));
  EXPECT_EQ(file.readBytes(8), std::string("abc\0\0\0\0\0", 8));
  ASSERT_TRUE(file.setMark(20));
  EXPECT_EQ(file.readInteger(4), std::nullopt);
  EXPECT_FALSE(file.isOpen());  // a failure closes the file

  ASSERT_TRUE(file.open());
  ASSERT_TRUE(file.setLength(0));
  ASSERT_TRUE(file.writeLongBlock("abc"));
  ASSERT_TRUE(file.setMark(0));
  ASSERT_TRUE(file.writeInteger(4, 1000));  // a length the file does not hold
  ASSERT_TRUE(file.setMark(0));
  EXPECT_EQ(file.readLongBlock(), std::nullopt);
  EXPECT_EQ(file.lastError(), ERROR_HANDLE_EOF);
  reports.clear();
  EXPECT_TRUE(file.close());
}

TEST_F(FileTest, TextFilesReadFromTheMarkAndFailWhenClosed) {
  put("a.txt", "line one\r\nline two");
  File text(path("a.txt"), FileKind::Text);
  EXPECT_EQ(text.read(), std::nullopt);
  EXPECT_EQ(text.lastError(), kFileNotOpen);
  EXPECT_EQ(lastError(), "the file is not open");
  ASSERT_TRUE(text.open());
  ASSERT_TRUE(text.setMark(10));
  EXPECT_EQ(text.read(), "line two");
  EXPECT_EQ(text.read(), "");  // at the end: nothing more
  ASSERT_TRUE(text.setMark(0));
  ASSERT_TRUE(text.write("LINE"));  // a text is written at the mark, nothing cut
  ASSERT_TRUE(text.close());
  EXPECT_EQ(contents("a.txt"), "LINE one\r\nline two");
}

TEST_F(FileTest, PathTestsAndCreation) {
  put("plain.txt", "something");
  put("locked.txt", "");
  ASSERT_TRUE(SetFileAttributesA(path("locked.txt").c_str(), FILE_ATTRIBUTE_READONLY));
  ASSERT_TRUE(CreateDirectoryA(path("sub").c_str(), nullptr));
  FileHandle holder(CreateFileA(path("plain.txt").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));

  File plain(path("plain.txt")), locked(path("locked.txt")), folder(path("sub")), missing(path("none.txt"));
  for (File* f : {&plain, &locked, &folder, &missing}) f->setReportErrors(false);
  EXPECT_TRUE(plain.exists());  // held open by another program, still there
  EXPECT_TRUE(locked.exists());
  EXPECT_FALSE(folder.exists());
  EXPECT_FALSE(missing.exists());
  EXPECT_FALSE(plain.isLocked());
  EXPECT_TRUE(locked.isLocked());
  EXPECT_TRUE(missing.isLocked());
  holder.reset();

  EXPECT_TRUE(plain.create());
  EXPECT_EQ(contents("plain.txt"), "");
  EXPECT_TRUE(plain.remove());
  EXPECT_FALSE(plain.remove());
  EXPECT_EQ(plain.lastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(File().name(), "Untitled");
  EXPECT_TRUE(File().error(0));
}

TEST_F(FileTest, ExtractSpecificationAnswersTheFolderOfTheFullPath) {
  char saved[MAX_PATH];
  GetCurrentDirectoryA(MAX_PATH, saved);
  ASSERT_TRUE(SetCurrentDirectoryA(folder_.c_str()));
  const std::string here = folder_.substr(2) + "\\";
  const struct {
    std::string path, drive, directory;
  } cases[] = {
      {"D:\\x\\y.txt", "D:", "\\x\\"},
      {"y.txt", folder_.substr(0, 2), here},
      {"", folder_.substr(0, 2), here},
      {"\\\\server\\share\\a\\b.css", "\\\\server\\share", "\\a\\"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const PathParts parts = File(c.path).extractSpecification();
    EXPECT_EQ(parts.drive, c.drive);
    EXPECT_EQ(parts.directory, c.directory);
    EXPECT_EQ(parts.specification, c.path);
  }
  SetCurrentDirectoryA(saved);
  EXPECT_EQ(File::makeFileSpecification("C:", "\\a\\", "b.css"), "C:\\a\\b.css");
}

TEST(FileCodes, EveryClassicCodeHasAText) {
  const struct {
    DWORD system;
    long code;
  } cases[] = {{0, 0},
               {ERROR_DISK_FULL, kDiskFull},
               {ERROR_HANDLE_EOF, kEndOfFile},
               {ERROR_FILE_NOT_FOUND, kFileNotFound},
               {ERROR_ACCESS_DENIED, kFileLocked},
               {ERROR_ALREADY_EXISTS, kDuplicateFile},
               {ERROR_LOCK_VIOLATION, kLockViolation},
               {ERROR_INVALID_HANDLE, kOtherFileError}};
  for (const auto& c : cases) {
    EXPECT_EQ(classicFileCode(c.system), c.code) << c.system;
    if (c.code != 0) {
      EXPECT_NE(errorText(c.code).find(' '), std::string::npos) << errorText(c.code);
    }
  }
  EXPECT_EQ(errorText(kFileNotOpen), "The file is not open.");
  // A system text with an insert, and a number no one knows.
  EXPECT_TRUE(systemErrorText(ERROR_BAD_EXE_FORMAT).has_value());
  EXPECT_EQ(errorText(-12345), "Unknown # -12345");
}

TEST(FileDialogs, FiltersBecomeTheDialogsTypeList) {
  const FileFilters filters{{"A", "*.a"}, {"B", "*.*"}};
  EXPECT_EQ(filterText(filters), std::string("A\0*.a\0B\0*.*\0\0", 13));
  EXPECT_EQ(filterText({}), "");
  EXPECT_EQ(defaultExtension({{"Style Sheets", "*.CSS"}, {"All Files", "*.*"}}), "CSS");
  EXPECT_EQ(defaultExtension({{"Any", "*"}}), "");
}

TEST(DateTime, SecondsCountFrom1904) {
  SYSTEMTIME newYear2000{};
  newYear2000.wYear = 2000;
  newYear2000.wMonth = 1;
  newYear2000.wDay = 1;
  EXPECT_EQ(secondsSince1904(newYear2000), 3'029'529'600);
  EXPECT_GT(secondsSince1904(), 3'029'529'600);
}

}  // namespace
}  // namespace qw

// Object files and archived values in data files, on the real file system.
#include "framework/media/object_file.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/errors.h"
#include "framework/media/error_text.h"

namespace qw {
namespace {

std::vector<std::string> reports;
void recordReport(const std::string& report) { reports.push_back(report); }

// A style rule that holds the list it is in: shared and cyclic.
struct SampleValue {
  ArchiveGraph graph;
  ArchiveRef root = kEmptyRef;
  SampleValue() {
    const ArchiveRef selector = graph.add(std::string("h1"));
    const ArchiveRef rule = graph.add(ArchiveInstance{"Rule", {selector, kEmptyRef}});
    root = graph.add(ArchiveList{{rule, selector, graph.add(Rect{20, 20, 600, 500})}});
    std::get<ArchiveInstance>(graph[rule]).attributes[1] = root;
  }
};

void expectSample(const RestoredArchive& restored) {
  ASSERT_EQ(restored.code, 0);
  const auto& items = std::get<ArchiveList>(restored.graph[restored.root]).items;
  ASSERT_EQ(items.size(), 3u);
  const auto& rule = std::get<ArchiveInstance>(restored.graph[items[0]]);
  EXPECT_EQ(rule.attributes, (std::vector<ArchiveRef>{items[1], restored.root}));
  EXPECT_EQ(restored.graph[items[1]], ArchiveNode{std::string("h1")});
  EXPECT_EQ(restored.graph[items[2]], (ArchiveNode{Rect{20, 20, 600, 500}}));
}

class ObjectFileTest : public testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH];
    ASSERT_NE(GetTempPathA(MAX_PATH, temp), 0u);
    folder_ = std::string(temp) + "qw-object-file-" + std::to_string(GetCurrentProcessId()) + "-" +
              testing::UnitTest::GetInstance()->current_test_info()->name();
    ASSERT_TRUE(CreateDirectoryA(folder_.c_str(), nullptr));
    reports.clear();
    setFileErrorReporter(&recordReport);
    installErrorNamer();
    clearLastError();
  }

  void TearDown() override {
    DeleteFileA(path().c_str());
    RemoveDirectoryA(folder_.c_str());
    setFileErrorReporter(nullptr);
  }

  std::string path() const { return folder_ + "\\value.obf"; }

  void put(std::string_view bytes) {
    FileHandle h(CreateFileA(path().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    ASSERT_TRUE(h);
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(h.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
  }

  std::string contents() {
    FileHandle h(CreateFileA(path().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    std::string bytes(1 << 16, '\0');
    DWORD read = 0;
    ReadFile(h.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    bytes.resize(read);
    return bytes;
  }

  std::string folder_;
};

TEST_F(ObjectFileTest, SavesAHeaderAndTheTwoBlocksAndLoadsThemBack) {
  SampleValue sample;
  const auto blocks = archiveValue(sample.graph, sample.root);
  ASSERT_TRUE(blocks);
  ObjectFile file(path());
  ASSERT_TRUE(file.saveObject(sample.graph, sample.root));

  const std::string bytes = contents();
  ASSERT_EQ(bytes.size(), 512 + blocks->data.size() + blocks->map.size());
  EXPECT_EQ(bytes.substr(0, 4), "aDIS");
  EXPECT_EQ(bytes.substr(16, 4), std::string("\x01\0\0\0", 4));
  EXPECT_EQ(bytes.substr(512), blocks->data + blocks->map);
  const auto header = readObjectFileHeader(bytes);
  ASSERT_TRUE(header);
  EXPECT_NEAR(static_cast<double>(header->saveTime), static_cast<double>(secondsSince1904()), 5);

  ObjectFile reader(path());
  const auto restored = reader.loadObject();
  ASSERT_TRUE(restored);
  expectSample(*restored);
  EXPECT_FALSE(reader.isOpen());
  EXPECT_TRUE(reports.empty());
}

TEST_F(ObjectFileTest, LoadingReadsAFileThatIsReadOnlyOrOpenInAnotherProgram) {
  SampleValue sample;
  ASSERT_TRUE(ObjectFile(path()).saveObject(sample.graph, sample.root));
  {
    // Another program has it open for writing and lets others read and write it.
    FileHandle writer(CreateFileA(path().c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(writer);
    const auto restored = ObjectFile(path()).loadObject();
    ASSERT_TRUE(restored);
    expectSample(*restored);
  }
  ASSERT_TRUE(SetFileAttributesA(path().c_str(), FILE_ATTRIBUTE_READONLY));
  ObjectFile reader(path());
  const auto restored = reader.loadObject();
  SetFileAttributesA(path().c_str(), FILE_ATTRIBUTE_NORMAL);
  ASSERT_TRUE(restored);
  expectSample(*restored);
  EXPECT_FALSE(reader.isOpen());
  EXPECT_FALSE(reader.isReadOnly()) << "reading asks nothing of later opening";
  EXPECT_TRUE(reports.empty());
}

TEST_F(ObjectFileTest, WritingIntoALongerFileKeepsItsTail) {
  put(std::string(2000, 'z'));
  SampleValue sample;
  ObjectFile file(path());
  ASSERT_TRUE(file.open());
  ASSERT_TRUE(file.writeObject(sample.graph, sample.root));
  ASSERT_TRUE(file.close());
  EXPECT_EQ(contents().size(), 2000u);
  EXPECT_EQ(contents().back(), 'z');
  const auto restored = ObjectFile(path()).loadObject();
  ASSERT_TRUE(restored);
  expectSample(*restored);
}

TEST_F(ObjectFileTest, RefusesForeignShortAndDamagedFiles) {
  SampleValue sample;
  const auto good = objectFileBytes(sample.graph, sample.root, 0);
  ASSERT_TRUE(good);
  const std::size_t dataSize = readObjectFileHeader(*good)->dataSize;
  const auto patched = [&](std::size_t at, std::string_view with) {
    std::string bytes = *good;
    bytes.replace(at, with.size(), with);
    return bytes;
  };
  const struct {
    const char* what;
    std::string bytes;
    long code;  // 0: refused without a word
  } cases[] = {
      {"a text file", "p { color: red }", 0},
      {"an empty file", "", 0},
      {"another signature", patched(0, "aDIT"), 0},
      {"a data size beyond the file", patched(8, std::string("\xFF\xFF\xFF\x7F", 4)), kDamagedArchive},
      {"a map size beyond the file", patched(12, std::string("\x00\x00\x01\x00", 4)), kDamagedArchive},
      {"cut in the map", good->substr(0, good->size() - 3), kDamagedArchive},
      {"a record count beyond the block", patched(520, std::string("\xFF\xFF\xFF\xFF", 4)), kDamagedArchive},
      {"a record size beyond the block", patched(524, std::string("\x7F\xFF\xFF\xFF", 4)), kDamagedArchive},
      {"a map count beyond the map", patched(512 + dataSize + 8, std::string("\x00\x00\x00\x40", 4)), kDamagedArchive},
  };
  for (const auto& c : cases) {
    put(c.bytes);
    reports.clear();
    clearLastError();
    ObjectFile file(path());
    ASSERT_TRUE(file.open()) << c.what;
    EXPECT_FALSE(file.readObject()) << c.what;
    EXPECT_FALSE(file.isOpen()) << c.what << ": a failed read closes the file";
    EXPECT_EQ(file.lastError(), c.code) << c.what;
    EXPECT_EQ(lastErrorCode(), c.code) << c.what;
    EXPECT_EQ(reports.size(), c.code ? 1u : 0u) << c.what;
  }
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("damaged"), std::string::npos) << reports[0];
}

TEST_F(ObjectFileTest, DataFilesHoldArchivedValuesAtTheMark) {
  SampleValue sample;
  const auto blocks = archiveValue(sample.graph, sample.root);
  put("");
  File file(path());
  ASSERT_TRUE(file.open());
  ASSERT_TRUE(file.writeInteger(2, 0xBEEF));
  ASSERT_TRUE(file.writeObject(sample.graph, sample.root));
  ASSERT_TRUE(file.close());

  const auto little = [](std::size_t n) {
    std::string out;
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
    return out;
  };
  EXPECT_EQ(contents(), std::string("\xEF\xBE") + little(blocks->data.size()) + blocks->data +
                            little(blocks->map.size()) + blocks->map);

  ASSERT_TRUE(file.open());
  ASSERT_TRUE(file.setMark(2));
  const auto restored = file.readObject();
  ASSERT_TRUE(restored);
  expectSample(*restored);

  ASSERT_TRUE(file.close());

  // A map whose length field promises more than the file holds is refused before it is read.
  const std::string written = contents();
  std::string damaged = written;
  damaged.replace(2 + 4 + blocks->data.size(), 4, little(1 << 30));
  put(damaged);
  ASSERT_TRUE(file.open());
  ASSERT_TRUE(file.setMark(2));
  EXPECT_FALSE(file.readObject());
  EXPECT_FALSE(file.isOpen());
  reports.clear();

  // Records that cannot be restored report the archive's code.
  damaged = written;
  damaged[2 + 4 + 8] = '\x7F';  // the record count
  put(damaged);
  ASSERT_TRUE(file.open());
  ASSERT_TRUE(file.setMark(2));
  EXPECT_FALSE(file.readObject());
  EXPECT_EQ(file.lastError(), kDamagedArchive);
  EXPECT_EQ(reports.size(), 1u);
}

}  // namespace
}  // namespace qw

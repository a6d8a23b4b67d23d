// The editor's object file on the real file system: every code goes to the error store and
// nothing is shown, neither an alert nor a save dialog.
#include "inhouse/object_file.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "base/errors.h"

namespace qw {
namespace {

std::vector<std::string> reports;
void recordReport(const std::string& report) { reports.push_back(report); }

class KvObjectFileTest : public testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH];
    ASSERT_NE(GetTempPathA(MAX_PATH, temp), 0u);
    folder_ = std::string(temp) + "qw-kv-object-file-" + std::to_string(GetCurrentProcessId());
    ASSERT_TRUE(CreateDirectoryA(folder_.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
    reports.clear();
    setFileErrorReporter(&recordReport);
  }
  void TearDown() override {
    DeleteFileA(path().c_str());
    RemoveDirectoryA(folder_.c_str());
    setFileErrorReporter(nullptr);
  }
  std::string path() const { return folder_ + "\\value.obf"; }

  std::string folder_;
};

TEST_F(KvObjectFileTest, EveryCodeGoesToTheErrorStoreAndNoneIsShown) {
  KvObjectFile file(path());
  setLastError(5);
  EXPECT_TRUE(file.error(0));
  EXPECT_EQ(lastErrorCode(), 0) << "a success is recorded too";

  EXPECT_FALSE(file.loadObject()) << "no file yet";
  EXPECT_EQ(lastErrorCode(), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(file.lastError(), ERROR_FILE_NOT_FOUND);

  ArchiveGraph graph;
  const ArchiveRef root = graph.add(std::string("h1"));
  ASSERT_TRUE(ObjectFile(path()).saveObject(graph, root));
  setLastError(5);
  const auto restored = file.loadObject();
  ASSERT_TRUE(restored);
  EXPECT_EQ(restored->graph[restored->root], ArchiveNode{std::string("h1")});
  EXPECT_EQ(lastErrorCode(), 0);
  EXPECT_TRUE(reports.empty()) << reports.front();
}

// Any dialog of this program that comes up is cancelled at once, and counted.
class DialogWatch {
 public:
  DialogWatch()
      : watcher_([this] {
          while (!done_) {
            EnumWindows(&DialogWatch::cancelOurs, LPARAM(this));
            Sleep(5);
          }
        }) {}
  ~DialogWatch() {
    done_ = true;
    watcher_.join();
  }
  int seen() const { return seen_; }

 private:
  static BOOL CALLBACK cancelOurs(HWND window, LPARAM watch) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char name[16] = {};
    GetClassNameA(window, name, sizeof name);
    if (process == GetCurrentProcessId() && std::string(name) == "#32770" && IsWindowVisible(window)) {
      ++reinterpret_cast<DialogWatch*>(watch)->seen_;
      PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
    }
    return TRUE;
  }

  std::atomic<bool> done_ = false;
  std::atomic<int> seen_ = 0;
  std::thread watcher_;
};

TEST_F(KvObjectFileTest, ItHasNoSaveDialog) {
  KvObjectFile file(path());
  DialogWatch watch;
  EXPECT_FALSE(file.putFile(nullptr, "other.obf"));
  EXPECT_EQ(watch.seen(), 0);
  EXPECT_EQ(file.specification(), path());
}

}  // namespace
}  // namespace qw

// Documents handed over by a second copy or dropped on the main window, read from real
// atoms and drop handles and opened through a running application.
#include "inhouse/document_arrivals.h"

#include <windows.h>

#include <gtest/gtest.h>
#include <shlobj.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/windows/input.h"
#include "support/windows/test_application.h"

namespace qw {
namespace {

using testing::TestApplication;
using testing::TestWindow;
using testing::WindowOptions;

// A drop handle as the shell makes one: the header, then the names, each ended by a null,
// and a final null.
HDROP makeDrop(const std::vector<std::string>& names) {
  std::size_t size = sizeof(DROPFILES) + 1;
  for (const std::string& name : names) size += name.size() + 1;
  HGLOBAL memory = GlobalAlloc(GHND, size);
  auto* header = static_cast<DROPFILES*>(GlobalLock(memory));
  header->pFiles = sizeof(DROPFILES);
  char* next = reinterpret_cast<char*>(header) + sizeof(DROPFILES);
  for (const std::string& name : names) {
    std::memcpy(next, name.c_str(), name.size() + 1);
    next += name.size() + 1;
  }
  GlobalUnlock(memory);
  return static_cast<HDROP>(memory);
}

TEST(DocumentHandOverTest, TheAtomIsReadWholeAndDeleted) {
  // 255 characters, the most an atom holds.
  const std::string path = "C:\\" + std::string(246, 'd') + "\\a.css";
  ASSERT_EQ(path.size(), 255u);
  const ATOM atom = GlobalAddAtomA(path.c_str());
  ASSERT_NE(atom, 0);
  EXPECT_EQ(takeHandedOverPath(atom), path);
  EXPECT_EQ(GlobalFindAtomA(path.c_str()), 0);
  // An atom that holds nothing gives no path.
  EXPECT_EQ(takeHandedOverPath(0), std::nullopt);
}

TEST(DocumentHandOverTest, DroppedNamesComeInOrderAndTheDropIsReleased) {
  const std::vector<std::string> names{"C:\\Site\\a.css", "C:\\Site\\b.css", "D:\\c d\\e.css"};
  HDROP drop = makeDrop(names);
  EXPECT_EQ(takeDroppedFiles(drop), names);
  EXPECT_EQ(GlobalSize(drop), 0u) << "the drop handle is still allocated";
}

struct Recorder {
  std::vector<std::string> opened;
  std::vector<std::string> failing;
  DocumentArrivals arrivals{[this](const std::string& path) {
    opened.push_back(path);
    return std::find(failing.begin(), failing.end(), path) == failing.end();
  }};
};

TEST(DocumentArrivalsTest, AFailureDropsTheRestOfItsDropOnly) {
  Recorder recorder;
  recorder.failing = {"b"};
  recorder.arrivals.arrive({"a", "b", "c"}, nullptr, nullptr);
  recorder.arrivals.arrive({"d"}, nullptr, nullptr);
  EXPECT_EQ(recorder.opened, (std::vector<std::string>{"a", "b", "d"}));
  EXPECT_FALSE(recorder.arrivals.hasWaiting());
}

// One idle tick a second later.
void runDeferred(TestApplication& app) {
  app.clock->advance(1000);
  Event idle(nullptr, 0, 0, 0, app.clock->now());
  (void)app.commander()->doDeferredCommand(idle);
}

TEST(DocumentArrivalsTest, DocumentsWaitWhileAnAlertOrModalWindowIsUp) {
  TestApplication app(testing::recordingOptions());
  Recorder recorder;
  // An alert or a dialog: the desktop's flag.
  app.desktop()->setModal(true);
  recorder.arrivals.arrive({"a.css"}, app.desktop(), app.commander());
  EXPECT_TRUE(recorder.opened.empty());
  app.desktop()->setModal(false);
  // A modal editor: a window of its own.
  auto editor = app.openWindow(WindowOptions{.name = "Editor", .modal = true});
  recorder.arrivals.arrive({"b.css"}, app.desktop(), app.commander());
  app.clock->advance(1000);
  EXPECT_TRUE(testing::waitFor([&] { return app.commander()->hasDeferredCommands(); }));
  for (int i = 0; i < 5; ++i) runDeferred(app);
  EXPECT_TRUE(recorder.opened.empty());

  editor->dismiss();
  app.clock->advance(1000);
  ASSERT_TRUE(testing::waitFor([&] {
    app.clock->advance(100);
    return recorder.opened.size() == 2;
  }));
  EXPECT_EQ(recorder.opened, (std::vector<std::string>{"a.css", "b.css"}));
  // Nothing is left to retry.
  for (int i = 0; i < 3; ++i) runDeferred(app);
  EXPECT_FALSE(app.commander()->hasDeferredCommands());
}

class HandOverApplication : public InhouseApplication {
 public:
  HandOverApplication() : InhouseApplication("Quillwork Test", environment()) {}
  std::shared_ptr<DesktopWindow> openMainWindow() override {
    main = std::make_shared<TestWindow>(WindowOptions{.name = "Main", .main = true});
    main->open();
    return main;
  }
  std::shared_ptr<TestWindow> main;
  std::vector<std::string> opened;

 protected:
  bool openArrivedDocument(const std::string& path) override {
    opened.push_back(path);
    return true;
  }

 private:
  static Environment environment() {
    Environment environment;
    environment.clock = std::make_shared<ManualClock>(1000);
    environment.idleMilliseconds = 20;
    return environment;
  }
};

TEST(DocumentArrivalsTest, AHandOverAndADropReachTheApplicationThroughTheMainWindow) {
  HandOverApplication app;
  app.open();
  const ATOM atom = GlobalAddAtomA("C:\\Site\\handed.css");
  ASSERT_TRUE(PostMessageA(app.main->handle(), WM_USER, atom, 0));
  ASSERT_TRUE(
      PostMessageA(app.main->handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(makeDrop({"x.css", "y.css"})), 0));
  for (int i = 0; i < 50 && app.opened.size() < 3; ++i) ASSERT_TRUE(app.run());
  EXPECT_EQ(app.opened, (std::vector<std::string>{"C:\\Site\\handed.css", "x.css", "y.css"}));
  EXPECT_EQ(preferences(), &app.preferences());
  app.close();
  EXPECT_EQ(preferences(), nullptr);
}

}  // namespace
}  // namespace qw

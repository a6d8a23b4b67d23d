// A preview starting a real program: the stand-in browser built beside the tests is started
// through CreateProcessA and records what it was given.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "base/text.h"
#include "preview_fixture.h"

namespace qw::testing {
namespace {

std::string besideTests(const std::string& name) {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string folder = path;
  return folder.substr(0, folder.find_last_of('\\') + 1) + name;
}

// Waits for the program's record; the program runs on its own.
std::string waitForRecord(const std::string& path, int lines) {
  const DWORD start = GetTickCount();
  for (;;) {
    const auto text = readFile(path);
    if (std::count(text.begin(), text.end(), '\n') >= lines || GetTickCount() - start > 10000) return text;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
  }
}

TEST_F(PreviewTest, TheBrowserGetsOneFileUrlThatShowsTheLinkedSheet) {
  environment.launch = nullptr;
  const auto browsers = subfolder(temp, "Browsers");
  ASSERT_TRUE(CopyFileA(besideTests("viewer.exe").c_str(), (browsers + "\\viewer.exe").c_str(), FALSE));
  chooseBrowsers({browsers + "\\viewer.exe"});
  const auto sheets = subfolder(temp, "My Sheets");
  auto sheet = sheetIn(sheets, "div p {color: red}\r\n\r\nh1 {color: blue}");
  sheet->previewNow();
  ASSERT_TRUE(errors.empty()) << errors.front();

  const auto record = stringToList(waitForRecord(browsers + "\\started.txt", 3), "\n");
  ASSERT_GE(record.size(), 3u);
  EXPECT_EQ(record[0], "open \"file://" + filesFolder + "\\3800000000.html\"") << "one argument, its blank quoted";
  EXPECT_EQ(record[2], sheets + "\\qk-preview745.css");
  const auto page = readFile(browsers + "\\page-1.html");
  EXPECT_NE(page.find("<TITLE>Preview of div p Selector of Style Sheet a.css</TITLE>"), std::string::npos);
  const auto css = readFile(browsers + "\\sheet-1.css");
  EXPECT_NE(css.find("div p"), std::string::npos);
  EXPECT_NE(css.find("h1"), std::string::npos);
}

}  // namespace
}  // namespace qw::testing

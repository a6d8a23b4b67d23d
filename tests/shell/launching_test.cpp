// Browser command lines, file URLs and relative paths as tables, and the starting of
// browsers and help pages through a recording environment.
#include "shell/launching.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/messages.h"
#include "framework/app/environment.h"

namespace qw {
namespace {

TEST(LaunchingTest, ArgumentsAreQuotedOnlyWhenTheyNeedIt) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"file://C:\\tmp\\page.html", "file://C:\\tmp\\page.html"},
      {"", "\"\""},
      {"C:\\My Site\\page.html", "\"C:\\My Site\\page.html\""},
      {"a\"b", "\"a\\\"b\""},
      // Backslashes are doubled only before a quote, the closing one included.
      {"C:\\x y\\", "\"C:\\x y\\\\\""},
      {"a\\\\\"b c", "\"a\\\\\\\\\\\"b c\""},
  };
  for (const auto& [argument, quoted] : cases) EXPECT_EQ(quoteArgument(argument), quoted) << argument;
}

TEST(LaunchingTest, ThePageIsOneFileArgument) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"C:\\tmp\\page.html", "open file://C:\\tmp\\page.html"},
      {"C:\\Program Files\\Quillwork\\qk-preview1.html",
       "open \"file://C:\\Program Files\\Quillwork\\qk-preview1.html\""},
      {"C:\\x --option\\p.html", "open \"file://C:\\x --option\\p.html\""},
      {"C:\\100%\\#1.html", "open file://C:\\100%25\\%231.html"},
  };
  for (const auto& [page, line] : cases) EXPECT_EQ(browserCommandLine(page), line) << page;
}

TEST(LaunchingTest, RelativePathsCompareWithoutCaseAndFallBackToTheUrl) {
  struct Case {
    const char* from;
    const char* to;
    const char* relative;
  };
  for (const Case& c : {
           Case{"C:\\site\\css\\main.css", "C:\\site\\pages\\index.html", "../pages/index.html"},
           Case{"C:\\site\\index.html", "C:\\site\\css\\main.css", "css/main.css"},
           Case{"C:\\site\\a.html", "C:\\site\\b.css", "b.css"},
           Case{"C:\\a\\b\\c.html", "C:\\a\\d.css", "../d.css"},
           Case{"C:\\site\\a.css", "C:\\site\\a.css", ""},
           Case{"C:\\Site\\x.html", "c:\\site\\y.css", "y.css"},
           Case{"C:\\Site\\x.html", "D:\\css\\y.css", "file:///D:/css/y.css"},
           Case{"C:\\Site\\x.html", "D:\\my css\\100%.css", "file:///D:/my%20css/100%25.css"},
           Case{"\\\\server\\share\\x.html", "\\\\SERVER\\Share\\css\\y.css", "css/y.css"},
           Case{"\\\\server\\share\\x.html", "\\\\server\\other\\y.css", "file://server/other/y.css"},
           Case{"C:\\Site\\x.html", "\\\\server\\share\\y.css", "file://server/share/y.css"},
           Case{"\\\\server\\share\\x.html", "C:\\y.css", "file:///C:/y.css"},
       }) {
    EXPECT_EQ(relativePath(c.from, c.to), c.relative) << c.from << " -> " << c.to;
  }
}

struct Recording {
  Environment environment;
  std::vector<std::pair<std::string, std::string>> started;
  std::vector<std::string> shown;
  std::vector<std::string> reports;
  bool starts = true;
  bool opens = true;
  FailureReport report = [this](const std::string& text) { reports.push_back(text); };

  Recording() {
    environment.launch = [this](const std::string& program, const std::string& line) {
      started.emplace_back(program, line);
      return starts;
    };
    environment.shellOpen = [this](HWND, const std::string& document) {
      shown.push_back(document);
      return opens;
    };
  }
};

TEST(LaunchingTest, ABrowserStartsOnTheFirstPageAndAFailureIsReported) {
  Recording r;
  EXPECT_TRUE(openDocuments(r.environment, "C:\\b\\viewer.exe", {"C:\\tmp\\a b.html", "C:\\tmp\\c.html"}, r.report));
  ASSERT_EQ(r.started.size(), 1u);
  EXPECT_EQ(r.started[0].first, "C:\\b\\viewer.exe");
  EXPECT_EQ(r.started[0].second, "open \"file://C:\\tmp\\a b.html\"");
  EXPECT_TRUE(r.reports.empty());

  r.starts = false;
  EXPECT_FALSE(openDocuments(r.environment, "C:\\b\\gone.exe", {"C:\\tmp\\c.html"}, r.report));
  EXPECT_EQ(r.reports, std::vector<std::string>{formatMessage("Can't Start Browser", {"C:\\b\\gone.exe"})});
  EXPECT_NE(r.reports[0].find("C:\\b\\gone.exe"), std::string::npos);

  // The plain form hands the document over without a URL.
  r.starts = true;
  EXPECT_TRUE(openDocument(r.environment, "C:\\b\\viewer.exe", "C:\\tmp\\c.html", r.report));
  EXPECT_EQ(r.started.back().second, "open C:\\tmp\\c.html");
}

class HelpPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    folder_ = std::string(temp) + "qw-help-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(folder_.c_str(), nullptr);
    page_ = folder_ + "\\Welcome.html";
    fallback_ = folder_ + "\\download_documentation.html";
  }
  void TearDown() override {
    DeleteFileA(page_.c_str());
    DeleteFileA(fallback_.c_str());
    RemoveDirectoryA(folder_.c_str());
  }
  static void make(const std::string& path) {
    CloseHandle(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  }
  std::string folder_, page_, fallback_;
};

TEST_F(HelpPageTest, APageOrItsFallbackIsShownAndNeitherIsReported) {
  Recording r;
  // Neither is there: nothing is opened, and the page is named.
  EXPECT_FALSE(openHtmlDocument(r.environment, nullptr, page_, fallback_, r.report));
  EXPECT_TRUE(r.shown.empty());
  ASSERT_EQ(r.reports.size(), 1u);
  EXPECT_NE(r.reports[0].find(page_), std::string::npos);

  make(fallback_);
  EXPECT_TRUE(openHtmlDocument(r.environment, nullptr, page_, fallback_, r.report));
  make(page_);
  EXPECT_TRUE(openHtmlDocument(r.environment, nullptr, page_, fallback_, r.report));
  EXPECT_EQ(r.shown, (std::vector<std::string>{fallback_, page_}));
  EXPECT_EQ(r.reports.size(), 1u);

  // A page the system cannot show is reported too.
  r.opens = false;
  EXPECT_FALSE(openHtmlDocument(r.environment, nullptr, page_, fallback_, r.report));
  EXPECT_EQ(r.reports.size(), 2u);
}

}  // namespace
}  // namespace qw

#include "preferences/preferences.h"

#include <gtest/gtest.h>

#include <set>

namespace qw {
namespace {

TEST(FileReference, DerivesItsNamesFromThePath) {
  const struct {
    std::string_view path, name, userName;
  } cases[] = {
      {"C:\\Programs\\Viewer\\viewer.exe", "viewer.exe", "viewer"},
      {"viewer.exe", "viewer.exe", "viewer"},
      {"C:\\Programs\\viewer", "viewer", "viewer"},
      {"C:\\Programs\\my.browser.exe", "my.browser.exe", "my.browser"},
      {"C:\\Site\\", "", ""},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    const FileReference reference{std::string(c.path)};
    EXPECT_EQ(reference.name(), c.name) << c.path;
    EXPECT_EQ(reference.userName(), c.userName) << c.path;
  }
  EXPECT_TRUE(FileReference().location().empty());
  EXPECT_NE(BrowserRecord("C:\\a\\viewer.exe"), BrowserRecord("C:\\b\\viewer.exe"));
}

TEST(FileReference, JoinsAFolderAndANameWithOneSeparator) {
  EXPECT_EQ(joinPath("C:\\Quillwork\\", "qk_manual\\"), "C:\\Quillwork\\qk_manual\\");
  EXPECT_EQ(joinPath("C:\\Quillwork", "a.html"), "C:\\Quillwork\\a.html");
  EXPECT_EQ(joinPath("C:\\Quillwork\\", "\\a.html"), "C:\\Quillwork\\a.html");
  EXPECT_EQ(joinPath("", "a.html"), "a.html");
  EXPECT_EQ(extractFolder("C:\\Site\\page.html"), "C:\\Site\\");
  EXPECT_EQ(extractFolder("page.html"), "");
}

std::vector<std::string> locations(const std::vector<FileReference>& references) {
  std::vector<std::string> paths;
  for (const auto& reference : references) paths.push_back(reference.location());
  return paths;
}

TEST(RecentDocuments, KeepElevenOldestFirst) {
  Preferences preferences;
  std::vector<std::string> added;
  for (int i = 1; i <= 12; ++i) {
    added.push_back("C:\\Site\\" + std::to_string(i) + ".css");
    preferences.addOneRecentDocument(added.back());
  }
  const std::vector<std::string> expected(added.begin() + 1, added.end());
  EXPECT_EQ(locations(preferences.storedRecentDocuments()), expected);

  // A repeat, even in another letter case, changes nothing and is not moved to the end.
  preferences.addOneRecentDocument("C:\\Site\\5.css");
  preferences.addOneRecentDocument("c:\\SITE\\7.CSS");
  EXPECT_EQ(locations(preferences.storedRecentDocuments()), expected);
}

TEST(RecentDocuments, HideMissingFilesButKeepThem) {
  Preferences preferences;
  preferences.addOneRecentDocument("C:\\a.css");
  preferences.addOneRecentDocument("C:\\gone.css");
  preferences.addOneRecentDocument("C:\\b.css");
  std::set<std::string> existing{"C:\\a.css", "C:\\b.css"};
  const auto exists = [&existing](const std::string& path) { return existing.count(path) > 0; };

  EXPECT_EQ(locations(preferences.recentDocuments(exists)), (std::vector<std::string>{"C:\\a.css", "C:\\b.css"}));
  existing.insert("C:\\gone.css");
  EXPECT_EQ(locations(preferences.recentDocuments(exists)),
            (std::vector<std::string>{"C:\\a.css", "C:\\gone.css", "C:\\b.css"}));
}

TEST(EditorLocations, ReplaceInPlaceOrAppend) {
  Preferences preferences;
  EXPECT_EQ(preferences.editorLocation("Text Palette"), std::nullopt);
  preferences.setEditorLocation("Text Palette", {10, 20});
  preferences.setEditorLocation("Assistant", {30, 40});
  preferences.setEditorLocation("Text Palette", {50, 60});
  EXPECT_EQ(preferences.editorLocation("Text Palette"), (Point{50, 60}));
  EXPECT_EQ(preferences.editorWindowLocations(),
            (std::vector<EditorLocation>{{"Text Palette", {50, 60}}, {"Assistant", {30, 40}}}));
  EXPECT_EQ(preferences.editorLocation("text palette"), std::nullopt);
}

TEST(PreviewMode, FollowsTheWordsInTheName) {
  const struct {
    std::string_view name;
    PreviewMode mode;
  } cases[] = {
      {"All Properties", PreviewMode::AllProperties}, {"Current Properties", PreviewMode::CurrentProperties},
      {"Show Document", PreviewMode::ShowDocument},   {"all properties", PreviewMode::ShowDocument},
      {"Current or All", PreviewMode::AllProperties}, {"", PreviewMode::ShowDocument},
  };
  Preferences preferences;
  EXPECT_EQ(preferences.previewMode(), PreviewMode::AllProperties);
  for (const auto& c : cases) {
    preferences.setPreviewModeName(std::string(c.name));
    EXPECT_EQ(preferences.previewMode(), c.mode) << c.name;
  }
}

TEST(TemporaryFiles, AreNamedByTheClock) {
  const PreviewTime now{.second = 7, .millisecond = 45, .secondsSince1904 = 3800000000};
  EXPECT_EQ(previewTimeStamp(now), "745");
  EXPECT_EQ(previewTimeStamp({.second = 0, .millisecond = 5}), "05");
  EXPECT_EQ(previewTimeStamp({.second = 59, .millisecond = 0}), "590");

  Preferences preferences;
  EXPECT_EQ(Preferences::makeTemporaryCssPath("C:\\Quillwork\\", now), "C:\\Quillwork\\qk-preview745.css");
  EXPECT_EQ(preferences.makeTemporaryHtmlPath("C:\\Quillwork", now), "C:\\Quillwork\\3800000000.html");
  preferences.setPreviewDocuments({FileReference("D:\\Site\\page.html")});
  EXPECT_EQ(preferences.makeTemporaryHtmlPath("C:\\Quillwork", now), "D:\\Site\\745.html");
  EXPECT_EQ(Preferences::previewHtmlDocumentPath("C:\\Quillwork"), "C:\\Quillwork\\Quillwork Preview.html");
}

TEST(Preferences, StartAndCloseWithTheirDefaults) {
  Preferences preferences;
  EXPECT_FALSE(preferences.livePreview());
  EXPECT_FALSE(preferences.showAssistant());
  EXPECT_EQ(preferences.previewModeName(), "All Properties");
  EXPECT_EQ(preferences.mainWindowSize(), std::nullopt);
  EXPECT_EQ(preferences.currentPreviewDocumentName(), "");

  preferences.setLivePreview(true);
  preferences.setShowAssistant(true);
  preferences.setPreviewModeName("Show Document");
  preferences.setPreviewDocuments({FileReference("C:\\page.html")});
  preferences.setCurrentPreviewDocument("page.html");
  preferences.setPreviewBrowsers({BrowserRecord("C:\\viewer.exe")});
  preferences.setCurrentPreviewBrowsers({"viewer"});
  preferences.setEditorLocation("Assistant", {1, 2});
  preferences.addOneRecentDocument("C:\\a.css");
  preferences.setMainWindowSize(WindowFrame{{10, 20}, {300, 400}});

  preferences.close();
  EXPECT_FALSE(preferences.livePreview());
  EXPECT_EQ(preferences.previewModeName(), "All Properties");
  EXPECT_TRUE(preferences.previewBrowsers().empty());
  EXPECT_TRUE(preferences.previewDocuments().empty());
  EXPECT_TRUE(preferences.currentPreviewBrowserNames().empty());
  EXPECT_TRUE(preferences.editorWindowLocations().empty());
  EXPECT_TRUE(preferences.storedRecentDocuments().empty());
  EXPECT_EQ(preferences.mainWindowSize(), std::nullopt);
  EXPECT_TRUE(preferences.showAssistant());
  EXPECT_EQ(preferences.currentPreviewDocumentName(), "page.html");
}

}  // namespace
}  // namespace qw

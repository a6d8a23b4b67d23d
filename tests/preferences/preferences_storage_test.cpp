#include "preferences/preferences_storage.h"

#include <gtest/gtest.h>

#include <set>

namespace qw {
namespace {

class FakeProgram : public ProgramState {
 public:
  std::optional<WindowFrame> frame;
  std::optional<std::string> directory = "C:\\Work";
  std::vector<std::string> directoriesSet;
  std::set<std::string> existing;

  std::optional<WindowFrame> currentMainWindowSize() override { return frame; }
  std::optional<std::string> currentDirectory() override { return directory; }
  void setCurrentDirectory(const std::string& path) override { directoriesSet.push_back(path); }
  bool fileExists(const std::string& path) override { return existing.count(path) > 0; }
};

std::string stored(MemorySettingStore& store, std::string_view setting) {
  return store.read(settingKeyPath(setting), setting).value_or("(missing)");
}

void put(MemorySettingStore& store, std::string_view setting, std::string_view text) {
  ASSERT_TRUE(store.write(settingKeyPath(setting), setting, text));
}

TEST(PreferencesStorage, GluesTheSettingToTheKeyPath) {
  EXPECT_EQ(settingKeyPath("Live Preview?"), "Software\\Harbourlight\\Quillwork\\1.8\\ToolbarLive Preview?");
}

TEST(PreferencesStorage, FirstStartKeepsEveryDefault) {
  MemorySettingStore store;
  FakeProgram program;
  Preferences preferences;
  loadPreferences(preferences, store, program);
  EXPECT_EQ(preferences.previewModeName(), "All Properties");
  EXPECT_FALSE(preferences.showAssistant());
  EXPECT_EQ(preferences.mainWindowSize(), std::nullopt);
  EXPECT_TRUE(program.directoriesSet.empty());
  EXPECT_EQ(rootDirectory(store), "C:\\Program Files\\Harbourlight\\Quillwork 1.8\\");
}

TEST(PreferencesStorage, WritesEachSettingInItsTextForm) {
  MemorySettingStore store;
  FakeProgram program;
  program.existing = {"C:\\Site\\a.css", "C:\\Site\\b \"x\".css"};
  Preferences preferences;
  preferences.setLivePreview(true);
  preferences.setPreviewBrowsers({BrowserRecord("C:\\Viewer\\viewer.exe")});
  preferences.setCurrentPreviewBrowsers({"viewer"});
  preferences.setEditorLocation("Assistant", {20, 30});
  preferences.addOneRecentDocument("C:\\Site\\a.css");
  preferences.addOneRecentDocument("C:\\Site\\gone.css");
  preferences.addOneRecentDocument("C:\\Site\\b \"x\".css");

  ASSERT_TRUE(savePreferences(preferences, store, program));
  EXPECT_EQ(stored(store, "Live Preview?"), "TRUE");
  EXPECT_EQ(stored(store, "Preview Mode Name"), "All Properties");
  EXPECT_EQ(stored(store, "Preview Browsers"), "( \"C:\\Viewer\\viewer.exe\" )");
  EXPECT_EQ(stored(store, "Preview Documents"), "( )");
  EXPECT_EQ(stored(store, "Current Preview Document"), "");
  EXPECT_EQ(stored(store, "Editor Window Locations"), "( ( \"Assistant\" { 20 30 } ) )");
  EXPECT_EQ(stored(store, "Current Preview Browsers"), "( \"viewer\" )");
  EXPECT_EQ(stored(store, "Main Window Size"), "TRUE");
  EXPECT_EQ(stored(store, "Current Directory"), "C:\\Work");
  EXPECT_EQ(stored(store, "Recent Documents"), "( \"C:\\Site\\a.css\" \"C:\\Site\\b \"\"x\"\".css\" )");
  EXPECT_EQ(stored(store, "Show Assistant?"), "FALSE");
  EXPECT_EQ(store.values().size(), 11u);

  // The main window's state at this moment is stored, not the remembered one.
  program.frame = WindowFrame{{10, 20}, {600, 800}};
  ASSERT_TRUE(savePreferences(preferences, store, program));
  EXPECT_EQ(stored(store, "Main Window Size"), "( { 10 20 } { 600 800 } )");
}

TEST(PreferencesStorage, ReadsBackWhatItWrote) {
  MemorySettingStore store;
  FakeProgram program;
  program.frame = WindowFrame{{10, 20}, {600, 800}};
  program.existing = {"C:\\Site\\a.css", "D:\\caf\xe9.css"};
  Preferences saved;
  saved.setLivePreview(true);
  saved.setShowAssistant(true);
  saved.setPreviewModeName("Show Document");
  saved.setPreviewBrowsers({BrowserRecord("C:\\A\\viewer.exe"), BrowserRecord("C:\\B\\other.exe")});
  saved.setCurrentPreviewBrowsers({"other"});
  saved.setPreviewDocuments({FileReference("C:\\one\\index.html"), FileReference("C:\\two\\index.html")});
  saved.setCurrentPreviewDocument("C:\\two\\index.html");
  saved.setEditorLocation("Text Palette", {-5, 7});
  saved.setEditorLocation("Assistant", {1, 2});
  saved.addOneRecentDocument("C:\\Site\\a.css");
  saved.addOneRecentDocument("D:\\caf\xe9.css");
  ASSERT_TRUE(savePreferences(saved, store, program));

  Preferences loaded;
  loadPreferences(loaded, store, program);
  EXPECT_TRUE(loaded.livePreview());
  EXPECT_TRUE(loaded.showAssistant());
  EXPECT_EQ(loaded.previewModeName(), "Show Document");
  EXPECT_EQ(loaded.previewBrowsers(), saved.previewBrowsers());
  EXPECT_EQ(loaded.currentPreviewBrowsers(), (std::vector<BrowserRecord>{BrowserRecord("C:\\B\\other.exe")}));
  EXPECT_EQ(loaded.previewDocuments(), saved.previewDocuments());
  EXPECT_EQ(loaded.currentPreviewDocument(), FileReference("C:\\two\\index.html"));
  EXPECT_EQ(loaded.editorWindowLocations(), saved.editorWindowLocations());
  EXPECT_EQ(loaded.storedRecentDocuments(), saved.storedRecentDocuments());
  EXPECT_EQ(loaded.mainWindowSize(), program.frame);
  EXPECT_EQ(program.directoriesSet, (std::vector<std::string>{"C:\\Work"}));
}

TEST(PreferencesStorage, TextSettingsComeBackAsTheyStand) {
  const char* texts[] = {"404", "NULL", "caf\xe9", "( 1 )", "", "\"quoted\""};
  for (const auto* text : texts) {
    MemorySettingStore store;
    FakeProgram program;
    put(store, "Preview Mode Name", text);
    put(store, "Current Preview Document", text);
    put(store, "Current Directory", text);
    put(store, "Root Directory", text);
    Preferences preferences;
    loadPreferences(preferences, store, program);
    EXPECT_EQ(preferences.previewModeName(), text);
    EXPECT_EQ(preferences.currentPreviewDocumentName(), text);
    EXPECT_EQ(program.directoriesSet, (std::vector<std::string>{text}));
    EXPECT_EQ(rootDirectory(store), text);
  }
}

TEST(PreferencesStorage, PassesOverValuesOfTheWrongKind) {
  const struct {
    std::string_view setting, text;
  } cases[] = {
      {"Live Preview?", "yes"},
      {"Live Preview?", "true"},
      {"Preview Browsers", "C:\\viewer.exe"},
      {"Preview Browsers", "( \"C:\\viewer.exe\" 3 )"},
      {"Preview Documents", "( \"C:\\a.html\""},
      {"Editor Window Locations", "( ( \"Assistant\" { 1 2 3 } ) )"},
      {"Editor Window Locations", "( ( { 1 2 } \"Assistant\" ) )"},
      {"Editor Window Locations", "( \"Assistant\" )"},
      {"Current Preview Browsers", "viewer"},
      {"Main Window Size", "FALSE"},
      {"Main Window Size", "( { 10 20 } )"},
      {"Main Window Size", "( { 10 20 } ( 600 800 ) )"},
      {"Recent Documents", "C:\\Site\\a.css"},
      {"Show Assistant?", "1"},
  };
  FakeProgram program;
  Preferences defaults;
  defaults.setLivePreview(true);
  defaults.setPreviewBrowsers({BrowserRecord("C:\\A\\viewer.exe")});
  defaults.setPreviewDocuments({FileReference("C:\\page.html")});
  defaults.setEditorLocation("Assistant", {5, 6});
  defaults.setCurrentPreviewBrowsers({"viewer"});
  defaults.setMainWindowSize(WindowFrame{{1, 2}, {3, 4}});
  defaults.addOneRecentDocument("C:\\kept.css");
  defaults.setShowAssistant(true);
  for (const auto& c : cases) {
    MemorySettingStore store;
    put(store, c.setting, c.text);
    Preferences preferences = defaults;
    loadPreferences(preferences, store, program);
    EXPECT_EQ(preferences.livePreview(), defaults.livePreview()) << c.setting << " " << c.text;
    EXPECT_EQ(preferences.previewBrowsers(), defaults.previewBrowsers()) << c.setting << " " << c.text;
    EXPECT_EQ(preferences.previewDocuments(), defaults.previewDocuments()) << c.setting << " " << c.text;
    EXPECT_EQ(preferences.editorWindowLocations(), defaults.editorWindowLocations()) << c.setting << " " << c.text;
    EXPECT_EQ(preferences.currentPreviewBrowserNames(), defaults.currentPreviewBrowserNames()) << c.setting;
    EXPECT_EQ(preferences.mainWindowSize(), defaults.mainWindowSize()) << c.setting << " " << c.text;
    EXPECT_EQ(preferences.storedRecentDocuments(), defaults.storedRecentDocuments()) << c.setting << " " << c.text;
    EXPECT_EQ(preferences.showAssistant(), defaults.showAssistant()) << c.setting << " " << c.text;
  }
}

TEST(PreferencesStorage, AnEmptyListEmptiesThePreference) {
  MemorySettingStore store;
  FakeProgram program;
  put(store, "Preview Browsers", "( )");
  put(store, "Recent Documents", "( )");
  put(store, "Main Window Size", "TRUE");
  Preferences preferences;
  preferences.setPreviewBrowsers({BrowserRecord("C:\\A\\viewer.exe")});
  preferences.addOneRecentDocument("C:\\a.css");
  preferences.setMainWindowSize(WindowFrame{{1, 2}, {3, 4}});
  loadPreferences(preferences, store, program);
  EXPECT_TRUE(preferences.previewBrowsers().empty());
  EXPECT_TRUE(preferences.storedRecentDocuments().empty());
  EXPECT_EQ(preferences.mainWindowSize(), std::nullopt);
}

TEST(PreferencesStorage, ChosenBrowsersLoseAFinalExe) {
  MemorySettingStore store;
  FakeProgram program;
  put(store, "Current Preview Browsers", "( \"iexplore.exe\" \"NETSCAPE.EXE\" \"my.exercise\" \"opera.exe -new\" )");
  Preferences preferences;
  loadPreferences(preferences, store, program);
  EXPECT_EQ(preferences.currentPreviewBrowserNames(),
            (std::vector<std::string>{"iexplore", "NETSCAPE", "my.exercise", "opera.exe -new"}));
}

TEST(PreferencesStorage, ReportsARefusedWrite) {
  MemorySettingStore store;
  FakeProgram program;
  store.setRefusingWrites(true);
  EXPECT_FALSE(savePreferences(Preferences(), store, program));
  EXPECT_TRUE(store.values().empty());
}

}  // namespace
}  // namespace qw

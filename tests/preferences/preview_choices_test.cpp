#include <gtest/gtest.h>

#include "base/errors.h"
#include "preferences/preferences.h"

namespace qw {
namespace {

// Records what the commands ask of the program; list editors answer what the test set up.
class FakeHost : public PreviewChoicesHost {
 public:
  std::vector<std::string> calls;
  std::optional<std::vector<BrowserRecord>> editedBrowsers;
  std::optional<std::vector<FileReference>> editedDocuments;
  // The reason a copy fails with; nothing lets every copy succeed.
  std::optional<std::string> copyFailure;
  std::vector<std::string> errors;

  void setUpPreviewMenu() override { calls.push_back("menu"); }
  void previewFrontWindow() override { calls.push_back("preview"); }
  std::optional<std::vector<BrowserRecord>> editBrowserList(const std::vector<BrowserRecord>&) override {
    return editedBrowsers;
  }
  std::optional<std::vector<FileReference>> editDocumentList(const std::vector<FileReference>&) override {
    return editedDocuments;
  }
  bool copyPreviewDocument(const FileReference& document) override {
    calls.push_back("copy " + document.location());
    if (copyFailure) setLastErrorMessage(*copyFailure);
    return !copyFailure;
  }
  void showError(const std::string& text) override { errors.push_back(text); }
  void savePreferences() override { calls.push_back("save"); }
};

using Names = std::vector<std::string>;

std::vector<BrowserRecord> browsers(std::initializer_list<const char*> paths) {
  std::vector<BrowserRecord> records;
  for (const auto* path : paths) records.emplace_back(path);
  return records;
}

TEST(PreviewBrowsers, AreChosenByTheirListedNames) {
  Preferences preferences;
  preferences.setPreviewBrowsers(browsers({"C:\\A\\viewer.exe", "C:\\B\\other.exe", "C:\\C\\third.exe"}));
  preferences.setCurrentPreviewBrowsers({"third", "viewer", "nowhere", "third"});
  EXPECT_EQ(preferences.currentPreviewBrowserNames(), (Names{"third", "viewer", "nowhere"}));
  EXPECT_EQ(preferences.currentPreviewBrowsers(), browsers({"C:\\A\\viewer.exe", "C:\\C\\third.exe"}));
}

TEST(PreviewBrowsers, SelectingTogglesAndRebuildsTheMenu) {
  Preferences preferences;
  FakeHost host;
  preferences.setPreviewBrowsers(browsers({"C:\\A\\viewer.exe", "C:\\B\\other.exe"}));
  preferences.setCurrentPreviewBrowsers({"viewer"});

  preferences.selectPreviewBrowser("other", host);
  EXPECT_EQ(preferences.currentPreviewBrowserNames(), (Names{"viewer", "other"}));
  preferences.selectPreviewBrowser("other", host);
  EXPECT_EQ(preferences.currentPreviewBrowserNames(), (Names{"viewer"}));
  EXPECT_EQ(host.calls, (Names{"menu", "preview", "menu", "preview"}));
}

TEST(PreviewBrowsers, EditingTheListChoosesNewBrowsersOnce) {
  Preferences preferences;
  FakeHost host;

  // None chosen: every listed browser becomes chosen, known by its name without ".EXE".
  host.editedBrowsers = browsers({"C:\\A\\VIEWER.EXE", "C:\\B\\my.exercise.exe"});
  preferences.editBrowserList(host);
  EXPECT_EQ(preferences.currentPreviewBrowserNames(), (Names{"VIEWER", "my.exercise"}));
  EXPECT_EQ(preferences.currentPreviewBrowsers().size(), 2u);
  EXPECT_EQ(host.calls, (Names{"menu", "save"}));

  // Some chosen: the last listed browser is chosen too, and stays stored once, so one
  // selection from the menu unchecks it.
  preferences.selectPreviewBrowser("VIEWER", host);
  host.editedBrowsers->emplace_back("C:\\C\\third.exe");
  preferences.editBrowserList(host);
  preferences.editBrowserList(host);
  EXPECT_EQ(preferences.currentPreviewBrowserNames(), (Names{"my.exercise", "third"}));
  preferences.selectPreviewBrowser("third", host);
  EXPECT_EQ(preferences.currentPreviewBrowserNames(), (Names{"my.exercise"}));

  // An empty list chooses nothing, and without preview documents no document stays current.
  preferences.setCurrentPreviewDocument("page.html");
  host.editedBrowsers = std::vector<BrowserRecord>{};
  preferences.editBrowserList(host);
  EXPECT_TRUE(preferences.previewBrowsers().empty());
  EXPECT_TRUE(preferences.currentPreviewBrowserNames().empty());
  EXPECT_EQ(preferences.currentPreviewDocumentName(), "");
}

TEST(PreviewBrowsers, CancellingTheEditorChangesAndSavesNothing) {
  Preferences preferences;
  FakeHost host;
  preferences.setPreviewBrowsers(browsers({"C:\\A\\viewer.exe"}));
  preferences.editBrowserList(host);
  preferences.editPreviewDocumentList(host);
  EXPECT_EQ(preferences.previewBrowsers(), browsers({"C:\\A\\viewer.exe"}));
  EXPECT_TRUE(host.calls.empty());
}

TEST(PreviewMode, ChangingItPreviewsAgain) {
  Preferences preferences;
  FakeHost host;
  preferences.changePreviewMode("Current Properties", host);
  EXPECT_EQ(preferences.previewMode(), PreviewMode::CurrentProperties);
  EXPECT_EQ(host.calls, (Names{"preview", "menu"}));
}

std::vector<FileReference> documents(std::initializer_list<const char*> paths) {
  std::vector<FileReference> references;
  for (const auto* path : paths) references.emplace_back(path);
  return references;
}

TEST(PreviewDocuments, TheCurrentNameChoosesADocument) {
  Preferences preferences;
  EXPECT_EQ(preferences.currentPreviewDocument(), std::nullopt);
  preferences.setPreviewDocuments(documents({"C:\\a\\one.html", "C:\\a\\two.html", "C:\\a\\three.html"}));
  preferences.setCurrentPreviewDocument("two.html");
  EXPECT_EQ(preferences.currentPreviewDocument(), FileReference("C:\\a\\two.html"));
  preferences.setCurrentPreviewDocument("gone.html");
  EXPECT_EQ(preferences.currentPreviewDocument(), FileReference("C:\\a\\three.html"));
}

TEST(PreviewDocuments, OfOneFileNameAreToldApartByTheirPaths) {
  Preferences preferences;
  FakeHost host;
  host.editedDocuments = documents({"C:\\one\\index.html", "C:\\two\\index.html", "C:\\two\\notes.htm"});
  preferences.editPreviewDocumentList(host);
  const auto& listed = preferences.previewDocuments();
  EXPECT_EQ(preferences.previewDocumentName(listed[0]), "C:\\one\\index.html");
  EXPECT_EQ(preferences.previewDocumentName(listed[2]), "notes.htm");

  preferences.selectPreviewDocument("C:\\two\\index.html", host);
  EXPECT_EQ(preferences.currentPreviewDocumentName(), "C:\\two\\index.html");
  EXPECT_EQ(preferences.currentPreviewDocument(), listed[1]);
  // A bare name stored by an earlier version still chooses the first of that name.
  preferences.setCurrentPreviewDocument("index.html");
  EXPECT_EQ(preferences.currentPreviewDocument(), listed[0]);
}

TEST(PreviewDocuments, EditingTheListChoosesItsLastDocument) {
  Preferences preferences;
  FakeHost host;
  host.editedDocuments = documents({"C:\\a\\one.html", "C:\\a\\two.html", "C:\\a\\three.html"});
  preferences.editPreviewDocumentList(host);
  EXPECT_EQ(preferences.previewModeName(), "Show Document");
  EXPECT_EQ(preferences.currentPreviewDocumentName(), "three.html");
  EXPECT_EQ(host.calls, (Names{"menu", "save"}));

  host.editedDocuments = std::vector<FileReference>{};
  preferences.editPreviewDocumentList(host);
  EXPECT_EQ(preferences.previewModeName(), "All Properties");
  EXPECT_EQ(preferences.currentPreviewDocumentName(), "");
}

TEST(PreviewDocuments, SelectingOneCopiesItAndPreviews) {
  Preferences preferences;
  FakeHost host;
  preferences.setPreviewDocuments(documents({"C:\\a\\page.html", "C:\\a\\notes.htm"}));
  preferences.setCurrentPreviewDocument("page.html");

  // The current one only switches the mode.
  preferences.selectPreviewDocument("page.html", host);
  EXPECT_EQ(preferences.previewModeName(), "Show Document");
  EXPECT_EQ(host.calls, (Names{"menu"}));

  host.calls.clear();
  preferences.setPreviewModeName("All Properties");
  preferences.selectPreviewDocument("notes.htm", host);
  EXPECT_EQ(host.calls, (Names{"copy C:\\a\\notes.htm", "menu", "preview"}));
  EXPECT_EQ(preferences.currentPreviewDocumentName(), "notes.htm");
  EXPECT_EQ(preferences.previewModeName(), "Show Document");
  EXPECT_TRUE(host.errors.empty());
}

TEST(PreviewDocuments, AFailedChoiceChangesNothingAndSaysWhy) {
  Preferences preferences;
  FakeHost host;
  preferences.setPreviewDocuments(documents({"C:\\a\\page.html", "C:\\a\\notes.htm"}));
  preferences.setCurrentPreviewDocument("page.html");

  setLastErrorMessage("an older failure");
  host.copyFailure = "it is not an HTML document";
  preferences.selectPreviewDocument("notes.htm", host);
  preferences.selectPreviewDocument("missing.html", host);
  EXPECT_EQ(host.errors, (Names{"Quillwork can't preview this document because it is not an HTML document.",
                                "Quillwork can't preview this document because it is no longer in the list of "
                                "preview documents."}));
  EXPECT_EQ(preferences.currentPreviewDocumentName(), "page.html");
  EXPECT_EQ(preferences.previewModeName(), "All Properties");
  EXPECT_EQ(host.calls, (Names{"copy C:\\a\\notes.htm", "menu", "menu"}));
}

}  // namespace
}  // namespace qw

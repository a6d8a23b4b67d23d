// Previews in browsers on real files: where the temporary files go, what they hold, that
// no file of the user's is written over, how browsers are started and what is cleaned up.
#include "preview/browser_preview.h"

#include <gtest/gtest.h>

#include "base/messages.h"
#include "preview_fixture.h"

namespace qw::testing {
namespace {

TEST_F(PreviewTest, AStatementPreviewLinksItsPageToTheSheetBesideTheSheet) {
  const auto sheets = subfolder(temp, "C# Sheets");
  auto sheet = sheetIn(sheets, "div p {color: red}\r\n\r\nh1 {color: blue}");
  chooseBrowsers({"C:\\Browsers\\missing.exe", "C:\\Browsers\\viewer.exe"});
  sheet->previewNow();

  const auto css = sheets + "\\qk-preview745.css";
  ASSERT_TRUE(exists(css));
  EXPECT_NE(readFile(css).find("div p"), std::string::npos);
  EXPECT_NE(readFile(css).find("h1"), std::string::npos) << "the whole sheet";
  // Without a preview document the page goes into the files folder, named by the date.
  const auto page = filesFolder + "\\3800000000.html";
  const auto html = readFile(page);
  EXPECT_NE(html.find("<TITLE>Preview of div p Selector of Style Sheet a.css</TITLE>"), std::string::npos);
  EXPECT_NE(html.find("<BODY> <div> <p>Various browsers"), std::string::npos);
  EXPECT_EQ(html.find("<LINK"), html.rfind("<LINK")) << "one link:\n" << html;
  EXPECT_NE(html.find("HREF=\"../C%23%20Sheets/qk-preview745.css\""), std::string::npos) << html;
  EXPECT_EQ(html.find('\n'), html.find("\r\n\r\nTo learn") + 1) << "the template's line breaks are bare CRs";

  // Each browser once with the page as one argument; the one that fails does not stop the other.
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[1].program, "C:\\Browsers\\viewer.exe");
  EXPECT_EQ(started[1].commandLine, "open \"file://" + page + "\"") << "the blank in the path is quoted";
  EXPECT_EQ(fronts, 1);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0],
            "Quillwork can't preview the selected statement because the browser C:\\Browsers\\missing.exe could not "
            "be started.");
  EXPECT_EQ(service->files().entries().size(), 2u);

  // The selected statement alone.
  preferences.setPreviewModeName("Current Properties");
  time.millisecond = 46;
  time.secondsSince1904 += 1;
  sheet->previewNow();
  const auto only = readFile(sheets + "\\qk-preview746.css");
  EXPECT_NE(only.find("div p"), std::string::npos);
  EXPECT_EQ(only.find("h1"), std::string::npos);
}

TEST_F(PreviewTest, NoFileOfTheUsersIsWrittenOver) {
  const auto sheets = subfolder(temp, "sheets");
  writeFile(sheets + "\\qk-preview745.css", "mine");
  writeFile(filesFolder + "\\3800000000.html", "mine too");
  auto sheet = sheetIn(sheets, "p {color: red}");
  chooseBrowsers({"C:\\viewer.exe"});
  sheet->previewNow();
  EXPECT_EQ(readFile(sheets + "\\qk-preview745.css"), "mine");
  EXPECT_EQ(readFile(filesFolder + "\\3800000000.html"), "mine too");
  EXPECT_TRUE(exists(sheets + "\\qk-preview745-2.css"));
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(pageOf(started[0]), filesFolder + "\\3800000000-2.html");
  EXPECT_NE(readFile(pageOf(started[0])).find("qk-preview745-2.css"), std::string::npos);

  // At quit only what the previews made goes.
  service->deletePreviewFiles(true);
  EXPECT_TRUE(exists(sheets + "\\qk-preview745.css"));
  EXPECT_TRUE(exists(filesFolder + "\\3800000000.html"));
  EXPECT_FALSE(exists(sheets + "\\qk-preview745-2.css"));
  EXPECT_FALSE(exists(filesFolder + "\\3800000000-2.html"));
}

TEST_F(PreviewTest, ASheetNeverSavedAndAFolderThatRefusesUseFoldersOfTheirOwn) {
  auto sheet = make();
  sheet->newDocument();
  ASSERT_TRUE(sheet->readText("p {color: red}", false));
  dialogs.view.selected = {1};
  chooseBrowsers({"C:\\viewer.exe"});
  sheet->previewNow();
  EXPECT_TRUE(exists(filesFolder + "\\qk-preview745.css"));

  // A files folder that cannot be written gives way to ours in the user's temporary folder.
  filesFolder = temp.path() + "\\no such folder";
  time.millisecond = 99;
  sheet->previewNow();
  const auto ours = environment.temporaryFolder + "\\" + getMessage("Preview Folder Name");
  EXPECT_TRUE(exists(ours + "\\qk-preview799.css"));
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(pageOf(started[1]), ours + "\\3800000000.html");
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PreviewTest, WithoutBrowsersTheUserMaySetThemUp) {
  const auto sheets = subfolder(temp, "sheets");
  auto sheet = sheetIn(sheets, "p {color: red}");
  sheet->previewNow();
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0], getMessage("Can't Preview (No Preview Browsers)"));
  EXPECT_TRUE(started.empty());
  EXPECT_EQ(service->files().entries().size(), 2u) << "the statement preview wrote its files first";

  preferences.setPreviewModeName("Show Document");
  preferences.setPreviewDocuments({FileReference(sheets + "\\page.html")});
  sheet->previewNow();
  EXPECT_EQ(service->files().entries().size(), 2u) << "the document preview asks first";

  answer = "Yes";
  choices.browsers = std::vector<BrowserRecord>{BrowserRecord("C:\\Tools\\viewer.exe")};
  writeFile(sheets + "\\page.html", "<html><head></head><body>x</body></html>");
  sheet->previewNow();
  EXPECT_EQ(choices.saves, 1);
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].program, "C:\\Tools\\viewer.exe");
}

TEST_F(PreviewTest, ADocumentPreviewShowsALinkedCopyBesideTheDocument) {
  const auto site = subfolder(temp, "site");
  const std::string original =
      "<html><head><title>t</title>\n<link rel=stylesheet href=\"a.css\">\n</head><body><p>x</p></body></html>";
  writeFile(site + "\\page.html", original);
  writeFile(site + "\\notes.htm", "just notes");
  auto sheet = sheetIn(site, "p {color: red}");
  chooseBrowsers({"C:\\viewer.exe"});
  preferences.setPreviewModeName("Show Document");
  preferences.setPreviewDocuments({FileReference(site + "\\notes.htm"), FileReference(site + "\\page.html")});
  preferences.setCurrentPreviewDocument("page.html");
  sheet->previewNow();

  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(pageOf(started[0]), site + "\\745.html");
  const auto copy = readFile(site + "\\745.html");
  EXPECT_NE(copy.find("HREF=\"qk-preview745.css\""), std::string::npos) << copy;
  EXPECT_EQ(copy.find("a.css"), std::string::npos) << "the edited sheet takes the saved one's place";
  EXPECT_NE(copy.find("<body><p>x</p></body>"), std::string::npos);
  EXPECT_EQ(readFile(site + "\\page.html"), original);

  // A document that is not HTML is refused before anything is written.
  preferences.setCurrentPreviewDocument("notes.htm");
  sheet->previewNow();
  EXPECT_EQ(started.size(), 1u);
  EXPECT_EQ(errors, (std::vector<std::string>{"Quillwork can't preview this document because it is not an HTML "
                                              "document."}));
  EXPECT_EQ(service->files().entries().size(), 2u);

  // A chosen document copied for previewing is one of the preview's files too.
  ASSERT_TRUE(service->copyPreviewDocument(FileReference(site + "\\page.html")));
  EXPECT_TRUE(exists(filesFolder + "\\" + getMessage("Preview File Name")));
  EXPECT_EQ(service->files().entries().size(), 3u);
  EXPECT_FALSE(service->copyPreviewDocument(FileReference(site + "\\notes.htm")));
  EXPECT_FALSE(service->copyPreviewDocument(FileReference(site + "\\gone.html")));
}

TEST_F(PreviewTest, TheCleanUpSparesYoungFilesAndFilesInUse) {
  const auto sheets = subfolder(temp, "sheets");
  auto sheet = sheetIn(sheets, "p {color: red}");
  chooseBrowsers({"C:\\viewer.exe"});
  sheet->previewNow();
  ASSERT_EQ(service->files().entries().size(), 2u);
  const auto css = service->files().entries()[0].path;
  const auto page = service->files().entries()[1].path;

  clock->advance(PreviewFiles::kPeriodMilliseconds - 1);
  service->deletePreviewFiles(false);
  EXPECT_TRUE(exists(css) && exists(page)) << "a browser may still be reading the page";

  clock->advance(1);
  DeleteFileA(css.c_str());  // gone already: it counts as deleted
  HANDLE held = CreateFileA(page.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  service->deletePreviewFiles(false);
  ASSERT_EQ(service->files().entries().size(), 1u);
  EXPECT_EQ(service->files().entries()[0].path, page);
  CloseHandle(held);
  service->deletePreviewFiles(true);
  EXPECT_TRUE(service->files().entries().empty());
  EXPECT_FALSE(exists(page));
}

}  // namespace
}  // namespace qw::testing

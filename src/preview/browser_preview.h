// Previews in the user's browsers. A statement preview writes the style sheet (or the
// selected statement) into a temporary CSS file beside the sheet, and the page made for the
// statement into a temporary HTML file linked to it; a document preview writes the sheet
// and a linked copy of the chosen preview document beside that document. Every chosen
// browser is then started on the page, and the editor comes back in front of them.
//
// Files go where relative addresses keep working; a sheet never saved, or a page without
// a preview document, uses the program's files folder, and a folder that cannot be written
// gives way to one of our own in the user's temporary folder. No preview writes over or
// deletes a file it did not make.
#pragma once

#include <functional>
#include <string>

#include "preferences/preferences.h"
#include "preview/preview_files.h"
#include "shell/preview_service.h"

namespace qw {

struct Environment;

// What the previews use of the program; what is left empty is the running application's.
struct PreviewSetup {
  // The preview choices; the application's preferences when none.
  Preferences* preferences = nullptr;
  // Starts the browsers; its clock tells the age of the files and its temporary folder
  // holds the folder of last resort. The application's when none.
  const Environment* environment = nullptr;
  // The program's folder for files that have no other home; the program's own folder
  // when empty.
  std::function<std::string()> filesFolder;
  // The moment that names a file; the system's time when empty.
  std::function<PreviewTime()> now;
  // A question answered "Yes", "No" or "Cancel"; an alert when empty.
  std::function<std::string(const std::string& question)> ask;
  // Shows why a preview failed; a stop alert when empty.
  std::function<void(const std::string& text)> showError;
  // Brings the editor in front of the browsers it started; the main window when empty.
  std::function<void()> bringToFront;
  // Runs the browser list editor when the user agrees to set up browsers: the choices
  // host of the Preview menu, which rebuilds the menu and saves; the application when it
  // is one.
  PreviewChoicesHost* choices = nullptr;
};

// The folder of our own in the user's temporary folder.
std::string previewFallbackFolder(const std::string& temporaryFolder);

class BrowserPreview : public PreviewService {
 public:
  explicit BrowserPreview(PreviewSetup setup);

  void setChoicesHost(PreviewChoicesHost* host) { setup_.choices = host; }

  bool livePreviews() const override;
  SheetPreviewMode previewMode() const override;
  std::string temporaryCssName() const override;
  void previewDocument(CssStyleSheet& sheet) override;
  void previewFragment(CssStyleSheet& sheet, std::string_view page, std::string_view css) override;

  std::optional<std::vector<BrowserRecord>> editBrowserList(const std::vector<BrowserRecord>& browsers) override;
  std::optional<std::vector<FileReference>> editDocumentList(const std::vector<FileReference>& documents) override;
  [[nodiscard]] bool copyPreviewDocument(const FileReference& document) override;
  void deletePreviewFiles(bool all) override;

  const PreviewFiles& files() const { return files_; }

 private:
  Preferences* preferences() const;
  const Environment* environment() const;
  PreviewTime now() const;
  std::int64_t clock() const;
  std::string filesFolder() const;
  // The chosen browsers; with none, the user may set them up now. Empty: do not preview.
  std::vector<BrowserRecord> browsers();
  // Writes the sheet's CSS beside its file, or in the files folder.
  std::optional<std::string> writeCss(const CssStyleSheet& sheet, std::string_view css);
  // Writes the page at the path the preferences give, linked to the CSS file.
  std::optional<std::string> writePage(std::string_view page, const std::string& cssPath, std::string_view replacing);
  // Starts every browser on the page and brings the editor back to the front; answers the
  // programs that did not start.
  std::vector<std::string> start(const std::vector<BrowserRecord>& browsers, const std::string& page);
  void reportUnstarted(const std::vector<std::string>& programs, std::string_view key);
  // Shows the message of the key with the reason of the failure.
  void report(std::string_view key);

  PreviewSetup setup_;
  PreviewFiles files_;
  mutable std::string lastCssName_;
};

}  // namespace qw

#include "preview/browser_preview.h"

#include <windows.h>

#include "base/errors.h"
#include "base/messages.h"
#include "document/css_style_sheet.h"
#include "document/html_document.h"
#include "framework/app/application.h"
#include "framework/app/desktop.h"
#include "framework/app/environment.h"
#include "framework/media/file.h"
#include "inhouse/alert_window.h"
#include "inhouse/document_arrivals.h"
#include "inhouse/text_file.h"
#include "preview/list_editor.h"
#include "properties/keywords.h"
#include "shell/launching.h"

namespace qw {

namespace {

// A path's folder and its name without the extension, for naming a new file after it.
struct NamedPath {
  std::string folder;
  std::string stem;
};

NamedPath splitPath(std::string_view path) {
  return {std::string(extractFolder(path)), std::string(removeFileExtension(extractFileName(path)))};
}

// The reason of the failure just recorded, or a general one when nothing was.
std::string reason() {
  auto text = lastError();
  return text.empty() ? getMessage("File Not Written") : text;
}

}  // namespace

std::string previewFallbackFolder(const std::string& temporaryFolder) {
  return joinPath(temporaryFolder, getMessage("Preview Folder Name"));
}

BrowserPreview::BrowserPreview(PreviewSetup setup)
    : setup_(std::move(setup)), files_([this] {
        const auto* theEnvironment = environment();
        return theEnvironment ? previewFallbackFolder(theEnvironment->theTemporaryFolder()) : std::string();
      }) {}

Preferences* BrowserPreview::preferences() const { return setup_.preferences ? setup_.preferences : qw::preferences(); }

const Environment* BrowserPreview::environment() const {
  if (setup_.environment) return setup_.environment;
  return application() ? &application()->environment() : nullptr;
}

bool BrowserPreview::livePreviews() const { return preferences() && preferences()->livePreview(); }

SheetPreviewMode BrowserPreview::previewMode() const {
  if (!preferences()) return SheetPreviewMode::WholeSheet;
  return static_cast<SheetPreviewMode>(static_cast<int>(preferences()->previewMode()));
}

std::string BrowserPreview::temporaryCssName() const {
  lastCssName_ = Preferences::makeTemporaryCssPath("", now());
  return lastCssName_;
}

PreviewTime BrowserPreview::now() const {
  if (setup_.now) return setup_.now();
  SYSTEMTIME utc;
  GetSystemTime(&utc);
  return {utc.wSecond, utc.wMilliseconds, secondsSince1904()};
}

std::int64_t BrowserPreview::clock() const { return environment() ? environment()->theClock().now() : 0; }

std::string BrowserPreview::filesFolder() const {
  if (setup_.filesFolder) return setup_.filesFolder();
  return environment() ? environment()->theProgramFolder() : std::string();
}

void BrowserPreview::report(std::string_view key) {
  const auto text = formatMessage(key, {reason()});
  if (setup_.showError)
    setup_.showError(text);
  else
    (void)showGenericAlert(text, AlertKind::Stop);
}

std::vector<BrowserRecord> BrowserPreview::browsers() {
  auto& preferences = *this->preferences();
  auto chosen = preferences.currentPreviewBrowsers();
  if (!chosen.empty()) return chosen;
  const auto question = getMessage("Can't Preview (No Preview Browsers)");
  const auto answer = setup_.ask ? setup_.ask(question) : showGenericAlert(question, AlertKind::Question);
  auto* choices = setup_.choices ? setup_.choices : dynamic_cast<PreviewChoicesHost*>(application());
  if (answer != "Yes" || !choices) return {};
  preferences.editBrowserList(*choices);
  return preferences.currentPreviewBrowsers();
}

std::optional<std::string> BrowserPreview::writeCss(const CssStyleSheet& sheet, std::string_view css) {
  const std::string folder = sheet.file().empty() ? filesFolder() : std::string(extractFolder(sheet.file()));
  const auto stem = splitPath(Preferences::makeTemporaryCssPath("", now())).stem;
  return files_.write(folder, stem, ".css", css, clock());
}

std::optional<std::string> BrowserPreview::writePage(std::string_view page, const std::string& cssPath,
                                                     std::string_view replacing) {
  const auto named = splitPath(preferences()->makeTemporaryHtmlPath(filesFolder(), now()));
  const auto path = files_.create(named.folder, named.stem, ".html", clock());
  if (!path) return std::nullopt;
  const auto linked = linkHtmlDocument(page, relativePath(*path, cssPath), replacing);
  if (!linked || !files_.rewrite(*path, *linked)) return std::nullopt;
  return path;
}

std::vector<std::string> BrowserPreview::start(const std::vector<BrowserRecord>& browsers, const std::string& page) {
  std::vector<std::string> failed;
  for (const auto& browser : browsers) {
    if (!environment() || !openDocuments(*environment(), browser.location(), {page}, nullptr))
      failed.push_back(browser.location());
  }
  if (setup_.bringToFront) {
    setup_.bringToFront();
  } else if (Desktop* theDesktop = desktop()) {
    if (const auto main = theDesktop->mainWindow()) SetForegroundWindow(main->handle());
  }
  return failed;
}

void BrowserPreview::reportUnstarted(const std::vector<std::string>& programs, std::string_view key) {
  for (const auto& program : programs) {
    setLastErrorMessage(formatMessage("Browser Not Started", {program}));
    report(key);
  }
}

void BrowserPreview::previewFragment(CssStyleSheet& sheet, std::string_view page, std::string_view css) {
  if (!preferences()) return;
  clearLastError();
  const auto cssPath = writeCss(sheet, css);
  if (!cssPath) return report("Can't Preview Fragment");
  // The page links the name it was made with; the link to the file written takes its place.
  const auto pagePath = writePage(page, *cssPath, lastCssName_);
  if (!pagePath) return report("Can't Preview Fragment");
  const auto chosen = browsers();
  if (!chosen.empty()) reportUnstarted(start(chosen, *pagePath), "Can't Preview Fragment");
}

void BrowserPreview::previewDocument(CssStyleSheet& sheet) {
  if (!preferences()) return;
  const auto chosen = browsers();
  if (chosen.empty()) return;
  clearLastError();
  const auto document = preferences()->currentPreviewDocument();
  if (!document) {
    setLastErrorMessage(getMessage("No Preview Document"));
    return report("Bad Preview Document");
  }
  TextFile source(*document);
  source.setReportErrors(false);
  const auto html = source.readData();
  if (!html || !isHtmlDocument(*html)) return report("Bad Preview Document");
  const auto cssPath = writeCss(sheet, sheet.value());
  if (!cssPath) return report("Bad Preview Document");
  // The copy shows the sheet being edited in place of the saved one it may link to.
  const std::string saved = sheet.file().empty() ? std::string() : relativePath(document->location(), sheet.file());
  const auto pagePath = writePage(*html, *cssPath, saved);
  if (!pagePath) return report("Bad Preview Document");
  reportUnstarted(start(chosen, *pagePath), "Bad Preview Document");
}

bool BrowserPreview::copyPreviewDocument(const FileReference& document) {
  TextFile source(document);
  source.setReportErrors(false);
  const auto html = source.readData();
  if (!html || !isHtmlDocument(*html)) return false;
  const auto copy = putStyleIntoHtmlDocument(*html, emptyStyleDeclaration());
  if (!copy) return false;
  const auto named = splitPath(Preferences::previewHtmlDocumentPath(filesFolder()));
  return files_.write(named.folder, named.stem, ".html", *copy, clock()).has_value();
}

std::optional<std::vector<BrowserRecord>> BrowserPreview::editBrowserList(const std::vector<BrowserRecord>& browsers) {
  return std::make_shared<ListEditor>(browserListKind(), browsers)->edit();
}

std::optional<std::vector<FileReference>> BrowserPreview::editDocumentList(
    const std::vector<FileReference>& documents) {
  return std::make_shared<ListEditor>(documentListKind(), documents)->edit();
}

void BrowserPreview::deletePreviewFiles(bool all) { files_.deleteFiles(clock(), all); }

}  // namespace qw

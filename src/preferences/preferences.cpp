#include "preferences/preferences.h"

#include <algorithm>

#include "base/errors.h"
#include "base/messages.h"
#include "base/text.h"

namespace qw {

void Preferences::addOneRecentDocument(std::string_view path) {
  for (const auto& document : recentDocuments_)
    if (equalsIgnoreCase(document.location(), path)) return;
  if (recentDocuments_.size() >= kMaximumRecentDocuments) recentDocuments_.erase(recentDocuments_.begin());
  recentDocuments_.emplace_back(std::string(path));
}

std::optional<Point> Preferences::editorLocation(std::string_view windowName) const {
  for (const auto& entry : editorLocations_)
    if (entry.windowName == windowName) return entry.location;
  return std::nullopt;
}

void Preferences::setEditorLocation(std::string_view windowName, Point location) {
  for (auto& entry : editorLocations_) {
    if (entry.windowName == windowName) {
      entry.location = location;
      return;
    }
  }
  editorLocations_.push_back({std::string(windowName), location});
}

PreviewMode Preferences::previewMode() const {
  if (previewModeName_.find("All") != std::string::npos) return PreviewMode::AllProperties;
  if (previewModeName_.find("Current") != std::string::npos) return PreviewMode::CurrentProperties;
  return PreviewMode::ShowDocument;
}

void Preferences::setPreviewBrowsers(std::vector<BrowserRecord> browsers) {
  previewBrowsers_ = std::move(browsers);
  if (!currentPreviewDocument()) currentPreviewDocument_.clear();
}

void Preferences::setCurrentPreviewBrowsers(const std::vector<std::string>& names) {
  currentBrowserNames_.clear();
  for (const auto& name : names)
    if (std::find(currentBrowserNames_.begin(), currentBrowserNames_.end(), name) == currentBrowserNames_.end())
      currentBrowserNames_.push_back(name);
}

std::vector<BrowserRecord> Preferences::currentPreviewBrowsers() const {
  std::vector<BrowserRecord> chosen;
  for (const auto& browser : previewBrowsers_) {
    const auto name = browser.userName();
    if (std::find(currentBrowserNames_.begin(), currentBrowserNames_.end(), name) != currentBrowserNames_.end())
      chosen.push_back(browser);
  }
  return chosen;
}

namespace {

// A chosen document is named by its file name, which earlier versions stored, or by its
// full path, which tells apart two listed documents of one file name.
const FileReference* findPreviewDocument(const std::vector<FileReference>& documents, std::string_view name) {
  for (const auto& document : documents)
    if (document.location() == name || document.name() == name) return &document;
  return nullptr;
}

}  // namespace

std::optional<FileReference> Preferences::currentPreviewDocument() const {
  if (previewDocuments_.empty()) return std::nullopt;
  if (const auto* document = findPreviewDocument(previewDocuments_, currentPreviewDocument_)) return *document;
  return previewDocuments_.back();
}

std::string Preferences::previewDocumentName(const FileReference& document) const {
  auto name = document.name();
  for (const auto& other : previewDocuments_)
    if (other.name() == name && other.location() != document.location()) return document.location();
  return name;
}

void Preferences::changePreviewMode(std::string_view modeName, PreviewChoicesHost& host) {
  previewModeName_ = std::string(modeName);
  host.previewFrontWindow();
  host.setUpPreviewMenu();
}

void Preferences::selectPreviewBrowser(std::string_view name, PreviewChoicesHost& host) {
  auto names = currentBrowserNames_;
  const auto found = std::find(names.begin(), names.end(), name);
  if (found != names.end())
    names.erase(found);
  else
    names.emplace_back(name);
  setCurrentPreviewBrowsers(names);
  host.setUpPreviewMenu();
  host.previewFrontWindow();
}

void Preferences::selectPreviewDocument(std::string_view name, PreviewChoicesHost& host) {
  if (name == currentPreviewDocument_) {
    previewModeName_ = std::string(kShowDocumentMode);
    host.setUpPreviewMenu();
    return;
  }
  clearLastError();
  const auto* document = findPreviewDocument(previewDocuments_, name);
  if (!document) setLastErrorMessage(getMessage("Preview Document Not Listed"));
  if (!document || !host.copyPreviewDocument(*document)) {
    host.showError(formatMessage("Bad Preview Document", {lastError()}));
    host.setUpPreviewMenu();
    return;
  }
  previewModeName_ = std::string(kShowDocumentMode);
  currentPreviewDocument_ = previewDocumentName(*document);
  host.setUpPreviewMenu();
  host.previewFrontWindow();
}

void Preferences::editBrowserList(PreviewChoicesHost& host) {
  auto edited = host.editBrowserList(previewBrowsers_);
  if (!edited) return;
  setPreviewBrowsers(std::move(*edited));
  std::vector<std::string> names;
  if (currentBrowserNames_.empty()) {
    for (const auto& browser : previewBrowsers_) names.push_back(browser.userName());
  } else if (!previewBrowsers_.empty()) {
    names = currentBrowserNames_;
    names.push_back(previewBrowsers_.back().userName());
  }
  setCurrentPreviewBrowsers(names);
  host.setUpPreviewMenu();
  host.savePreferences();
}

void Preferences::editPreviewDocumentList(PreviewChoicesHost& host) {
  auto edited = host.editDocumentList(previewDocuments_);
  if (!edited) return;
  previewModeName_ = std::string(edited->empty() ? kAllPropertiesMode : kShowDocumentMode);
  previewDocuments_ = std::move(*edited);
  currentPreviewDocument_ = previewDocuments_.empty() ? std::string() : previewDocumentName(previewDocuments_.back());
  host.setUpPreviewMenu();
  host.savePreferences();
}

std::string previewTimeStamp(const PreviewTime& now) {
  return std::to_string(now.second) + std::to_string(now.millisecond);
}

std::string Preferences::makeTemporaryCssPath(std::string_view filesFolder, const PreviewTime& now) {
  return joinPath(filesFolder, "qk-preview" + previewTimeStamp(now) + ".css");
}

std::string Preferences::makeTemporaryHtmlPath(std::string_view filesFolder, const PreviewTime& now) const {
  if (const auto document = currentPreviewDocument()) {
    const auto folder = extractFolder(document->location());
    if (!folder.empty()) return std::string(folder) + previewTimeStamp(now) + ".html";
  }
  return joinPath(filesFolder, std::to_string(now.secondsSince1904) + ".html");
}

std::string Preferences::previewHtmlDocumentPath(std::string_view filesFolder) {
  return joinPath(filesFolder, getMessage("Preview File Name"));
}

void Preferences::close() {
  previewModeName_ = std::string(kAllPropertiesMode);
  livePreview_ = false;
  setPreviewBrowsers({});
  previewDocuments_.clear();
  editorLocations_.clear();
  recentDocuments_.clear();
  mainWindowSize_.reset();
  currentBrowserNames_.clear();
}

}  // namespace qw

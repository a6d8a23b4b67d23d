// Everything the editor remembers from one run to the next: the preview choices, the recently
// opened documents, where the palettes were, the main window's frame and whether the assistant
// opens at start. There is one, owned by the application.
//
// It is plain data and holds nothing of windows: palettes are known by their window names,
// locations and frames are Points and Sizes, documents and browsers are paths. The shell turns
// them into windows, menus and files. How they are stored is preferences_storage.h; the
// Preview menu's commands reach the rest of the program through PreviewChoicesHost.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "preferences/file_reference.h"

namespace qw {

// How a preview shows the style sheet: the statement page with the whole sheet or with the
// selected statement alone, or the chosen preview document with the whole sheet.
enum class PreviewMode { AllProperties = 1, CurrentProperties = 2, ShowDocument = 3 };

// The names of the modes as the Preview menu's items and the stored setting give them.
inline constexpr std::string_view kAllPropertiesMode = "All Properties";
inline constexpr std::string_view kCurrentPropertiesMode = "Current Properties";
inline constexpr std::string_view kShowDocumentMode = "Show Document";

// The main window's frame when it is neither maximised nor minimised.
struct WindowFrame {
  Point location;
  Size size;
  friend bool operator==(const WindowFrame&, const WindowFrame&) = default;
};

// Where a palette was last closed or dragged, by the palette's window name.
struct EditorLocation {
  std::string windowName;
  Point location;
  friend bool operator==(const EditorLocation&, const EditorLocation&) = default;
};

// The moment a temporary preview file is named: the time of day in UTC to the millisecond,
// and the local date and time in seconds since 1 January 1904.
struct PreviewTime {
  int second = 0;
  int millisecond = 0;
  std::int64_t secondsSince1904 = 0;
};

// What the Preview menu's commands need of the rest of the program. The shell implements it.
class PreviewChoicesHost {
 public:
  virtual ~PreviewChoicesHost() = default;
  // Rebuilds the Preview menu from the preferences.
  virtual void setUpPreviewMenu() = 0;
  // Asks the front window to preview again; a style sheet does so only with live previews on.
  virtual void previewFrontWindow() = 0;
  // Runs the modal list editor on a copy of the list; nothing when the user cancels.
  virtual std::optional<std::vector<BrowserRecord>> editBrowserList(const std::vector<BrowserRecord>& browsers) = 0;
  virtual std::optional<std::vector<FileReference>> editDocumentList(const std::vector<FileReference>& documents) = 0;
  // Copies the chosen document, linked to the preview style sheet, into the page that
  // previews use. On failure it records the reason in the error store (setLastErrorMessage).
  [[nodiscard]] virtual bool copyPreviewDocument(const FileReference& document) = 0;
  // Shows an error alert with the text.
  virtual void showError(const std::string& text) = 0;
  // Stores the preferences at once.
  virtual void savePreferences() = 0;
};

class Preferences {
 public:
  // Recent documents: at most this many are kept, oldest first.
  static constexpr std::size_t kMaximumRecentDocuments = 11;

  bool livePreview() const { return livePreview_; }
  void setLivePreview(bool on) { livePreview_ = on; }
  bool showAssistant() const { return showAssistant_; }
  void setShowAssistant(bool show) { showAssistant_ = show; }

  // Nothing: the main window opens maximised.
  const std::optional<WindowFrame>& mainWindowSize() const { return mainWindowSize_; }
  void setMainWindowSize(std::optional<WindowFrame> frame) { mainWindowSize_ = frame; }

  // Recent documents, oldest first, including those whose files are gone.
  const std::vector<FileReference>& storedRecentDocuments() const { return recentDocuments_; }
  void setRecentDocuments(std::vector<FileReference> documents) { recentDocuments_ = std::move(documents); }
  // The recent documents whose files exist. The others stay stored and come back once
  // their files do.
  template <typename FileExists>
  std::vector<FileReference> recentDocuments(FileExists&& fileExists) const {
    std::vector<FileReference> existing;
    for (const auto& document : recentDocuments_)
      if (fileExists(document.location())) existing.push_back(document);
    return existing;
  }
  // Appends the path unless it is stored already, compared as Windows compares paths
  // (without regard to case); a repeat keeps its place. From the twelfth on, the oldest
  // entry makes room.
  void addOneRecentDocument(std::string_view path);

  const std::vector<EditorLocation>& editorWindowLocations() const { return editorLocations_; }
  void setEditorWindowLocations(std::vector<EditorLocation> locations) { editorLocations_ = std::move(locations); }
  // The location last stored for the palette of that window name, if any.
  std::optional<Point> editorLocation(std::string_view windowName) const;
  // Replaces the palette's location in place, or appends it for a palette not seen before.
  void setEditorLocation(std::string_view windowName, Point location);

  // Preview mode: derived from the stored name, so a name the program never wrote still
  // gives a mode. "All" anywhere gives AllProperties, else "Current" CurrentProperties,
  // else ShowDocument; the letters are compared exactly.
  PreviewMode previewMode() const;
  const std::string& previewModeName() const { return previewModeName_; }
  void setPreviewModeName(std::string name) { previewModeName_ = std::move(name); }

  const std::vector<BrowserRecord>& previewBrowsers() const { return previewBrowsers_; }
  // Without preview documents, no current preview document remains either.
  void setPreviewBrowsers(std::vector<BrowserRecord> browsers);
  // The names of the chosen browsers, each once.
  const std::vector<std::string>& currentPreviewBrowserNames() const { return currentBrowserNames_; }
  // Keeps the first of repeated names.
  void setCurrentPreviewBrowsers(const std::vector<std::string>& names);
  // The listed browsers that are chosen, in the order of the list.
  std::vector<BrowserRecord> currentPreviewBrowsers() const;

  const std::vector<FileReference>& previewDocuments() const { return previewDocuments_; }
  void setPreviewDocuments(std::vector<FileReference> documents) { previewDocuments_ = std::move(documents); }
  // The chosen document as a name: its file name, or its full path when another listed
  // document has the same file name. Empty for none.
  const std::string& currentPreviewDocumentName() const { return currentPreviewDocument_; }
  void setCurrentPreviewDocument(std::string name) { currentPreviewDocument_ = std::move(name); }
  // The listed document that the current name chooses (by file name or full path), or the
  // last listed one when it chooses none; nothing when none is listed.
  std::optional<FileReference> currentPreviewDocument() const;
  // The name under which the document is chosen and shown in the Preview menu.
  std::string previewDocumentName(const FileReference& document) const;

  // The Preview menu's commands. Each rebuilds the Preview menu.
  // A mode item: the item's name becomes the mode, and the front window previews again.
  void changePreviewMode(std::string_view modeName, PreviewChoicesHost& host);
  // A browser item: chooses the browser of that name, or no longer chooses it.
  void selectPreviewBrowser(std::string_view name, PreviewChoicesHost& host);
  // A document item: copies the document for previewing and chooses it, with the mode
  // "Show Document". When it cannot be used, nothing changes and an alert gives the reason.
  void selectPreviewDocument(std::string_view name, PreviewChoicesHost& host);
  // "Edit Preview Browser List": the edited list replaces the browsers. With no browser
  // chosen every listed one becomes chosen, otherwise the last listed one is chosen too.
  // Saves the preferences unless the user cancelled.
  void editBrowserList(PreviewChoicesHost& host);
  // "Edit Preview Document List": the edited list replaces the documents and its last one
  // becomes the current document. Saves the preferences unless the user cancelled.
  void editPreviewDocumentList(PreviewChoicesHost& host);

  // Temporary preview files. The files folder is the program's own folder for files that
  // have no other home. A style sheet: "qk-preview" with a time stamp, ".css".
  static std::string makeTemporaryCssPath(std::string_view filesFolder, const PreviewTime& now);
  // A page: beside the current preview document with a time stamp for a name, or without
  // one, in the files folder, named after the local date and time.
  std::string makeTemporaryHtmlPath(std::string_view filesFolder, const PreviewTime& now) const;
  // The page into which a chosen preview document is copied.
  static std::string previewHtmlDocumentPath(std::string_view filesFolder);

  // Empties the object at quit, after the last save. The current preview document and the
  // assistant flag stay.
  void close();

 private:
  bool livePreview_ = false;
  std::string previewModeName_{kAllPropertiesMode};
  std::vector<BrowserRecord> previewBrowsers_;
  std::vector<FileReference> previewDocuments_;
  std::string currentPreviewDocument_;
  std::vector<EditorLocation> editorLocations_;
  std::vector<std::string> currentBrowserNames_;
  std::vector<FileReference> recentDocuments_;
  std::optional<WindowFrame> mainWindowSize_;
  bool showAssistant_ = false;
};

// The time stamp of temporary preview file names: the seconds, then the milliseconds, both
// in decimal without leading zeros (7 s 45 ms give "745").
std::string previewTimeStamp(const PreviewTime& now);

}  // namespace qw

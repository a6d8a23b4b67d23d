// What the shell asks of the preview: the previews of a sheet, the editors of the browser
// and document lists of the Preview menu, and the clean-up of the files previews write.
#pragma once

#include <optional>
#include <vector>

#include "document/sheet_services.h"
#include "preferences/preferences.h"

namespace qw {

class PreviewService : public SheetPreview {
 public:
  // The modal list editors, on copies of the lists; none when the user cancels.
  virtual std::optional<std::vector<BrowserRecord>> editBrowserList(const std::vector<BrowserRecord>& browsers) = 0;
  virtual std::optional<std::vector<FileReference>> editDocumentList(const std::vector<FileReference>& documents) = 0;
  // Makes the chosen document, linked to the preview style sheet, the page previews use; on
  // failure the reason is in the error store.
  [[nodiscard]] virtual bool copyPreviewDocument(const FileReference& document) = 0;
  // Deletes the files previews wrote: at quit all of them, otherwise those older than one
  // period, so that a browser still reading a page keeps it.
  virtual void deletePreviewFiles(bool all) = 0;
};

}  // namespace qw

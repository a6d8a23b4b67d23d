// What main.cpp takes from the preview for the shell: the service behind the Preview menu
// and the document's previews, and the page of the style sheet window's "Preview" tab.
#pragma once

#include <memory>

#include "preview/browser_preview.h"
#include "shell/property_page.h"

namespace qw {

// The previews in browsers; what the setup leaves empty is the running application's.
std::unique_ptr<BrowserPreview> makePreviewService(PreviewSetup setup = {});

// Makes the sample-text page under the item name it is given.
PageFactory previewPageFactory();

}  // namespace qw

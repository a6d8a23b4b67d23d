#include "preview/preview_parts.h"

#include "preview/preview_view.h"

namespace qw {

std::unique_ptr<BrowserPreview> makePreviewService(PreviewSetup setup) {
  return std::make_unique<BrowserPreview>(std::move(setup));
}

PageFactory previewPageFactory() {
  return
      [](std::string name) -> std::shared_ptr<PropertyPage> { return std::make_shared<PreviewView>(std::move(name)); };
}

}  // namespace qw

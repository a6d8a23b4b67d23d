// The entry point: the one place that wires the pages, editors and preview into the shell.
#include <windows.h>

#include "preview/preview_parts.h"
#include "program.h"

namespace qw {

CssApplication::Options programOptions() {
  CssApplication::Options options;
  // The previews keep their list of temporary files for as long as the program runs.
  static const auto preview = makePreviewService();
  options.parts.preview = preview.get();
  options.parts.pages[Page::Preview] = previewPageFactory();
  return options;
}

}  // namespace qw

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  auto app = std::make_shared<qw::CssApplication>(qw::programOptions());
  return app->start(GetCommandLineA());
}

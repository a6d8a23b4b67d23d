// The entry point: the one place that wires the pages, editors and preview into the shell.
#include <windows.h>

#include "program.h"
#include "shell/style_sheet_window.h"

namespace qw {

CssApplication::Options programOptions() {
  CssApplication::Options options;
  options.makeSheetWindow = [](CssStyleSheet& sheet, CssApplication& app) {
    return std::make_shared<StyleSheetWindow>(sheet, app.parts());
  };
  return options;
}

}  // namespace qw

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  auto app = std::make_shared<qw::CssApplication>(qw::programOptions());
  return app->start(GetCommandLineA());
}

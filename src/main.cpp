// The entry point: the one place that wires the pages, editors and preview into the shell.
#include <windows.h>

#include "program.h"

namespace qw {

CssApplication::Options programOptions() {
  CssApplication::Options options;
  return options;
}

}  // namespace qw

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  auto app = std::make_shared<qw::CssApplication>(qw::programOptions());
  return app->start(GetCommandLineA());
}

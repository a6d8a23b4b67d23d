// The entry point: the one place that wires the pages, editors and preview into the shell.
#include <windows.h>

#include "editors/css2/css2_pages.h"
#include "editors/css2/statement_editor_set.h"
#include "editors/properties/box_pages.h"
#include "editors/properties/text_pages.h"
#include "preview/preview_parts.h"
#include "program.h"
#include "shell/style_sheet_window.h"

namespace qw {

CssApplication::Options programOptions() {
  CssApplication::Options options;
  options.makeSheetWindow = [](CssStyleSheet& sheet, CssApplication& app) {
    return std::make_shared<StyleSheetWindow>(sheet, app.parts());
  };
  // The previews keep their list of temporary files for as long as the program runs. Files
  // that have no other home go into the program's root folder.
  static const auto preview = [] {
    PreviewSetup setup;
    setup.filesFolder = [] {
      const auto* app = dynamic_cast<const CssApplication*>(application());
      return app ? app->helpLocations().root() : std::string();
    };
    return makePreviewService(std::move(setup));
  }();
  options.parts.preview = preview.get();
  static const auto editors = makeStatementEditors();
  options.parts.editors = editors.get();

  PageFactories& pages = options.parts.pages;
  pages[Page::Preview] = previewPageFactory();
  pages[Page::Font] = makeFontPage;
  pages[Page::TextStyle] = makeTextStylePage;
  pages[Page::TextLayout] = makeTextLayoutPage;
  pages[Page::Background] = makeBackgroundPage;
  pages[Page::Border] = makeBorderPage;
  pages[Page::Margin] = makeMarginPage;
  pages[Page::Padding] = makePaddingPage;
  pages[Page::Display] = makeDisplayPage;
  pages[Page::Layout] = makeLayoutPage;
  pages[Page::TextShadow] = makeTextShadowPage;
  pages[Page::Printing] = makePrintingPage;
  pages[Page::PageBreak] = makePageBreakPage;
  pages[Page::Interface] = makeInterfacePage;
  pages[Page::Content] = makeContentPage;
  pages[Page::Quotes] = makeQuotesPage;
  pages[Page::Counters] = makeCountersPage;
  return options;
}

}  // namespace qw

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  auto app = std::make_shared<qw::CssApplication>(qw::programOptions());
  return app->start(GetCommandLineA());
}

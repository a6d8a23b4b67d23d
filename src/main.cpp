// The entry point: the one place that wires the pages, editors and preview into the shell.
#include <windows.h>

#include "editors/properties/box_pages.h"
#include "editors/selectors/editor_table.h"
#include "preview/preview_parts.h"
#include "program.h"

namespace qw {

namespace {

// The statement editors of the shell, from the one table of editors by kind.
class TableEditors final : public StatementEditors {
 public:
  TableEditors() { addSelectorEditors(table_); }

  std::optional<std::string> chooseStatementKind(Window& owner, CssStyleSheet& sheet, std::string_view prompt,
                                                 const std::vector<std::string>& kinds) override {
    return table_.chooseKind(owner, &sheet, prompt, kinds);
  }
  // A selector of any kind is a generic selector, whose editor the table finds by its class.
  bool editSelector(Window& owner, CssStyleSheet& sheet, CssSelector& selector, bool) override {
    return table_.editSelector(selector, owner, &sheet);
  }
  bool editStatement(Window& owner, CssStyleSheet& sheet, CssStatement& statement) override {
    return table_.editStatement(statement, owner, &sheet);
  }

 private:
  EditorTable table_;
};

}  // namespace

CssApplication::Options programOptions() {
  static TableEditors editors;
  static const std::unique_ptr<BrowserPreview> preview = makePreviewService();
  CssApplication::Options options;
  options.parts.pages = {
      {Page::Preview, previewPageFactory()},
      {Page::Margin, makeMarginPage},
      {Page::Padding, makePaddingPage},
  };
  options.parts.editors = &editors;
  options.parts.preview = preview.get();
  return options;
}

}  // namespace qw

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  auto app = std::make_shared<qw::CssApplication>(qw::programOptions());
  return app->start(GetCommandLineA());
}

#include "editors/css2/statement_editor_set.h"

#include "document/css_style_sheet.h"
#include "editors/css2/at_rule_editors.h"
#include "editors/selectors/editor_table.h"

namespace qw {

namespace {

class StatementEditorSet : public StatementEditors {
 public:
  StatementEditorSet() {
    addSelectorEditors(table_);
    addAtRuleEditors(table_);
    addFontFaceEditor(table_);
  }

  std::optional<std::string> chooseStatementKind(Window& owner, CssStyleSheet& sheet, std::string_view prompt,
                                                 const std::vector<std::string>& kinds) override {
    return table_.chooseKind(owner, &sheet, prompt, kinds);
  }

  bool editSelector(Window& owner, CssStyleSheet& sheet, CssSelector& selector, bool generic) override {
    if (generic) return table_.editSelectorAs("Any Selector", selector, owner, &sheet);
    return table_.editSelector(selector, owner, &sheet);
  }

  bool editNewSelector(Window& owner, CssStyleSheet& sheet, CssSelector& selector, std::string_view kind) override {
    // A kind without an editor of its own is edited as the selector's class says.
    if (table_.hasSelectorEditor(kind)) return table_.editSelectorAs(kind, selector, owner, &sheet);
    return table_.editSelector(selector, owner, &sheet);
  }

  bool editStatement(Window& owner, CssStyleSheet& sheet, CssStatement& statement) override {
    return table_.editStatement(statement, owner, &sheet);
  }

 private:
  EditorTable table_;
};

}  // namespace

std::unique_ptr<StatementEditors> makeStatementEditors() { return std::make_unique<StatementEditorSet>(); }

}  // namespace qw

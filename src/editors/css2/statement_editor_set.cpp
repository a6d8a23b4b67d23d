#include "editors/css2/statement_editor_set.h"

#include <utility>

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
    chosen_ = table_.chooseKind(owner, &sheet, prompt, kinds);
    return chosen_;
  }

  bool editSelector(Window& owner, CssStyleSheet& sheet, CssSelector& selector, bool generic) override {
    const auto chosen = std::exchange(chosen_, std::nullopt);
    if (generic) return table_.editSelectorAs("Any Selector", selector, owner, &sheet);
    // A new pseudo-class selector is a link's or a dynamic one's as the kind chosen for it
    // says; both start out alike.
    if (auto* pseudo = dynamic_cast<CssPseudoClassSelector*>(&selector);
        pseudo && chosen == "Dynamic Pseudo Class Selector" && pseudo->element().empty() &&
        pseudo->pseudoClass().empty())
      return table_.editSelectorAs(*chosen, selector, owner, &sheet);
    return table_.editSelector(selector, owner, &sheet);
  }

  bool editStatement(Window& owner, CssStyleSheet& sheet, CssStatement& statement) override {
    chosen_.reset();
    return table_.editStatement(statement, owner, &sheet);
  }

 private:
  EditorTable table_;
  std::optional<std::string> chosen_;
};

}  // namespace

std::unique_ptr<StatementEditors> makeStatementEditors() { return std::make_unique<StatementEditorSet>(); }

}  // namespace qw

// The editor that offers the selectors a style sheet already uses, for building a compound
// selector out of them. It lists the class, ID, pseudo-element, pseudo-class, attribute,
// child, first-child and adjacent selectors of the sheet's rules, @media rules included.
#include "document/css_style_sheet.h"
#include "editors/selectors/editor_table.h"
#include "editors/selectors/statement_editor.h"

namespace qw {

namespace {

bool isListed(const CssSelector& selector) {
  return dynamic_cast<const CssClassSelector*>(&selector) || dynamic_cast<const CssIdSelector*>(&selector) ||
         dynamic_cast<const CssPseudoElementSelector*>(&selector) ||
         dynamic_cast<const CssPseudoClassSelector*>(&selector) ||
         dynamic_cast<const CssAttributeSelector*>(&selector) || dynamic_cast<const CssChildSelector*>(&selector) ||
         dynamic_cast<const CssAdjacentSelector*>(&selector);
}

class CurrentSelectorsEditor : public StatementEditor {
 public:
  explicit CurrentSelectorsEditor(const EditorCatalog& catalog)
      : StatementEditor({.name = "Current Selectors", .title = "Current Selectors", .typeName = ""}, catalog) {
    // The one editor the user may close with its close box.
    options().border = WindowBorder{WS_BORDER, true, false, false, true};
    Column column = Column::inside(260);
    selectors_ = &view().add<ScrollList>("Current Selectors",
                                         {.frame = column.next(160), .flags = LBS_NOINTEGRALHEIGHT, .multiple = true});
    selectors_->onClick([this] { setUpControls(); });
    finishLayout(column, 0);
  }

  bool edit(const EditorContext& context, CssBasicSelector& selector) {
    std::vector<std::string> texts;
    if (context.sheet) {
      for (const auto& statement : context.sheet->statements())
        if (auto* rule = dynamic_cast<CssRuleSet*>(statement.get()); rule && isListed(rule->selector()))
          texts.push_back(rule->selector().value());
    }
    selectors_->setItems(texts);
    (void)run(context.owner, context.sheet);
    // Closing the window with a selection takes it, as OK does.
    const auto rows = selectors_->selection();
    if (wasCancelled() || rows.empty()) return false;
    selector.setValue(selectors_->row(rows.front()).value_or(""));
    return true;
  }

 protected:
  std::optional<bool> canAccept() override { return !selectors_->selection().empty(); }

 private:
  ScrollList* selectors_;
};

}  // namespace

void addCurrentSelectorsEditor(EditorTable& table) {
  table.add({.kind = "Current Selectors",
             .make = [] { return std::make_unique<CssGenericSelector>(); },
             .editSelector =
                 [](const EditorContext& c, CssSelector& s) {
                   auto* generic = dynamic_cast<CssBasicSelector*>(&s);
                   return generic && makeEditor<CurrentSelectorsEditor>(c.catalog)->edit(c, *generic);
                 }});
}

}  // namespace qw

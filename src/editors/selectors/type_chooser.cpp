#include "editors/selectors/type_chooser.h"

#include "document/css_style_sheet.h"
#include "framework/media/graphic_resource.h"
#include "framework/windows/graphic_item.h"

namespace qw {

namespace {

// The picture of the kinds of selector, in the resources under this number.
constexpr int kPictureResource = 138;
constexpr Size kPictureSize{96, 96};

}  // namespace

SelectorTypeChooser::SelectorTypeChooser(const EditorCatalog& catalog)
    : StatementEditor({.name = "Selector Type Chooser",
                       .title = "Choose a Selector Type",
                       .typeName = "",
                       .topic = AssistantTopic::SelectorTypeChooser,
                       .changesSheet = false},
                      catalog) {
  Column column = Column::inside(340);
  Row top = column.row(kPictureSize.height);
  view().add<GraphicItem>("Graphic Item", {.frame = top.left(kPictureSize),
                                           .graphic = std::make_shared<Picture>(ResourceId(kPictureResource))});
  Column right({top.rest().top + 20, top.rest().left}, top.rest().width());
  prompt_ = &addLabel(right.next(kLabelHeight), "Change selector to", "Prompt");
  types_ = &addPopup("Selector Type", right.next(), {}, "");
  setTabOrder({"Selector Type", "Create", "Cancel"});
  finishLayout(column, 0);
}

std::optional<std::string> SelectorTypeChooser::choose(Window& owner, CssStyleSheet* sheet, std::string_view prompt,
                                                       const std::vector<std::string>& kinds) {
  prompt_->setText(prompt);
  types_->setItems(kinds.empty() ? selectorTypes() : kinds);
  types_->setSelection(1);
  if (!run(owner, sheet)) return std::nullopt;
  const std::string chosen = types_->text();
  if (chosen.empty()) return std::nullopt;
  return chosen;
}

}  // namespace qw

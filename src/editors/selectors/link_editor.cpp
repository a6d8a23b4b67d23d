// The editor of link pseudo-classes: an anchor, plain or narrowed by a class, an ID or an
// attribute test, in one of the states link, visited, active and hover. The pseudo-classes
// of other elements go to the dynamic pseudo-class editor instead.
#include "base/text.h"
#include "document/css_selector.h"
#include "editors/selectors/editor_table.h"
#include "editors/selectors/selector_text.h"
#include "editors/selectors/statement_editor.h"
#include "framework/windows/multiple_view.h"

namespace qw {

namespace {

const std::vector<std::string> kLinkStates{"link", "visited", "active", "hover"};
const std::vector<std::string> kLinkTypes{"Simple", "Class", "ID", "Attribute"};
constexpr int kWidth = 340;
constexpr int kFormHeight = 2 * kLineHeight + kSpacing;
constexpr int kColonWidth = 10;

// The element of an anchor form: A, or A followed by a class, an ID or an attribute test.
bool isAnchorElement(std::string_view element) {
  if (element == "A" || element == "a") return true;
  for (const char* prefix : {"A.", "a.", "A#", "a#", "A[", "a["})
    if (element.starts_with(prefix)) return true;
  return false;
}

class LinkSelectorEditor : public StatementEditor {
 public:
  explicit LinkSelectorEditor(const EditorCatalog& catalog)
      : StatementEditor({.name = "Pseudo Class Selector",
                         .title = "Link Pseudo Class Selector",
                         .typeName = "Pseudo Class Selector",
                         .topic = AssistantTopic::PseudoClass},
                        catalog) {
    Column column = Column::inside(kWidth);
    // The form on the top row, with the warning at its end; below, in a frame, the anchor
    // part on the left and its state on the right: A.[nav] : [visited].
    Row top = column.row();
    linkType_ = &addPopup("Link Type", top.left(kLabelWidth + 40), kLinkTypes, "Simple");
    linkType_->onClick([this] {
      forms_->setCurrentView(linkType_->text() + " View");
      setUpControls();
    });
    placeWarningAt(top.right(Size{16, 16}).topLeft());
    Column framed = beginFrame(column);
    Row group = framed.row(kFormHeight);
    const Rect state = group.right(80);
    // Tab goes through the fields of the form on show.
    forms_ = &view().add<MultipleView>(
        "Multiple View",
        {.frame = group.rest(), .initialView = "Simple View", .tabOrders = {kLinkTypes.size(), std::nullopt}});
    const Rect inner{0, 0, kFormHeight, group.rest().width()};
    auto& simple = forms_->add<View>("Simple View", {.frame = inner});
    simple.add<StaticControl>("A:", {.frame = {3, 0, 3 + kLabelHeight, 30}, .text = "A:"});
    class_ = &nameForm("Class View", "A.", "Class", inner);
    id_ = &nameForm("ID View", "A#", "ID", inner);
    auto& attribute = forms_->add<View>("Attribute View", {.frame = inner});
    attribute.add<StaticControl>("Attribute Label", {.frame = {3, 0, 3 + kLabelHeight, 50}, .text = "attribute"});
    attributeName_ = &attribute.add<SelectorEditText>(
        "Attribute Name",
        {.frame = {0, 54, kLineHeight, inner.right - kColonWidth}, .accepts = FieldCharacters::Identifier});
    attributeName_->onChange([this] { fieldHasChanged(); });
    addColon(attribute, inner);
    Rect kindFrame{kLineHeight + kSpacing, 0, kLineHeight + kSpacing + 150, 80};
    attributeKind_ =
        &attribute.add<PopupMenu>("Attribute Kind", {.frame = kindFrame, .items = attributeKinds(), .value = "is set"});
    attributeKind_->onClick([this] { setUpControls(); });
    attributeValue_ = &attribute.add<SelectorEditText>(
        "Attribute Value", {.frame = {kLineHeight + kSpacing, 86, kFormHeight, inner.right - kColonWidth},
                            .accepts = FieldCharacters::String});
    attributeValue_->onChange([this] { fieldHasChanged(); });
    state_ = &addPopup("Class Chooser", state, kLinkStates, "link");
    state_->onClick([this] { setUpControls(); });
    endFrame(column, framed, "");
    finishLayout(column);
  }

  // Opening shows the multiple view's first form; the form loaded for the selector comes
  // back once the window is open.
  bool open(std::shared_ptr<Window> owner = nullptr) override {
    if (!StatementEditor::open(std::move(owner))) return false;
    forms_->switchView(linkType_->text() + " View");
    setUpControls();
    return true;
  }

  bool edit(const EditorContext& context, CssPseudoClassSelector& selector) {
    const std::string element = selector.basicSelector();
    if (element.find(':') != std::string::npos || !isAnchorElement(element)) {
      // Other elements' states are dynamic pseudo-classes: that editor's outcome is ours.
      return context.catalog.editSelectorAs("Dynamic Pseudo Class Selector", selector, context.owner, context.sheet);
    }
    showStored(*state_, selector.pseudoClass());
    load(element);
    const std::string loadedState = state_->text();
    const std::string loadedAnchor = anchor();
    const bool fresh = selector.element().empty() && selector.pseudoClass().empty();
    if (!run(context.owner, context.sheet)) return false;
    // What the controls cannot show of the stored anchor stays, as does its letter case,
    // unless the user changed the anchor.
    if (state_->text() != loadedState || fresh) selector.setPseudoClass(state_->text());
    if (anchor() != loadedAnchor || fresh) selector.setElement(anchor());
    return true;
  }

 protected:
  void updateControls() override { attributeValue_->setActive(attributeKind_->text() != "is set"); }
  std::optional<bool> canAccept() override { return std::nullopt; }
  std::string explanation() override { return selects(explainText(anchor() + ":" + state_->text())); }

 private:
  SelectorEditText& nameForm(const std::string& name, const std::string& prefix, const std::string& field,
                             const Rect& inner) {
    auto& form = forms_->add<View>(name, {.frame = inner});
    form.add<StaticControl>(prefix, {.frame = {3, 0, 3 + kLabelHeight, 20}, .text = prefix});
    auto& edit = form.add<SelectorEditText>(
        field, {.frame = {0, 22, kLineHeight, inner.right - kColonWidth}, .accepts = FieldCharacters::Identifier});
    edit.onChange([this] { fieldHasChanged(); });
    addColon(form, inner);
    return edit;
  }
  // The ":" between a form's field and the state.
  static void addColon(View& form, const Rect& inner) {
    form.add<StaticControl>(":",
                            {.frame = {3, inner.right - kColonWidth + 4, 3 + kLabelHeight, inner.right}, .text = ":"});
  }

  void choose(const std::string& type) {
    linkType_->setText(type);
    forms_->switchView(type + " View");
  }

  void load(const std::string& element) {
    const auto anchor = CssSelector::fromText(element);
    if (auto* c = dynamic_cast<CssClassSelector*>(anchor.get())) {
      choose("Class");
      class_->setText(c->className());
    } else if (auto* i = dynamic_cast<CssIdSelector*>(anchor.get())) {
      choose("ID");
      id_->setText(i->id());
    } else if (auto* a = dynamic_cast<CssAttributeSelector*>(anchor.get())) {
      choose("Attribute");
      attributeValue_->setText(a->attributeValue().value_or(""));
      attributeName_->setText(a->attribute());
      attributeKind_->setText(attributeKindOf(*a));
    } else {
      choose("Simple");
    }
  }

  // The anchor part the controls show.
  std::string anchor() const {
    const std::string type = linkType_->text();
    if (type == "Class") return class_->text().empty() ? "A" : "A." + class_->text();
    if (type == "ID") return id_->text().empty() ? "A" : "A#" + id_->text();
    if (type == "Attribute") {
      if (attributeName_->text().empty()) return "A";
      CssAttributeSelector test;
      setAttributeTest(test, attributeName_->text(), attributeKind_->text(), attributeValue_->text());
      return "A" + test.value();
    }
    return "A";
  }

  PopupMenu* linkType_;
  MultipleView* forms_;
  SelectorEditText* class_;
  SelectorEditText* id_;
  SelectorEditText* attributeName_;
  PopupMenu* attributeKind_;
  SelectorEditText* attributeValue_;
  PopupMenu* state_;
};

}  // namespace

void addLinkEditor(EditorTable& table) {
  table.add(selectorRow<CssPseudoClassSelector, LinkSelectorEditor>("Link Pseudo Class Selector"));
}

}  // namespace qw

// The generated content page: the content of a :before or :after rule as a list of items,
// each a string, url(), attr(), counter() or counters(), or a quote keyword. Each kind is
// added and edited in its own dialog; a double click opens the clicked item's dialog.
#include "base/messages.h"
#include "base/text.h"
#include "document/css_selector.h"
#include "document/css_statement.h"
#include "document/css_style_sheet.h"
#include "editors/css2/content_item_dialogs.h"
#include "editors/css2/content_items.h"
#include "editors/css2/css2_pages.h"
#include "editors/css2/list_value_editor.h"
#include "editors/properties/css_property_editing_view.h"
#include "framework/windows/graphic_item.h"
#include "inhouse/grey_scale.h"
#include "properties/content_properties.h"
#include "properties/keywords.h"
#include "properties/value_recognisers.h"
#include "shell/sheet_context.h"

namespace qw {

namespace {

constexpr int kChooserWidth = 90;
constexpr int kListHeight = 84;
constexpr int kAddButtonWidth = 110;

const Rows kChoices{"inherit", " ", "list"};

ValueRows contentRows(std::string_view value) { return contentStringToList(value); }

enum class Kind { String, Resource, Attribute, Counter, Keyword };

std::shared_ptr<ContentItemDialog> dialogFor(Kind kind, SheetContext* sheet) {
  switch (kind) {
    case Kind::Resource:
      return std::make_shared<ResourceDialog>(sheet);
    case Kind::Attribute:
      return std::make_shared<AttributeDialog>();
    case Kind::Counter:
      return std::make_shared<CounterDialog>();
    case Kind::Keyword:
      return std::make_shared<KeywordDialog>();
    case Kind::String:
      break;
  }
  return std::make_shared<StringDialog>();
}

Kind kindOf(std::string_view item) {
  if (isCounter(item)) return Kind::Counter;
  if (isUrl(item)) return Kind::Resource;
  if (isAttr(item)) return Kind::Attribute;
  if (isContentKeyword(item)) return Kind::Keyword;
  return Kind::String;
}

// What an item's dialog starts from, and the item its answer makes.
std::string startOf(Kind kind, std::string_view item) {
  switch (kind) {
    case Kind::Resource:
    case Kind::Attribute:
      return functionArgument(item);
    case Kind::String:
      return std::string(stringItemText(item));
    default:
      return std::string(item);
  }
}

std::string itemOf(Kind kind, const std::string& answer) {
  return kind == Kind::String ? enquoteString(answer) : answer;
}

class ContentPage : public CssPropertyEditingView {
 public:
  explicit ContentPage(std::string name) : CssPropertyEditingView(std::move(name)) {
    PageColumn column = this->column();
    const PropertyLine head = column.line(kChooserWidth);
    addLabel(head.label, "content", getMessage("ContentLabelHelp"));
    auto& chooser = addControl<ComboBox>("Content Value Chooser", head.control, {.items = kChoices, .value = " "});
    chooser.setBalloonHelp(helpOf(getMessage("ContentChooserHelp")));
    addButtons(head, "content");

    const Rect area = column.area();
    Column body({column.bottom(), area.left}, area.width());
    // Remove stands beside the list whose rows it removes.
    qw::Row listRow = body.row(kListHeight);
    Rect removeFrame = listRow.right(kButtonSize.width);
    removeFrame.bottom = removeFrame.top + kButtonSize.height;
    auto& remove = add<PushButton>("Remove Resource", {.frame = removeFrame, .title = "Remove"});
    auto& list = add<KvDragScrollList>("Content Property", {.frame = listRow.rest()});
    list.setBalloonHelp(helpOf(getMessage("ContentListHelp")));
    remove.setBalloonHelp(helpOf(getMessage("RemoveContentHelp")));
    const Rect separator = body.next(2);
    add<GraphicItem>("Graphic Item", {.frame = separator,
                                      .graphic = std::make_shared<EtchedLine>(Point{separator.top, separator.left},
                                                                              Point{separator.top, separator.right})});
    struct Adder {
      const char* name;
      const char* title;
      Kind kind;
    };
    // Two columns: strings, attributes and counters on the left, resources and keywords on
    // the right.
    const Adder adders[] = {{"Add String", "Add String", Kind::String},
                            {"Add Resource", "Add Resource", Kind::Resource},
                            {"Add Attribute", "Add Attribute", Kind::Attribute},
                            {"Add Keywords", "Add Keywords", Kind::Keyword},
                            {"Add Counter", "Add Counter", Kind::Counter}};
    std::vector<WindowItem*> buttons;
    for (std::size_t i = 0; i < std::size(adders); i += 2) {
      qw::Row row = body.row(kButtonSize.height);
      for (std::size_t j = i; j < i + 2 && j < std::size(adders); ++j) {
        const Adder& adder = adders[j];
        auto& button = add<PushButton>(adder.name, {.frame = row.left(kAddButtonWidth), .title = adder.title});
        button.setBalloonHelp(helpOf(getMessage(std::string(adder.name) + "Help")));
        button.onClick([this, kind = adder.kind] { addItem(kind); });
        buttons.push_back(&button);
      }
    }

    editor_ = std::make_unique<ListValueEditor>(
        ListValueEditor::Parts{.chooser = &chooser, .list = &list, .fields = buttons, .remove = &remove},
        ListValueEditor::Rules{.rows = contentRows});
    editor_->write = [this](const std::string& value) { writeProperty(PropertyId::Content, value); };
    list.onClick([this](const ItemAction& action) {
      if (action.doubleClick())
        editSelectedItem();
      else
        editor_->clicked();
    });
    alsoAccept({PropertyId::Content});
  }

 protected:
  void enableView() override { editor_->setActive(forBeforeOrAfter()); }
  void disableView() override { editor_->setActive(false); }
  void clearView() override { editor_->clear(); }
  void showProperty(const CssProperty& property) override {
    if (forBeforeOrAfter()) editor_->load(property.getValueText());
  }
  void updateControls() override { editor_->updateControls(); }

 private:
  // Generated content belongs to a rule whose whole selector is :before or :after.
  bool forBeforeOrAfter() const {
    const CssStyleSheet* sheet = styleSheet();
    const auto* rule = sheet ? dynamic_cast<const CssRuleSet*>(sheet->currentStatement().get()) : nullptr;
    const auto* selector = rule ? dynamic_cast<const CssPseudoElementSelector*>(&rule->selector()) : nullptr;
    return selector && (selector->pseudoElement() == "before" || selector->pseudoElement() == "after");
  }
  SheetContext* sheetContext() { return dynamic_cast<SheetContext*>(window()); }

  // Runs the dialog of the kind; the list keeps its selection across it.
  std::optional<std::string> runDialog(Kind kind, std::string_view start) {
    auto& list = *editor_->parts().list;
    const RowNumbers selected = list.selection();
    auto answer = dialogFor(kind, sheetContext())->edit(start);
    list.setSelection(selected);
    return answer;
  }
  void addItem(Kind kind) {
    auto pin = shared_from_this();
    if (const auto answer = runDialog(kind, "")) editor_->insert(itemOf(kind, *answer));
  }
  void editSelectedItem() {
    auto pin = shared_from_this();
    auto& list = *editor_->parts().list;
    const RowNumbers selected = list.selection();
    if (selected.empty()) return;
    const int row = selected.front();
    const std::string item = list.row(row).value_or("");
    const Kind kind = kindOf(item);
    if (const auto answer = runDialog(kind, startOf(kind, item))) editor_->replace(row, itemOf(kind, *answer));
  }

  std::unique_ptr<ListValueEditor> editor_;
};

}  // namespace

std::shared_ptr<PropertyPage> makeContentPage(std::string name) {
  return std::make_shared<ContentPage>(std::move(name));
}

}  // namespace qw

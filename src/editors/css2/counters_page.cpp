// The counters page: counter-reset above and counter-increment below, each a list of
// counter names, each with the number it is set to or counted up by, or one of the
// keywords.
#include "base/messages.h"
#include "editors/css2/css2_pages.h"
#include "editors/css2/list_value_editor.h"
#include "editors/properties/css_property_editing_view.h"
#include "editors/values/css_notifying_edit_text.h"

namespace qw {

namespace {

constexpr int kLabelColumn = 110;
constexpr int kChooserWidth = 90;
constexpr int kFieldLabelWidth = 40;

const Rows kChoices{"inherit", " ", "list", "none"};

struct Half {
  PropertyId id;
  const char* css;     // "counter-reset"
  const char* title;   // "Reset", in the item names
  const char* action;  // "Counter Reset", in the buttons' names
};

constexpr Half kHalves[] = {
    {PropertyId::CounterReset, "counter-reset", "Reset", "Counter Reset"},
    {PropertyId::CounterIncrement, "counter-increment", "Increment", "Counter Increment"},
};

class CountersPage : public CssPropertyEditingView {
 public:
  explicit CountersPage(std::string name) : CssPropertyEditingView(std::move(name)) {
    PageColumn column = this->column(kLabelColumn);
    for (const Half& half : kHalves) {
      const std::string counter = std::string("Counter ") + half.title;
      const std::string action = half.action;
      const PairListLayout layout = pairListLayout(column, kChooserWidth, kFieldLabelWidth);
      const PropertyLine& head = layout.head;
      addLabel(head.label, half.css, getMessage(std::string(half.title) + "CounterLabelHelp"));
      auto& chooser = addControl<ComboBox>(counter + " Value Chooser", head.control, {.items = kChoices, .value = " "});
      chooser.setBalloonHelp(helpOf(getMessage("CounterChooserHelp")));
      addButtons(head, half.css);

      addLabel(layout.first.label, "name");
      auto& identifier = add<CssNotifyingEditText>(
          counter + " Identifier", {.frame = layout.first.control, .accepts = FieldCharacters::Identifier});
      addLabel(layout.second.label, "set to");
      auto& number = add<CssNotifyingEditText>(counter + " Set To",
                                               {.frame = layout.second.control, .accepts = FieldCharacters::Number});
      auto& change = add<PushButton>("Change " + action, {.frame = layout.change, .title = "Change"});
      auto& addButton = add<PushButton>("Add " + action, {.frame = layout.add, .title = "Add"});
      auto& remove = add<PushButton>("Remove " + action, {.frame = layout.remove, .title = "Remove"});
      auto& list = add<KvDragScrollList>(counter + " Property", {.frame = layout.list});
      // Last, so that it is drawn first: the property's line stands on its top edge.
      addFrame(layout.frame, "");
      identifier.setBalloonHelp(helpOf(getMessage("CounterNameHelp")));
      number.setBalloonHelp(helpOf(getMessage(std::string(half.title) + "CounterNumberHelp")));
      list.setBalloonHelp(helpOf(getMessage("CounterListHelp")));

      auto editor = std::make_unique<ListValueEditor>(
          ListValueEditor::Parts{&chooser, &list, {&identifier, &number}, &addButton, &change, &remove},
          ListValueEditor::Rules{.rows = counterRows});
      editor->compose = [&identifier, &number]() -> std::optional<std::string> {
        if (identifier.text().empty()) return std::nullopt;
        return counterRow(identifier.text(), number.text());
      };
      editor->showRow = [&identifier, &number](const std::string& row) {
        const auto [name, value] = counterFields(row);
        identifier.setText(name);
        number.setText(value);
      };
      editor->write = [this, id = half.id](const std::string& value) { writeProperty(id, value); };
      ListValueEditor* shown = editor.get();
      for (CssNotifyingEditText* field : {&identifier, &number}) field->onChange([shown] { shown->updateControls(); });
      editors_.push_back({half.id, std::move(editor)});
    }
    alsoAccept({PropertyId::CounterReset, PropertyId::CounterIncrement});
  }

 protected:
  void clearView() override {
    for (auto& half : editors_) half.editor->clear();
  }
  void enableView() override {
    for (auto& half : editors_) half.editor->setActive(true);
  }
  void disableView() override {
    for (auto& half : editors_) half.editor->setActive(false);
  }
  void showProperty(const CssProperty& property) override {
    for (auto& half : editors_)
      if (half.id == property.id()) half.editor->load(property.getValueText());
  }
  void updateControls() override {
    for (auto& half : editors_) half.editor->updateControls();
  }

 private:
  struct Editor {
    PropertyId id;
    std::unique_ptr<ListValueEditor> editor;
  };
  std::vector<Editor> editors_;
};

}  // namespace

std::shared_ptr<PropertyPage> makeCountersPage(std::string name) {
  return std::make_shared<CountersPage>(std::move(name));
}

}  // namespace qw

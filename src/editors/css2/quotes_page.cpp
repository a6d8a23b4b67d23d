// The quotes page: the pairs of quote strings, one pair for each level of nesting, in the
// order they apply, or one of the keywords.
#include "base/messages.h"
#include "editors/css2/css2_pages.h"
#include "editors/css2/list_value_editor.h"
#include "editors/properties/css_property_editing_view.h"
#include "editors/values/css_notifying_edit_text.h"

namespace qw {

namespace {

constexpr int kChooserWidth = 90;
constexpr int kFieldLabelWidth = 74;

const Rows kChoices{"inherit", " ", "list", "none"};

class QuotesPage : public CssPropertyEditingView {
 public:
  explicit QuotesPage(std::string name) : CssPropertyEditingView(std::move(name)) {
    PageColumn column = this->column();
    const PairListLayout layout = pairListLayout(column, kChooserWidth, kFieldLabelWidth);
    const PropertyLine& head = layout.head;
    addLabel(head.label, "quotes", getMessage("QuotesLabelHelp"));
    auto& chooser = addControl<ComboBox>("Quotes Value Chooser", head.control, {.items = kChoices, .value = " "});
    chooser.setBalloonHelp(helpOf(getMessage("QuotesChooserHelp")));
    addButtons(head, "quotes");

    addLabel(layout.first.label, "opening quote");
    opening_ = &add<CssNotifyingEditText>("Opening Quote", {.frame = layout.first.control});
    addLabel(layout.second.label, "closing quote");
    closing_ = &add<CssNotifyingEditText>("Closing Quote", {.frame = layout.second.control});
    auto& change = add<PushButton>("Change", {.frame = layout.change, .title = "Change"});
    auto& addButton = add<PushButton>("Add", {.frame = layout.add, .title = "Add"});
    auto& remove = add<PushButton>("Remove", {.frame = layout.remove, .title = "Remove"});
    auto& list = add<KvDragScrollList>("Quotes Property", {.frame = layout.list});
    // Last, so that it is drawn first: the property's line stands on its top edge.
    addFrame(layout.frame, "");
    opening_->setBalloonHelp(helpOf(getMessage("OpeningQuoteHelp")));
    closing_->setBalloonHelp(helpOf(getMessage("ClosingQuoteHelp")));
    addButton.setBalloonHelp(helpOf(getMessage("AddQuotesHelp")));
    change.setBalloonHelp(helpOf(getMessage("ChangeQuotesHelp")));
    remove.setBalloonHelp(helpOf(getMessage("RemoveQuotesHelp")));
    list.setBalloonHelp(helpOf(getMessage("QuotesListHelp")));

    editor_ = std::make_unique<ListValueEditor>(
        ListValueEditor::Parts{&chooser, &list, {opening_, closing_}, &addButton, &change, &remove},
        ListValueEditor::Rules{.rows = quotesRows});
    editor_->compose = [this]() -> std::optional<std::string> {
      if (opening_->text().empty() || closing_->text().empty()) return std::nullopt;
      return quotesRow(opening_->text(), closing_->text());
    };
    editor_->showRow = [this](const std::string& row) {
      const auto [opening, closing] = quotesFields(row);
      opening_->setText(opening);
      closing_->setText(closing);
    };
    editor_->write = [this](const std::string& value) { writeProperty(PropertyId::Quotes, value); };
    for (CssNotifyingEditText* field : {opening_, closing_}) field->onChange([this] { editor_->updateControls(); });
    alsoAccept({PropertyId::Quotes});
  }

 protected:
  void clearView() override { editor_->clear(); }
  void enableView() override { editor_->setActive(true); }
  void disableView() override { editor_->setActive(false); }
  void showProperty(const CssProperty& property) override { editor_->load(property.getValueText()); }
  void updateControls() override { editor_->updateControls(); }

 private:
  CssNotifyingEditText* opening_;
  CssNotifyingEditText* closing_;
  std::unique_ptr<ListValueEditor> editor_;
};

}  // namespace

std::shared_ptr<PropertyPage> makeQuotesPage(std::string name) { return std::make_shared<QuotesPage>(std::move(name)); }

}  // namespace qw

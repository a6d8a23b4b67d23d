// The page break page: where pages break around an element (before, after, inside), the
// fewest lines left at the top and bottom of a page (widows, orphans), and the named page
// the element is set on.
#include "base/messages.h"
#include "base/text.h"
#include "editors/css2/css2_pages.h"
#include "editors/properties/css_property_editing_view.h"
#include "editors/values/css_notifying_edit_text.h"
#include "editors/values/css_value_editing_view.h"

namespace qw {

namespace {

constexpr int kLabelColumn = 110;
constexpr int kPopupWidth = 120;
constexpr int kNumberWidth = 100;

const Rows kBreaks{" ", "auto", "always", "avoid", "left", "right"};
const Rows kInsideBreaks{" ", "auto", "avoid"};

class PageBreakPage : public CssPropertyEditingView {
 public:
  explicit PageBreakPage(std::string name) : CssPropertyEditingView(std::move(name)) {
    PageColumn column = this->column(kLabelColumn);
    const int top = column.beginGroup();
    const auto popup = [&](PropertyId id, const char* item, const char* css, const char* label, const Rows& choices) {
      addProperty<ComboBox>(
          column.line(kPopupWidth),
          {id, item, css, label, getMessage("PageBreakLabelHelp"), getMessage(std::string(label) + "Help")},
          cssPopup(choices));
    };
    popup(PropertyId::PageBreakBefore, "Page Break Before Property", "page-break-before", "Page Break Before", kBreaks);
    popup(PropertyId::PageBreakAfter, "Page Break After Property", "page-break-after", "Page Break After", kBreaks);
    popup(PropertyId::PageBreakInside, "Page Break Inside Property", "page-break-inside", "Page Break Inside",
          kInsideBreaks);
    CssValueEditingView::Options number;
    number.units = {"  "};
    number.signs = std::nullopt;
    for (const auto& [id, item, css, label] :
         {std::tuple{PropertyId::Widows, "Widows Property", "widows", "Widows"},
          std::tuple{PropertyId::Orphans, "Orphans Property", "orphans", "Orphans"}}) {
      auto& editor = addProperty<CssValueEditingView>(
          column.line(kNumberWidth), {id, item, css, label, getMessage(std::string(label) + "LabelHelp")}, number);
      editor.number()->setBalloonHelp(helpOf(getMessage(std::string(label) + "Help")));
    }
    page_ = &addProperty<CssNotifyingEditText>(
        column.line(kPopupWidth),
        {PropertyId::Page, "Page Property", "page", "Page", getMessage("PageLabelHelp"), getMessage("PageHelp")},
        {.accepts = FieldCharacters::Identifier});
    page_->onChange([this] { updateProperty(*page_); });
    addFrame(column.endGroup(top), "");
  }

  // The page name is written without blanks around it.
  void updateProperty(WindowItem& control) override {
    if (&control == page_)
      writeProperty(PropertyId::Page, trim(page_->text()));
    else
      CssPropertyEditingView::updateProperty(control);
  }

 protected:
  // The page name field is empty when cleared, not a blank that typing would keep.
  void clearView() override {
    CssPropertyEditingView::clearView();
    page_->setText("");
  }
  void showProperty(const CssProperty& property) override {
    if (property.id() == PropertyId::Page)
      page_->setText(trim(property.getValueText()));
    else
      CssPropertyEditingView::showProperty(property);
  }

 private:
  CssNotifyingEditText* page_;
};

}  // namespace

std::shared_ptr<PropertyPage> makePageBreakPage(std::string name) {
  return std::make_shared<PageBreakPage>(std::move(name));
}

}  // namespace qw

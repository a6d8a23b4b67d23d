#include "editors/properties/font_page.h"

#include <algorithm>
#include <array>

#include "base/messages.h"
#include "document/css_style_sheet.h"
#include "editors/properties/font_family_list.h"
#include "editors/properties/text_pages.h"
#include "properties/font_properties.h"
#include "properties/value_recognisers.h"

namespace qw {

namespace {

constexpr int kLabelColumn = 76;
constexpr int kPopupWidth = 120;
constexpr int kListHeight = 78;
// The properties a system font sets, which choosing one takes out of the rule.
constexpr std::array kSetBySystemFont{PropertyId::FontWeight, PropertyId::FontVariant, PropertyId::FontSize,
                                      PropertyId::FontStyle};

// A line as tall as a list, with its label and buttons where they stand on a one-line line.
PropertyLine listLine(PageColumn& column) {
  PropertyLine line = column.line(0, kListHeight);
  const int top = line.control.top;
  line.label = line.label.offset(top + (kLineHeight - kLabelHeight + 1) / 2 - line.label.top, 0);
  const int buttons = top + (kLineHeight - kPageButtonSize) / 2 - line.info.top;
  line.info = line.info.offset(buttons, 0);
  line.warning = line.warning.offset(buttons, 0);
  return line;
}

// The button beside a list, level with its first row.
Rect besideList(qw::Row& row) {
  const Rect strip = row.right(kButtonSize.width);
  return {strip.top, strip.left, strip.top + kButtonSize.height, strip.right};
}

}  // namespace

CssFontEditingView::CssFontEditingView(std::string name) : CssPropertyEditingView(std::move(name)) {
  PageColumn column = this->column(kLabelColumn);
  const PropertyLine system = column.line(kPopupWidth);
  addLabel(system.label, "System Font", getMessage("System Font Help"));
  Rect systemFrame = system.control;
  systemFrame.bottom = systemFrame.top + kPopupDroppedHeight;
  systemFont_ = &add<ComboBox>("System Font",
                               {.frame = systemFrame,
                                .items = {" ", "caption", "icon", "menu", "messagebox", "smallcaption", "statusbar"},
                                .value = " "});
  systemFont_->setBalloonHelp(helpOf(getMessage("System Font Property Help")));
  systemFont_->onClick([this] { updateProperty(*systemFont_); });
  column.gap();

  // The family list with Remove beside it, then the chooser of a group and its list with Add.
  const PropertyLine families = listLine(column);
  addLabel(families.label, "Font Family", getMessage("Font Family Help"));
  qw::Row familyRow(families.control, kSpacing);
  const Rect remove = besideList(familyRow);
  const PropertyLine chooser = column.line(kPopupWidth);
  addLabel(chooser.label, "Add From", getMessage("Add From Help"));
  const PropertyLine candidates = listLine(column);
  qw::Row candidateRow(candidates.control, kSpacing);
  const Rect add = besideList(candidateRow);
  picker_.place(*this, {.familyList = familyRow.rest(),
                        .remove = remove,
                        .chooser = chooser.control,
                        .candidates = candidateRow.rest(),
                        .add = add});
  addButtons(families, "font-family");
  picker_.onChange([this] { writeFamilies(); });
  // Both show the rule's font-family, in their two forms.
  addRow(PropertyId::FontFamily, *systemFont_);
  addRow(PropertyId::FontFamily, *picker_.familyList());
}

bool CssFontEditingView::canEditProperty(const CssProperty& property) const {
  // The text style page's classes: the font page shares their list with it.
  static constexpr std::array kAccepted{
      PropertyId::Color,         PropertyId::BackgroundColor, PropertyId::FontFamily,     PropertyId::FontStyle,
      PropertyId::FontVariant,   PropertyId::FontWeight,      PropertyId::FontSize,       PropertyId::Font,
      PropertyId::TextTransform, PropertyId::TextDecoration,  PropertyId::FontSizeAdjust, PropertyId::FontStretch};
  return std::find(kAccepted.begin(), kAccepted.end(), property.id()) != kAccepted.end();
}

void CssFontEditingView::clearView() {
  picker_.setFamilies({});
  systemFont_->setText(" ");
}

void CssFontEditingView::enableView() {
  systemFont_->setActive(true);
  picker_.setActive(true);
}

void CssFontEditingView::disableView() {
  systemFont_->setActive(false);
  picker_.setActive(false);
}

void CssFontEditingView::showProperty(const CssProperty& property) {
  if (property.id() != PropertyId::FontFamily) return;
  const std::string value = property.getValueText();
  // The box lists the system fonts in lower case; a rule may write them in any case.
  if (isSystemFont(value))
    systemFont_->setText(systemFontChoice(value));
  else
    picker_.setFamilies(familyRows(value));
}

void CssFontEditingView::updateControls() {
  picker_.setListsActive(systemFont_->text() == " ");
  picker_.updateControls();
}

void CssFontEditingView::updateProperty(WindowItem& control) {
  if (&control == systemFont_) chooseSystemFont(systemFont_->text());
}

void CssFontEditingView::writeFamilies() {
  const PropertyPtr family = propertyFor(PropertyId::FontFamily);
  (void)family->setValue(familyValue(picker_.families()));
  propertyChanged(family);
}

void CssFontEditingView::chooseSystemFont(const std::string& font) {
  // The blank choice gives the rule the names of the list again.
  if (font == " ") return writeFamilies();
  // Written as the shorthand, the one form that browsers read as a system font, in the
  // place of the family list.
  const PropertyPtr family = propertyFor(PropertyId::FontFamily);
  static_cast<FontFamilyProperty&>(*family).setSystemFont(font);
  std::vector<PropertyPtr> dropped;
  for (const PropertyPtr& property : properties())
    if (std::find(kSetBySystemFont.begin(), kSetBySystemFont.end(), property->id()) != kSetBySystemFont.end())
      dropped.push_back(property);
  for (const PropertyPtr& property : dropped) {
    (void)property->setValue("");
    propertyChanged(property);
  }
  propertyChanged(family);
}

std::shared_ptr<PropertyPage> makeFontPage(std::string name) {
  return std::make_shared<CssFontEditingView>(std::move(name));
}

}  // namespace qw

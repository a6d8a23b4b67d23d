#include "editors/properties/text_style_page.h"

#include <algorithm>

#include "base/messages.h"
#include "base/text.h"
#include "editors/properties/described_row.h"
#include "editors/properties/text_pages.h"
#include "editors/values/css_color_editing_view.h"
#include "editors/values/css_value_editing_view.h"
#include "properties/font_properties.h"

namespace qw {

namespace {

constexpr int kLabelColumn = 76;
constexpr int kPopupWidth = 120;
constexpr int kTightSpacing = 2;
constexpr int kBoxLineHeight = 17;
constexpr std::array<const char*, 5> kDecorationWords{"underline", "overline", "line-through", "blink", "none"};
// The controls of what a system font sets.
constexpr std::array kSetBySystemFont{PropertyId::FontSize, PropertyId::FontStyle, PropertyId::FontWeight,
                                      PropertyId::FontVariant, PropertyId::FontStretch};

bool namesSystemFont(const PropertyPtr& property) {
  const auto* family = dynamic_cast<const FontFamilyProperty*>(property.get());
  return family && family->isSystemFont();
}

}  // namespace

CssTextStyleEditingView::CssTextStyleEditingView(std::string name) : CssPropertyEditingView(std::move(name)) {
  // Shown nowhere on this page, but kept: the family decides which controls apply.
  alsoAccept({PropertyId::FontFamily, PropertyId::Font, PropertyId::BackgroundColor, PropertyId::TextDecoration});
  // Ten lines fill the page: they stand closer than on the other pages.
  PageColumn column = this->column(kLabelColumn);
  const auto next = [&](int width = 0, int height = kLineHeight) {
    const PropertyLine line = column.line(width, height);
    column.moveTo(column.bottom() - (kPageLineSpacing - kTightSpacing));
    return line;
  };
  const auto popup = [&](const DescribedRow& line, Rows choices) {
    addProperty<ComboBox>(next(kPopupWidth), describedRow(line), cssPopup(std::move(choices)));
  };

  addProperty<CssColorEditingView>(next(), describedRow({PropertyId::Color, "Color Property", "color", "Color"}));
  column.moveTo(column.bottom() + kTightSpacing);
  auto& size = addProperty<CssValueEditingView>(
      next(), describedRow({PropertyId::FontSize, "Size Property", "font-size", "Size"}),
      {.units = {" ", "xx-small", "x-small", "small", "medium", "large", "x-large", "xx-large", "larger", "smaller",
                 "em", "ex", "px", "pc", "pt", "in", "cm", "mm", "%"},
       .signs = std::nullopt});
  // Leaving the number writes the size again, as a choice in a popup does.
  size.number()->onExit([this, &size] { updateProperty(size); });
  popup({PropertyId::FontWeight, "Weight Property", "font-weight", "Weight"},
        {" ", "normal", "bold", "bolder", "lighter", "100", "200", "300", "400", "500", "600", "700", "800", "900"});
  popup({PropertyId::FontStyle, "Style Property", "font-style", "Style"}, {" ", "normal", "italic", "oblique"});
  popup({PropertyId::FontVariant, "Variant Property", "font-variant", "Variant"}, {" ", "normal", "small-caps"});
  popup({PropertyId::FontStretch, "Stretch Property", "font-stretch", "Font Stretch"},
        {" ", "none", "normal", "wider", "narrower", "ultra-condensed", "extra-condensed", "condensed",
         "semi-condensed", "semi-expanded", "expanded", "extra-expanded", "ultra-expanded"});
  addProperty<CssValueEditingView>(
      next(),
      describedRow({PropertyId::FontSizeAdjust, "Font Size Adjust Property", "font-size-adjust", "Font Size Adjust"}),
      {.units = {"  ", "none"}, .signs = std::nullopt});
  column.moveTo(column.bottom() + kTightSpacing);
  popup({PropertyId::TextTransform, "Text Transform Property", "text-transform", "Transform"},
        {" ", "capitalize", "uppercase", "lowercase", "none"});

  // The decoration: five boxes on two lines, the buttons on the first.
  const PropertyLine first = next(0, kBoxLineHeight);
  const PropertyLine second = next(0, kBoxLineHeight);
  addLabel(first.label, "Decoration", getMessage("Decoration Help"));
  qw::Row upper(first.control, kTightSpacing);
  qw::Row lower(second.control, kTightSpacing);
  const std::array<int, 5> widths{70, 64, 78, 50, 50};
  for (std::size_t i = 0; i < decorations_.size(); ++i) {
    qw::Row& row = i < 3 ? upper : lower;
    auto& box = add<CheckBox>(kDecorationWords[i], {.frame = row.left(widths[i]), .title = kDecorationWords[i]});
    box.setBalloonHelp(helpOf(getMessage(std::string(kDecorationWords[i]) + " Decoration Help")));
    box.onClick([this, &box] { updateProperty(box); });
    decorations_[i] = &box;
  }
  addButtons(first, "text-decoration");
}

void CssTextStyleEditingView::updateProperty(WindowItem& control) {
  const auto box = std::find(decorations_.begin(), decorations_.end(), &control);
  if (box == decorations_.end()) return CssPropertyEditingView::updateProperty(control);
  CheckBox* none = decorations_.back();
  std::string value;
  if (*box == none && none->isChecked()) {
    value = "none";
  } else {
    Rows words;
    for (std::size_t i = 0; i < decorations_.size(); ++i)
      if (decorations_[i]->isChecked()) words.emplace_back(kDecorationWords[i]);
    value = listToString(words, " ");
  }
  writeProperty(PropertyId::TextDecoration, value);
}

void CssTextStyleEditingView::clearView() {
  CssPropertyEditingView::clearView();
  for (CheckBox* box : decorations_) box->setChecked(false);
}

void CssTextStyleEditingView::enableView() {
  CssPropertyEditingView::enableView();
  for (CheckBox* box : decorations_) box->setActive(true);
}

void CssTextStyleEditingView::disableView() {
  CssPropertyEditingView::disableView();
  for (CheckBox* box : decorations_) box->setActive(false);
}

void CssTextStyleEditingView::showProperty(const CssProperty& property) {
  if (property.id() != PropertyId::TextDecoration) return CssPropertyEditingView::showProperty(property);
  const Rows words = stringToList(property.getValueText(), " ");
  for (std::size_t i = 0; i < decorations_.size(); ++i)
    decorations_[i]->setChecked(std::find(words.begin(), words.end(), kDecorationWords[i]) != words.end());
}

void CssTextStyleEditingView::updateControls() {
  // "none" excludes the lines, which keep their checks for when it is cleared again.
  const bool lines = !decorations_.back()->isChecked();
  for (std::size_t i = 0; i + 1 < decorations_.size(); ++i) decorations_[i]->setActive(lines);
  const bool ownFont = std::none_of(properties().begin(), properties().end(), namesSystemFont);
  for (PropertyId id : kSetBySystemFont)
    if (const Row* row = rowOf(id)) row->control->setActive(ownFont);
}

std::shared_ptr<PropertyPage> makeTextStylePage(std::string name) {
  return std::make_shared<CssTextStyleEditingView>(std::move(name));
}

}  // namespace qw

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

constexpr int kColorLabelColumn = 76;
constexpr int kFontLabelColumn = 40;  // "Weight", "Variant"
constexpr int kCss2LabelColumn = 59;  // "Font Stretch"; "Font Size Adjust" takes two lines
constexpr int kTextLabelColumn = 60;  // "Decoration", over its boxes
constexpr int kLeftWidth = 224;       // the two font frames; the text frame fills the rest
constexpr int kPopupWidth = 120;
constexpr int kTightSpacing = 2;
constexpr int kBoxLineHeight = 17;
constexpr int kTwoLineHeight = 26;  // a line whose label wraps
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
  // Ten lines and three frames fill the page: the lines stand closer than on the other
  // pages, and the text frame stands beside the two font frames, under the colour.
  const auto next = [](PageColumn& column, int width = 0, int height = kLineHeight) {
    const PropertyLine line = column.line(width, height);
    column.moveTo(column.bottom() - (kPageLineSpacing - kTightSpacing));
    return line;
  };
  PageColumn top = this->column(kColorLabelColumn);
  addProperty<CssColorEditingView>(next(top), describedRow({PropertyId::Color, "Color Property", "color", "Color"}));
  const Rect area = top.area();
  const int framesTop = top.bottom() + kTightSpacing;

  PageColumn font({framesTop, area.left, area.bottom, area.left + kLeftWidth}, kFontLabelColumn);
  const auto popup = [&](PageColumn& column, const DescribedRow& line, Rows choices) {
    addProperty<ComboBox>(next(column, kPopupWidth), describedRow(line), cssPopup(std::move(choices)));
  };
  int group = font.beginGroup();
  auto& size = addProperty<CssValueEditingView>(
      next(font), describedRow({PropertyId::FontSize, "Size Property", "font-size", "Size"}),
      {.units = {" ", "xx-small", "x-small", "small", "medium", "large", "x-large", "xx-large", "larger", "smaller",
                 "em", "ex", "px", "pc", "pt", "in", "cm", "mm", "%"},
       .signs = std::nullopt,
       .startUnit = "em"});
  size_ = &size;
  popup(font, {PropertyId::FontWeight, "Weight Property", "font-weight", "Weight"},
        {" ", "normal", "bold", "bolder", "lighter", "100", "200", "300", "400", "500", "600", "700", "800", "900"});
  popup(font, {PropertyId::FontStyle, "Style Property", "font-style", "Style"}, {" ", "normal", "italic", "oblique"});
  popup(font, {PropertyId::FontVariant, "Variant Property", "font-variant", "Variant"}, {" ", "normal", "small-caps"});
  addFrame(font.endGroup(group), "Font Properties");

  PageColumn css2({font.bottom(), area.left, area.bottom, area.left + kLeftWidth}, kCss2LabelColumn);
  group = css2.beginGroup();
  popup(css2, {PropertyId::FontStretch, "Stretch Property", "font-stretch", "Font Stretch"},
        {" ", "none", "normal", "wider", "narrower", "ultra-condensed", "extra-condensed", "condensed",
         "semi-condensed", "semi-expanded", "expanded", "extra-expanded", "ultra-expanded"});
  PropertyLine adjust = next(css2, 0, kTwoLineHeight);
  adjust.label = {adjust.control.top, adjust.label.left, adjust.control.bottom, adjust.label.right};
  adjust.control.top += (kTwoLineHeight - kLineHeight) / 2;
  adjust.control.bottom = adjust.control.top + kLineHeight;
  addProperty<CssValueEditingView>(
      adjust,
      describedRow({PropertyId::FontSizeAdjust, "Font Size Adjust Property", "font-size-adjust", "Font Size Adjust"}),
      {.units = {"  ", "none"}, .signs = std::nullopt});
  const Rect css2Frame = css2.endGroup(group);
  addFrame(css2Frame, "CSS2 Font Properties");

  // The text frame is narrow: each label stands over its control, with the buttons beside it.
  PageColumn text({framesTop, area.left + kLeftWidth + kSpacing, area.bottom, area.right}, kTextLabelColumn);
  group = text.beginGroup();
  const auto under = [](const PropertyLine& head, const PropertyLine& line) {
    return PropertyLine{head.label,
                        {line.control.top, head.label.left, line.control.bottom, head.warning.right},
                        head.info,
                        head.warning};
  };
  const PropertyLine transform = next(text, 0, kLabelHeight);
  addProperty<ComboBox>(
      under(transform, next(text)),
      describedRow({PropertyId::TextTransform, "Text Transform Property", "text-transform", "Transform"}),
      cssPopup({" ", "capitalize", "uppercase", "lowercase", "none"}));
  const PropertyLine decoration = next(text, 0, kLabelHeight);
  addLabel(decoration.label, "Decoration", getMessage("Decoration Help"));
  for (std::size_t i = 0; i < decorations_.size(); ++i) {
    const Rect frame = under(decoration, next(text, 0, kBoxLineHeight)).control;
    auto& box = add<CheckBox>(kDecorationWords[i], {.frame = frame, .title = kDecorationWords[i]});
    box.setBalloonHelp(helpOf(getMessage(std::string(kDecorationWords[i]) + " Decoration Help")));
    box.onClick([this, &box] { updateProperty(box); });
    decorations_[i] = &box;
  }
  addButtons(decoration, "text-decoration");
  // Its frame ends with the font frames beside it.
  Rect textFrame = text.endGroup(group);
  textFrame.bottom = std::max(textFrame.bottom, css2Frame.bottom);
  addFrame(textFrame, "Text Properties");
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
  // A size editor that holds no value is left as it is: the unit it shows stays, so that
  // it starts on "em" until a rule's font size has been shown.
  const std::string sizeUnit = size_->text().empty() ? size_->unit()->text() : std::string();
  CssPropertyEditingView::clearView();
  if (!sizeUnit.empty()) size_->unit()->setText(sizeUnit);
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

#include "editors/values/css_color_editing_view.h"

#include <algorithm>

#include "base/text.h"
#include "framework/app/color_choice.h"
#include "framework/controls/static_control.h"
#include "framework/windows/layout.h"
#include "framework/windows/window.h"
#include "properties/keywords.h"
#include "properties/value_converters.h"
#include "properties/value_recognisers.h"

namespace qw {

namespace {

constexpr RgbColor kNoColor{56797, 56797, 56797};
constexpr int kChooserWidth = 104;
constexpr int kSwatchWidth = 28;
constexpr int kMarkWidth = 20;  // the fixed "#" or "rgb" before a field
const std::string kNoValue = " ";

std::string viewOf(const std::string& kind) { return kind + " View"; }

}  // namespace

RgbColor CssColorEditingView::colorOf(std::string_view text) {
  if (isRgbColor(text)) return scaleSrgbToRgbColor(text);
  const std::string lower = lowercase(text);
  if (isHashColor(text)) return scaleFfToRgbColor(lower);
  if (isColorKeyword(lower)) return convertKeywordToColor(lower);
  return kNoColor;
}

CssColorEditingView::CssColorEditingView(std::string name, const Options& options)
    : CssEditingView(
          std::move(name),
          View::Options{
              .frame = options.frame, .active = options.active, .visible = options.visible, .transparent = true}) {
  const int height = options.frame.height();
  Row row({0, 0, height, options.frame.width()}, 4);
  Rows kinds{kNoValue};
  for (const auto& keyword : colorKeywords()) kinds.emplace_back(keyword);
  kinds.insert(kinds.end(), {"rgb", "#"});
  if (options.offersInherit) kinds = withInherit(std::move(kinds));
  Rect chooserFrame = row.left(kChooserWidth);
  chooserFrame.bottom = chooserFrame.top + 400;
  chooser_ = &add<ComboBox>(options.chooser, {.frame = chooserFrame, .items = kinds, .value = "#"});
  chooser_->onClick([this] { changeValueType(); });
  swatch_ = &add<View>("Color", {.frame = row.right(kSwatchWidth),
                                 .border = Border(Border::Kind::Regular),
                                 .onClick = [this] { editColor(); },
                                 .background = Background(kNoColor)});

  const Rect rest = row.rest();
  // Tab goes into the field of the form on show, one of three.
  forms_ =
      &add<MultipleView>("Multiple View", {.frame = rest, .initialView = viewOf("#"), .tabOrders = {3, std::nullopt}});
  const Rect inside{0, 0, rest.height(), rest.width()};
  const auto form = [&](const std::string& kind, const char* field, FieldCharacters accepts) {
    auto& view = forms_->add<View>(viewOf(kind), {.frame = inside, .transparent = true});
    Row line(inside, 2);
    if (kind != "keyword") {
      Rect mark = line.left(kMarkWidth);
      mark.top += 3;
      view.add<StaticControl>(kind + " Mark", {.frame = mark, .text = kind, .type = SS_RIGHT});
    }
    auto& f = view.add<CssNotifyingEditText>(field, {.frame = line.rest(), .accepts = accepts});
    f.onChange([this, kind] { fieldChanged(kind); });
    return &f;
  };
  hex_ = form("#", "# Color Value", FieldCharacters::Hex);
  rgb_ = form("rgb", "RGB Color Value", FieldCharacters::Rgb);
  keyword_ = form("keyword", "Keyword Color Value", FieldCharacters::Any);
}

std::string CssColorEditingView::text() const {
  const std::string chosen = chooser_->text();
  if (isColorKeyword(chosen) || chosen == "inherit" || chosen == kNoValue) return chosen;
  const std::optional<std::string>& current = forms_->currentView();
  if (current == viewOf("keyword")) return keyword_->text();
  if (current == viewOf("#")) return hex_->text().empty() ? "" : "#" + hex_->text();
  if (current == viewOf("rgb")) return rgb_->text().empty() ? "" : "rgb(" + rgb_->text() + ")";
  return kNoValue;
}

void CssColorEditingView::setText(std::string_view text) {
  if (text.empty()) return clearView();
  show(text);
}

void CssColorEditingView::show(std::string_view text) {
  if (isRgbColor(text)) {
    switchTo("rgb");
    const std::string collapsed = collapseWhitespace(text);
    rgb_->setText(collapsed.substr(4, collapsed.size() - 5));
  } else if (isHashColor(text)) {
    hex_->setText(text.substr(1));
    switchTo("#");
  } else {
    const std::string lower = lowercase(text);
    if (isColorKeyword(lower))
      chooser_->setText(lower);
    else if (text == "inherit")
      chooser_->setText("inherit");
    showFields(false);
  }
  paintSwatch(text);
}

void CssColorEditingView::clearView() {
  paintSwatch("");
  hex_->setText("");
  keyword_->setText("");
  rgb_->setText("");
  showFields(true);
  chooser_->setText(kNoValue);
}

void CssColorEditingView::switchTo(const std::string& kind) {
  showFields(true);
  chooser_->setText(kind == "keyword" ? keyword_->text() : kind);
  (void)forms_->setCurrentView(viewOf(kind));
}

void CssColorEditingView::showFields(bool shown) {
  forms_->setVisible(shown);
  forms_->setActive(shown && isActive());
}

void CssColorEditingView::changeValueType() {
  const std::string kind = chooser_->text();
  if (kind == "#" || kind == "rgb") {
    showFields(true);
    (void)forms_->setCurrentView(viewOf(kind));
    if (window()) (void)(kind == "#" ? hex_ : rgb_)->target(true);
  } else {
    (void)forms_->setCurrentView(viewOf("keyword"));
    showFields(false);
  }
  updateOwner();
  paintSwatch(text());
}

void CssColorEditingView::fieldChanged(const std::string& kind) {
  if (kind == "keyword") {
    const std::string lower = lowercase(keyword_->text());
    if (isColorKeyword(lower)) chooser_->setText(lower);
  } else {
    chooser_->setText(kind);
  }
  updateOwner();
  paintSwatch(text());
}

void CssColorEditingView::paintSwatch(std::string_view text) { swatch_->setBackground(Background(colorOf(text))); }

RgbColor CssColorEditingView::swatchColor() const {
  const Background* background = swatch_->background();
  return background ? background->color() : kNoColor;
}

void CssColorEditingView::editColor() {
  const std::optional<RgbColor> chosen = chooseColor(window() ? window()->handle() : nullptr, swatchColor());
  if (!chosen) return;
  show(scaleRgbToFfColor(*chosen));
  updateOwner();
}

void CssColorEditingView::enableView() {
  for (WindowItem* item :
       {(WindowItem*)chooser_, (WindowItem*)swatch_, (WindowItem*)hex_, (WindowItem*)keyword_, (WindowItem*)rgb_})
    item->setActive(true);
}

void CssColorEditingView::disableView() {
  for (WindowItem* item :
       {(WindowItem*)chooser_, (WindowItem*)swatch_, (WindowItem*)hex_, (WindowItem*)keyword_, (WindowItem*)rgb_})
    item->setActive(false);
}

}  // namespace qw

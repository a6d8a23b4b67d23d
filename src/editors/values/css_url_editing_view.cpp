#include "editors/values/css_url_editing_view.h"

#include <algorithm>

#include "base/css_split.h"
#include "base/messages.h"
#include "base/text.h"
#include "framework/windows/layout.h"
#include "framework/windows/window.h"
#include "properties/value_recognisers.h"
#include "shell/launching.h"
#include "shell/sheet_context.h"

namespace qw {

namespace {

constexpr int kChooserWidth = 80;
constexpr int kUrlLabelWidth = 22;
const std::string kNoValue = " ";

const FileFilters& imageFilters() {
  static const FileFilters filters{
      {"GIF Files", "*.GIF"}, {"JPEG Files", "*.JPG"}, {"PNG Files", "*.PNG"}, {"All Files", "*.*"}};
  return filters;
}

}  // namespace

std::string encodeLocatedPath(std::string_view path) { return percentEncode(path, "();'"); }

CssUrlEditingView::CssUrlEditingView(std::string name, const Options& options)
    : CssEditingView(
          std::move(name),
          View::Options{
              .frame = options.frame, .active = options.active, .visible = options.visible, .transparent = true}) {
  Row row({0, 0, options.frame.height(), options.frame.width()}, 4);
  const Rows choices = options.offersInherit ? withInherit(options.choices) : options.choices;
  Rect chooserFrame = row.left(kChooserWidth);
  chooserFrame.bottom = chooserFrame.top + 260;
  chooser_ =
      &add<ComboBox>("URL Value Chooser", {.frame = chooserFrame, .items = choices, .value = options.initialChoice});
  chooser_->onClick([this] { changeUrlValue(); });
  choice_ = chooser_->text();
  if (options.hasLabel) {
    Rect labelFrame = row.left(kUrlLabelWidth);
    labelFrame.top += 3;
    label_ = &add<StaticControl>("url label", {.frame = labelFrame, .text = "url:"});
  }
  field_ = &add<CssNotifyingEditText>("URL Value", {.frame = row.rest()});
  field_->onChange([this] { updateOwner(); });
}

std::string CssUrlEditingView::text() const {
  const std::string chosen = chooser_->text();
  if (chosen == "url") return field_->text().empty() ? kNoValue : "url(" + field_->text() + ")" + rest_;
  return chosen == kNoValue ? "" : chosen;
}

void CssUrlEditingView::setText(std::string_view text) {
  if (text == kNoValue) return clearView();
  if (!isUrl(text)) {
    choose(std::string(text));
    hideUrl();
    return;
  }
  // The field holds the first address only; what follows its url() stays as it is written.
  std::string_view address = text;
  rest_.clear();
  if (startsWithIgnoreCase(address, "url(")) {
    const CssUnitEnd end = measureCssUnit(text, 3);
    address = text.substr(4, end.end - 4);
    if (end.closed) {
      address.remove_suffix(1);
      rest_ = text.substr(end.end);
    }
  } else if (!address.empty() && address.back() == ')') {
    address.remove_suffix(1);
  }
  field_->setText(address);
  showUrl();
}

void CssUrlEditingView::clearView() {
  showUrl();
  field_->setText("");
  rest_.clear();
}

void CssUrlEditingView::choose(const std::string& choice) {
  chooser_->setText(choice);
  choice_ = chooser_->text();
}

void CssUrlEditingView::showUrl() {
  if (label_) {
    label_->setVisible(true);
    label_->setActive(true);
  }
  field_->setVisible(true);
  field_->setActive(isActive());
  choose("url");
}

void CssUrlEditingView::hideUrl() {
  field_->setVisible(false);
  if (label_) {
    label_->setVisible(false);
    label_->setActive(false);
  }
  field_->setActive(false);
}

void CssUrlEditingView::changeUrlValue() {
  auto pin = shared_from_this();
  const std::string chosen = chooser_->text();
  if (chosen == "locate" && !locate()) {
    // Nothing was located: the editor is as it was, and the rule too.
    choose(choice_);
    return;
  }
  choice_ = chooser_->text();
  if (chosen != "locate" && chosen != "url") rest_.clear();
  if (chosen == "locate" || chosen == "url") {
    showUrl();
    if (window()) (void)field_->target(true);
  } else {
    hideUrl();
  }
  updateOwner();
}

bool CssUrlEditingView::locate() {
  auto* sheet = dynamic_cast<SheetContext*>(window());
  if (!sheet) return false;
  const std::optional<std::string> sheetPath = sheet->sheetPath();
  if (!sheetPath) {
    sheet->showStopAlert(getMessage("CantLocateImageFile"), getMessage("CantLocateImageFileTitle"));
    return false;
  }
  const std::optional<std::string> image = sheet->chooseFile(imageFilters());
  if (!image) return false;
  std::string address = relativePath(*sheetPath, *image);
  std::replace(address.begin(), address.end(), '\\', '/');
  // Another file for the first address: what follows it stays.
  const std::string rest = rest_;
  setText("url(" + encodeLocatedPath(address) + ")");
  rest_ = rest;
  return true;
}

void CssUrlEditingView::enableView() {
  field_->setActive(true);
  chooser_->setActive(true);
}

void CssUrlEditingView::disableView() {
  field_->setActive(false);
  chooser_->setActive(false);
}

}  // namespace qw

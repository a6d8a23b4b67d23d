#include "editors/properties/css_property_editing_view.h"

#include <algorithm>

#include "base/messages.h"
#include "base/template.h"
#include "document/css_statement.h"
#include "document/css_style_sheet.h"
#include "framework/controls/button.h"
#include "framework/windows/window.h"
#include "inhouse/grey_scale.h"
#include "shell/sheet_context.h"

namespace qw {

namespace {

constexpr int kGroupInset = 8;         // between a group's frame and its lines
constexpr int kGroupTitleHeight = 18;  // the frame's title line, above its first line
constexpr int kGroupBottom = 6;        // below a group's last line

}  // namespace

// The layout.

PageColumn::PageColumn(Rect area, int labelWidth)
    : area_(area), inner_(area.inset(0, kGroupInset)), labelWidth_(labelWidth), next_(area.top) {}

PropertyLine PageColumn::line(int controlWidth, int height) {
  const int top = next_;
  next_ = top + height + kPageLineSpacing;
  PropertyLine line;
  const int labelTop = top + (height - kLabelHeight + 1) / 2;
  line.label = {labelTop, inner_.left, labelTop + kLabelHeight, inner_.left + labelWidth_};
  const int buttonTop = top + (height - kPageButtonSize) / 2;
  line.warning = {buttonTop, inner_.right - kPageButtonSize, buttonTop + kPageButtonSize, inner_.right};
  line.info = line.warning.offset(0, -(kPageButtonSize + 2));
  const int controlLeft = labelWidth_ > 0 ? line.label.right + kSpacing : inner_.left;
  int controlRight = line.info.left - kSpacing;
  if (controlWidth > 0) controlRight = std::min(controlRight, controlLeft + controlWidth);
  line.control = {top, controlLeft, top + height, controlRight};
  return line;
}

int PageColumn::beginGroup() {
  const int top = next_;
  next_ = top + kGroupTitleHeight;
  return top;
}

Rect PageColumn::endGroup(int top) {
  const Rect frame{top, area_.left, next_ - kPageLineSpacing + kGroupBottom, area_.right};
  next_ = frame.bottom + kPageLineSpacing;
  return frame;
}

// The page.

CssPropertyEditingView::CssPropertyEditingView(std::string name)
    : PropertyPage(std::move(name), View::Options{.frame = Rect::at({0, 0}, kPageSize), .transparent = true}) {}

PageColumn CssPropertyEditingView::column(int labelWidth) const {
  return PageColumn(Rect::at({0, 0}, kPageSize).inset(kPageMargin, kPageMargin), labelWidth);
}

ComboBox::Options CssPropertyEditingView::cssPopup(Rows choices) {
  ComboBox::Options options;
  options.value = std::string(kBlankChoice);
  options.items = withInherit(std::move(choices));
  return options;
}

StaticControl& CssPropertyEditingView::addLabelTo(View& in, const Rect& frame, std::string_view key,
                                                  std::string_view help) {
  auto& label = in.add<StaticControl>(std::string(key) + " Label", {.frame = frame, .text = getMessage(key)});
  label.setBalloonHelp(helpOf(help));
  return label;
}

void CssPropertyEditingView::addFrameTo(View& in, const Rect& frame, std::string_view titleKey, std::string name) {
  if (name.empty()) name = std::string(titleKey) + " Group";
  in.add<GroupBoxFake>(std::move(name), {.frame = frame,
                                         .title = titleKey.empty() ? std::string() : getMessage(titleKey),
                                         .font = Font("MS Sans Serif", 8)});
}

void CssPropertyEditingView::addButtonsTo(View& in, const PropertyLine& line, const std::string& css,
                                          std::string explain) {
  if (explain.empty()) explain = css;
  in.add<GsBevelButton>(css + " Info", GsBevelButton::question(line.info.topLeft())).onClick([this, explain] {
    explainProperty(explain);
  });
  auto& warning =
      in.add<GsBevelButton>(fillTemplate("^0 Warning", {css}), GsBevelButton::warning(line.warning.topLeft()));
  warning.onClick([this, css] { issueCompatibilityWarning(css); });
  warnings_.push_back({css, &warning});
}

std::optional<BalloonHelp> CssPropertyEditingView::helpOf(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return BalloonHelp(BalloonHelp::Kind::Item,
                     {.byDefault = std::string(text), .disabled = {}, .selected = {}, .toggledOn = {}});
}

void CssPropertyEditingView::connect(WindowItem& control) {
  if (auto* editor = dynamic_cast<CssEditingView*>(&control)) {
    editor->onChange([this](CssEditingView& changed) { updateProperty(changed); });
  } else {
    control.onClick([this, &control] { updateProperty(control); });
  }
}

// Finding the sheet.

CssStyleSheet* CssPropertyEditingView::styleSheet() const {
  auto* context = dynamic_cast<SheetContext*>(WindowItem::window());
  return context ? context->styleSheet() : nullptr;
}

void CssPropertyEditingView::explainProperty(std::string_view css) {
  if (CssStyleSheet* sheet = styleSheet()) sheet->explainProperty(css);
}

void CssPropertyEditingView::issueCompatibilityWarning(std::string_view css) {
  if (CssStyleSheet* sheet = styleSheet()) sheet->issueCompatibilityWarning(css);
}

// Loading.

void CssPropertyEditingView::editProperties(const PropertyList* properties) {
  bool mayEdit = properties != nullptr;
  if (mayEdit && !editsPageRules()) {
    if (CssStyleSheet* sheet = styleSheet()) {
      const StatementPtr current = sheet->currentStatement();
      mayEdit = !dynamic_cast<const CssAtPageRule*>(current.get());
    }
  }
  if (!mayEdit) {
    // The list stays, but belongs to no rule the page shows: nothing writes into it now.
    rule_.reset();
    editing_ = false;
    updateCompatibility();
    clearView();
    disableView();
    return;
  }
  CssStyleSheet* sheet = styleSheet();
  rule_ = sheet ? sheet->currentStatement() : nullptr;
  editing_ = true;
  properties_.clear();
  written_.clear();
  for (const PropertyPtr& property : *properties) {
    if (!property || !canEditProperty(*property)) continue;
    properties_.push_back(property);
    written_[property.get()] = property->getValue();
  }
  enableView();
  clearView();
  for (const PropertyPtr& property : properties_) showProperty(*property);
  updateControls();
  updateCompatibility();
}

bool CssPropertyEditingView::canEditProperty(const CssProperty& property) const {
  if (property.isGeneric()) return false;
  return rowOf(property.id()) ||
         std::find(alsoAccepted_.begin(), alsoAccepted_.end(), property.id()) != alsoAccepted_.end();
}

void CssPropertyEditingView::clearView() {
  for (const Row& row : rows_) {
    if (auto* editor = dynamic_cast<CssEditingView*>(row.control))
      editor->clearView();
    else
      row.control->setText(kBlankChoice);
  }
}

void CssPropertyEditingView::enableView() {
  for (const Row& row : rows_) row.control->setActive(true);
}

void CssPropertyEditingView::disableView() {
  for (const Row& row : rows_) row.control->setActive(false);
}

void CssPropertyEditingView::showProperty(const CssProperty& property) {
  if (const Row* row = rowOf(property.id())) row->control->setText(property.getValueText());
}

void CssPropertyEditingView::updateCompatibility() {
  CssStyleSheet* sheet = styleSheet();
  if (!sheet) return;
  for (const Warning& warning : warnings_) {
    const bool problem = sheet->browserCompatibilityProblem(warning.css);
    warning.button->setVisible(problem);
    warning.button->setActive(problem);
  }
}

// Writing back.

void CssPropertyEditingView::updateProperty(WindowItem& control) {
  if (const Row* row = rowOf(control)) writeProperty(row->id, control.text());
}

PropertyPtr CssPropertyEditingView::propertyFor(PropertyId id) const {
  const auto shown = std::find_if(properties_.rbegin(), properties_.rend(),
                                  [id](const PropertyPtr& property) { return property->id() == id; });
  return shown != properties_.rend() ? *shown : newProperty(id);
}

bool CssPropertyEditingView::contains(const PropertyPtr& property) const {
  return std::find(properties_.begin(), properties_.end(), property) != properties_.end();
}

bool CssPropertyEditingView::hasProperty(PropertyId id) const {
  return std::any_of(properties_.begin(), properties_.end(),
                     [id](const PropertyPtr& property) { return property->id() == id; });
}

bool CssPropertyEditingView::showsCurrentRule() const {
  if (!editing_) return false;
  const CssStyleSheet* sheet = styleSheet();
  return !sheet || sheet->currentStatement() == rule_.lock();
}

void CssPropertyEditingView::writeProperty(PropertyId id, std::string_view text) {
  if (!showsCurrentRule()) return;
  const PropertyPtr property = propertyFor(id);
  (void)property->setValue(text == kBlankChoice ? std::string_view() : text);
  propertyChanged(property);
}

void CssPropertyEditingView::propertyChanged(const PropertyPtr& property) {
  auto pin = shared_from_this();
  if (!showsCurrentRule()) return;
  const bool listed = contains(property);
  // A value as it was last shown or written, or no value for a property the rule lacks, is
  // no change: the sheet is not told, so neither the rule nor its dirty mark moves.
  const bool changed = listed ? written_[property.get()] != property->getValue() : !property->getValueText().empty();
  if (!listed) {
    properties_.push_back(property);
  } else if (property->getValueText().empty()) {
    properties_.erase(std::find(properties_.begin(), properties_.end(), property));
    written_.erase(property.get());
  }
  if (contains(property)) written_[property.get()] = property->getValue();
  if (CssStyleSheet* sheet = styleSheet(); sheet && changed) sheet->propertyHasChanged(property);
  updateControls();
}

const CssPropertyEditingView::Row* CssPropertyEditingView::rowOf(const WindowItem& control) const {
  const auto row = std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) { return r.control == &control; });
  return row != rows_.end() ? &*row : nullptr;
}

const CssPropertyEditingView::Row* CssPropertyEditingView::rowOf(PropertyId id) const {
  const auto row = std::find_if(rows_.begin(), rows_.end(), [id](const Row& r) { return r.id == id; });
  return row != rows_.end() ? &*row : nullptr;
}

}  // namespace qw

#include "editors/css2/list_value_editor.h"

#include <algorithm>

#include "base/text.h"
#include "framework/windows/layout.h"

namespace qw {

namespace {

constexpr std::string_view kList = "list";
constexpr std::string_view kBlank = " ";

constexpr int kPairFieldsWidth = 170;

}  // namespace

PairListLayout pairListLayout(PageColumn& column, int chooserWidth, int labelWidth) {
  PairListLayout layout;
  const int top = column.bottom();
  layout.head = column.line(chooserWidth);
  // The lines stand as close as a page's lines, and align with the property's line.
  const int height = 2 * kLineHeight + kButtonSize.height + 2 * kPageLineSpacing;
  const Rect inside{column.bottom(), layout.head.label.left, column.bottom() + height, layout.head.warning.right};
  layout.frame = {top, column.area().left, inside.bottom + kListFrameInset, column.area().right};
  column.moveTo(layout.frame.bottom + kPageLineSpacing);
  Column fields({inside.top, inside.left}, kPairFieldsWidth, kPageLineSpacing);
  layout.first = fields.labeled(labelWidth);
  layout.second = fields.labeled(labelWidth);
  Row buttons = fields.row(kButtonSize.height);
  layout.change = buttons.left(kListButtonWidth);
  layout.add = buttons.left(kListButtonWidth);
  layout.remove = buttons.left(kListButtonWidth);
  layout.list = {inside.top, inside.left + kPairFieldsWidth + kGap, inside.bottom, inside.right};
  return layout;
}

ListValueEditor::ListValueEditor(Parts parts, Rules rules) : parts_(std::move(parts)), rules_(std::move(rules)) {
  parts_.chooser->onClick([this] { chooserChanged(); });
  parts_.list->onClick([this] { clicked(); });
  parts_.list->onMove([this] { moved(); });
  if (parts_.add) parts_.add->onClick([this] { add(); });
  if (parts_.change) parts_.change->onClick([this] { change(); });
  if (parts_.remove) parts_.remove->onClick([this] { remove(); });
}

void ListValueEditor::load(std::string_view value) {
  const Rows choices = parts_.chooser->items();
  const bool keyword =
      value != kList && value != kBlank && std::find(choices.begin(), choices.end(), value) != choices.end();
  if (keyword) {
    parts_.chooser->setText(value);
    parts_.list->setItems({});
  } else {
    parts_.chooser->setText(kList);
    parts_.list->setItems(value == kList ? ValueRows{} : rules_.rows(value));
  }
}

void ListValueEditor::clear() {
  parts_.chooser->setText(kList);
  parts_.list->setItems({});
  if (showRow) showRow("");
}

void ListValueEditor::setActive(bool active) {
  parts_.chooser->setActive(active);
  parts_.list->setActive(active);
  for (WindowItem* field : parts_.fields) field->setActive(active);
  for (PushButton* button : {parts_.add, parts_.change, parts_.remove})
    if (button) button->setActive(active);
}

bool ListValueEditor::isListChosen() const {
  const std::string choice = parts_.chooser->text();
  return choice == kList || (rules_.listOnBlank && choice == kBlank);
}

void ListValueEditor::updateControls() {
  const bool listed = isListChosen() && parts_.chooser->isActive();
  parts_.list->setActive(listed);
  for (WindowItem* field : parts_.fields) field->setActive(listed);
  const bool composes = listed && compose && compose().has_value();
  const bool selected = listed && !parts_.list->selection().empty();
  if (parts_.add) parts_.add->setActive(composes);
  if (parts_.remove) parts_.remove->setActive(selected);
  if (parts_.change) parts_.change->setActive(composes && selected);
}

std::string ListValueEditor::value() const {
  const std::string choice = parts_.chooser->text();
  if (choice == kList) return joinRows(parts_.list->items(), rules_.separator);
  if (choice == kBlank) return {};
  return choice;
}

void ListValueEditor::commit() {
  if (write) write(value());
  updateControls();
}

void ListValueEditor::chooserChanged() { commit(); }

void ListValueEditor::add() {
  const auto row = compose ? compose() : std::nullopt;
  if (!row || !isListChosen()) return;
  parts_.chooser->setText(kList);
  parts_.list->appendRow(*row);
  commit();
}

void ListValueEditor::insert(const std::string& row) {
  parts_.chooser->setText(kList);
  const RowNumbers selected = parts_.list->selection();
  if (!selected.empty() && selected.back() <= parts_.list->rowCount()) {
    parts_.list->insertRow(row, selected.back() + 1);
    parts_.list->setSelection(selected);
  } else {
    parts_.list->appendRow(row);
  }
  commit();
}

void ListValueEditor::change() {
  const RowNumbers selected = parts_.list->selection();
  const auto row = compose ? compose() : std::nullopt;
  if (selected.empty() || !row || !isListChosen()) return;
  replace(selected.front(), *row);
}

void ListValueEditor::replace(int row, const std::string& text) {
  const RowNumbers selected = parts_.list->selection();
  parts_.list->replaceRow(text, row);
  parts_.list->setSelection(selected);
  commit();
}

void ListValueEditor::remove() {
  const RowNumbers selected = parts_.list->selection();
  if (rules_.removesEverySelected)
    parts_.list->removeSelectedRows();
  else if (!selected.empty())
    parts_.list->removeRow(selected.front());
  commit();
}

void ListValueEditor::clicked() {
  const RowNumbers selected = parts_.list->selection();
  if (showRow) {
    if (!selected.empty())
      showRow(parts_.list->row(selected.front()).value_or(""));
    else if (rules_.clickWrites)
      showRow("");
  }
  if (rules_.clickWrites)
    commit();
  else
    updateControls();
}

void ListValueEditor::moved() { commit(); }

}  // namespace qw

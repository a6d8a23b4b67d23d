#include "editors/properties/display_page.h"

#include <algorithm>
#include <array>

#include "editors/properties/described_row.h"
#include "editors/properties/text_pages.h"
#include "editors/values/css_url_editing_view.h"
#include "editors/values/css_value_editing_view.h"

namespace qw {

namespace {

constexpr int kLabelColumn = 96;
constexpr int kPopupWidth = 130;

using Id = PropertyId;
constexpr std::array kBlock{Id::Whitespace};
constexpr std::array kListItem{Id::ListStyleType, Id::ListStylePosition, Id::ListStyleImage};
constexpr std::array kMarker{Id::MarkerOffset};
constexpr std::array kTable{Id::BorderCollapse, Id::TableLayout};
constexpr std::array kCell{Id::RowSpan, Id::ColumnSpan};
constexpr std::array kColumn{Id::ColumnSpan};

// A display change drops the dependent properties that do not apply, group by group.
constexpr std::array kListStyles{Id::ListStyleType, Id::ListStyleImage, Id::ListStylePosition};
constexpr std::array kTableProperties{Id::RowSpan, Id::ColumnSpan, Id::BorderCollapse, Id::TableLayout};
constexpr std::array<std::span<const Id>, 4> kDependentGroups{kListStyles, kBlock, kTableProperties, kMarker};

ComboBox::Options plainPopup(Rows choices) {
  ComboBox::Options options;
  options.items = std::move(choices);
  options.value = std::string(kBlankChoice);
  return options;
}

bool isAmong(std::span<const Id> ids, Id id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

DisplayRule displayRule(std::string_view d) {
  if (d == "block") return {"block View", kBlock};
  if (d == "list-item") return {"list-item View", kListItem};
  if (d == "marker") return {"marker View", kMarker};
  if (d == "table" || d == "inline-table") return {"table View", kTable};
  if (d == "table-cell" || d == "table-caption") return {"table View", kCell};
  if (d == "table-column" || d == "table-column-group") return {"table View", kColumn};
  return {"none View", {}};
}

CssClassificationPropertyEditingView::CssClassificationPropertyEditingView(std::string name)
    : CssPropertyEditingView(std::move(name)) {
  // Kept on the list but shown nowhere; no display change drops it.
  alsoAccept({Id::ListStyle});
  PageColumn column = this->column(kLabelColumn);
  display_ = &addProperty<ComboBox>(
      column.line(kPopupWidth), describedRow({Id::Display, "Display Property", "display", "Display Type"}),
      cssPopup({" ", "none", "block", "inline", "marker", "run-in", "compact", "list-item", "table", "inline-table",
                "table-column-group", "table-column", "table-row-group", "table-header-group", "table-footer-group",
                "table-row", "table-cell", "table-caption"}));
  column.gap();

  // The controls of each display type share the area below; the one on show replaces the others.
  const Rect area{column.bottom(), 0, kPageSize.height, kPageSize.width};
  // Each view of the display types tabs through its own controls.
  displayTypeView_ = &add<MultipleView>("Display Type View",
                                        {.frame = area, .initialView = "none View", .tabOrders = {5, std::nullopt}});
  const Rect inside{0, 0, area.height(), area.width()};
  const auto subView = [&](const char* name) -> View& {
    return displayTypeView_->add<View>(name, {.frame = inside, .transparent = true});
  };
  const auto subColumn = [&] { return PageColumn(inside.inset(0, kPageMargin), kLabelColumn); };

  subView("none View");

  View& block = subView("block View");
  PageColumn blockColumn = subColumn();
  addPropertyTo<ComboBox>(
      block, blockColumn.line(kPopupWidth),
      describedRow({Id::Whitespace, "Whitespace Property", "white-space", "Whitespace", "whitespace"}),
      cssPopup({" ", "normal", "pre", "nowrap"}));

  View& listItem = subView("list-item View");
  PageColumn listColumn = subColumn();
  addPropertyTo<ComboBox>(
      listItem, listColumn.line(kPopupWidth),
      describedRow({Id::ListStyleType, "List Style Type Property", "list-style-type", "List Style Type"}),
      cssPopup({" ", "none", "disc", "circle", "square", "decimal", "lower-roman", "upper-roman", "lower-alpha",
                "upper-alpha"}));
  addPropertyTo<CssUrlEditingView>(
      listItem, listColumn.line(),
      describedRow({Id::ListStyleImage, "List Style Image Property", "list-style-image", "List Item Image"}),
      {.choices = {" ", "none", "url", "locate"}, .initialChoice = "url"});
  addPropertyTo<ComboBox>(listItem, listColumn.line(kPopupWidth),
                          describedRow({Id::ListStylePosition, "List Style Position Property", "list-style-position",
                                        "List Style Position"}),
                          cssPopup({" ", "inside", "outside"}));

  View& table = subView("table View");
  PageColumn tableColumn = subColumn();
  addPropertyTo<ComboBox>(table, tableColumn.line(kPopupWidth),
                          describedRow({Id::TableLayout, "Table Layout Property", "table-layout", "Table Layout"}),
                          plainPopup({" ", "auto", "fixed"}));
  addPropertyTo<ComboBox>(
      table, tableColumn.line(kPopupWidth),
      describedRow({Id::BorderCollapse, "Border Collapse Property", "border-collapse", "Border Collapse"}),
      plainPopup({" ", "collapse", "separate"}));
  const CssValueEditingView::Options span{.units = {"  "}, .signs = std::nullopt};
  addPropertyTo<CssValueEditingView>(table, tableColumn.line(kPopupWidth),
                                     describedRow({Id::RowSpan, "Row Span Property", "row-span", "Row Span"}), span);
  addPropertyTo<CssValueEditingView>(
      table, tableColumn.line(kPopupWidth),
      describedRow({Id::ColumnSpan, "Column Span Property", "column-span", "Column Span"}), span);

  View& marker = subView("marker View");
  PageColumn markerColumn = subColumn();
  addPropertyTo<CssValueEditingView>(
      marker, markerColumn.line(),
      describedRow({Id::MarkerOffset, "Marker Offset Property", "marker-offset", "Marker Offset"}),
      {.units = {" ", "auto", "em", "ex", "px", "pc", "pt", "in", "cm", "mm", "%"}});
}

void CssClassificationPropertyEditingView::clearView() {
  CssPropertyEditingView::clearView();
  restorable_.clear();
}

void CssClassificationPropertyEditingView::updateControls() {
  enableView();
  const std::string d = display_->text();
  const DisplayRule rule = displayRule(d);
  if (displayTypeView_->currentView() != rule.view) (void)displayTypeView_->setCurrentView(std::string(rule.view));
  // Only the table properties that apply to the table kind are active.
  for (Id id : {Id::BorderCollapse, Id::TableLayout, Id::RowSpan, Id::ColumnSpan})
    if (const Row* row = rowOf(id)) row->control->setActive(isAmong(rule.applies, id));
}

void CssClassificationPropertyEditingView::updateProperty(WindowItem& control) {
  const Row* row = rowOf(control);
  if (!row) return;
  if (row->id == Id::Display) return changeDisplay(display_->text());
  restorable_.insert(row->id);
  CssPropertyEditingView::updateProperty(control);
}

void CssClassificationPropertyEditingView::changeDisplay(const std::string& d) {
  const PropertyPtr display = propertyFor(Id::Display);
  const DisplayRule rule = displayRule(d);
  std::vector<PropertyPtr> dropped;
  for (const auto group : kDependentGroups)
    for (const PropertyPtr& property : properties())
      if (isAmong(group, property->id()) && !isAmong(rule.applies, property->id())) dropped.push_back(property);
  for (const PropertyPtr& property : dropped) {
    (void)property->setValue("");
    restorable_.insert(property->id());
    propertyChanged(property);
  }
  for (Id id : rule.applies)
    if (const Row* row = rowOf(id); row && restorable_.count(id)) CssPropertyEditingView::updateProperty(*row->control);
  writeProperty(Id::Display, d);
}

std::shared_ptr<PropertyPage> makeDisplayPage(std::string name) {
  return std::make_shared<CssClassificationPropertyEditingView>(std::move(name));
}

}  // namespace qw

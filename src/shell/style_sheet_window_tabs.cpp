// The tabs of the style sheet window: the table of pages that the tab control, the
// Properties menu and click-to-edit share, switching between pages, and the right-click
// menu.
#include <algorithm>
#include <array>
#include <utility>

#include "base/css_split.h"
#include "base/text.h"
#include "document/css_style_sheet.h"
#include "framework/app/application.h"
#include "framework/controls/combo_box.h"
#include "framework/controls/edit_text.h"
#include "framework/controls/tab_control.h"
#include "properties/css_property.h"
#include "shell/style_sheet_window.h"
#include "shell/style_sheet_window_items.h"

namespace qw {

const std::vector<PageTab>& pageTabs() {
  static const std::vector<PageTab> tabs{
      {Page::Value, "Value", "Statement Value", "", "", ""},
      {Page::Preview, "Preview", "Preview View", "", "", ""},
      {Page::Font, "Font", "Font Property", "Edit Font Properties", "Edit Font Properties", "F"},
      {Page::TextStyle, "Text Style", "Text Style Property", "Edit Text Style Properties", "Edit Text Style Properties",
       "T"},
      {Page::TextLayout, "Text Layout", "Text Property", "Edit Text Properties", "Edit Text Layout Properties", "L"},
      {Page::Background, "Background", "Background Property", "Edit Background Properties",
       "Edit Background Properties", "B"},
      {Page::Border, "Border", "Border Property", "Edit Border Properties", "Edit Border Properties", "o"},
      {Page::Margin, "Margin", "Margin Properties", "Edit Margin Properties", "Edit Margin Properties", "M"},
      {Page::Padding, "Padding", "Padding Properties", "Edit Padding Properties", "Edit Padding Properties", "P"},
      {Page::Display, "Display", "Classification Properties", "Edit Classification Properties",
       "Edit Display Type Properties", "D"},
      {Page::Layout, "Layout", "Layout Properties", "Edit Page Layout Properties", "Edit Page Layout Properties", "a"},
      {Page::TextShadow, "Text Shadow", "Text Shadow Property", "Edit Text Shadow Property",
       "Edit Text Shadow Property", "S"},
      {Page::Printing, "Printing", "Print Properties", "Edit Printing Properties", "Edit Printing Properties", "r"},
      {Page::PageBreak, "Page Break", "Page Properties", "Edit Page Break Properties", "Edit Page Break Properties",
       "g"},
      {Page::Interface, "Interface", "UI Properties", "Edit User Interface Properties",
       "Edit User Interface Properties", "U"},
      {Page::Content, "Content", "Content Properties", "Edit Content Property", "Edit Content Property", "C"},
      {Page::Quotes, "Quotes", "Quotes Properties", "Edit Quotes Property", "Edit Quotes Property", "Q"},
      {Page::Counters, "Counters", "Counter Properties", "Edit Counter Properties", "Edit Counter Properties", "e"},
  };
  return tabs;
}

const PageTab& pageTab(Page page) { return pageTabs()[std::size_t(int(page) - 1)]; }

namespace {

using P = PropertyId;

// Which page edits a property; the groups are tried in order.
struct PageGroup {
  std::optional<Page> page;  // none: the declaration opens no page
  std::vector<PropertyId> properties;
};

const std::vector<PageGroup>& clickToEditGroups() {
  static const std::vector<PageGroup> groups{
      {Page::Font, {P::FontFamily}},
      {Page::TextStyle,
       {P::FontWeight, P::FontStyle, P::FontVariant, P::Font, P::FontSize, P::TextDecoration, P::Color,
        P::TextTransform, P::FontSizeAdjust, P::FontStretch}},
      {Page::TextLayout,
       {P::WordSpacing, P::LetterSpacing, P::TextIndent, P::VerticalAlign, P::TextAlign, P::LineHeight, P::Direction,
        P::Bidi}},
      {Page::Background,
       {P::BackgroundColor, P::BackgroundAttachment, P::BackgroundPosition, P::BackgroundImage, P::BackgroundRepeat,
        P::Background}},
      {Page::Border,
       {P::BorderTopWidth, P::BorderRightWidth, P::BorderBottomWidth, P::BorderLeftWidth, P::BorderWidth,
        P::BorderColor, P::BorderStyle, P::BorderTop, P::BorderRight, P::BorderBottom, P::BorderLeft, P::Border}},
      {Page::Margin, {P::MarginTop, P::MarginLeft, P::MarginBottom, P::MarginRight, P::Margin, P::MarginAll}},
      {Page::Padding, {P::PaddingTop, P::PaddingLeft, P::PaddingBottom, P::PaddingRight, P::Padding, P::PaddingAll}},
      {Page::Display,
       {P::Display, P::Whitespace, P::ListStyle, P::ListStylePosition, P::ListStyleImage, P::ListStyleType,
        P::BorderCollapse, P::TableLayout, P::RowSpan, P::ColumnSpan, P::MarkerOffset}},
      {Page::Layout,
       {P::Width, P::Height, P::Float, P::Clear, P::Left, P::Top, P::Overflow, P::ZIndex, P::Visibility, P::Position,
        P::Bottom, P::Right, P::MinWidth, P::MaxWidth}},
      {std::nullopt, {P::Clip}},
      {Page::TextShadow, {P::TextShadow}},
      {Page::Printing, {P::Size, P::Crop}},
      {Page::PageBreak, {P::PageBreakBefore, P::PageBreakAfter, P::PageBreakInside, P::Widows, P::Orphans}},
      {Page::Interface, {P::Cursor, P::OutlineStyle, P::OutlineWidth, P::OutlineColor, P::Outline}},
      {Page::Content, {P::Content}},
      {Page::Quotes, {P::Quotes}},
      {Page::Counters, {P::CounterIncrement, P::CounterReset}},
  };
  return groups;
}

// The Properties menu's order, a separator where the page is none.
const std::array<std::optional<Page>, 22> kPropertiesMenuOrder{
    Page::Font,   Page::TextStyle, Page::TextLayout, std::nullopt,   Page::Background, std::nullopt,
    Page::Border, Page::Margin,    Page::Padding,    Page::Layout,   std::nullopt,     Page::Display,
    std::nullopt, Page::Printing,  Page::PageBreak,  std::nullopt,   Page::TextShadow, Page::Interface,
    std::nullopt, Page::Content,   Page::Quotes,     Page::Counters,
};

}  // namespace

std::optional<Page> pageOfDeclaration(std::string_view line) {
  const PropertyPtr property = makeProperty(cutEntryComments(line).core);
  if (!property) return std::nullopt;
  for (const PageGroup& group : clickToEditGroups()) {
    if (std::find(group.properties.begin(), group.properties.end(), property->id()) != group.properties.end())
      return group.page;
  }
  return std::nullopt;
}

std::string declarationAtCaret(std::string_view text, int caret) {
  const auto lines = stringToList(text, "\r");
  std::string_view chosen = lines.empty() ? std::string_view() : std::string_view(lines.back());
  int start = 0;
  for (const auto& line : lines) {
    const int end = start + int(line.size());
    if (end >= caret) {
      chosen = line;
      break;
    }
    start = end + 1;
  }
  std::string_view entry = trim(chosen);
  if (entry.starts_with('{')) entry.remove_prefix(1);
  if (entry.ends_with('}')) entry.remove_suffix(1);
  if (entry.ends_with(';')) entry.remove_suffix(1);
  return std::string(entry);
}

MenuDefinition propertiesMenu() {
  MenuDefinition menu{.name = "Properties", .title = "Properties", .character = "P"};
  for (const auto& page : kPropertiesMenuOrder) {
    if (!page) {
      menu.items.push_back(separator());
      continue;
    }
    const PageTab& tab = pageTab(*page);
    menu.items.push_back({.name = std::string(tab.menuItem),
                          .title = std::string(tab.menuTitle),
                          .character = std::string(tab.character),
                          .action = [page = *page](MenuChoice&) {
                            // The front document window, which enabled the item.
                            if (auto* front = dynamic_cast<SheetWindowCommands*>(documentWindow().get()))
                              front->showPage(page);
                          }});
  }
  return menu;
}

// ---- switching pages

void StyleSheetWindow::showPage(Page page) {
  if (!sheet_) return;
  commitPendingEdits();
  const std::shared_ptr<WindowItem> held = targetItem() ? targetItem()->pointer() : nullptr;
  tabs_->tabToNamedPage(pageTab(page).item);
  sheet_->statementSelected();
  keepKeyboard(held);
}

WindowItem* StyleSheetWindow::currentEditingView() const { return tabs_->currentPage(); }

void StyleSheetWindow::tabChanged() {
  if (sheet_) sheet_->statementSelected();
}

void StyleSheetWindow::keepKeyboard(const std::shared_ptr<WindowItem>& held) {
  if (targetItem()) return;
  const HWND focus = GetFocus();
  // The keyboard is in another window than the main one that holds this (a palette), or was
  // in none: it stays there. A control that goes with its page leaves the focus anywhere
  // in the main window, or nowhere.
  const HWND main = GetAncestor(handle(), GA_ROOT);
  if (focus ? focus != main && !IsChild(main, focus) : !held) return;
  // A page chosen from a menu or the toolbar does not move the focus, so the item outside
  // the pages that held the keyboard (the statement list, or the tabs) still has it and
  // takes the menu commands again.
  if (WindowItem* focused = view().itemOfHandle(focus); focused && focused->canTakeKeyboard() && focused->target(true))
    return;
  // The keyboard was on the page that left: the first control of the page shown takes it,
  // or the statement list when none does.
  if (WindowItem* shown = tabs_->shownPage(); shown && (shown->targetable() || shown->asView()))
    if (shown->tab(nullptr, false) && targetItem()) return;
  (void)list_->target(true);
}

void StyleSheetWindow::onNotify(Event& event) {
  auto pin = shared_from_this();
  const auto* header = reinterpret_cast<const NMHDR*>(event.lParam());
  if (!header) return;
  const bool switched = header->hwndFrom == tabs_->handle() && header->code == UINT(TCN_SELCHANGE);
  const std::shared_ptr<WindowItem> held = switched && targetItem() ? targetItem()->pointer() : nullptr;
  view().onNotify(event);
  if (!switched) return;
  // A tab chosen by the user: its page shows the selected statement.
  tabChanged();
  keepKeyboard(held);
}

// ---- the keyboard through a page

View* StyleSheetWindow::shownPropertyPage() const {
  WindowItem* page = tabs_->shownPage();
  return page && page != value_ ? page->asView() : nullptr;
}

bool StyleSheetWindow::tab(WindowItem* start, bool backward) {
  auto pin = shared_from_this();
  View* page = shownPropertyPage();
  if (!page || !start) return ContextualMenuWindow::tab(start, backward);
  // A walk inside the page that climbed out of it: the page has no control left that way.
  if (walkingPage_ && start == &view()) return false;
  bool inPage = false;
  for (Container* up = start->owner(); up && !inPage; up = up->container()) inPage = up == page;
  if (inPage) {
    const bool walking = std::exchange(walkingPage_, true);
    const bool moved = start->owner()->tab(start, backward);
    walkingPage_ = walking;
    // Past the page's last control (or before its first): on from the page's place.
    return moved || ContextualMenuWindow::tab(value_, backward);
  }
  // Into the page, from the items on either side of its place.
  if (start->name() == (backward ? browsers_->name() : name_->name()) && page->tab(nullptr, backward)) return true;
  return ContextualMenuWindow::tab(start, backward);
}

void StyleSheetWindow::clickInProperties(bool controlHeld) {
  if (!controlHeld) return;
  const TextSelection caret = value_->selection();
  if (const auto page = pageOfDeclaration(declarationAtCaret(value_->text(), caret.start))) showPage(*page);
}

// ---- the right-click menu

MenuDefinition StyleSheetWindow::rightClickMenu() {
  MenuDefinition menu{.name = "Style Sheet Window Menu"};
  // The menu belongs to this window and goes with it.
  auto item = [this](std::string name, std::string title, std::function<void(StyleSheetWindow&)> act) {
    return MenuItemDefinition{.name = std::move(name),
                              .title = std::move(title),
                              .action = [this, act = std::move(act)](MenuChoice&) { act(*this); },
                              .enabled = false};
  };
  auto selector = [&](std::string name, std::string title, std::string kind) {
    return item(std::move(name), std::move(title),
                [kind = std::move(kind)](StyleSheetWindow& w) { w.newSelector(kind); });
  };
  menu.items = {
      item("Close", "Close", [](StyleSheetWindow& w) { (void)w.close(); }),
      item("Save", "Save", [](StyleSheetWindow& w) { w.save(); }),
      item("Save As", "Save As", [](StyleSheetWindow& w) { w.saveAs(); }),
      separator(),
      item("Link to", "Link to...", [](StyleSheetWindow& w) { w.linkToStyleSheet(); }),
      item("Embed in", "Embed in...", [](StyleSheetWindow& w) { w.embedStyleSheet(); }),
      separator(),
      selector("New HTML Element Selector", "New HTML Element Selector...", "HTML Element Selector"),
      selector("New Class Selector", "New Class Selector...", "Class Selector"),
      selector("New ID Selector", "New ID Selector...", "ID Selector"),
      selector("New Selector Group", "New Selector Group...", "Selector Group"),
      selector("New Contextual Selector", "New Contextual Selector...", "Contextual Selector"),
      separator(),
      selector("New Pseudo Element Selector", "New Pseudo Element Selector...", "Pseudo Element Selector"),
      selector("New Pseudo Class Selector", "New Link Pseudo Class Selector...", "Link Pseudo Class Selector"),
      selector("New Dynamic Pseudo Class Selector", "New Dynamic Pseudo Class Selector...",
               "Dynamic Pseudo Class Selector"),
      selector("New Language Pseudo Class Selector", "New Language Pseudo Class Selector...",
               "Language Pseudo Class Selector"),
      separator(),
      selector("New Adjacent Selector", "New Adjacent Selector...", "Adjacent Selector"),
      selector("New Child Selector", "New Child Selector...", "Child Selector"),
      selector("New First Child Selector", "New First Child Selector...", "First Child Selector"),
      selector("New Attribute Selector", "New Attribute Selector...", "Attribute Selector"),
      selector("New Row and Column Selector", "New Row and Column Selector...", "Row and Column Selector"),
      separator(),
      selector("New Any Selector", "New Any Selector...", "Any Selector"),
      separator(),
      item("Edit Statement", "Edit Statement...", [](StyleSheetWindow& w) { w.editStatement(); }),
      item("Change Statement\xC9", "Change Statement...", [](StyleSheetWindow& w) { w.changeStatement(); }),
      item("Remove Statement", "Remove Statement", [](StyleSheetWindow& w) { w.removeStatement(); }),
  };
  return menu;
}

void StyleSheetWindow::setUpContextualMenu(ContextualMenu& menu) {
  for (const char* name :
       {"New Child Selector", "New Adjacent Selector", "New First Child Selector", "New Attribute Selector",
        "New Row and Column Selector", "New Language Pseudo Class Selector", "New Dynamic Pseudo Class Selector"})
    menu.setItemEnabled(name, true);
  const bool path = hasFilePath();
  menu.setItemEnabled("Link to", path);
  menu.setItemEnabled("Embed in", path);
  for (const char* name :
       {"New HTML Element Selector", "New Class Selector", "New ID Selector", "New Contextual Selector",
        "New Selector Group", "New Pseudo Element Selector", "New Pseudo Class Selector", "New Any Selector"})
    menu.setItemEnabled(name, true);
  const bool selected = selectedStatement() != 0;
  for (const char* name : {"Remove Statement", "Edit Statement", "Change Statement\xC9"})
    menu.setItemEnabled(name, selected);
  menu.setItemEnabled("Save", isDirty());
  menu.setItemEnabled("Close", true);
  menu.setItemEnabled("Save As", true);
}

}  // namespace qw

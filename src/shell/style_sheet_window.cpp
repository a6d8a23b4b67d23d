// The style sheet window's layout, its fields and popup, what the document tells it, and
// its opening, activation and closing.
#include "shell/style_sheet_window.h"

#include <algorithm>

#include "base/messages.h"
#include "base/text.h"
#include "document/css_style_sheet.h"
#include "document/sheet_header.h"
#include "framework/app/application.h"
#include "framework/app/application_commander.h"
#include "framework/app/desktop.h"
#include "framework/commands/deferred_task.h"
#include "framework/controls/combo_box.h"
#include "framework/controls/tab_control.h"
#include "framework/windows/graphic_item.h"
#include "framework/windows/layout.h"
#include "inhouse/alert_window.h"
#include "inhouse/grey_scale.h"
#include "inhouse/self_loading.h"
#include "inhouse/text_file.h"
#include "shell/assistant.h"
#include "shell/palettes.h"
#include "shell/style_sheet_window_items.h"

namespace qw {

namespace {

// The window's client area as it is laid out; a stored window rectangle resizes it by the
// items' rules.
constexpr Size kClientSize{440, 600};
constexpr int kListWidth = 180;
constexpr int kBrowserLabelWidth = 150;
constexpr int kBrowserPopupWidth = 230;
constexpr int kBrowserPopupDrop = 200;  // the popup's height with its list dropped down
constexpr int kSelectorHeight = 30;     // two lines, for a selector that wraps
constexpr int kRuleHeight = 2;

const Font kLabelFont("MS Sans Serif", 8);

// A sheet brought to the front looks at its file, as the front sheet does when the program
// comes back: soon after, outside the activation that brought it there, and only while it
// is still in front and nothing modal is up.
class LookAtFileTask final : public DeferredTask {
 public:
  explicit LookAtFileTask(std::weak_ptr<Window> window) : window_(std::move(window)) {}

  bool perform(Commander&) override {
    const std::shared_ptr<Window> window = window_.lock();
    Desktop* theDesktop = desktop();
    if (!window || !theDesktop || theDesktop->isModal() || theDesktop->frontWindow() != window) return true;
    if (CssStyleSheet* sheet = static_cast<StyleSheetWindow&>(*window).styleSheet()) sheet->resume();
    return true;
  }

 private:
  std::weak_ptr<Window> window_;
};

// The text palette shows what changed in the sheet: after the step that changed it, so that
// a step of several changes makes the text once.
class ShowTextTask final : public DeferredTask {
 public:
  explicit ShowTextTask(std::weak_ptr<Window> window) : window_(std::move(window)) {}

  bool perform(Commander&) override {
    if (const std::shared_ptr<Window> window = window_.lock()) static_cast<StyleSheetWindow&>(*window).showText();
    return true;
  }

 private:
  std::weak_ptr<Window> window_;
};

std::shared_ptr<Drawable> label(std::string key) {
  return std::make_shared<SelfLoadingText>(std::move(key), std::make_shared<Font>(kLabelFont));
}

}  // namespace

const std::vector<BrowserChoice>& browserChoices() {
  static const std::vector<BrowserChoice> choices{
      {"CSS1 & CSSP", {"CSS1"}},
      {"CSS2", {"CSS2"}},
      {"Netscape Navigator 4", {"NS4.0"}},
      {"Netscape Navigator 6 beta", {"NS6"}},
      {"Internet Explorer 4", {"IE4.0"}},
      {"Internet Explorer 5", {"IE5"}},
      {"All Netscape and Explorer", {"NS4.0", "NS6", "IE4.0", "IE5"}},
  };
  return choices;
}

std::string shownStatementValue(const CssStatement* statement, std::string_view value) {
  if (const auto* rule = dynamic_cast<const CssRuleSet*>(statement)) {
    // The block begins after the selector, whatever braces or comments the selector holds.
    if (!rule->hasBlock()) return {};
    std::string block = "{";
    rule->declaration().writeRestOfOpeningLine(block);
    rule->declaration().write(block, "\t");
    block += '}';
    return block;
  }
  const auto comment = value.find("/*");
  const auto brace = value.find('{');
  const auto from = std::min(comment, brace);
  return std::string(from == std::string_view::npos ? value : value.substr(from));
}

StyleSheetWindow::StyleSheetWindow(CssStyleSheet& sheet, const ShellParts& parts)
    : ContextualMenuWindow(
          {
              .name = "Main View",
              .title = "untitled",
              .location = {207, 205},
              .maximumSize = {2000, 2000},
              .locationMode = LocationMode::Stored,
              .stackingOffset = Point{19, 16},
              .child = true,
              .hasMenubar = false,
              .border = WindowBorder::sizable(),
              .tabOrder = {"The Selectors", "Statement Name", "Statement Value", "Targetted Browsers"},
          },
          [this] { return rightClickMenu(); }),
      sheet_(std::static_pointer_cast<CssStyleSheet>(sheet.shared_from_this())) {
  layOut();
  addPages(parts.pages);
  sizeToContent(0);
  // The layout is the smallest the pages are made for.
  options().minimumSize = size();
}

StyleSheetWindow::~StyleSheetWindow() = default;

void StyleSheetWindow::layOut() {
  view().setFrame(Rect::at({}, kClientSize));

  Row top(Rect::at({kMargin, kMargin}, {kLineHeight, kClientSize.width - 2 * kMargin}));
  const Rect browserLabel = top.left(kBrowserLabelWidth);
  view().add<GraphicItem>("Browser Label",
                          {.frame = browserLabel.offset(3, 0), .graphic = label("Target which Web Browsers?")});
  Rect popup = top.left(kBrowserPopupWidth);
  popup.bottom = popup.top + kBrowserPopupDrop;
  Rows entries;
  for (const auto& choice : browserChoices()) entries.emplace_back(choice.entry);
  browsers_ = &view().add<ComboBox>("Targetted Browsers", {.frame = popup,
                                                           .onClick = [this] { changeTargettedBrowsers(); },
                                                           .items = entries,
                                                           .selection = 1,
                                                           .font = kLabelFont});
  browsers_->setBalloonHelp(BalloonHelp(
      BalloonHelp::Kind::Plain,
      {.byDefault = std::string("Select the browser you want this style sheet to work for. Quillwork warns you when "
                                "properties or selectors will not be fully supported."),
       .disabled = std::nullopt,
       .selected = std::nullopt,
       .toggledOn = std::nullopt}));

  const int ruleTop = top.strip().bottom + kSpacing;
  view().add<GraphicItem>(
      "Graphic Item #5",
      {.frame = {ruleTop, kMargin, ruleTop + kRuleHeight, kClientSize.width - kMargin},
       .resize = Resize::stretchWidth(),
       .graphic = std::make_shared<EtchedLine>(Point{ruleTop, kMargin}, Point{ruleTop, kClientSize.width - kMargin})});

  const int columnsTop = ruleTop + kRuleHeight + kGap;
  const int bottom = kClientSize.height - kMargin;
  Column statements({columnsTop, kMargin}, kListWidth, 2);
  view().add<GraphicItem>("Graphic Item", {.frame = statements.next(kLabelHeight), .graphic = label("Statements:")});
  Rect rows = statements.next(0);
  rows.bottom = bottom;
  list_ = &view().add<CssDragScrollList>("The Selectors",
                                         {.frame = rows,
                                          .border = Border(Border::Kind::Select),
                                          .resize = Resize::stretchHeight(),
                                          .flags = LBS_NOINTEGRALHEIGHT | LBS_DISABLENOSCROLL,
                                          .onClick = [this](const ItemAction& a) { clickInStatementList(a.event); },
                                          .multiple = true});

  Column fields = statements.beside(kClientSize.width - kMargin - kListWidth - kGap - kMargin, kGap);
  fields = Column({columnsTop, fields.left()}, fields.width(), 2);
  view().add<GraphicItem>("Graphic Item #2", {.frame = fields.next(kLabelHeight), .graphic = label("Selector:")});
  name_ = &view().add<EditText>("Statement Name", {.frame = fields.next(kSelectorHeight),
                                                   .active = false,
                                                   .border = Border(Border::Kind::DropShadow),
                                                   .resize = Resize::stretchWidth(),
                                                   .onExit = [this] { changeSelectedSelector(); }});
  fields.skip(kSpacing);
  view().add<GraphicItem>(
      "Graphic Item #3",
      {.frame = fields.next(kLabelHeight), .resize = Resize::stretchWidth(), .graphic = label("Properties:")});
  Rect pages = fields.next(0);
  pages.bottom = bottom;
  tabs_ = &view().add<TabControl>("Statement Values",
                                  {.frame = pages, .resize = Resize::stretch(), .value = int(Page::TextStyle)});
}

void StyleSheetWindow::addPages(const PageFactories& pages) {
  for (const PageTab& tab : pageTabs()) {
    if (tab.page == Page::Value) {
      auto options = ScrollText::defaults();
      options.active = false;
      options.onClick = [this](const ItemAction& a) { clickInProperties(a.event && Modifiers::ofMessage().control); };
      options.onExit = [this] { changeSelectedProperties(); };
      value_ = &tabs_->addPage<CssScrollText>(std::string(tab.title), std::string(tab.item), options);
      continue;
    }
    std::shared_ptr<WindowItem> page;
    if (const auto factory = pages.find(tab.page); factory != pages.end() && factory->second)
      page = factory->second(std::string(tab.item));
    if (!page) page = std::make_shared<View>(std::string(tab.item));
    tabs_->addPage(std::string(tab.title), std::move(page));
  }
}

// ---- what the document tells the window

void StyleSheetWindow::setRows(const std::vector<std::string>& names) { list_->setItems(names); }

void StyleSheetWindow::setRow(int row, std::string_view name) { list_->replaceRow(std::string(name), row); }

std::vector<int> StyleSheetWindow::selection() const { return list_->selection(); }

void StyleSheetWindow::setSelection(const std::vector<int>& rows) { list_->setSelection(rows); }

void StyleSheetWindow::setTitle(std::string_view title) {
  Window::setTitle(std::string(title));
  // The text palette shows the front sheet under its name, which Save As changes.
  if (isTextPaletteOpen() && sheet_ && frontWindow().get() == static_cast<const DesktopWindow*>(this))
    updateTextPalette(sheet_->value(), title);
}

Rect StyleSheetWindow::placement() const { return restoredBounds(); }

void StyleSheetWindow::setPlacement(const Rect& placement) { setBounds(placement); }

std::vector<std::string> StyleSheetWindow::targetedBrowsers() const {
  const auto& choices = browserChoices();
  const std::string chosen = browsers_->text();
  int position = 0;
  int n = 0;
  for (const auto& entry : browsers_->items()) {
    if (entry == "-") continue;
    ++n;
    if (entry == chosen) {
      position = n;
      break;
    }
  }
  // Anything but a one-browser entry stands for all of them.
  if (position >= 1 && position < int(choices.size())) return choices[std::size_t(position - 1)].codes;
  return choices.back().codes;
}

void StyleSheetWindow::setTargetedBrowsers(const std::vector<std::string>& browsers) {
  const auto& choices = browserChoices();
  int position = 1;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    if (choices[i].codes == browsers) {
      position = int(i) + 1;
      break;
    }
  }
  browsers_->setSelection(position);
}

void StyleSheetWindow::changeTargettedBrowsers() {
  if (!sheet_) return;
  sheet_->makeDirty();
  // The pages judge their warnings again for the browsers now chosen.
  sheet_->statementSelected();
}

void StyleSheetWindow::updateWindow() { setStatementNameAndValue(); }

void StyleSheetWindow::textChanged() {
  if (textPending_ || !isTextPaletteOpen()) return;
  ApplicationCommander* theCommander = commander();
  if (!theCommander) return;
  textPending_ = true;
  theCommander->queue(std::make_shared<ShowTextTask>(pointer()));
}

void StyleSheetWindow::showText() {
  textPending_ = false;
  if (isTextPaletteOpen() && sheet_ && frontWindow().get() == static_cast<const DesktopWindow*>(this))
    updateTextPalette(sheet_->value(), sheet_->name());
}

void StyleSheetWindow::statementSelected(const CssStatement*) {
  if (!sheet_) return;
  // Whatever changed the selection or the statement, the fields and the page show it now.
  commitPendingEdits();
  setUpWindow();
  if (auto* page = dynamic_cast<PropertyPage*>(tabs_->currentPage()))
    page->editProperties(sheet_->selectedProperties());
  // The whole text is made only for a palette that shows it.
  if (isTextPaletteOpen()) updateTextPalette(sheet_->value(), sheet_->name());
  // The assistant keeps the text it chose when the window came to the front.
}

// ---- opening

void StyleSheetWindow::open() { (void)open(nullptr); }

bool StyleSheetWindow::open(std::shared_ptr<Window> owner) {
  const bool first = !isOpen();
  if (first) {
    keepCaptionInSheetArea();
    standClearOfOtherSheets();
  }
  if (!ContextualMenuWindow::open(std::move(owner))) return false;
  if (first) {
    list_->setSelection({1});
    setUpWindow();
  }
  return true;
}

void StyleSheetWindow::keepCaptionInSheetArea() {
  const std::shared_ptr<DesktopWindow> main = desktop()->mainWindow();
  const HWND client = main ? main->mdiClient() : nullptr;
  RECT area{};
  if (!client || !GetClientRect(client, &area)) return;
  // A scroll bar the client shows already has taken its room.
  const LONG style = GetWindowLongA(client, GWL_STYLE);
  const Size bars{style & WS_HSCROLL ? 0 : GetSystemMetrics(SM_CYHSCROLL),
                  style & WS_VSCROLL ? 0 : GetSystemMetrics(SM_CXVSCROLL)};
  const int caption = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYSIZEFRAME);
  const Rect placed = withCaptionInside(bounds(), {area.bottom, area.right}, caption, minimumSize(), bars);
  if (placed != bounds()) setBounds(placed);
}

void StyleSheetWindow::standClearOfOtherSheets() {
  std::vector<Point> taken;
  for (const std::shared_ptr<DesktopWindow>& other : desktop()->windows()) {
    const auto* sheet = dynamic_cast<const StyleSheetWindow*>(other.get());
    if (sheet != nullptr && sheet != this && sheet->isOpen()) taken.push_back(sheet->location());
  }
  Point at = location();
  while (std::find(taken.begin(), taken.end(), at) != taken.end()) {
    const std::optional<Point> next = stack(at);
    if (!next) break;
    at = *next;
  }
  if (at != location()) setLocation(at);
}

// ---- the selection and the fields

int StyleSheetWindow::selectedStatement() const {
  const auto rows = selection();
  return rows.empty() ? 0 : rows.front();
}

void StyleSheetWindow::setUpWindow() {
  setStatementNameAndValue();
  const bool active = selectedStatement() != 0;
  name_->setActive(active);
  value_->setActive(active);
}

void StyleSheetWindow::setStatementNameAndValue() {
  if (!sheet_) return;
  const int n = selectedStatement();
  const auto statement = sheet_->statementAt(n);
  // A text that is already shown keeps its caret and scroll position.
  auto show = [](EditText& field, const std::string& text) {
    if (field.text() != text) field.setText(text);
    clearTextModified(field);
  };
  show(*value_, shownStatementValue(statement.get(), sheet_->statementValue(n)));
  show(*name_, sheet_->statementName(n));
  shown_ = statement;
}

void StyleSheetWindow::updateSelectedSelector() {
  const int n = selectedStatement();
  if (n == 0) return;
  list_->replaceRow(sheet_->statementName(n), n);
  list_->setSelection({n});
}

void StyleSheetWindow::clickInStatementList(const Event* event) {
  if (!sheet_) return;
  // A press outside the rows (on the scroll bar) changes nothing; a change of the selection
  // by the keyboard or the mouse always shows the statement now selected.
  if (event && event->message() == WM_LBUTTONDOWN && !list_->inListRect(localWhere(*event))) return;
  if (event && event->doubleDown()) {
    if (Modifiers::ofMessage().alt) {
      editGenericStatement();
    } else {
      editStatement();
    }
    return;
  }
  commitPendingEdits();
  WindowItem* before = targetItem();
  sheet_->statementSelected();
  // With live previews on, the statement now selected shows in the browsers: once for a
  // click, which the list also reports as a change of its selection.
  if (!event || event->message() != WM_LBUTTONDOWN) sheet_->previewInBrowser();
  setUpWindow();
  if (before && before->isActive()) (void)setTarget(before, true);
}

void StyleSheetWindow::commitPendingEdits() {
  const auto shown = shown_.lock();
  if (!sheet_ || !shown) return;
  const bool name = isTextModified(*name_);
  const bool value = isTextModified(*value_);
  if (!name && !value) return;
  // The edit belongs to the statement the fields were filled from, even when the list has
  // moved on meanwhile.
  const auto current = selection();
  const auto rows = sheet_->rowsOf({shown});
  if (rows.empty()) return;
  const bool moved = current.empty() || current.front() != rows.front();
  if (moved) list_->setSelection({rows.front()});
  if (value) changeSelectedProperties();
  if (name) changeSelectedSelector();
  if (moved) list_->setSelection(current);
}

void StyleSheetWindow::changeSelectedSelector() {
  if (!sheet_ || !isTextModified(*name_)) return;
  sheet_->changeSelectedSelector(name_->text());
  clearTextModified(*name_);
  updateSelectedSelector();
}

void StyleSheetWindow::changeSelectedProperties() {
  if (!sheet_ || !isTextModified(*value_)) return;
  sheet_->changeSelectedProperties(value_->text());
  clearTextModified(*value_);
}

// ---- activation

void StyleSheetWindow::hilite(bool flag) {
  if (flag && sheet_) sheet_->statementSelected();
  WindowItem* before = targetItem();
  ContextualMenuWindow::hilite(flag);
  if (!flag) return;
  if (before && before->isActive()) (void)setTarget(before, true);
  (void)showAssistantMessage(this);
  if (ApplicationCommander* theCommander = commander(); theCommander && sheet_)
    theCommander->queue(std::make_shared<LookAtFileTask>(pointer()));
}

void StyleSheetWindow::grow(Event& event) {
  ContextualMenuWindow::grow(event);
  if (isOpen() && event.hwnd() == handle())
    RedrawWindow(handle(), nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void StyleSheetWindow::resume() {
  ContextualMenuWindow::resume();
  if (sheet_) sheet_->resume();
}

// ---- closing, saving and reverting

bool StyleSheetWindow::close() {
  auto pin = shared_from_this();
  if (WindowItem* target = targetItem()) (void)target->exit(true);
  commitPendingEdits();
  if (!askToSave()) return false;
  if (!ContextualMenuWindow::close()) return false;
  if (auto sheet = std::move(sheet_)) sheet->close();
  return true;
}

bool StyleSheetWindow::askToSave() {
  if (!sheet_ || !sheet_->isDirty()) return true;
  // Asked while closing or quitting from any window: the sheet asked about stands in front.
  bringToFront();
  const std::string answer = showVerifyWindow(getMessage("Save Changes"));
  if (answer == "Cancel") return false;
  if (answer == "No") return true;
  return saveSheet();
}

bool StyleSheetWindow::saveSheet() {
  if (!sheet_) return false;
  commitPendingEdits();
  return sheet_->save();
}

void StyleSheetWindow::saveAs() {
  if (!sheet_) return;
  commitPendingEdits();
  (void)sheet_->saveAs();
}

void StyleSheetWindow::revert() {
  if (!sheet_) return;
  bringToFront();
  if (showAnAlert(getMessage("Revert?"), "", AlertKind::Question) != "Yes") return;
  (void)sheet_->revert();
}

// ---- what the pages and editors ask

std::optional<std::string> StyleSheetWindow::sheetPath() const {
  if (!sheet_ || sheet_->file().empty()) return std::nullopt;
  return sheet_->file();
}

bool StyleSheetWindow::isDirty() const {
  return sheet_ && (sheet_->isDirty() || isTextModified(*name_) || isTextModified(*value_));
}

bool StyleSheetWindow::hasFilePath() const { return sheet_ && !sheet_->file().empty(); }

void StyleSheetWindow::showStopAlert(const std::string& message, const std::string& title) {
  (void)showAnAlert(message, title, AlertKind::Stop);
}

std::optional<std::string> StyleSheetWindow::chooseFile(const FileFilters& filters) {
  TextFile file;
  if (!file.chooseFile(filters)) return std::nullopt;
  return file.specification();
}

// ---- the palettes

void StyleSheetWindow::showCompatibilityWarnings(const std::vector<CompatibilityWarning>& warnings) {
  qw::showCompatibilityWarnings(warnings);
}

void StyleSheetWindow::showPropertyExplanation(std::string_view name, std::string_view explanation) {
  qw::showPropertyExplanation(name, explanation);
}

void StyleSheetWindow::clearPalettes() {
  const std::shared_ptr<DesktopWindow> front = frontWindow();
  if (front.get() != static_cast<DesktopWindow*>(this) && dynamic_cast<const StyleSheetWindow*>(front.get())) return;
  updateTextPalette("");
}

void StyleSheetWindow::showTextPalette() {
  if (!sheet_) return;
  (void)toggleTextPalette(sheet_->name(), sheet_->value());
}

// ---- the assistant

AssistantTopic StyleSheetWindow::assistantTopic() const {
  return selectedStatement() != 0 ? AssistantTopic::StyleSheetSelected : AssistantTopic::StyleSheet;
}

}  // namespace qw

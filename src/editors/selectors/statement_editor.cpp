#include "editors/selectors/statement_editor.h"

#include "base/messages.h"
#include "document/css_reader.h"
#include "document/css_style_sheet.h"
#include "editors/selectors/selector_text.h"
#include "framework/app/application.h"
#include "framework/app/desktop.h"
#include "framework/controls/text_task.h"
#include "framework/media/file_dialogs.h"
#include "framework/media/graphic_resource.h"
#include "framework/windows/graphic_item.h"
#include "inhouse/alert_window.h"
#include "inhouse/grey_scale.h"
#include "inhouse/modal_scope.h"
#include "inhouse/self_loading.h"
#include "shell/assistant.h"

namespace qw {

namespace {

constexpr int kWarningSize = 16;
constexpr int kFrameTitle = 14;  // above a frame's first line: its title
constexpr int kFrameInset = 8;   // between a frame's sides and its lines
constexpr int kFrameBottom = 8;  // below its last line

}  // namespace

SelectorEditText::SelectorEditText(std::string name, const Options& options)
    : CssNotifyingEditText(std::move(name), options) {}

void SelectorEditText::paste() {
  if (!isEditable()) return;
  std::make_shared<TextTask>(TextTaskKind::Paste, std::dynamic_pointer_cast<EditText>(shared_from_this()))->post();
}

StatementEditor::StatementEditor(Frame frame, const EditorCatalog& catalog)
    : Window({.name = frame.name,
              .title = frame.title,
              .maximumSize = {900, 900},
              .locationMode = LocationMode::Alert,
              .modal = true,
              .child = false,
              .hasMenubar = false,
              .border = WindowBorder{WS_BORDER, true, false, false, false},
              .defaultItem = frame.okName,
              .cancelItem = "Cancel"}),
      frame_(std::move(frame)),
      catalog_(catalog) {}

bool StatementEditor::run(Window& owner, CssStyleSheet* sheet) {
  auto pin = shared_from_this();
  sheet_ = sheet;
  startedFrom_ = owner.handle();
  outermost_ = dynamic_cast<StatementEditor*>(&owner) == nullptr;
  accepted_ = false;
  cancelled_ = false;
  setUpControls();
  (void)runModal();
  // A quit ends the run with the window still open: it counts as cancelled.
  if (isOpen()) (void)closeWindow();
  return accepted_;
}

std::vector<HWND> StatementEditor::windowsToDisable() const {
  if (!startedFrom_) return {};
  // A document window lives inside the main window, which goes with it.
  return {GetAncestor(startedFrom_, GA_ROOT)};
}

std::optional<std::string> StatementEditor::sheetPath() const {
  if (!sheet_ || sheet_->file().empty()) return std::nullopt;
  return sheet_->file();
}

void StatementEditor::showStopAlert(const std::string& message, const std::string& title) {
  (void)showAnAlert(message, title, AlertKind::Stop);
}

std::optional<std::string> StatementEditor::chooseFile(const FileFilters& filters) {
  const ModalScope scope(qw::desktop());
  return chooseFileToOpen(handle(), filters);
}

void StatementEditor::accept() {
  if (ok_ && !ok_->isActive()) return;
  accepted_ = true;
  (void)closeWindow();
  // A nested editor's result goes into the outer one; the outermost OK is the change.
  if (outermost_ && sheet_ && frame_.changesSheet) sheet_->makeDirty();
}

void StatementEditor::cancel() {
  accepted_ = false;
  cancelled_ = true;
  (void)closeWindow();
}

bool StatementEditor::open(std::shared_ptr<Window> owner) {
  if (!Window::open(std::move(owner))) return false;
  (void)showAssistantMessage(this);
  return true;
}

void StatementEditor::hilite(bool flag) {
  Window::hilite(flag);
  if (flag) (void)showAssistantMessage(this);
}

void StatementEditor::setUpControls() {
  if (settingUp_) return;
  settingUp_ = true;
  // A button greyed here with the keyboard on it hands it to one this refresh leaves active.
  const KeyboardHold hold(*this);
  updateControls();
  if (explanation_) {
    const std::string text = explanation();
    if (explanation_->text() != text) explanation_->setText(text);
  }
  if (ok_) {
    if (const auto flag = canAccept()) ok_->setActive(*flag);
  }
  if (warning_ && sheet_) {
    const bool problem = sheet_->browserCompatibilityProblem(frame_.typeName);
    warning_->setVisible(problem);
    warning_->setActive(problem);
  }
  settingUp_ = false;
}

std::optional<bool> StatementEditor::canAccept() {
  if (!currentSelector_) return std::nullopt;
  return !currentSelector_->text().empty();
}

std::string StatementEditor::selects(std::string_view explanation) {
  if (explanation.empty()) return {};
  return formatMessage("Selects", {explanation});
}

std::string StatementEditor::explainText(std::string_view text) { return statementExplanation(text); }

void StatementEditor::setCurrentSelectorText(std::string_view text) {
  if (currentSelector_ && currentSelector_->text() != text) currentSelector_->setText(text);
}

// ---- layout

StaticControl& StatementEditor::addLabel(const Rect& frame, std::string_view text, std::string name) {
  if (name.empty()) name = "Label " + std::to_string(view().content().size());
  Rect at = frame;
  // Beside a field on the same line, a label's text lines up with the field's.
  if (at.height() == kLineHeight) at = {at.top + 3, at.left, at.top + 3 + kLabelHeight, at.right};
  return view().add<StaticControl>(std::move(name), {.frame = at, .text = std::string(text)});
}

PushButton& StatementEditor::addButton(std::string name, const Rect& frame, std::string_view titleKey) {
  return view().add<SelfLoadingPushButton>(std::move(name), {.frame = frame, .title = std::string(titleKey)});
}

PopupMenu& StatementEditor::addPopup(std::string name, const Rect& frame, std::vector<std::string> items,
                                     std::string value) {
  Rect dropped = frame;
  dropped.bottom = frame.top + 200;
  return view().add<PopupMenu>(std::move(name),
                               {.frame = dropped, .items = std::move(items), .value = std::move(value)});
}

void StatementEditor::showStored(PopupMenu& popup, const std::string& value) {
  if (value.empty()) return;
  if (const auto item = matchItem(popup.items(), value)) {
    popup.setText(*item);
    return;
  }
  popup.insertEntry(value, 1);
  popup.setText(value);
}

void StatementEditor::addElementList(Column& column, int listHeight, bool multiple) {
  addHtmlSetPopup(column, "Choose the Selector from");
  addSelectorList(column.next(listHeight), multiple);
}

void StatementEditor::addHtmlSetPopup(Column& column, std::string_view label) {
  auto line = column.labeled(140);
  addLabel(line.label, label);
  htmlSetPopup_ = &addPopup("Use HTML Set", line.control, htmlSetNames(), "Simple Set");
  htmlSetPopup_->onClick([this] { changeHtmlSet(htmlSetPopup_->text()); });
}

void StatementEditor::addSelectorList(const Rect& frame, bool multiple) {
  selectorList_ = &view().add<TypeAheadScrollList>(
      "Selector List", {.frame = frame, .flags = LBS_NOINTEGRALHEIGHT, .multiple = multiple});
  selectorList_->onClick([this](const ItemAction& action) { clickSelectorList(action); });
  changeHtmlSet("Simple Set");
}

SelectorEditText& StatementEditor::addCurrentSelector(const Rect& frame, FieldCharacters accepts) {
  currentSelector_ = &view().add<SelectorEditText>("Current Selector", {.frame = frame, .accepts = accepts});
  currentSelector_->onChange([this] { fieldHasChanged(); });
  return *currentSelector_;
}

Column StatementEditor::beginFrame(Column& column) {
  const Rect title = column.next(kFrameTitle);
  return Column({title.bottom, title.left + kFrameInset}, title.width() - 2 * kFrameInset);
}

void StatementEditor::endFrame(Column& column, const Column& inside, std::string_view title) {
  const Rect frame{inside.top() - kFrameTitle, column.left(), inside.bottom() + kFrameBottom,
                   column.left() + column.width()};
  view().add<GroupBoxFake>(title.empty() ? std::string("Frame") : std::string(title) + " Frame",
                           {.frame = frame, .title = std::string(title), .font = Font("MS Sans Serif", 8)});
  column.skip(frame.bottom - inside.top());
}

void StatementEditor::finishLayout(Column& column, int explanationHeight, ExplanationBox box) {
  if (explanationHeight > 0) {
    column.gap();
    const Rect frame = column.next(explanationHeight);
    if (box == ExplanationBox::Scrolling) {
      auto options = ScrollText::defaults();
      options.frame = frame;
      options.editable = false;
      explanation_ = &view().add<ScrollText>("Explanation", options);
    } else {
      explanation_ = &view().add<StaticControl>("Explanation", {.frame = frame, .text = ""});
    }
  }
  Row buttons = column.buttonRow();
  const Rect cancelFrame = buttons.right(kButtonSize);
  const Rect okFrame = buttons.right(kButtonSize);
  if (!frame_.typeName.empty()) {
    const Point place = warningAt_ ? *warningAt_ : buttons.left(Size{kWarningSize, kWarningSize}).topLeft();
    warning_ = &view().add<GsBevelButton>(frame_.typeName + " Warning", GsBevelButton::warning(place));
    warning_->onClick([this] { issueCompatibilityWarning(); });
  }
  ok_ = &addButton(frame_.okName, okFrame, "OK");
  ok_->onClick([this] { accept(); });
  cancel_ = &addButton("Cancel", cancelFrame, "Cancel");
  cancel_->onClick([this] { cancel(); });
  // A popup's frame holds its dropped-down list, which takes no room in the window.
  std::vector<std::pair<ComboBox*, Rect>> popups;
  for (const auto& item : view().content())
    if (auto* popup = dynamic_cast<ComboBox*>(item.get())) {
      popups.emplace_back(popup, popup->frame());
      popup->setFrame(Rect::at(popup->frame().topLeft(), {kLineHeight, popup->frame().width()}));
    }
  sizeToContent(kMargin);
  for (auto& [popup, frame] : popups) popup->setFrame(frame);
  addHelp(view());
}

// An item's help is the message "<editor> <item> Help", where the editor is this one, then
// the one it shares its texts with, then all of them ("Editors"). The same key followed by
// "Off" is the text while the item is not active, followed by "On" while a button is on.
void StatementEditor::addHelp(View& in) {
  const auto message = [](const std::string& key) -> std::optional<std::string> {
    std::string text = getMessage(key);
    if (text == reduceKey(key)) return std::nullopt;
    return text;
  };
  for (const auto& item : in.content()) {
    if (View* inner = item->asView()) addHelp(*inner);
    if (item->balloonHelp()) continue;
    const std::string name = item.get() == warning_ ? std::string("Warning") : item->name();
    for (const std::string& editor : {frame_.title, frame_.helpFamily, std::string("Editors")}) {
      if (editor.empty()) continue;
      const std::string key = editor + " " + name + " Help";
      auto text = message(key);
      if (!text) continue;
      if (auto on = message(key + " On")) {
        item->setBalloonHelp(
            BalloonHelp(BalloonHelp::Kind::Toggle,
                        {.byDefault = std::move(*text), .disabled = {}, .selected = {}, .toggledOn = std::move(*on)}));
      } else {
        auto off = message(key + " Off");
        item->setBalloonHelp(BalloonHelp(BalloonHelp::Kind::Item,
                                         {.byDefault = std::move(*text),
                                          .disabled = off ? std::optional<HelpMessage>(std::move(*off)) : std::nullopt,
                                          .selected = {},
                                          .toggledOn = {}}));
      }
      break;
    }
  }
}

// ---- the element list

void StatementEditor::changeHtmlSet(std::string_view set) {
  if (!selectorList_) return;
  const ItemValue old = selectorList_->value();
  selectorList_->setItems(htmlSet(set));
  selectorList_->setValue(old);
}

std::optional<std::string> StatementEditor::currentElement() const {
  if (!selectorList_) return std::nullopt;
  const auto rows = selectorList_->selection();
  if (rows.empty()) return std::nullopt;
  const auto entry = selectorList_->row(rows.front());
  if (!entry) return std::nullopt;
  return entryElement(*entry);
}

void StatementEditor::clickSelectorList(const ItemAction&) {
  if (const auto element = currentElement()) {
    setCurrentSelectorText(*element);
    setUpControls();
  }
}

// ---- selectors of other kinds

std::string StatementEditor::otherSelector(const std::vector<std::string>& kinds) {
  const auto kind = catalog_.chooseKind(*this, sheet_, "Change selector to", kinds);
  if (!kind) return {};
  return catalog_.makeSelector(*kind, *this, sheet_).value_or(std::string());
}

std::string StatementEditor::editAgain(const std::string& text) {
  auto selector = CssSelector::fromText(text);
  (void)catalog_.editSelector(*selector, *this, sheet_);
  return selector->value();
}

void StatementEditor::issueCompatibilityWarning() {
  if (sheet_) sheet_->issueCompatibilityWarning(frame_.typeName);
}

}  // namespace qw

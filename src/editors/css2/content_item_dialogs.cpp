#include "editors/css2/content_item_dialogs.h"

#include <algorithm>

#include "base/messages.h"
#include "base/text.h"
#include "document/html_document.h"
#include "editors/css2/content_items.h"
#include "editors/css2/css_string_edit_text.h"
#include "editors/values/css_notifying_edit_text.h"
#include "framework/app/application.h"
#include "framework/controls/button.h"
#include "framework/controls/combo_box.h"
#include "framework/controls/static_control.h"
#include "framework/windows/layout.h"
#include "inhouse/modal_scope.h"
#include "inhouse/self_loading.h"
#include "shell/sheet_context.h"

namespace qw {

namespace {

// The dialogs' content widths, which make their windows about as wide as their definitions.
constexpr int kAttributeWidth = 265;
constexpr int kCounterWidth = 289;
constexpr int kKeywordWidth = 270;
constexpr int kResourceWidth = 274;
constexpr int kStringWidth = 251;

const Rows kCounterKinds{"counter", "counters"};
const Rows kCounterStyles{
    " ",           "disc",           "circle",         "square",      "decimal",         "decimal-leading-zero",
    "lower-roman", "upper-roman",    "lower-greek",    "lower-alpha", "lower-latin",     "upper-alpha",
    "upper-latin", "hebrew",         "armenian",       "georgian",    "cjk-ideographic", "hiragana",
    "katakana",    "hiragana-iroha", "katakana-iroha", "none"};
const Rows kQuoteKeywords{"open-quote", "close-quote", "no-open-quote", "no-close-quote"};

Window::Options dialogOptions(std::string name, std::string title) {
  return {.name = std::move(name),
          .title = std::move(title),
          .location = {40, 40},
          .locationMode = LocationMode::Alert,
          .modal = true,
          .child = false,
          .hasMenubar = false,
          .border = WindowBorder{WS_BORDER, true, false, false, false},
          .cancelItem = "Cancel"};
}

BalloonHelp help(std::string_view key) {
  BalloonHelp::Messages messages;
  messages.byDefault = getMessage(key);
  return BalloonHelp(BalloonHelp::Kind::Plain, std::move(messages));
}

// A drop-down list's frame holds its list.
Rect dropped(Rect r, int listHeight) {
  r.bottom = r.top + listHeight;
  return r;
}

std::optional<std::string> unlessEmpty(std::string text) {
  if (text.empty()) return std::nullopt;
  return text;
}

}  // namespace

ContentItemDialog::ContentItemDialog(std::string name, std::string title)
    : Window(dialogOptions(std::move(name), std::move(title))) {}

std::optional<std::string> ContentItemDialog::edit(std::string_view start) {
  prepare(start);
  {
    const ModalScope modal(qw::desktop());
    (void)runModal();
  }
  return result();
}

bool ContentItemDialog::open(std::shared_ptr<Window> owner) {
  updateControls();
  return Window::open(std::move(owner));
}

void ContentItemDialog::cancel() { (void)closeWindow(); }

void ContentItemDialog::label(Column& column, std::string name, std::string text) {
  view().add<StaticControl>(std::move(name), {.frame = column.next(kLabelHeight), .text = std::move(text)});
}

void ContentItemDialog::finish(Column& column) {
  Row buttons = column.buttonRow();
  // Cancel stands to the right of OK.
  view().add<PushButton>("Cancel", {.frame = buttons.right(kButtonSize), .title = "Cancel"}).onClick([this] {
    cancel();
  });
  ok_ = &view().add<PushButton>("OK", {.frame = buttons.right(kButtonSize), .title = "OK"});
  ok_->onClick([this] {
    accepted_ = true;
    (void)closeWindow();
  });
  sizeToContent();
}

AttributeDialog::AttributeDialog() : ContentItemDialog("Attribute Editor", "Edit Attribute...") {
  Column column = Column::inside(kAttributeWidth);
  label(column, "Graphic Item", "Attribute Name");
  name_ = &view().add<CssNotifyingEditText>("Attribute Name",
                                            {.frame = column.next(), .accepts = FieldCharacters::Identifier});
  column.gap();
  view().add<StaticControl>("Graphic Item #2",
                            {.frame = column.next(2 * kLabelHeight),
                             .text = "Attribute content adds the value of the named attribute as generated content. "});
  finish(column);
  setDefaultItem("OK");
  setTabOrder({"Attribute Name", "OK", "Cancel"});
}

void AttributeDialog::load(std::string_view name) { name_->setText(name); }

std::optional<std::string> AttributeDialog::result() const {
  if (canceled() || name_->text().empty()) return std::nullopt;
  return attrItem(name_->text());
}

CounterDialog::CounterDialog() : ContentItemDialog("Counter Editor", "Edit Counter...") {
  Column column = Column::inside(kCounterWidth);
  auto kind = column.labeled();
  kind_ = &view().add<PopupMenu>("Counter",
                                 {.frame = dropped(kind.control, 60), .items = kCounterKinds, .value = "counter"});
  kind_->onClick([this] { updateControls(); });
  column.gap();
  auto identifier = column.labeled();
  view().add<StaticControl>("Graphic Item", {.frame = identifier.label, .text = "Identifier"});
  identifier_ = &view().add<CssNotifyingEditText>(
      "Identifier", {.frame = identifier.control, .accepts = FieldCharacters::Identifier});
  identifier_->onChange([this] { updateControls(); });
  auto style = column.labeled();
  view().add<StaticControl>("Graphic Item #3", {.frame = style.label, .text = "Style"});
  style_ =
      &view().add<PopupMenu>("Style", {.frame = dropped(style.control, 220), .items = kCounterStyles, .value = " "});
  auto separator = column.labeled(kLabelWidth, 2 * kLineHeight);
  view().add<StaticControl>("Graphic Item #2", {.frame = separator.label, .text = "Separator"});
  separator_ = &view().add<CssStringEditText>("String", {.frame = separator.control});
  column.gap();
  view().add<StaticControl>("Graphic Item #4",
                            {.frame = column.next(2 * kLabelHeight + 2),
                             .text = "A counter has an identifier and a style. Counters have also a separator, "
                                     "which is used to separate each counter."});
  finish(column);
  setTabOrder({"Counter", "Identifier", "Style", "String", "OK", "Cancel"});
}

void CounterDialog::load(std::string_view item) {
  if (item.empty()) return;
  const auto counter = CounterItem::parse(item);
  if (!counter.style.empty()) {
    // A style the list lacks is kept, as an entry of its own, until another is chosen.
    auto styles = style_->items();
    if (std::find(styles.begin(), styles.end(), counter.style) == styles.end()) style_->appendEntry(counter.style);
    style_->setText(counter.style);
  }
  if (!counter.separator.empty()) separator_->setText(counter.separator);
  if (!counter.identifier.empty()) identifier_->setText(counter.identifier);
  kind_->setText(counter.counters ? "counters" : "counter");
}

std::optional<std::string> CounterDialog::result() const {
  if (canceled()) return std::nullopt;
  CounterItem counter;
  counter.counters = kind_->text() == "counters";
  counter.identifier = identifier_->text();
  if (counter.counters) counter.separator = separator_->text();
  counter.style = style_->text() == " " ? std::string() : style_->text();
  return unlessEmpty(counter.text());
}

void CounterDialog::updateControls() {
  separator_->setActive(kind_->text() != "counter");
  okButton()->setActive(!identifier_->text().empty());
}

KeywordDialog::KeywordDialog() : ContentItemDialog("Keywords Editor", "Edit Keyword...") {
  Column column = Column::inside(kKeywordWidth);
  auto keyword = column.labeled();
  view().add<StaticControl>("Graphic Item", {.frame = keyword.label, .text = "Keyword"});
  keyword_ = &view().add<PopupMenu>(
      "Keyword", {.frame = dropped(keyword.control, 100), .items = kQuoteKeywords, .value = "open-quote"});
  finish(column);
  setDefaultItem("OK");
  setTabOrder({"Keyword", "OK", "Cancel"});
}

void KeywordDialog::load(std::string_view keyword) { keyword_->setText(keyword); }

std::optional<std::string> KeywordDialog::result() const {
  if (canceled()) return std::nullopt;
  return unlessEmpty(keyword_->text());
}

ResourceDialog::ResourceDialog(SheetContext* sheet)
    : ContentItemDialog("Resource Editor", "Edit Resource..."), sheet_(sheet) {
  Column column = Column::inside(kResourceWidth);
  label(column, "Graphic Item", "Resource URL");
  Row url = column.row();
  locate_ = &view().add<SelfLoadingPushButton>("Choose URL",
                                               {.frame = url.right({kLineHeight + 2, 90}), .title = "Locate File..."});
  locate_->setBalloonHelp(help("LocateResourceHelp"));
  locate_->onClick([this] { locateFile(); });
  url_ = &view().add<CssNotifyingEditText>("URL", {.frame = url.rest()});
  url_->setBalloonHelp(help("ResourceUrlHelp"));
  url_->onChange([this] { updateControls(); });
  column.gap();
  view().add<StaticControl>("Static Control",
                            {.frame = column.next(2 * kLabelHeight),
                             .text = "Enter or locate the URL of the resource (GIF, etc.) to be inserted."});
  finish(column);
  setTabOrder({"URL", "Choose URL", "OK", "Cancel"});
}

void ResourceDialog::load(std::string_view address) { url_->setText(address); }

std::optional<std::string> ResourceDialog::result() const {
  if (canceled() || url_->text().empty()) return std::nullopt;
  return urlItem(url_->text());
}

void ResourceDialog::updateControls() {
  okButton()->setActive(!url_->text().empty());
  if (!sheet_ || !sheet_->sheetPath()) locate_->setActive(false);
}

void ResourceDialog::locateFile() {
  if (!sheet_) return;
  const auto sheetPath = sheet_->sheetPath();
  if (!sheetPath) return;
  const auto file = sheet_->chooseFile(
      {{"GIF Files", "*.GIF"}, {"JPEG Files", "*.JPG"}, {"PNG Files", "*.PNG"}, {"All Files", "*.*"}});
  if (!file) return;
  url_->setText(relativePath(*sheetPath, *file));
  updateControls();
}

StringDialog::StringDialog() : ContentItemDialog("String Editor", "Edit String...") {
  Column column = Column::inside(kStringWidth);
  label(column, "Graphic Item", "String");
  string_ = &view().add<CssStringEditText>("String", {.frame = column.next(3 * kLineHeight)});
  finish(column);
  setTabOrder({"String", "OK", "Cancel"});
}

void StringDialog::load(std::string_view escaped) { string_->setText(escaped); }

std::optional<std::string> StringDialog::result() const {
  if (canceled()) return std::nullopt;
  return unlessEmpty(string_->text());
}

}  // namespace qw

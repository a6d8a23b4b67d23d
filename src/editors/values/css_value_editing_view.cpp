#include "editors/values/css_value_editing_view.h"

#include <algorithm>

#include "base/text.h"
#include "framework/app/application.h"
#include "framework/app/clipboard.h"
#include "framework/app/menu_bar.h"
#include "framework/windows/layout.h"
#include "framework/windows/window.h"
#include "properties/value_converters.h"
#include "properties/value_recognisers.h"

namespace qw {

namespace {

constexpr int kSignWidth = 42;
constexpr int kUnitWidth = 72;
constexpr int kDroppedHeight = 220;
const std::string kNoValue = " ";
const std::string kBareNumber = "  ";
// A type-ahead buffer older than this many ticks is forgotten at the next key.
constexpr std::int64_t kTypeAheadTicks = 60;

bool showsNumber(const std::string& unit) { return isUnit(unit) || unit == "%" || unit == kBareNumber; }

Rect dropped(Rect r) {
  r.bottom = r.top + kDroppedHeight;
  return r;
}

}  // namespace

// The number field.

CssIntegerEditText::CssIntegerEditText(std::string name, const Options& options)
    : CssNotifyingEditText(std::move(name), options) {}

CssValueEditingView* CssIntegerEditText::editor() const {
  Container* up = owner();
  return up && up->asView() ? dynamic_cast<CssValueEditingView*>(up->asView()) : nullptr;
}

void CssIntegerEditText::refusedKey(Key key, Event& event) {
  if (CssValueEditingView* e = editor()) e->typedKey(key, event);
}

void CssIntegerEditText::paste() {
  CssValueEditingView* e = editor();
  if (!e) return CssNotifyingEditText::paste();
  // As for every field, the shortcut's character pastes: one paste, one command to undo.
  if (!isEditable() || ShortcutScope::active()) return;
  std::make_shared<CssEditorPasteTask>(std::static_pointer_cast<CssValueEditingView>(e->shared_from_this()),
                                       std::static_pointer_cast<CssIntegerEditText>(shared_from_this()))
      ->post();
}

void CssIntegerEditText::copyValue() {
  if (CssValueEditingView* e = editor()) e->copyValue();
}

void CssIntegerEditText::updateMenus(MenuBar& bar, const Event& event, bool modal) {
  const CssValueEditingView* e = editor();
  bar.setItemEnabled("Copy Value", *this, e && !e->text().empty());
  CssNotifyingEditText::updateMenus(bar, event, modal);
}

// The editor.

CssValueEditingView::CssValueEditingView(std::string name, const Options& options)
    : CssEditingView(
          std::move(name),
          View::Options{
              .frame = options.frame, .active = options.active, .visible = options.visible, .transparent = true}) {
  Row row({0, 0, options.frame.height(), options.frame.width()}, 4);
  if (options.signs) {
    sign_ = &add<ComboBox>("Sign", {.frame = dropped(row.left(kSignWidth)), .items = *options.signs, .value = " "});
    sign_->onClick([this] { changeSign(); });
  }
  const Rect unitFrame = row.right(kUnitWidth);
  number_ = &add<CssIntegerEditText>("Value", {.frame = row.rest(), .accepts = FieldCharacters::Number});
  number_->onChange([this] { updateOwner(); });
  const Rows units = options.offersInherit ? withInherit(options.units) : options.units;
  unit_ = &add<ComboBox>("Unit", {.frame = dropped(unitFrame), .items = units, .value = units.front()});
  unit_->onClick([this] { changeValueType(); });
  clearView();
  if (!options.startUnit.empty()) unit_->setText(options.startUnit);
}

std::string CssValueEditingView::text() const {
  const std::string unit = unit_->text();
  const std::string number = number_->text();
  if (isUnit(unit) || unit == "%") {
    if (number.empty()) return {};
    const std::string sign = sign_ ? sign_->text().substr(std::min<std::size_t>(1, sign_->text().size())) : "";
    return sign + number + unit;
  }
  if (unit == kBareNumber) return number;
  return unit;
}

void CssValueEditingView::setText(std::string_view text) {
  ++loads_;
  show(text);
}

void CssValueEditingView::restore(std::string_view text) {
  show(text);
  updateOwner();
}

void CssValueEditingView::show(std::string_view text) {
  if (text.empty() || text == kNoValue) return clearView();
  const auto signed_ = [&](std::string_view rest) {
    // Without a sign popup the sign stays with the number.
    if (!sign_) return std::string(rest);
    if (!rest.empty() && isUnitSign(rest.substr(0, 1))) {
      sign_->setText(std::string(" ") + rest.front());
      return std::string(rest.substr(1));
    }
    sign_->setText(kNoValue);
    return std::string(rest);
  };
  if (isNumber(text)) {
    number_->setText(signed_(text));
    unit_->setText(kBareNumber);
    showNumber(true);
  } else if (isPercentage(text)) {
    number_->setText(signed_(text.substr(0, text.size() - 1)));
    unit_->setText("%");
    showNumber(true);
  } else if (isLength(text)) {
    const SignValueUnit parts = lengthStringToSignValueUnit(text);
    if (sign_) {
      sign_->setText(parts.sign);
      number_->setText(parts.value);
    } else {
      number_->setText(std::string(trim(parts.sign)) + parts.value);
    }
    unit_->setText(parts.unit);
    showNumber(true);
  } else if (permits(text)) {
    unit_->setText(text);
    showNumber(false);
  }
}

void CssValueEditingView::clearView() {
  const Rows units = unit_->items();
  std::string unit = kNoValue;
  // A list of keywords and "%" alone (vertical-align) starts on "%", so that a number typed
  // into the cleared editor is written.
  for (const char* candidate : {"px", "number", "  ", "%"}) {
    if (std::find(units.begin(), units.end(), candidate) != units.end()) {
      unit = candidate;
      break;
    }
  }
  unit_->setText(unit);
  number_->setText("");
  if (sign_) sign_->setText(kNoValue);
  showNumber(true);
}

bool CssValueEditingView::permits(std::string_view text) const {
  const Rows units = unit_->items();
  return std::find(units.begin(), units.end(), text) != units.end();
}

void CssValueEditingView::showNumber(bool shown) {
  if (sign_) sign_->setVisible(shown);
  number_->setVisible(shown);
}

void CssValueEditingView::changeValueType() {
  const std::string unit = unit_->text();
  if (showsNumber(unit)) {
    showNumber(true);
    if (window()) (void)number_->target(true);
  } else {
    showNumber(false);
  }
  updateOwner();
}

void CssValueEditingView::typedKey(Key key, Event& event) {
  auto pin = shared_from_this();
  // What the window does with the key (Tab, Return, its key behaviours) comes first.
  WindowItem::keyDown(key, event);
  const char c = static_cast<char>(key.code);
  if (c == '+' || c == '-') {
    if (sign_) {
      sign_->setText(std::string(" ") + c);
      updateOwner();
    }
    typeAhead_.clear();
    return;
  }
  // Only printable characters choose units; control characters and key codes never do.
  if (key.kind != KeyKind::Character || key.code < 32 || key.code > 126) return;
  const std::int64_t now = tickCount(clock().now());
  if (now - lastKeyDown_ > kTypeAheadTicks) typeAhead_.clear();
  typeAhead_ += c;
  lastKeyDown_ = now;
  chooseUnitByTyping();
}

void CssValueEditingView::chooseUnitByTyping() {
  if (typeAhead_ == kNoValue) {
    typeAhead_.clear();
    return;
  }
  const Rows units = unit_->items();
  // Compared as typed: a unit is found only when typed in lower case.
  const auto match =
      std::find_if(units.begin(), units.end(), [&](const std::string& unit) { return lowercase(unit) == typeAhead_; });
  if (match != units.end()) {
    unit_->setText(*match);
    typeAhead_.clear();
    updateOwner();
  } else if (typeAhead_.size() > 1) {
    typeAhead_.clear();
    updateOwner();
  }
}

void CssValueEditingView::copy() const {
  if (Clipboard* board = clipboard()) (void)board->putText(true, text());
}

void CssValueEditingView::copyValue() {
  std::make_shared<CssCopyValueTask>(std::static_pointer_cast<CssValueEditingView>(shared_from_this()))->post();
}

void CssValueEditingView::enableView() {
  unit_->setActive(true);
  number_->setActive(true);
  if (sign_) sign_->setActive(true);
}

void CssValueEditingView::disableView() {
  unit_->setActive(false);
  number_->setActive(false);
  if (sign_) sign_->setActive(false);
}

// The tasks.

bool CssCopyValueTask::perform(Commander&) {
  if (const auto editor = editor_.lock()) editor->copy();
  return true;
}

bool CssEditorPasteTask::perform(Commander&) {
  const auto editor = editor_.lock();
  const auto field = field_.lock();
  if (!editor || !field) return false;
  const Clipboard* board = clipboard();
  const std::string text = board ? board->getText().value_or("") : "";
  before_ = editor->text();
  beforePoint_ = field->selection();
  editor->paste(trim(text));
  after_ = editor->text();
  afterPoint_ = field->selection();
  loads_ = editor->loads();
  // A text the editor cannot show changes nothing and leaves nothing to undo.
  if (after_ == before_) return false;
  editor->tellOwner();
  return true;
}

void CssEditorPasteTask::undo(Commander&) {
  const auto editor = editor_.lock();
  const auto field = field_.lock();
  // Once the page shows another rule, or the window has gone, the values belong to nobody.
  if (!editor || !field || !editor->window() || editor->loads() != loads_) return;
  editor->restore(before_);
  field->setSelection(beforePoint_);
  std::swap(before_, after_);
  std::swap(beforePoint_, afterPoint_);
}

}  // namespace qw

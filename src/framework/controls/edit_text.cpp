#include "framework/controls/edit_text.h"

#include <algorithm>

#include "base/text.h"
#include "framework/app/application.h"
#include "framework/app/menu_bar.h"
#include "framework/media/printer.h"
#include "framework/windows/window.h"

namespace qw {

namespace {

thread_local bool shortcutActive = false;

// The longest text a control is made with; a control takes no more than 30,000 characters
// before its limit is lifted.
constexpr std::size_t kLongestCreationText = 30000;

// The keys the native control moves the caret and scrolls with. Escape is never handed on:
// a multi-line edit answers it by closing its parent window.
constexpr int kControlKeys[] = {Key::kLeft,   Key::kRight,    Key::kUp,   Key::kDown, Key::kBackspace, Key::kDelete,
                                Key::kPageUp, Key::kPageDown, Key::kHome, Key::kEnd,  Key::kInsert};

bool isControlKey(const Key& key) {
  if (key.kind == KeyKind::Character) return false;
  return std::find(std::begin(kControlKeys), std::end(kControlKeys), key.code) != std::end(kControlKeys);
}

}  // namespace

ShortcutScope::ShortcutScope() : previous_(shortcutActive) { shortcutActive = true; }
ShortcutScope::~ShortcutScope() { shortcutActive = previous_; }
bool ShortcutScope::active() { return shortcutActive; }

EditText::EditText(std::string name) : EditText(std::move(name), Options{}) {}

EditText::EditText(std::string name, const Options& options)
    : NativeControl(std::move(name), options),
      text_(options.text),
      editable_(options.editable),
      wrap_(options.wrap),
      autoScroll_(options.autoScroll),
      onEnter_(options.onEnter),
      onExit_(options.onExit),
      filter_(options.filter) {}

DWORD EditText::style() const {
  DWORD style = WindowItem::style();
  if (!editable_) style |= ES_READONLY;
  if (border() && !border()->style()) style |= WS_BORDER;
  if (wrap_ == false && autoScroll_) style |= ES_AUTOHSCROLL;
  if (autoScroll_) style |= ES_AUTOVSCROLL;
  if (wrap_ == true) style |= ES_MULTILINE;
  return style;
}

DWORD EditText::extendedStyle() const { return is3D() ? WS_EX_CLIENTEDGE : 0; }

void EditText::open(Container& owner) {
  WindowItem::open(owner);
  // The text a window is made with passes with a 16-bit count: a longer one (a large sheet's)
  // arrives cut short, or makes no control at all, so it is given once the control is there.
  const bool large = text_.size() > kLongestCreationText;
  create("Edit", large ? std::string() : text_);
  if (!handle_) return;
  // No limit of the control's own: a paste is never cut short.
  send(EM_SETLIMITTEXT, 0);
  if (large) send(WM_SETTEXT, 0, LPARAM(text_.c_str()));
  subclass(handle_);
}

void EditText::close() {
  if (isTarget()) window()->setTarget(nullptr, true);
  // Editors read their fields after closing: keep what the control shows.
  if (handle_) text_ = nativeText();
  if (filter_) filter_->close();
  NativeControl::close();
}

std::string EditText::text() const { return handle_ ? nativeText() : text_; }

void EditText::setText(std::string_view text) {
  text_ = std::string(text);
  send(WM_SETTEXT, 0, LPARAM(text_.c_str()));
}

void EditText::changeText(std::string_view text) {
  if (!handle_) return setText(text);
  const std::string shown = nativeText();
  const std::size_t same = sameStart(shown, text);
  if (same == shown.size() && same == text.size()) return;
  const std::size_t sameAtEnd = sameEnd(shown, text, same);
  // Positions are bytes: the field holds the text in the ANSI code page, one byte a character.
  const std::string part(text.substr(same, text.size() - same - sameAtEnd));
  send(EM_SETSEL, WPARAM(same), LPARAM(shown.size() - sameAtEnd));
  send(EM_REPLACESEL, FALSE, LPARAM(part.c_str()));
  text_ = std::string(text);
}

void EditText::setValue(const ItemValue& value) {
  const std::string* text = std::get_if<std::string>(&value);
  setText(text ? *text : std::string());
}

TextSelection EditText::selection() const {
  if (!handle_) return {};
  DWORD start = 0, end = 0;
  send(EM_GETSEL, WPARAM(&start), LPARAM(&end));
  return {int(start), int(end)};
}

void EditText::setSelection(TextSelection selection) {
  send(EM_SETSEL, WPARAM(selection.start), LPARAM(selection.end));
}

void EditText::selectAll() { send(EM_SETSEL, 0, -1); }

void EditText::postTask(TextTaskKind kind) {
  // A shortcut's key reaches the control as its character too, and the control acts on it.
  if (ShortcutScope::active()) return;
  if (!editable_ && kind != TextTaskKind::Copy) return;
  auto self = std::dynamic_pointer_cast<EditText>(shared_from_this());
  std::make_shared<TextTask>(kind, self)->post();
}

void EditText::updateMenus(MenuBar& bar, const Event&, bool) {
  const bool selected = !selection().isEmpty();
  const struct {
    const char* item;
    bool enabled;
  } states[] = {
      {"Cut", editable_ && selected},
      {"Copy", selected},
      {"Paste", editable_ && IsClipboardFormatAvailable(CF_TEXT)},
      {"Clear", editable_ && selected},
      {"Select All", !text().empty()},
  };
  for (const auto& state : states) bar.setItemEnabled(state.item, *this, state.enabled);
}

void EditText::setFrame(const Rect& frame) {
  WindowItem::setFrame(frame);
  setFormattingRect();
}

void EditText::setFormattingRect() {
  if (!handle_) return;
  RECT r{0, 0, frame().width(), frame().height()};
  send(EM_SETRECT, 0, LPARAM(&r));
}

void EditText::activate(bool flag) {
  if (flag && handle_ && isTarget()) SetFocus(handle_);
}

void EditText::print(const Rect& page) {
  if (!needsPrinting(page)) return;
  RECT clip = toRECT(page.intersection(frame()));
  useFontForPrinting();
  const std::string shown = text();
  DrawTextA(printerDc(), shown.c_str(), static_cast<int>(shown.size()), &clip, 0);
  printBorder();
}

void EditText::enter() {
  useFont();
  NativeControl::enter();
  if (onEnter_) onEnter_.post({window(), this});
}

bool EditText::filterText() { return !filter_ || filter_->check(text(), *this); }

bool EditText::exit(bool force) {
  const bool ok = filterText();
  if (!ok && !force) return false;
  if (isActive() && ok && onExit_) onExit_.post({window(), this});
  text_ = text();
  return true;
}

bool EditText::tab(WindowItem*, bool) {
  // Tabbing passes over read-only fields.
  if (!editable_ || !target(false)) return false;
  selectAll();
  return true;
}

bool EditText::processKey(Key key, Event& event) {
  // One-line fields are multi-line controls too: Return and line feeds must not become
  // line breaks in them.
  if (key.kind == KeyKind::Character && (key.code == 13 || key.code == 10) && !keepsLineBreaks()) return true;
  // A read-only control still moves, scrolls and copies; ES_READONLY keeps the text.
  return passToControl(event);
}

bool EditText::specialKey(Key key, Event& event) {
  if (isControlKey(key)) return processKey(key, event);
  return WindowItem::specialKey(key, event);
}

void EditText::onCommand(Event& event) {
  switch (event.wParamHi()) {
    case EN_SETFOCUS:
      if (!isTarget()) target(false);
      break;
    case EN_CHANGE:
      textChanged(event);
      break;
    default:
      break;
  }
}

// Scroll Text.

ScrollText::ScrollText(std::string name) : ScrollText(std::move(name), defaults(), Scrolling{}) {}

ScrollText::ScrollText(std::string name, const Options& options) : ScrollText(std::move(name), options, Scrolling{}) {}

ScrollText::ScrollText(std::string name, const Options& options, Scrolling scrolling)
    : EditText(std::move(name), options), scrolling_(scrolling) {}

EditText::Options ScrollText::defaults() {
  Options options;
  options.frame = {0, 0, 50, 50};
  options.border.reset();
  return options;
}

DWORD ScrollText::style() const {
  DWORD style = EditText::style() | ES_MULTILINE | ES_WANTRETURN | WS_BORDER;
  if (scrolling_.verticalBarWidth) style |= WS_VSCROLL;
  if (scrolling_.horizontalBarHeight) style |= WS_HSCROLL;
  return style;
}

void ScrollText::setFormattingRect() {
  if (!handle_) return;
  RECT r{0, 0, frame().width(), frame().height()};
  if (scrolling_.horizontalBarHeight) r.bottom -= *scrolling_.horizontalBarHeight;
  r.right -= scrolling_.verticalBarWidth ? *scrolling_.verticalBarWidth + 5 : 2;
  send(EM_SETRECT, 0, LPARAM(&r));
}

int ScrollText::topLine() const { return handle_ ? int(send(EM_GETFIRSTVISIBLELINE)) + 1 : topLine_; }

std::pair<int, int> ScrollText::currentScroll() const {
  const int h = handle_ && scrolling_.horizontalBarHeight ? GetScrollPos(handle_, SB_HORZ) : 0;
  return {topLine() - 1, h};
}

void ScrollText::print(const Rect& page) {
  if (!needsPrinting(page)) return;
  // Without a print layout a page is the rectangle printed, with its corner at the origin.
  const Rect clip = page.intersection(frame()).offset(-page.top, -page.left);
  useFontForPrinting();
  const int lineHeight = printerLineHeight();
  const int lines = lineHeight > 0 ? page.height() / lineHeight : 0;
  const int pageNumber = page.height() > 0 ? page.top / page.height() : 0;
  const std::string shown = text();
  const std::string_view onPage = pageOfLines(shown, lines * pageNumber, lines);
  RECT r = toRECT(clip);
  DrawTextA(printerDc(), onPage.data(), static_cast<int>(onPage.size()), &r, 0);
  printBorder(clip);
}

void ScrollText::scrollText(int characters, int lines) { send(EM_LINESCROLL, WPARAM(characters), LPARAM(lines)); }

}  // namespace qw

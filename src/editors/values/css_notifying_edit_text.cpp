#include "editors/values/css_notifying_edit_text.h"

#include "base/text.h"
#include "framework/app/application.h"
#include "framework/app/clipboard.h"

namespace qw {

namespace {

constexpr int kControlV = 22;

bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool isLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isHex(unsigned char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

}  // namespace

CssNotifyingEditText::CssNotifyingEditText(std::string name, const Options& options)
    : EditText(std::move(name), EditText::Options{.frame = options.frame,
                                                  .active = options.active,
                                                  .visible = options.visible,
                                                  // The control's own edge; a drawn border would double it.
                                                  .border = std::nullopt,
                                                  .text = options.text,
                                                  .editable = options.editable,
                                                  .wrap = false}),
      accepts_(options.accepts),
      told_(options.text) {}

bool CssNotifyingEditText::takes(unsigned char c) const {
  switch (accepts_) {
    case FieldCharacters::Any:
      return true;
    case FieldCharacters::Number:
      return isDigit(c) || c == '.';
    case FieldCharacters::Identifier:
      if (isDigit(c)) return selection().start != 0;
      return isLetter(c) || c == '-';
    case FieldCharacters::Hex:
      return isHex(c);
    case FieldCharacters::Rgb:
      return isDigit(c) || c == ',' || c == '%';
    case FieldCharacters::String:
      // A quote would end the written string and a backslash escape what follows it.
      return c >= 32 && c != 127 && c != '"' && c != '\\';
  }
  return false;
}

bool CssNotifyingEditText::takesPaste(std::string_view text) const {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // Only the first pasted character can land at the start of an identifier.
    if (accepts_ == FieldCharacters::Identifier && i > 0 && isDigit(c)) continue;
    if (!takes(c)) return false;
  }
  return true;
}

void CssNotifyingEditText::setText(std::string_view text) {
  const bool was = showing_;
  showing_ = true;
  EditText::setText(text);
  showing_ = was;
  told_ = std::string(text);
}

bool CssNotifyingEditText::processKey(Key key, Event& event) {
  // Key-downs of keys beyond the special ones (".", F2 and the like) arrive as plain codes
  // too; only the character message is text.
  if (event.message() != WM_CHAR) return EditText::processKey(key, event);
  if (key.code == kControlV) {
    paste();
    return true;
  }
  const auto c = static_cast<unsigned char>(key.code);
  // Backspace, Return and the other control characters are never tested.
  if (key.code < 32 || key.code > 255 || Event::controlKey() || takes(c)) return EditText::processKey(key, event);
  refusedKey(key, event);
  return true;
}

void CssNotifyingEditText::paste() {
  // For the Edit menu's shortcut the key's own character follows and pastes (processKey).
  if (!isEditable() || ShortcutScope::active()) return;
  const Clipboard* board = clipboard();
  const std::optional<std::string> text = board ? board->getText() : std::nullopt;
  if (!text || !takesPaste(*text)) return;
  // Posted, not left to the control: Ctrl+V never reaches the control on its own.
  std::make_shared<TextTask>(TextTaskKind::Paste, std::dynamic_pointer_cast<EditText>(shared_from_this()))->post();
}

void CssNotifyingEditText::textChanged(Event&) {
  if (showing_) return;
  // The control may report one change twice (an undo replaces, then inserts).
  std::string now = text();
  if (now == told_) return;
  told_ = std::move(now);
  notify();
}

void CssNotifyingEditText::notify() {
  if (!onChange_) return;
  auto pin = shared_from_this();
  onChange_();
}

}  // namespace qw

// The validating edit field of the value editors and property pages: it refuses typed and
// pasted characters that its kind does not take, and tells its host once for every change
// the user makes to its text (typing, Delete, Cut, Clear, Paste, Undo). Showing a text with
// setText tells nobody.
//
//   editor.add<CssNotifyingEditText>("# Color Value", {.frame = r, .accepts = FieldCharacters::Hex})
//       .onChange([this] { valueHasChanged(); });
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/controls/edit_text.h"

namespace qw {

enum class FieldCharacters {
  Any,
  Number,      // digits and "."
  Identifier,  // letters, digits and "-", but no digit first
  Hex,         // hexadecimal digits
  Rgb,         // digits, "," and "%"
  String,      // the inside of a quoted string: every printable character but '"' and '\'
};

class CssNotifyingEditText : public EditText {
 public:
  struct Options {
    Rect frame{0, 0, 21, 60};
    bool active = true;
    bool visible = true;
    std::string text{};
    bool editable = true;
    FieldCharacters accepts = FieldCharacters::Any;
  };

  explicit CssNotifyingEditText(std::string name = "CSS Notifying Edit Text") : CssNotifyingEditText(name, {}) {}
  CssNotifyingEditText(std::string name, const Options& options);

  CssNotifyingEditText& onChange(std::function<void()> handler) {
    onChange_ = std::move(handler);
    return *this;
  }
  FieldCharacters accepts() const { return accepts_; }
  // Whether the character may go in with the selection as it is now: an identifier takes
  // no digit that would become its first character.
  bool takes(unsigned char c) const;
  // Whether the whole text may be pasted over the present selection.
  bool takesPaste(std::string_view text) const;

  void setText(std::string_view text) override;
  bool processKey(Key key, Event& event) override;
  // Edit > Paste and Ctrl+V alike: the clipboard's text goes in whole, or not at all.
  void paste() override;

 protected:
  // A typed character the field does not take; dropped unless a subclass hands it on.
  virtual void refusedKey(Key, Event&) {}
  void textChanged(Event& event) override;
  void notify();

 private:
  FieldCharacters accepts_;
  std::function<void()> onChange_;
  bool showing_ = false;  // setText is putting a text in: no change of the user's
  std::string told_;      // the text as last shown or told
};

}  // namespace qw

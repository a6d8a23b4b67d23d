// A text field on a native edit control: the value fields of the editors (one line high),
// the longer texts of Scroll Text and the read-only panes of the palettes. The field keeps
// its text while closed, becomes the keyboard target when clicked or tabbed into, judges its
// text with its filter when it gives the keyboard up, and turns the Edit menu's Cut, Copy,
// Paste and Clear into commands that can be undone.
//
//   view.add<EditText>("Name", {.frame = name.control, .onExit = [this] { nameChanged(); }});
#pragma once

#include <optional>
#include <string>

#include "framework/app/text_filter.h"
#include "framework/controls/native_control.h"
#include "framework/controls/text_task.h"

namespace qw {

// While it lives, commands are being performed for a keyboard shortcut. A field leaves
// Cut, Copy and Paste to its control then, which answers the same keys by itself.
class ShortcutScope {
 public:
  ShortcutScope();
  ~ShortcutScope();
  ShortcutScope(const ShortcutScope&) = delete;
  ShortcutScope& operator=(const ShortcutScope&) = delete;
  static bool active();

 private:
  bool previous_;
};

// The selection as offsets from 0: the first character and just past the last.
struct TextSelection {
  int start = 0;
  int end = 0;
  bool isEmpty() const { return start == end; }
  friend bool operator==(const TextSelection&, const TextSelection&) = default;
};

class EditText : public NativeControl {
 public:
  struct Options {
    Rect frame{0, 0, 22, 180};
    bool active = true;
    bool visible = true;
    std::optional<Border> border = Border(Border::Kind::Regular);
    std::optional<Resize> resize{};
    DWORD flags = 0;
    ItemBehavior onClick{};
    SpecialKeys keys{};
    std::string text{};
    bool editable = true;
    // Wrapped lines make a multi-line control; every field of the editor has them.
    std::optional<bool> wrap = true;
    bool autoScroll = true;
    std::optional<Font> font = Font("MS Sans Serif", 8);
    ItemBehavior onEnter{};  // the field takes the keyboard
    ItemBehavior onExit{};   // the field gives it up with acceptable text
    std::shared_ptr<TextFilter> filter{};
  };

  explicit EditText(std::string name = "Edit Text");
  EditText(std::string name, const Options& options);

  DWORD style() const override;
  DWORD extendedStyle() const override;
  void open(Container& owner) override;
  void close() override;

  std::string text() const override;
  void setText(std::string_view text) override;
  // Shows the text by replacing only the part that differs from what the field shows: the
  // control lays out just the lines around it, where setText lays out the whole text again.
  void changeText(std::string_view text);
  ItemValue value() const override { return text(); }
  // A text sets the field; anything else empties it.
  void setValue(const ItemValue& value) override;
  bool isEditable() const { return editable_; }
  // What runs when the field gives up the keyboard with acceptable text.
  EditText& onExit(ItemBehavior behavior) {
    onExit_ = std::move(behavior);
    return *this;
  }

  TextSelection selection() const;
  void setSelection(TextSelection selection);
  void selectAll() override;

  // The Edit menu's commands on the field.
  void cut() override { postTask(TextTaskKind::Cut); }
  void copy() override { postTask(TextTaskKind::Copy); }
  void paste() override { postTask(TextTaskKind::Paste); }
  void clear() override { postTask(TextTaskKind::Clear); }
  // Decides Cut, Copy, Paste, Clear and Select All from the field's state.
  void updateMenus(MenuBar& bar, const Event& event, bool modal) override;

  void setFrame(const Rect& frame) override;
  void activate(bool flag) override;
  // Prints the text in the part of the frame on the page, from its top left corner.
  void print(const Rect& page) override;
  void hilite(bool flag) override { activate(flag); }
  void enter() override;
  bool exit(bool force) override;
  // The filter's verdict on the current text; true without a filter.
  bool filterText();
  bool tab(WindowItem* start, bool backward) override;
  bool processKey(Key key, Event& event) override;
  bool specialKey(Key key, Event& event) override;
  void onCommand(Event& event) override;
  void changeCursor(Point, Event&) override {}

 protected:
  // The user changed the text (EN_CHANGE); the editor's notifying fields answer it.
  virtual void textChanged(Event&) {}
  // A field that keeps line breaks takes Return and line feeds as text.
  virtual bool keepsLineBreaks() const { return false; }
  virtual void setFormattingRect();

 private:
  void postTask(TextTaskKind kind);

  std::string text_;
  bool editable_;
  std::optional<bool> wrap_;
  bool autoScroll_;
  ItemBehavior onEnter_;
  ItemBehavior onExit_;
  std::shared_ptr<TextFilter> filter_;
};

// A field for texts longer than its frame: always multi-line, Return makes a line break,
// with its control's own scroll bars.
class ScrollText : public EditText {
 public:
  struct Scrolling {
    std::optional<int> verticalBarWidth = 16;
    std::optional<int> horizontalBarHeight{};
  };

  explicit ScrollText(std::string name = "Scroll Text");
  ScrollText(std::string name, const Options& options);
  ScrollText(std::string name, const Options& options, Scrolling scrolling);
  static Options defaults();

  DWORD style() const override;
  // Moving or resizing gives the field its new frame, so the text is refitted clear of the
  // bars as setFrame refits it.
  void setLocation(Point location) override { setFrame(Rect::at(location, size())); }
  void setSize(Size size) override { setFrame(Rect::at(location(), size)); }

  // The first line shown, counted from 1; while closed, the one that will be.
  int topLine() const;
  // The scroll position to keep across a refresh: the first line shown, counted from 0, and
  // the horizontal position.
  std::pair<int, int> currentScroll() const;
  // Scrolls by lines down (negative: up) and characters right.
  void scrollText(int characters, int lines);
  void scrollV(int lines) { scrollText(0, lines); }
  void scrollH(int characters) { scrollText(characters, 0); }
  // Prints the lines that fall on the page: as many as fit, after those of the pages above.
  void print(const Rect& page) override;

 protected:
  bool keepsLineBreaks() const override { return true; }
  void setFormattingRect() override;

 private:
  Scrolling scrolling_;
  int topLine_ = 1;
};

}  // namespace qw

// The native button family: push buttons, check boxes, radio buttons and group boxes are one
// class that differs only by the button style of its kind. A button's value is its check
// state; its click behaviour runs when the control reports a click, after the state has been
// read back. A radio set groups radio buttons and holds the name of the chosen one.
//
//   view.add<CheckBox>("Important", {.frame = row.left(120), .title = "!important"})
//       .onClick([this] { priorityChanged(); });
#pragma once

#include <optional>
#include <string>

#include "framework/controls/native_control.h"
#include "framework/windows/view.h"

namespace qw {

enum class ButtonKind { Push, Check, Radio, Group };

class Button : public NativeControl {
 public:
  struct Options {
    Rect frame{0, 0, 20, 75};
    bool active = true;
    bool visible = true;
    std::optional<Resize> resize{};
    DWORD flags = 0;
    ItemBehavior onClick{};
    SpecialKeys keys{};
    std::string title{};
    std::optional<Font> font = Font("MS Sans Serif", 8);
    int value = 0;   // the check state: 0 clear, 1 checked
    DWORD type = 0;  // further native style bits
  };

  Button(ButtonKind kind, std::string name, const Options& options);

  ButtonKind kind() const { return kind_; }
  // The button style of the kind (a push button that is its window's default item is the
  // default push button; the first radio button of a set starts the native group).
  DWORD buttonStyle() const;
  DWORD style() const override;

  void open(Container& owner) override;
  void close() override;

  // The check state as the control reports it; the stored one while closed.
  int controlValue() const;
  void setControlValue(int value);
  bool isChecked() const { return controlValue() != 0; }
  void setChecked(bool checked) { setControlValue(checked ? 1 : 0); }
  ItemValue value() const override { return isChecked(); }
  // TRUE checks the button; anything else clears it.
  void setValue(const ItemValue& value) override;

  const std::string& title() const { return title_; }
  void setTitle(std::string title);
  std::string text() const override { return title_; }
  void setText(std::string_view text) override { setTitle(std::string(text)); }

  void mouseDown(Point where, Event& event) override;
  bool processKey(Key, Event& event) override { return passToControl(event); }
  bool tab(WindowItem*, bool) override { return target(false); }
  void onCommand(Event& event) override;
  // Return with this button as the target or the default item: an active push button
  // performs its click; the other kinds do nothing and answer false.
  bool pressDefault(Event& event) override;

 private:
  ButtonKind kind_;
  std::string title_;
  int value_ = 0;
  DWORD type_ = 0;
};

class PushButton : public Button {
 public:
  explicit PushButton(std::string name = "Button") : PushButton(std::move(name), Options{}) {}
  PushButton(std::string name, const Options& options) : Button(ButtonKind::Push, std::move(name), options) {}
};

class CheckBox : public Button {
 public:
  explicit CheckBox(std::string name = "Check Box") : CheckBox(std::move(name), Options{}) {}
  CheckBox(std::string name, const Options& options) : Button(ButtonKind::Check, std::move(name), options) {}
};

class RadioButton : public Button {
 public:
  explicit RadioButton(std::string name = "Radio Button") : RadioButton(std::move(name), Options{}) {}
  RadioButton(std::string name, const Options& options) : Button(ButtonKind::Radio, std::move(name), options) {}
};

class GroupBox : public Button {
 public:
  explicit GroupBox(std::string name = "Group Box") : GroupBox(std::move(name), Options{}) {}
  GroupBox(std::string name, const Options& options) : Button(ButtonKind::Group, std::move(name), options) {}
  bool targetable() const override { return false; }
};

// Radio buttons that exclude each other. The set's value is the name of the chosen button;
// its click behaviour runs when the user chooses, after the value has changed.
//
//   auto& align = view.add<RadioSet>("Align", {.frame = column.next(44)});
//   align.add<RadioButton>("Left", {.frame = {0, 0, 20, 80}, .title = "Left"});
//   align.add<RadioButton>("Right", {.frame = {22, 0, 42, 80}, .title = "Right"});
class RadioSet : public View {
 public:
  struct Options {
    Rect frame{0, 0, 100, 120};
    bool active = true;
    bool visible = true;
    std::optional<Resize> resize{};
    ItemBehavior onClick{};
    std::string value{};
  };

  explicit RadioSet(std::string name = "Radio Set");
  RadioSet(std::string name, const Options& options);

  // Settles the choice before the buttons' native windows exist, so each is made checked
  // or clear as it should be.
  void open(Container& owner) override;
  ItemValue value() const override { return value_; }
  const std::string& chosen() const { return value_; }
  // Chooses the button of that name and clears the others; a name that names none clears
  // them all.
  void setValue(const ItemValue& value) override;
  void choose(const std::string& name);
  // A member reports that the user clicked it.
  void buttonClicked(Button& button, Event& event);

 private:
  std::string value_;
};

// A titled etched frame drawn by the framework itself, without a native window.
class GroupBoxFake : public WindowItem {
 public:
  struct Options {
    Rect frame{0, 0, 100, 100};
    bool visible = true;
    std::optional<Resize> resize{};
    std::string title{};
    std::optional<Font> font{};
  };

  explicit GroupBoxFake(std::string name = "Group Box");
  GroupBoxFake(std::string name, const Options& options);

  const std::string& title() const { return title_; }
  std::string text() const override { return title_; }
  void setText(std::string_view text) override;
  // The line of the frame runs through the middle of the title's line, this far below the
  // top of the frame, with a title or without.
  static constexpr int kLineOffset = 9;
  Rect borderFrame() const;
  void draw(HDC dc, const Rect& update) override;

 private:
  std::string title_;
  std::optional<Font> font_;
};

}  // namespace qw

// The five small modal dialogs of the content page, one for each kind of item: attr(),
// counter() and counters(), a quote keyword, url() and a string. Each is made new for one
// item, opens on the item's starting text (empty for a new item) and answers the item's
// text; none when the user cancels or leaves the dialog's field empty. The answer is read
// from the closed dialog's controls, which keep their values.
//
//   if (auto item = CounterDialog().edit("counter(chapter)")) replaceRow(*item);
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/windows/layout.h"
#include "framework/windows/window.h"

namespace qw {

class ComboBox;
class CssNotifyingEditText;
class CssStringEditText;
class PushButton;
class SheetContext;

// OK closes the dialog with its answer; closing it any other way (Cancel, Escape, Alt+F4, a
// quit) cancels it. The subclasses lay out what lies above the two buttons.
class ContentItemDialog : public Window {
 public:
  // Shows the starting text, runs the dialog modally and answers what it holds.
  std::optional<std::string> edit(std::string_view start);
  // The parts of edit, for a caller that opens the dialog itself: a fresh start on the
  // starting text, and the answer once the dialog has closed.
  void prepare(std::string_view start) {
    accepted_ = false;
    load(start);
  }
  virtual std::optional<std::string> result() const = 0;

  // Opens with its controls active as what they hold allows.
  bool open(std::shared_ptr<Window> owner = nullptr) override;
  void cancel();
  bool canceled() const { return !accepted_; }

 protected:
  ContentItemDialog(std::string name, std::string title);
  // Shows the starting text in the controls.
  virtual void load(std::string_view start) = 0;
  // Places OK and Cancel under what the column holds and sizes the window to its content.
  void finish(Column& column);
  // Sets which controls are active from what they hold.
  virtual void updateControls() {}
  // A label over the next control.
  void label(Column& column, std::string name, std::string text);
  PushButton* okButton() const { return ok_; }

 private:
  PushButton* ok_ = nullptr;
  bool accepted_ = false;
};

class AttributeDialog : public ContentItemDialog {
 public:
  AttributeDialog();
  // The attribute's name; the answer is attr() of the name.
  void load(std::string_view name) override;
  std::optional<std::string> result() const override;

 private:
  CssNotifyingEditText* name_;
};

class CounterDialog : public ContentItemDialog {
 public:
  CounterDialog();
  // The whole counter() or counters() item.
  void load(std::string_view item) override;
  std::optional<std::string> result() const override;

 protected:
  void updateControls() override;

 private:
  ComboBox* kind_;
  CssNotifyingEditText* identifier_;
  ComboBox* style_;
  CssStringEditText* separator_;
};

class KeywordDialog : public ContentItemDialog {
 public:
  KeywordDialog();
  // A quote keyword; any other text leaves "open-quote" chosen.
  void load(std::string_view keyword) override;
  std::optional<std::string> result() const override;

 private:
  ComboBox* keyword_;
};

class ResourceDialog : public ContentItemDialog {
 public:
  // The sheet that a located file is made relative to; "Locate File..." is inactive while
  // the sheet has no file.
  explicit ResourceDialog(SheetContext* sheet);
  // The address without url( and ); the answer is url() of the address.
  void load(std::string_view address) override;
  std::optional<std::string> result() const override;
  // Asks for a file and puts its address, relative to the sheet, into the field.
  void locateFile();

 protected:
  void updateControls() override;

 private:
  SheetContext* sheet_;
  CssNotifyingEditText* url_;
  PushButton* locate_;
};

class StringDialog : public ContentItemDialog {
 public:
  StringDialog();
  // The string's escape form without its quotes; so is the answer.
  void load(std::string_view escaped) override;
  std::optional<std::string> result() const override;

 private:
  CssStringEditText* string_;
};

}  // namespace qw

// The sign, number and unit editor of lengths, percentages, numbers and short keyword lists
// (margins, widths, font size, z-index ...): a sign popup, a number field and one popup of
// units and keywords. Letters typed into the number field choose a unit by type-ahead
// ("p" then "x"), "+" and "-" set the sign, and a paste shows the pasted value whole.
//
//   auto& top = page.add<CssValueEditingView>("Margin Top Property",
//                                             {.frame = r, .units = {" ", "auto", "em", "px", "%"}});
//   top.onChange([this](CssEditingView& editor) { updateProperty(editor); });
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "editors/values/css_editing_view.h"
#include "editors/values/css_notifying_edit_text.h"
#include "framework/commands/command.h"
#include "framework/controls/combo_box.h"

namespace qw {

class CssValueEditingView;

// The number field of a value editor: digits and "."; other characters go to the editor,
// and a paste goes through the editor as one undoable command.
class CssIntegerEditText : public CssNotifyingEditText {
 public:
  CssIntegerEditText(std::string name, const Options& options);
  // The field's editor; none when it is placed on its own.
  CssValueEditingView* editor() const;
  void paste() override;
  void copyValue();
  void updateMenus(MenuBar& bar, const Event& event, bool modal) override;

 protected:
  void refusedKey(Key key, Event& event) override;
};

class CssValueEditingView : public CssEditingView {
 public:
  struct Options {
    Rect frame{0, 0, 21, 170};
    bool active = true;
    bool visible = true;
    // " " (no value) or "  " (a bare number) first, then keywords, then units and "%".
    Rows units{" ", "auto", "em", "ex", "px", "pc", "pt", "in", "cm", "mm", "%"};
    // The sign popup's entries; none for values that cannot be negative.
    std::optional<Rows> signs = Rows{" ", " +", " -"};
    // A CSS popup offers "inherit" before its entries; the plain ones do not.
    bool offersInherit = true;
    // The unit shown before any value, when it is not the one a cleared editor shows.
    std::string startUnit{};
  };

  explicit CssValueEditingView(std::string name = "Value Editor") : CssValueEditingView(std::move(name), {}) {}
  CssValueEditingView(std::string name, const Options& options);

  std::string text() const override;
  // Shows the value; a keyword the unit list lacks leaves the editor as it was.
  void setText(std::string_view text) override;
  void clearView() override;

  // The unit popup's choice, and the sign popup's.
  void changeValueType();
  void changeSign() { updateOwner(); }
  // A key the number field did not take: a sign, or a letter of a unit.
  void typedKey(Key key, Event& event);
  // Shows a pasted text as the value.
  void paste(std::string_view text) { setText(text); }
  // Puts the value on the clipboard.
  void copy() const;
  void copyValue();

  // Counts the values shown from outside, so that an undo knows the page has moved on.
  std::uint64_t loads() const { return loads_; }
  // Shows a value again for an undo, and tells the host.
  void restore(std::string_view text);
  void tellOwner() { updateOwner(); }

  ComboBox* unit() const { return unit_; }
  ComboBox* sign() const { return sign_; }
  CssIntegerEditText* number() const { return number_; }

 protected:
  void enableView() override;
  void disableView() override;

 private:
  void show(std::string_view text);
  void showNumber(bool shown);
  bool permits(std::string_view text) const;
  void chooseUnitByTyping();

  ComboBox* sign_ = nullptr;
  CssIntegerEditText* number_ = nullptr;
  ComboBox* unit_ = nullptr;
  std::string typeAhead_;
  std::int64_t lastKeyDown_ = 0;  // in ticks, 50 a second
  std::uint64_t loads_ = 0;
};

// Puts an editor's whole value (12px, auto) on the clipboard; not undoable.
class CssCopyValueTask : public Task {
 public:
  explicit CssCopyValueTask(std::weak_ptr<CssValueEditingView> editor)
      : Task("Copy", false), editor_(std::move(editor)) {}
  bool perform(Commander& commander) override;

 private:
  std::weak_ptr<CssValueEditingView> editor_;
};

// A paste into a number field: the editor shows the clipboard's text as its value and the
// host is told. Undo and redo swap the values before and after, and do nothing once the
// editor has been given another value or its window has closed.
class CssEditorPasteTask : public Task {
 public:
  CssEditorPasteTask(std::weak_ptr<CssValueEditingView> editor, std::weak_ptr<CssIntegerEditText> field)
      : Task("Paste Value", true), editor_(std::move(editor)), field_(std::move(field)) {}
  bool perform(Commander& commander) override;
  void undo(Commander& commander) override;
  void redo(Commander& commander) override { undo(commander); }

 private:
  std::weak_ptr<CssValueEditingView> editor_;
  std::weak_ptr<CssIntegerEditText> field_;
  std::string before_, after_;
  TextSelection beforePoint_, afterPoint_;
  std::uint64_t loads_ = 0;
};

}  // namespace qw

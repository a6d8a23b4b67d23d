// The choice control: a native combo box whose value is the chosen entry (or, for an editable
// one, the typed text). Entries, choice and value are kept while the box is closed. A popup
// menu is a drop-down list with room on its left for a title that its owner draws.
//
//   view.add<PopupMenu>("Unit", {.frame = row.left(60), .items = {"px", "em", "%"}, .value = "px"})
//       .onClick([this] { unitChanged(); });
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/controls/list_rows.h"
#include "framework/controls/native_control.h"

namespace qw {

enum class ComboType { Simple = 0, DropDown = 1, DropDownList = 2 };

class ComboBox : public NativeControl {
 public:
  struct Options {
    // The height includes the dropped-down list.
    Rect frame{0, 0, 18, 80};
    bool active = true;
    bool visible = true;
    std::optional<Resize> resize{};
    DWORD flags = 0;
    ItemBehavior onClick{};  // a new choice; a double click in a simple box
    SpecialKeys keys{};
    Rows items{};
    std::string value{};
    std::optional<int> selection{};  // chosen when the value is no entry
    ComboType type = ComboType::DropDownList;
    bool sorted = false;
    std::optional<Font> font = Font("Default GUI Font", 8);
    // Room left on the left for a title, 6 pixels a character; empty for none.
    std::string title{};
    ItemBehavior onEnter{};
    ItemBehavior onExit{};
  };

  explicit ComboBox(std::string name = "Combo Box");
  ComboBox(std::string name, const Options& options);

  DWORD style() const override;
  Rect nativeFrame() const override;
  void open(Container& owner) override;
  void close() override;

  // The entries in the order the box shows them.
  Rows items() const;
  void setItems(Rows items);
  std::optional<std::string> entry(int n) const { return rowText(items_, n); }
  void insertEntry(std::string text, int n);
  void appendEntry(std::string text) { insertEntry(std::move(text), int(items_.size()) + 1); }
  // Removes the entry of the current value; false when the value is no entry.
  bool removeChosenEntry();

  // The chosen position, from the native box while it is open.
  std::optional<int> selection() const;
  // Chooses the entry at the position; a position with no entry changes nothing.
  void setSelection(int n);

  // The chosen entry or typed text; with nothing chosen, the stored value.
  std::string text() const override;
  // Only an entry can be given: any other text changes nothing.
  void setText(std::string_view text) override;
  ItemValue value() const override { return text(); }
  void setValue(const ItemValue& value) override;

  void onCommand(Event& event) override;
  bool tab(WindowItem*, bool) override { return target(false); }
  void enter() override;
  bool exit(bool) override;
  bool specialKey(Key key, Event& event) override;
  void activate(bool flag) override;

 private:
  void choose(std::optional<int> position);
  // Adds every entry to the native box and fits its list to them.
  void fill();
  // Widens the dropped-down list to its longest entry, so that no entry is cut.
  void fitListWidth();

  Rows items_;
  std::string value_;
  std::optional<int> selection_;
  ComboType type_;
  bool sorted_;
  std::string title_;
  ItemBehavior onEnter_;
  ItemBehavior onExit_;
};

using PopupMenu = ComboBox;

}  // namespace qw

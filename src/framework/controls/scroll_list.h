// A list of text rows on a native list box, with single or extended multiple selection. Its
// value is the list of selected texts; its click behaviour runs when the selection changes
// and, with the event marked as a double click, when a row is double-clicked.
//
//   view.add<ScrollList>("Media", {.frame = column.next(120), .items = media, .multiple = false})
//       .onClick([this](const ItemAction& a) { if (a.doubleClick()) editMedium(); });
#pragma once

#include <optional>
#include <string>

#include "framework/controls/list_rows.h"
#include "framework/controls/native_control.h"

namespace qw {

class ScrollList : public NativeControl {
 public:
  struct Options {
    Rect frame{0, 0, 100, 100};
    bool active = true;
    bool visible = true;
    std::optional<Border> border{};
    std::optional<Resize> resize{};
    DWORD flags = 0;  // list-box styles: LBS_NOINTEGRALHEIGHT, LBS_DISABLENOSCROLL, ...
    ItemBehavior onClick{};
    SpecialKeys keys{};
    Rows items{};
    RowNumbers selection{};
    bool multiple = true;  // extended selection with Shift and Ctrl
    std::optional<Font> font = Font("MS Sans Serif", 8);
    ItemBehavior onEnter{};
    ItemBehavior onExit{};
  };

  explicit ScrollList(std::string name = "Scroll List");
  ScrollList(std::string name, const Options& options);

  DWORD style() const override;
  DWORD extendedStyle() const override;
  void open(Container& owner) override;
  void close() override;

  // The rows, read back from the control while it is open.
  Rows items() const;
  // Prints the rows that fall on the page: as many as fit, after those of the pages above.
  void print(const Rect& page) override;
  // Replaces the rows; the selection is emptied and the list shows its first row.
  void setItems(Rows items);
  std::optional<std::string> row(int n) const { return rowText(items_, n); }
  int rowCount() const { return int(items_.size()); }
  // Row operations; a number that names no row changes nothing.
  void insertRow(std::string text, int n);
  void appendRow(std::string text) { insertRow(std::move(text), rowCount() + 1); }
  void removeRow(int n);
  void replaceRow(std::string text, int n);
  void removeSelectedRows();

  // The selected rows, from the control while it is open.
  RowNumbers selection() const;
  void setSelection(RowNumbers rows);
  ItemValue value() const override;
  // Selects the first row of each text; texts that no row holds are left out.
  void setValue(const ItemValue& value) override;

  // Shows row n at the top.
  void scrollToRow(int n);
  // The point lies in the rows, not on the scroll bar.
  bool inListRect(Point point) const;
  int rowHeight() const;

  void setActive(bool active) override;
  void activate(bool flag) override;
  void hilite(bool flag) override;
  void enter() override;
  bool exit(bool) override;
  bool tab(WindowItem*, bool) override { return target(false); }
  bool processKey(Key, Event& event) override { return passToControl(event); }
  bool specialKey(Key key, Event& event) override;
  void onCommand(Event& event) override;
  void mouseDown(Point where, Event& event) override;

 protected:
  void fill();
  // A move of the scroll bar's thumb shows the row it points at, past 65,535 rows too, where
  // the control would go by the message's 16-bit number. True when the event was one.
  bool followThumb(Event& event);

  Rows items_;
  RowNumbers selection_;
  bool multiple_;

 private:
  ItemBehavior onEnter_;
  ItemBehavior onExit_;
};

}  // namespace qw

// The editor of a property whose value is a list (content, quotes, counter-reset and
// counter-increment, text-shadow): a chooser of a keyword or "list", the rows of the list,
// the fields that make one row, and the buttons that add, change and remove rows. The rows
// are the value: every change of them, a drag included, is written at once as the rows
// joined, and a click shows the clicked row's own text in the fields.
//
// It works on controls its page lays out and tells the page what to write; the page says
// how rows are cut from a value and made from the fields.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editors/css2/value_rows.h"
#include "editors/properties/css_property_editing_view.h"
#include "framework/controls/button.h"
#include "framework/controls/combo_box.h"
#include "framework/controls/drag_scroll_list.h"
#include "framework/windows/layout.h"

namespace qw {

// The width of the Add, Change and Remove buttons of a list page, and the room between a
// frame's bottom edge and the last line inside it.
inline constexpr int kListButtonWidth = 52;
inline constexpr int kListFrameInset = 4;

// Where the parts of a list of pairs go (quotes, counters), inside a frame whose top edge
// runs through the property's line: two labelled fields on the left with Change, Add and
// Remove under them, and the rows on the right.
struct PairListLayout {
  PropertyLine head;
  Rect frame;
  Labeled first;
  Labeled second;
  Rect change, add, remove;
  Rect list;
};
// Takes the property's line, with a chooser of that width, and the frame from the column.
PairListLayout pairListLayout(PageColumn& column, int chooserWidth, int labelWidth);

class ListValueEditor {
 public:
  struct Parts {
    ComboBox* chooser = nullptr;
    KvDragScrollList* list = nullptr;
    // Active only while the rows are the value: the fields and any buttons of the page's own.
    std::vector<WindowItem*> fields{};
    PushButton* add = nullptr;
    PushButton* change = nullptr;
    PushButton* remove = nullptr;
  };
  struct Rules {
    ValueRows (*rows)(std::string_view value) = nullptr;
    std::string separator = " ";  // between the rows in the value
    // The blank choice leaves the rows usable (text-shadow); Add then chooses "list".
    bool listOnBlank = false;
    bool removesEverySelected = true;
    // A click writes the rows back (the first row's property may not have them yet).
    bool clickWrites = true;
  };

  ListValueEditor(Parts parts, Rules rules);

  // The row the fields make; none while they make none (Add and Change are inactive).
  std::function<std::optional<std::string>()> compose;
  // Shows a row in the fields; the empty text empties them.
  std::function<void(const std::string& row)> showRow;
  // Writes the value into the property; the empty text takes it out.
  std::function<void(const std::string& value)> write;

  // Shows a value: a keyword of the chooser, or rows.
  void load(std::string_view value);
  // The chooser on "list", no rows, and empty fields.
  void clear();
  void setActive(bool active);
  // Which controls are active, from the choice, the fields and the selection.
  void updateControls();

  // The value the chooser and the rows make: " " is no value.
  std::string value() const;
  bool isListChosen() const;

  // What the user does.
  void chooserChanged();
  void add();
  // Inserts a row made elsewhere (the content page's dialogs) after the last selected row,
  // or at the end.
  void insert(const std::string& row);
  void change();
  void replace(int row, const std::string& text);
  void remove();
  void clicked();
  void moved();

  const Parts& parts() const { return parts_; }

 private:
  void commit();

  Parts parts_;
  Rules rules_;
};

}  // namespace qw

// The font family picker: the ordered list of family names that the user builds, the chooser
// of a group of candidate fonts with the list of that group (or a field for a name of one's
// own), and the Add and Remove buttons. Its host places it and is told after every change
// of the family list: an add, a remove, a drop of dragged rows, a click in a list.
//
//   picker_.place(*this, {.familyList = ..., .remove = ..., .chooser = ..., .candidates = ..., .add = ...});
//   picker_.onChange([this] { writeFamilies(); });
#pragma once

#include <functional>
#include <string>

#include "editors/properties/font_family_list.h"
#include "editors/values/css_notifying_edit_text.h"
#include "framework/controls/button.h"
#include "framework/controls/combo_box.h"
#include "framework/controls/drag_scroll_list.h"
#include "framework/windows/multiple_view.h"

namespace qw {

class FontFamilyPicker {
 public:
  struct Frames {
    Rect familyList;
    Rect remove;
    Rect chooser;
    Rect candidates;  // the list of the chosen group, or the field of a typed name
    Rect add;
    // The order of Tab, as the parts read on the screen: the family list and Remove above
    // the chooser, its list and Add; or those first, then Remove and the family list
    // beside them.
    bool candidatesFirst = false;
  };
  struct Options {
    std::string familyListName = "Font Family List";
    // The chooser's title of the group of every font.
    std::string allFontsTitle = "All Fonts";
  };

  FontFamilyPicker() : FontFamilyPicker(Options{}) {}
  explicit FontFamilyPicker(Options options) : options_(std::move(options)) {}
  FontFamilyPicker(const FontFamilyPicker&) = delete;
  FontFamilyPicker& operator=(const FontFamilyPicker&) = delete;

  // Adds the picker's items to the host view, which owns them from then on.
  void place(View& host, const Frames& frames);
  void onChange(std::function<void()> handler) { onChange_ = std::move(handler); }

  // The family names in their order, quoted where they hold whitespace.
  Rows families() const;
  // Shows the names and offers only the fonts that are not among them; tells nobody.
  void setFamilies(Rows rows);

  // Every item of the picker.
  void setActive(bool active);
  // The family list, the chooser and its lists, while a name list applies at all.
  void setListsActive(bool active);

  void addFont();
  void removeFont();
  void changeFontChooser(std::string_view title);
  // Add is active for a font to add (one chosen in the group shown, or a typed name that the
  // list lacks), Remove for a selected family.
  void updateControls();

  KvDragScrollList* familyList() const { return familyList_; }
  ComboBox* chooser() const { return chooser_; }
  MultipleView* selectedFont() const { return selectedFont_; }
  // The list of a group of candidates ("Windows Fonts List").
  ScrollList* candidateList(std::string_view name) const;
  CssNotifyingEditText* newFontName() const { return newFontName_; }
  PushButton* addButton() const { return add_; }
  PushButton* removeButton() const { return remove_; }

 private:
  std::string titleOf(const FontGroupEntry& group) const;
  void refreshCandidates();
  void changed();
  // The list shown in "Selected Font"; none while the typed name is shown.
  ScrollList* shownList() const;
  bool typedNameHasKeyboard() const;

  Options options_;
  std::function<void()> onChange_;
  KvDragScrollList* familyList_ = nullptr;
  ComboBox* chooser_ = nullptr;
  MultipleView* selectedFont_ = nullptr;
  std::vector<ScrollList*> candidateLists_;
  CssNotifyingEditText* newFontName_ = nullptr;
  PushButton* add_ = nullptr;
  PushButton* remove_ = nullptr;
};

}  // namespace qw

// The two small dialogs behind the Preview menu's lists: the browsers used for previewing
// and the HTML pages that can serve as preview documents. Each shows its list, adds an
// entry chosen in the system's open dialog, removes the selected entry and ends with OK or
// Cancel; the lists are the editor's own copies, so nothing changes unless the caller takes
// the list after OK. While an editor is up the palettes are out of sight and the program's
// other windows take no input.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/media/file.h"
#include "framework/windows/window.h"
#include "preferences/file_reference.h"

namespace qw {

class PushButton;
class ScrollList;

// What tells the two editors apart.
struct ListEditorKind {
  std::string title;      // the window's name and title
  std::string list;       // the list item's name
  std::string addButton;  // the names (and titles) of the buttons
  std::string removeButton;
  FileFilters filters;  // of the open dialog
};

const ListEditorKind& browserListKind();
const ListEditorKind& documentListKind();

class ListEditor : public Window {
 public:
  // Picks a file for Add; none when the user cancels.
  using FileChooser = std::function<std::optional<std::string>(Window& owner, const FileFilters& filters)>;

  // `choose` stands in for the system's open dialog in tests.
  ListEditor(const ListEditorKind& kind, std::vector<FileReference> entries, FileChooser choose = {});

  // Runs the editor modally; the list after OK, or none after Cancel.
  std::optional<std::vector<FileReference>> edit();

  const std::vector<FileReference>& entries() const { return entries_; }
  // Closed any way but by OK: Cancel, Escape, Alt+F4 or a quit.
  bool canceled() const { return !accepted_; }

  // The buttons' actions.
  void add();
  void remove();
  void cancel();

 private:
  void append(FileReference entry);
  void updateControls();

  const ListEditorKind& kind_;
  std::vector<FileReference> entries_;
  FileChooser choose_;
  bool accepted_ = false;
  ScrollList* list_;
  PushButton* remove_;
};

}  // namespace qw

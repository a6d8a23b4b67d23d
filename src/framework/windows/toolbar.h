// The row of tool buttons across the top of the main window: the system's toolbar control,
// built from a strip of images and a list of button definitions. Every button stands for a
// menu item: a click chooses that item, and the button is enabled exactly when the item is
// and no modal window is up.
// The control answers through its parent's WM_COMMAND and WM_NOTIFY.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "framework/app/registry.h"

namespace qw {

class Event;
class WindowMenuBar;

struct ToolbarButton {
  std::string name = "Toolbar Button";
  int number = 0;  // the command number the toolbar reports; 0 for a separator
  bool separator = false;
  int bitmapIndex = 0;
  std::string tooltip{};  // at most 79 characters are shown
  bool check = false;     // the button toggles
  bool group = false;     // with check, one of a radio group
  std::optional<std::string> menuItem{};

  // A gap between groups of buttons.
  static ToolbarButton gap(std::string name = "Seperator") { return {.name = std::move(name), .separator = true}; }
  // The system's record of the button.
  TBBUTTON record() const;
};

class Toolbar {
 public:
  struct Options {
    int bitmap = 23069;  // the resource of the image strip, 16 by 15 pixels an image
    int bitmapCount = 44;
    std::vector<ToolbarButton> buttons{};
    // Further buttons that only the customise dialog offers.
    std::vector<ToolbarButton> moreButtons{};
    DWORD flags = 0;
  };

  explicit Toolbar(Options options) : options_(std::move(options)) {}
  Toolbar(const Toolbar&) = delete;
  Toolbar& operator=(const Toolbar&) = delete;
  ~Toolbar() { close(); }

  // Creates the control in the parent with the child id; every button starts disabled.
  void open(HWND parent, int id);
  void close();
  HWND handle() const { return handle_; }
  int id() const { return id_; }
  DWORD style() const;
  // The control's client rectangle; nothing while it is closed.
  std::optional<Rect> frame() const;
  // Fits the control to its parent's width.
  void resize();

  const std::vector<ToolbarButton>& buttons() const { return options_.buttons; }
  // The first button of the number, the customise dialog's buttons after the toolbar's own.
  const ToolbarButton* findButton(int number) const;
  // The toolbar's buttons and then the further ones, a separator as none.
  std::vector<const ToolbarButton*> allButtons() const;
  // The menu item of the button that a WM_COMMAND from the control names.
  std::optional<std::string> menuCommand(const Event& event) const;

  // Answers to the control's notifications, in their A and W forms; false when the
  // notification asks for a button that does not exist.
  bool tooltipText(NMHDR& header) const;
  bool buttonInfo(NMHDR& header) const;
  // Watches the customise dialog that TBN_INITCUSTOMIZE names while it is up, so that Add,
  // Remove and the moves act only on entries that stand for buttons: never on the list's
  // closing placeholder or on no entry at all, which the system's dialog would follow into a
  // record that does not exist.
  void watchCustomiseDialog(const NMHDR& header) const;

  // Each button enabled as its menu item is; buttons of items no menu has are left alone.
  // While a modal window is up the toolbar's window takes no input and its menus cannot be
  // opened, so every button shows disabled, whatever the modal window enables for itself.
  void updateButtons(const WindowMenuBar& bar, bool modal) const;
  // Writes the control's layout as the value "Toolbar" of the start-up key, below the
  // machine root or, where the system refuses that, below the user's.
  void save(const RegistryFolders& folders, const RegistryRoots& roots = RegistryRoots::current()) const;

 private:
  Options options_;
  HWND handle_ = nullptr;
  int id_ = 0;
};

// The editor's own buttons: files, clipboard, statements, undo, the property pages and the
// preview, with the menu items they stand for.
Toolbar::Options editorToolbar();

}  // namespace qw

// The framework's standard menus. The Windows menu arranges and closes the document windows of
// the MDI main window and offers its items only while a document window is open; the Help
// menu opens the system help engine on the program's help file; the File menu saves, saves
// under a new name or reverts the front document. The editor's menus start from them.
#pragma once

#include <memory>
#include <string>

#include "framework/menus/menu.h"

namespace qw {

class Window;

MenuDefinition standardWindowsMenu();

// The Windows menu's own part of an update pass: its four items, enabled while the main
// window's MDI client has a document window.
void updateStandardWindowsMenu(Menu& menu, MenuBar& bar);

// The help engine's contents, its search (on no keyword) and its help on itself, for the
// help file at the path, and About on the application.
MenuDefinition standardHelpMenu(std::string helpFile);

// What the File menu's Save, Save As and Revert ask of the front document.
class FileMenuDocument {
 public:
  virtual void save() = 0;
  virtual void saveAs() = 0;
  virtual void revert() = 0;

 protected:
  ~FileMenuDocument() = default;
};

// The owner of the front document window: of the main window's active document window in
// MDI mode, else of the front window; none when that window has no owner.
std::shared_ptr<Window> frontDocument();

// New, Open, Close, Save (greyed until a pass enables it), Save As, Revert, Page Setup, Print
// and Exit. Save, Save As and Revert act on the front document when it is a FileMenuDocument.
MenuDefinition documentFileMenu();

}  // namespace qw

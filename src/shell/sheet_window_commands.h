// What the menus ask of the style sheet window in front: the File menu's commands on its
// document, the Statement menu, the Properties menu's pages and the Preview menu's previews.
// The style sheet window implements it; each command first hands the document a field edit
// still being typed.
#pragma once

#include "shell/property_page.h"

namespace qw {

class SheetWindowCommands {
 public:
  virtual void closeWindow() = 0;
  virtual void save() = 0;
  virtual void saveAs() = 0;
  virtual void revert() = 0;
  virtual void linkToStyleSheet() = 0;
  virtual void embedStyleSheet() = 0;

  virtual void newStatement() = 0;
  virtual void editStatement() = 0;
  virtual void removeStatement() = 0;
  virtual void changeStatement() = 0;

  // Shows the page's tab and loads it with the current statement, as a click on the tab does.
  virtual void showPage(Page page) = 0;
  virtual void showTextPalette() = 0;
  virtual void previewStyle() = 0;
  virtual void previewNow() = 0;
  // Previews again in the chosen browsers after a preview choice changed (with live previews on).
  virtual void previewInBrowser() = 0;

 protected:
  ~SheetWindowCommands() = default;
};

}  // namespace qw

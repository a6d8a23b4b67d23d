// What the framework needs of the menu bar, which lives in the menus layer: the items an
// update pass decides and the pass itself. The main window answers its menu bar.
#pragma once

#include <string_view>

namespace qw {

class Event;
class Responder;

class MenuBar {
 public:
  virtual ~MenuBar() = default;

  // Enables or disables the item of that name unless another responder has decided it in
  // this pass, and records the enabler (the receiver of the item's command). A name that no
  // item bears is passed over.
  virtual void setItemEnabled(std::string_view item, Responder& enabler, bool enabled) = 0;
  // Sets the text of the item of that name, if there is one.
  virtual void setItemString(std::string_view item, std::string_view text) = 0;
  // One whole update: every item disabled, then the application, the commander, the front
  // window and the target decide, then the bar is drawn.
  virtual void updateMenus(const Event& event) = 0;
};

}  // namespace qw

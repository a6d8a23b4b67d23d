// The popup menu a window shows at a right click. Its entries come from a definition; before
// each showing the window restores them, enables those that apply, and the menu then drops
// the disabled ones and repeated separators, so that the user sees only what can be done.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>

#include "base/geometry.h"
#include "framework/menus/menu.h"
#include "framework/menus/menu_host.h"

namespace qw {

class Window;

class ContextualMenu {
 public:
  // The definition is asked for afresh at each restoring.
  explicit ContextualMenu(std::function<MenuDefinition()> definition);
  ~ContextualMenu();

  // Makes the native popup for this window; its commands go to the window.
  void open(Window& owner);
  void close();
  bool isOpen() const { return menu_ && menu_->handle() != nullptr; }

  // Empties the menu and fills it again from its definition, every item greyed.
  void restore();
  // A name that no item carries changes nothing.
  void setItemEnabled(std::string_view name, bool enabled);
  // Tracks the popup at the screen point; `local` is remembered as the click's place in the
  // owner window. A choice comes back later as a WM_COMMAND to the owner.
  void display(Point screen, Point local);
  // Performs the item with this command number; any other number is ignored.
  void onCommand(int id);

  std::optional<Point> location() const { return location_; }
  Menu* menu() const { return menu_.get(); }

  // What a showing does to the entries, in order.
  void removeDisabledItems();
  void removeMultipleSeparators();

 private:
  class Host;

  std::function<MenuDefinition()> definition_;
  std::shared_ptr<Menu> menu_;
  std::unique_ptr<Host> host_;
  std::optional<Point> location_;
};

}  // namespace qw

// The base of every window that answers a right click with a popup menu. The menu is made
// when the window first opens and goes with it; at each right click its items are restored,
// the window enables those that apply (setUpContextualMenu) and the menu shows at the click.
// The chosen item's command comes back to this window and goes to the menu.
#pragma once

#include <functional>
#include <memory>

#include "framework/windows/window.h"
#include "inhouse/contextual_menu.h"

namespace qw {

class ContextualMenuWindow : public Window {
 public:
  // The menu a window has unless it gives its own: the one item "What's This?".
  static MenuDefinition whatsThisMenu();

  // No definition: the window has no contextual menu.
  explicit ContextualMenuWindow(Options options, std::function<MenuDefinition()> menu = whatsThisMenu);

  bool open(std::shared_ptr<Window> owner = nullptr) override;
  bool dismiss(bool takeTarget = true) override;
  void mouseDownRight(Event& event) override;
  void onCommand(Event& event) override;

  ContextualMenu* contextualMenu() const { return menu_.get(); }

 protected:
  // Enables the items that apply; an override enables its own and calls this one.
  virtual void setUpContextualMenu(ContextualMenu& menu);

 private:
  std::unique_ptr<ContextualMenu> menu_;
};

}  // namespace qw

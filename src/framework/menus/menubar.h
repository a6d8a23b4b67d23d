// The menu bar of a window: its menus in bar order, every hierarchical menu that registered
// with it, the command routing from a command number to its item, and the update pass in
// which the application, the commander, the windows, the target and the menus decide which
// items are enabled.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/app/menu_bar.h"
#include "framework/media/handle.h"
#include "framework/menus/menu.h"
#include "framework/windows/window.h"

namespace qw {

class MenuHost;

// Who takes part in an update pass, in order: those that decide before the menus (the
// application, the commander, the front window, the target) and the main window after them.
struct MenuUpdateParticipants {
  bool modal = false;
  std::vector<std::shared_ptr<Responder>> beforeMenus;
  std::shared_ptr<Responder> afterMenus;
};

class Menubar final : public MenuBar, public WindowMenuBar {
 public:
  explicit Menubar(MenuHost& host);
  ~Menubar() override;
  Menubar(const Menubar&) = delete;
  Menubar& operator=(const Menubar&) = delete;

  // Builds the native bar from the definitions and draws it.
  void open(std::vector<MenuDefinition> menus);
  void close() override;
  void draw();
  HMENU handle() const override { return bar_.get(); }
  bool hasCommand(int id) const override { return findItemById(id).second != nullptr; }
  std::optional<bool> itemEnabled(std::string_view name) const override;
  void chooseItem(std::string_view name) override;
  HMENU menuNamed(std::string_view name) const override;

  // Every open menu of the bar, each followed by the hierarchical menus that registered after it.
  const std::vector<std::shared_ptr<Menu>>& menus() const { return menus_; }
  void insertMenu(std::shared_ptr<Menu> menu, int position);
  void removeMenu(Menu& menu);

  // A WM_COMMAND from a menu or an accelerator.
  void onCommand(Event& event) override;
  // Performs the item with this command number; false when no menu has it.
  bool chooseMenu(int id);

  std::pair<Menu*, MenuItem*> findItemById(int id) const;
  Menu* findMenu(std::string_view name) const;
  std::pair<Menu*, MenuItem*> findMenuItem(std::string_view name) const;

  void setItemEnabled(std::string_view item, Responder& enabler, bool enabled) override;
  void setItemEnabled(std::string_view item, KeyTarget* enabler, bool enabled) override;
  void setItemString(std::string_view item, std::string_view text) override;
  void setItemChecked(std::string_view item, bool checked);
  std::optional<bool> isItemChecked(std::string_view item) const;
  // Disables every item and forgets every enabler.
  void modalMenus();

  // Who decides items in a pass; until it is set only the menus do.
  void setParticipants(std::function<MenuUpdateParticipants()> participants) {
    participants_ = std::move(participants);
  }
  void updateMenus(const Event& event) override;

 private:
  MenuHost& host_;
  MenuHandle bar_;
  std::vector<std::shared_ptr<Menu>> menus_;
  std::function<MenuUpdateParticipants()> participants_;
};

}  // namespace qw

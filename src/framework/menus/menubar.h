// The menu bar of a window: its menus in bar order, every hierarchical menu that registered
// with it, the command routing from a command number to its item, and the update pass in
// which the application, the commander, the windows, the target and the menus decide which
// items are enabled.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/app/menu_bar.h"
#include "framework/media/handle.h"
#include "framework/menus/menu.h"
#include "framework/windows/window.h"

namespace qw {

class MenuHost;

class Menubar final : public WindowMenuBar {
 public:
  explicit Menubar(std::unique_ptr<MenuHost> host);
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
  void setItemString(std::string_view item, std::string_view text) override;
  void setItemChecked(std::string_view item, bool checked);
  std::optional<bool> isItemChecked(std::string_view item) const;
  // Disables every item and forgets every enabler.
  void modalMenus();

  // The update pass: every item disabled, then the application and the commander, the
  // front window, its keyboard target, each menu and last the main window decide. Within a
  // pass the first to decide an item wins.
  void updateMenus(const Event& event) override;

  // Makes every window's bar from the menu definitions its menu names give, or from the
  // application's initial menus when it names none.
  static void install(std::function<std::optional<MenuDefinition>(std::string_view)> catalog,
                      std::vector<std::string> initialMenus);

 private:
  std::unique_ptr<MenuHost> host_;
  MenuHandle bar_;
  std::vector<std::shared_ptr<Menu>> menus_;
};

}  // namespace qw

// A popup menu and its items, made from a definition: the title and access character for the
// bar, then the entries in order, each an item or a separator. An item has a name (by which
// updates find it; it may differ from its title), a command number taken when it opens, an
// optional shortcut and the action it performs when chosen while enabled.
//
//   MenuDefinition edit{.name = "Edit", .title = "Edit", .character = "E", .items = {
//       {.name = "Undo", .title = "Undo", .character = "U", .shortcut = ctrl("Z"),
//        .action = [](MenuChoice& c) { c.enabler->undo(); }},
//       separator(),
//       {.name = "Cut", .title = "Cut", .character = "t", .shortcut = ctrl("X"), .action = onTarget(&Responder::cut)},
//   }};
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/app/menu_bar.h"
#include "framework/app/responder.h"
#include "framework/media/handle.h"
#include "framework/menus/menu_host.h"
#include "framework/windows/special_keys.h"

namespace qw {

class Menu;
class MenuItem;
class Menubar;
class MenuHost;
class KeyTarget;
struct MenuDefinition;

// What an item's action is given when it is performed.
struct MenuChoice {
  Menu& menu;
  MenuItem& item;
  // The responder that enabled the item in the last update pass; may be null.
  std::shared_ptr<Responder> enabler;
};

using MenuAction = std::function<void(MenuChoice&)>;

struct MenuItemDefinition {
  std::string name{};  // empty for a separator
  std::string title{};
  std::string character{};  // the access character, matched with case
  std::optional<AcceleratorEntry> shortcut{};
  MenuAction action{};
  bool enabled = true;
  // A hierarchical menu opened under this item.
  std::function<MenuDefinition()> submenu{};
};

inline MenuItemDefinition separator() { return {}; }

// A Ctrl shortcut on a letter, as the menus use them.
AcceleratorEntry ctrl(std::string character);

struct MenuDefinition {
  std::string name{};
  std::string title{};
  std::string character{};
  std::vector<MenuItemDefinition> items{};
  // The menu's own part of each update pass, after the application, commander, front window
  // and target have decided theirs.
  std::function<void(Menu&, MenuBar&, const Event&, bool modal)> update{};
};

class MenuItem {
 public:
  explicit MenuItem(MenuItemDefinition definition);

  const std::string& name() const { return name_; }
  const std::string& title() const { return title_; }
  const std::optional<AcceleratorEntry>& shortcut() const { return shortcut_; }
  int id() const { return id_; }
  bool isEnabled() const { return enabled_; }
  Menu* menu() const { return menu_; }
  Menu* submenu() const { return submenu_.get(); }
  std::shared_ptr<Responder> enabler() const { return enabler_.lock(); }
  bool hasEnabler() const { return claimed_; }
  // The native entry's text: access mark and shortcut text included.
  std::string entryText() const;

  void setEnabled(bool enabled);
  void setChecked(bool checked);
  bool isChecked() const;
  void setTitle(std::string_view title);
  // The native text as the system holds it.
  std::string nativeText() const;
  // Decides the item for this update pass; the first claim counts.
  void claim(Responder& enabler, bool enabled);
  // Decides the item for this pass on behalf of its own menu.
  void claim(bool enabled);
  void clearClaim();

  // Performs the action when the item is enabled.
  void choose();

 private:
  friend class Menu;
  void open(Menu& menu, MenuHost& host);
  void close(MenuHost& host);
  void rewrite(bool checked);

  std::string name_;
  std::string title_;
  std::string character_;
  std::optional<AcceleratorEntry> shortcut_;
  MenuAction action_;
  bool enabled_ = true;
  std::function<MenuDefinition()> submenuDefinition_;
  std::shared_ptr<Menu> submenu_;
  Menu* menu_ = nullptr;
  int id_ = 0;
  std::weak_ptr<Responder> enabler_;
  bool claimed_ = false;
};

class Menu : public std::enable_shared_from_this<Menu> {
 public:
  explicit Menu(MenuDefinition definition);
  ~Menu();

  const std::string& name() const { return definition_.name; }
  const std::string& title() const { return definition_.title; }
  const std::string& character() const { return definition_.character; }
  HMENU handle() const { return popup_.get(); }
  int number() const { return number_; }
  bool isHierarchical() const { return hierarchical_; }
  bool isOpen() const { return host_ != nullptr; }
  // The native window whose bar shows the menu; none while closed.
  HWND window() const { return host_ ? host_->menuWindow() : nullptr; }
  // The bar the menu is registered with; null for a menu of its own (a right-click menu).
  Menubar* menubar() const { return bar_; }

  // Makes the popup and its entries, all greyed until the first update pass. A menu of a bar
  // registers with it before its items open, so its submenus follow it in the bar's list.
  void open(MenuHost& host, Menubar* bar, bool hierarchical);
  // Closes the items, leaves the bar and destroys the popup unless a bar or parent menu owns
  // it (the system destroys those with their owner).
  void close();
  // The system has destroyed the popup with the window or bar that held it.
  void forgetNative() {
    popup_.release();
    parent_ = nullptr;
  }

  // The entries in order; separators are null.
  const std::vector<std::shared_ptr<MenuItem>>& entries() const { return entries_; }
  MenuItem* findItem(std::string_view name) const;
  MenuItem* findItemById(int id) const;
  // The native position of the item: the number of entries before it.
  int positionOf(const MenuItem& item) const;

  // Inserts an item (or a separator for none) at a native position counted from 0.
  void insertItem(std::optional<MenuItemDefinition> item, int position);
  // Deletes the entry at a position counted from 1; a position past the end does nothing.
  void deleteItem(int position);
  // Disables every item and forgets its enabler, at the start of an update pass.
  void disableAll();
  // The menu's own part of the update pass.
  void updateMenu(MenuBar& bar, const Event& event, bool modal);
  // Performs the item with this command number, when the menu has it.
  [[nodiscard]] bool choose(int id);

 private:
  friend class MenuItem;
  void appendEntry(MenuItem* item);
  UINT entryFlags(const MenuItem& item) const;

  MenuDefinition definition_;
  std::vector<std::shared_ptr<MenuItem>> entries_;
  MenuHandle popup_;
  MenuHost* host_ = nullptr;
  Menubar* bar_ = nullptr;
  bool hierarchical_ = false;
  HMENU parent_ = nullptr;  // the popup that shows a submenu
  int number_ = 0;
};

}  // namespace qw

#include "framework/menus/menu.h"

#include <algorithm>

#include "framework/menus/menu_host.h"
#include "framework/menus/menu_text.h"
#include "framework/menus/menubar.h"

namespace qw {

namespace {

// Takes a popup out of the menu or bar that shows it, without destroying it.
void detachPopup(HMENU container, HMENU popup) {
  if (!container || !popup) return;
  const int count = GetMenuItemCount(container);
  for (int i = 0; i < count; ++i) {
    if (GetSubMenu(container, i) == popup) {
      RemoveMenu(container, UINT(i), MF_BYPOSITION);
      return;
    }
  }
}

}  // namespace

AcceleratorEntry ctrl(std::string character) {
  AcceleratorEntry entry;
  entry.control = true;
  entry.noInvert = true;
  entry.character = std::move(character);
  return entry;
}

// Items.

MenuItem::MenuItem(MenuItemDefinition definition)
    : name_(std::move(definition.name)),
      title_(std::move(definition.title)),
      character_(std::move(definition.character)),
      shortcut_(std::move(definition.shortcut)),
      action_(std::move(definition.action)),
      enabled_(definition.enabled),
      submenuDefinition_(std::move(definition.submenu)) {}

std::string MenuItem::entryText() const {
  return qw::entryText(title_, character_, shortcut_ ? shortcut_->text() : std::string());
}

void MenuItem::open(Menu& menu, MenuHost& host) {
  menu_ = &menu;
  id_ = host.takeUniqueId();
  if (shortcut_) {
    shortcut_->id = id_;
    if (shortcut_->hasKey()) host.addAccelerator(*shortcut_);
  }
  if (submenuDefinition_) {
    submenu_ = std::make_shared<Menu>(submenuDefinition_());
    submenu_->parent_ = menu.handle();
    submenu_->open(host, menu.bar_, true);
  }
}

void MenuItem::close(MenuHost& host) {
  if (submenu_) {
    submenu_->close();
    submenu_.reset();
  }
  if (id_) host.releaseUniqueId(id_);
  id_ = 0;
  menu_ = nullptr;
  clearClaim();
}

void MenuItem::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (!menu_ || !menu_->handle()) return;
  EnableMenuItem(menu_->handle(), UINT(menu_->positionOf(*this)), MF_BYPOSITION | (enabled ? MF_ENABLED : MF_GRAYED));
}

bool MenuItem::isChecked() const {
  if (!menu_ || !menu_->handle()) return false;
  const UINT state = GetMenuState(menu_->handle(), UINT(id_), MF_BYCOMMAND);
  return state != UINT(-1) && (state & MF_CHECKED);
}

void MenuItem::rewrite(bool checked) {
  if (!menu_ || !menu_->handle() || submenu_) return;
  const std::string text = entryText();
  ModifyMenuA(menu_->handle(), UINT(id_),
              MF_BYCOMMAND | MF_STRING | (checked ? MF_CHECKED : 0) | (enabled_ ? 0 : MF_GRAYED), UINT_PTR(id_),
              text.c_str());
}

void MenuItem::setChecked(bool checked) { rewrite(checked); }

void MenuItem::setTitle(std::string_view title) {
  title_ = std::string(title);
  rewrite(isChecked());
}

std::string MenuItem::nativeText() const {
  if (!menu_ || !menu_->handle()) return {};
  char buffer[256] = {};
  GetMenuStringA(menu_->handle(), UINT(id_), buffer, 255, MF_BYCOMMAND);
  return buffer;
}

void MenuItem::claim(Responder& enabler, bool enabled) {
  if (claimed_) return;
  claimed_ = true;
  enabler_ = enabler.weak();
  setEnabled(enabled);
}

void MenuItem::claim(bool enabled) {
  if (claimed_) return;
  claimed_ = true;
  enabler_.reset();
  setEnabled(enabled);
}

void MenuItem::clearClaim() {
  claimed_ = false;
  enabler_.reset();
}

void MenuItem::choose() {
  if (!enabled_ || !action_ || !menu_) return;
  // The action may close the menu, and with it this item: keep both alive until it returns.
  const auto menu = menu_->shared_from_this();
  const auto self = std::find_if(menu->entries_.begin(), menu->entries_.end(),
                                 [this](const auto& entry) { return entry.get() == this; });
  const std::shared_ptr<MenuItem> pinned = self != menu->entries_.end() ? *self : nullptr;
  const MenuAction action = action_;
  MenuChoice choice{*menu, *this, enabler_.lock()};
  action(choice);
}

// Menus.

Menu::Menu(MenuDefinition definition) : definition_(std::move(definition)) {
  for (auto& item : definition_.items) {
    entries_.push_back(item.name.empty() && item.title.empty() ? nullptr : std::make_shared<MenuItem>(std::move(item)));
  }
  definition_.items.clear();
}

Menu::~Menu() { close(); }

UINT Menu::entryFlags(const MenuItem& item) const { return MF_STRING | (item.submenu_ ? MF_POPUP : 0) | MF_GRAYED; }

void Menu::appendEntry(MenuItem* item) {
  if (!item) {
    AppendMenuA(popup_.get(), MF_SEPARATOR, 0, "");
  } else if (item->submenu_) {
    AppendMenuA(popup_.get(), entryFlags(*item), UINT_PTR(item->submenu_->handle()), item->title_.c_str());
  } else {
    AppendMenuA(popup_.get(), entryFlags(*item), UINT_PTR(item->id_), item->entryText().c_str());
  }
}

void Menu::open(MenuHost& host, Menubar* bar, bool hierarchical) {
  if (host_) return;
  popup_.reset(CreatePopupMenu());
  if (!popup_) return;
  host_ = &host;
  bar_ = bar;
  hierarchical_ = hierarchical;
  number_ = host.takeUniqueId();
  if (bar_) bar_->insertMenu(shared_from_this(), -1);
  for (const auto& entry : entries_) {
    if (entry) entry->open(*this, host);
    appendEntry(entry.get());
  }
}

void Menu::close() {
  if (!host_) return;
  MenuHost& host = *host_;
  for (const auto& entry : std::vector(entries_)) {
    if (entry) entry->close(host);
  }
  if (bar_) bar_->removeMenu(*this);
  bar_ = nullptr;
  detachPopup(parent_, popup_.get());
  parent_ = nullptr;
  popup_.reset();
  host.releaseUniqueId(number_);
  number_ = 0;
  host_ = nullptr;
}

MenuItem* Menu::findItem(std::string_view name) const {
  for (const auto& entry : entries_) {
    if (entry && entry->name_ == name) return entry.get();
  }
  return nullptr;
}

MenuItem* Menu::findItemById(int id) const {
  if (id == 0) return nullptr;
  for (const auto& entry : entries_) {
    if (entry && entry->id_ == id) return entry.get();
  }
  return nullptr;
}

int Menu::positionOf(const MenuItem& item) const {
  for (int i = 0; i < int(entries_.size()); ++i) {
    if (entries_[i].get() == &item) return i;
  }
  return int(entries_.size());
}

void Menu::insertItem(std::optional<MenuItemDefinition> definition, int position) {
  position = std::clamp(position, 0, int(entries_.size()));
  std::shared_ptr<MenuItem> item = definition ? std::make_shared<MenuItem>(std::move(*definition)) : nullptr;
  entries_.insert(entries_.begin() + position, item);
  if (!popup_) return;
  if (!item) {
    InsertMenuA(popup_.get(), UINT(position), MF_BYPOSITION | MF_SEPARATOR, 0, "");
    return;
  }
  item->open(*this, *host_);
  if (item->submenu_) {
    InsertMenuA(popup_.get(), UINT(position), MF_BYPOSITION | entryFlags(*item), UINT_PTR(item->submenu_->handle()),
                item->title_.c_str());
  } else {
    InsertMenuA(popup_.get(), UINT(position), MF_BYPOSITION | entryFlags(*item), UINT_PTR(item->id_),
                item->entryText().c_str());
  }
}

void Menu::deleteItem(int position) {
  if (position < 1 || position > int(entries_.size())) return;
  const std::shared_ptr<MenuItem> item = entries_[position - 1];
  entries_.erase(entries_.begin() + (position - 1));
  // A submenu takes its own entry out when it closes; every other entry is deleted here.
  const bool hasSubmenu = item && item->submenu_;
  if (item && host_) item->close(*host_);
  if (popup_ && !hasSubmenu) DeleteMenu(popup_.get(), UINT(position - 1), MF_BYPOSITION);
}

void Menu::disableAll() {
  for (const auto& entry : entries_) {
    if (!entry) continue;
    entry->setEnabled(false);
    entry->clearClaim();
  }
}

void Menu::updateMenu(MenuBar& bar, const Event& event, bool modal) {
  if (definition_.update) definition_.update(*this, bar, event, modal);
}

bool Menu::choose(int id) {
  MenuItem* item = findItemById(id);
  if (!item) return false;
  item->choose();
  return true;
}

}  // namespace qw

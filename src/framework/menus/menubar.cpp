#include "framework/menus/menubar.h"

#include <algorithm>

#include "framework/controls/edit_text.h"
#include "framework/menus/menu_host.h"
#include "framework/menus/menu_text.h"
#include "framework/windows/window_host.h"

namespace qw {

Menubar::Menubar(MenuHost& host) : host_(host) {}

Menubar::~Menubar() { close(); }

void Menubar::open(std::vector<MenuDefinition> menus) {
  bar_.reset(CreateMenu());
  for (auto& definition : menus) {
    auto menu = std::make_shared<Menu>(std::move(definition));
    menu->open(host_, this, false);
  }
  draw();
}

void Menubar::close() {
  // Each menu leaves the list as it closes.
  for (auto menus = menus_; !menus.empty(); menus.pop_back()) menus.back()->close();
  menus_.clear();
  bar_.reset();
}

void Menubar::draw() {
  if (bar_ && host_.menuWindow()) DrawMenuBar(host_.menuWindow());
}

void Menubar::insertMenu(std::shared_ptr<Menu> menu, int position) {
  menus_.push_back(menu);
  if (menu->isHierarchical() || !bar_) return;
  const std::string text = markAccess(menu->title(), menu->character());
  if (position < 0) {
    AppendMenuA(bar_.get(), MF_POPUP | MF_STRING, UINT_PTR(menu->handle()), text.c_str());
  } else {
    InsertMenuA(bar_.get(), UINT(position), MF_BYPOSITION | MF_POPUP | MF_STRING, UINT_PTR(menu->handle()),
                text.c_str());
  }
}

void Menubar::removeMenu(Menu& menu) {
  const auto found = std::find_if(menus_.begin(), menus_.end(), [&](const auto& m) { return m.get() == &menu; });
  if (found == menus_.end()) return;
  // The list may hold the last reference: keep the menu alive until it has left the bar.
  const std::shared_ptr<Menu> pinned = *found;
  menus_.erase(found);
  if (!bar_ || menu.isHierarchical()) return;
  const int count = GetMenuItemCount(bar_.get());
  for (int i = 0; i < count; ++i) {
    if (GetSubMenu(bar_.get(), i) == menu.handle()) {
      RemoveMenu(bar_.get(), UINT(i), MF_BYPOSITION);
      break;
    }
  }
}

void Menubar::onCommand(Event& event) {
  // A shortcut is judged on the items' states as they are now, not as the last idle pass
  // left them: typing into a field can have made "Save" apply since.
  if (event.wParamHi() != 1) {
    chooseMenu(event.wParamLo());
    return;
  }
  updateMenus(event);
  const ShortcutScope shortcut;
  chooseMenu(event.wParamLo());
}

bool Menubar::chooseMenu(int id) {
  for (const auto& menu : std::vector(menus_)) {
    if (menu->choose(id)) return true;
  }
  return false;
}

std::pair<Menu*, MenuItem*> Menubar::findItemById(int id) const {
  for (const auto& menu : menus_) {
    if (auto* item = menu->findItemById(id)) return {menu.get(), item};
  }
  return {menus_.empty() ? nullptr : menus_.back().get(), nullptr};
}

Menu* Menubar::findMenu(std::string_view name) const {
  for (const auto& menu : menus_) {
    if (menu->name() == name) return menu.get();
  }
  return nullptr;
}

std::pair<Menu*, MenuItem*> Menubar::findMenuItem(std::string_view name) const {
  for (const auto& menu : menus_) {
    if (auto* item = menu->findItem(name)) return {menu.get(), item};
  }
  return {nullptr, nullptr};
}

void Menubar::setItemEnabled(std::string_view name, Responder& enabler, bool enabled) {
  if (auto* item = findMenuItem(name).second) item->claim(enabler, enabled);
}

void Menubar::setItemEnabled(std::string_view name, KeyTarget* enabler, bool enabled) {
  if (auto* item = findMenuItem(name).second) item->claim(enabler, enabled);
}

std::optional<bool> Menubar::itemEnabled(std::string_view name) const {
  if (auto* item = findMenuItem(name).second) return item->isEnabled();
  return std::nullopt;
}

void Menubar::chooseItem(std::string_view name) {
  if (auto* item = findMenuItem(name).second) item->choose();
}

HMENU Menubar::menuNamed(std::string_view name) const {
  Menu* menu = findMenu(name);
  return menu ? menu->handle() : nullptr;
}

void Menubar::setItemString(std::string_view name, std::string_view text) {
  if (auto* item = findMenuItem(name).second) item->setTitle(text);
}

void Menubar::setItemChecked(std::string_view name, bool checked) {
  if (auto* item = findMenuItem(name).second) item->setChecked(checked);
}

std::optional<bool> Menubar::isItemChecked(std::string_view name) const {
  if (auto* item = findMenuItem(name).second) return item->isChecked();
  return std::nullopt;
}

void Menubar::modalMenus() {
  for (const auto& menu : menus_) menu->disableAll();
}

void Menubar::updateMenus(const Event& event) {
  const MenuUpdateParticipants who = participants_ ? participants_() : MenuUpdateParticipants{};
  modalMenus();
  for (const auto& responder : who.beforeMenus) {
    if (responder) responder->updateMenus(*this, event, who.modal);
  }
  for (const auto& menu : std::vector(menus_)) menu->updateMenu(*this, event, who.modal);
  if (who.afterMenus) who.afterMenus->updateMenus(*this, event, who.modal);
  draw();
}

}  // namespace qw

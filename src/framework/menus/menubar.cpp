#include "framework/menus/menubar.h"

#include <algorithm>

#include "framework/app/application.h"
#include "framework/app/application_commander.h"
#include "framework/app/desktop.h"
#include "framework/app/event.h"
#include "framework/controls/edit_text.h"
#include "framework/menus/menu_host.h"
#include "framework/menus/menu_text.h"
#include "framework/windows/window.h"

namespace qw {

namespace {

// A window's side of its bar: its native window, the program's numbers and its table of
// shortcuts.
class WindowMenuHost final : public MenuHost {
 public:
  explicit WindowMenuHost(Window& window) : window_(window) {}
  HWND menuWindow() const override { return window_.handle(); }
  int takeUniqueId() override {
    Desktop* theDesktop = desktop();
    return theDesktop ? theDesktop->uniqueId().value_or(0) : 0;
  }
  void releaseUniqueId(int id) override {
    if (Desktop* theDesktop = desktop(); theDesktop && id) theDesktop->releaseId(id);
  }
  void addAccelerator(const AcceleratorEntry& entry) override { window_.addAccelerator(entry); }

 private:
  Window& window_;
};

}  // namespace

Menubar::Menubar(std::unique_ptr<MenuHost> host) : host_(std::move(host)) {}

void Menubar::install(std::function<std::optional<MenuDefinition>(std::string_view)> catalog,
                      std::vector<std::string> initialMenus) {
  Window::setMenuBarFactory([catalog = std::move(catalog), initialMenus = std::move(initialMenus)](Window& window) {
    std::vector<MenuDefinition> menus;
    for (const auto& name : window.menus().empty() ? initialMenus : window.menus()) {
      if (auto definition = catalog(name)) menus.push_back(std::move(*definition));
    }
    auto bar = std::make_unique<Menubar>(std::make_unique<WindowMenuHost>(window));
    bar->open(std::move(menus));
    return bar;
  });
}

Menubar::~Menubar() { close(); }

void Menubar::open(std::vector<MenuDefinition> menus) {
  bar_.reset(CreateMenu());
  for (auto& definition : menus) {
    auto menu = std::make_shared<Menu>(std::move(definition));
    menu->open(*host_, this, false);
  }
  draw();
}

void Menubar::close() {
  // A window destroys the bar it shows, and every popup in it, when it is destroyed itself.
  if (bar_ && !IsMenu(bar_.get())) {
    bar_.release();
    for (const auto& menu : menus_) menu->forgetNative();
  }
  // Each menu leaves the list as it closes.
  for (auto menus = menus_; !menus.empty(); menus.pop_back()) menus.back()->close();
  menus_.clear();
  bar_.reset();
}

void Menubar::draw() {
  if (bar_ && host_->menuWindow()) DrawMenuBar(host_->menuWindow());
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
  // The states were brought up to date as the shortcut was judged (WM_INITMENU).
  std::optional<ShortcutScope> shortcut;
  if (event.wParamHi() == 1) shortcut.emplace();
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
  Desktop* theDesktop = desktop();
  const bool modal = theDesktop && theDesktop->isModal();
  modalMenus();
  if (Application* app = application()) app->updateMenus(*this, event, modal);
  if (ApplicationCommander* theCommander = commander()) theCommander->updateMenus(*this, event, modal);
  // The windows and the target may close during the pass: they are held until it ends.
  const std::shared_ptr<DesktopWindow> front = theDesktop ? theDesktop->frontWindow() : nullptr;
  if (front) front->updateMenus(*this, event, modal);
  if (const auto theTarget = target(); theTarget && theTarget != front) theTarget->updateMenus(*this, event, modal);
  for (const auto& menu : std::vector(menus_)) menu->updateMenu(*this, event, modal);
  if (auto main = theDesktop ? theDesktop->mainWindow() : nullptr; main && main != front)
    main->updateMenus(*this, event, modal);
  draw();
}

}  // namespace qw

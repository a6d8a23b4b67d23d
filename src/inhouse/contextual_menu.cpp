#include "inhouse/contextual_menu.h"

#include "framework/app/application.h"
#include "framework/app/desktop.h"
#include "framework/windows/window.h"

namespace qw {

// The owner window as the menu's items see it: its native window, the program's command
// numbers and its accelerators.
class ContextualMenu::Host final : public MenuHost {
 public:
  explicit Host(Window& window) : window_(window) {}
  HWND menuWindow() const override { return window_.handle(); }
  int takeUniqueId() override {
    Desktop* theDesktop = desktop();
    return theDesktop ? theDesktop->uniqueId().value_or(0) : 0;
  }
  void releaseUniqueId(int id) override {
    if (Desktop* theDesktop = desktop()) theDesktop->releaseId(id);
  }
  void addAccelerator(const AcceleratorEntry& entry) override { window_.addAccelerator(entry); }

 private:
  Window& window_;
};

ContextualMenu::ContextualMenu(std::function<MenuDefinition()> definition) : definition_(std::move(definition)) {}

ContextualMenu::~ContextualMenu() { close(); }

void ContextualMenu::open(Window& owner) {
  if (isOpen()) return;
  host_ = std::make_unique<Host>(owner);
  menu_ = std::make_shared<Menu>(definition_());
  // A menu of its own: no bar's update pass greys what the window has just enabled.
  menu_->open(*host_, nullptr, true);
}

void ContextualMenu::close() {
  if (menu_) menu_->close();
  menu_.reset();
}

void ContextualMenu::restore() {
  if (!menu_) return;
  for (std::size_t n = menu_->entries().size(); n > 0; --n) menu_->deleteItem(1);
  MenuDefinition fresh = definition_();
  for (auto entry = fresh.items.rbegin(); entry != fresh.items.rend(); ++entry) {
    if (entry->name.empty()) {
      menu_->insertItem(std::nullopt, 0);
    } else {
      // A restored item counts as enabled but shows greyed until the window enables it: one
      // the window leaves alone stays in sight, greyed.
      entry->enabled = true;
      menu_->insertItem(std::move(*entry), 0);
      EnableMenuItem(menu_->handle(), 0, MF_BYPOSITION | MF_GRAYED);
    }
  }
}

void ContextualMenu::setItemEnabled(std::string_view name, bool enabled) {
  if (!menu_) return;
  if (MenuItem* item = menu_->findItem(name)) item->setEnabled(enabled);
}

void ContextualMenu::removeDisabledItems() {
  if (!menu_) return;
  const auto& entries = menu_->entries();
  for (int position = int(entries.size()); position >= 1; --position) {
    const std::shared_ptr<MenuItem>& item = entries[position - 1];
    if (item && !item->isEnabled()) menu_->deleteItem(position);
  }
}

void ContextualMenu::removeMultipleSeparators() {
  if (!menu_) return;
  const auto& entries = menu_->entries();
  for (int position = int(entries.size()); position >= 2; --position) {
    if (position <= int(entries.size()) && !entries[position - 1] && !entries[position - 2])
      menu_->deleteItem(position);
  }
  if (!entries.empty() && !entries.back()) menu_->deleteItem(int(entries.size()));
}

void ContextualMenu::display(Point screen, Point local) {
  if (!isOpen()) return;
  location_ = local;
  removeDisabledItems();
  removeMultipleSeparators();
  TrackPopupMenu(menu_->handle(), TPM_RIGHTBUTTON, screen.h, screen.v, 0, host_->menuWindow(), nullptr);
}

void ContextualMenu::onCommand(int id) {
  if (menu_) (void)menu_->choose(id);
}

}  // namespace qw

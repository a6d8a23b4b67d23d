#include "inhouse/contextual_menu_window.h"

#include "framework/app/event.h"

namespace qw {

MenuDefinition ContextualMenuWindow::whatsThisMenu() {
  // This program has no context help, so the item shows nothing.
  return {.name = "Abstract Contextual Menu", .items = {{.name = "What's This?", .title = "What's This?"}}};
}

ContextualMenuWindow::ContextualMenuWindow(Options options, std::function<MenuDefinition()> menu)
    : Window(std::move(options)) {
  if (menu) menu_ = std::make_unique<ContextualMenu>(std::move(menu));
}

bool ContextualMenuWindow::open(std::shared_ptr<Window> owner) {
  const bool first = !isOpen();
  if (!Window::open(std::move(owner))) return false;
  if (first && menu_) menu_->open(*this);
  return true;
}

bool ContextualMenuWindow::dismiss(bool takeTarget) {
  if (!Window::dismiss(takeTarget)) return false;
  if (menu_) menu_->close();
  return true;
}

void ContextualMenuWindow::setUpContextualMenu(ContextualMenu& menu) { menu.setItemEnabled("What's This?", true); }

void ContextualMenuWindow::mouseDownRight(Event& event) {
  // The click never reaches the items: it only shows the menu.
  if (!menu_ || !isOpen()) return;
  auto pin = shared_from_this();
  // The menu's items act on the front window, so the clicked one comes to the front first.
  bringToFront();
  menu_->restore();
  setUpContextualMenu(*menu_);
  menu_->display(event.where(), localWhere(event));
}

void ContextualMenuWindow::onCommand(Event& event) {
  if (event.message() == WM_COMMAND && event.lParam() == 0 && event.wParamHi() == 0) {
    auto pin = shared_from_this();
    if (menu_) menu_->onCommand(event.wParamLo());
    return;
  }
  Window::onCommand(event);
}

}  // namespace qw

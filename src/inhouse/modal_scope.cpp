#include "inhouse/modal_scope.h"

#include <windows.h>

#include "framework/app/desktop.h"
#include "framework/app/desktop_window.h"

namespace qw {

ModalScope::ModalScope(Desktop* desktop) : desktop_(desktop) {
  if (desktop_ == nullptr) return;
  for (const std::shared_ptr<DesktopWindow>& palette : desktop_->floatingWindows()) {
    if (palette->handle() == nullptr || !IsWindowVisible(palette->handle())) continue;
    ShowWindow(palette->handle(), SW_HIDE);
    hidden_.push_back(palette);
  }
  desktop_->holdFloatersHidden();
  wasModal_ = desktop_->isModal();
  desktop_->setModal(true);
}

ModalScope::~ModalScope() {
  if (desktop_ == nullptr) return;
  desktop_->releaseFloaters();
  desktop_->setModal(wasModal_);
  for (const std::weak_ptr<DesktopWindow>& weak : hidden_) {
    const std::shared_ptr<DesktopWindow> palette = weak.lock();
    if (palette && palette->handle() != nullptr) ShowWindow(palette->handle(), SW_SHOWNOACTIVATE);
  }
}

}  // namespace qw

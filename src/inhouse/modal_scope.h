// What every alert, file dialog and modal editor does while it is up: the palettes that are
// showing go out of sight, and stay so whatever window is activated meanwhile, and the
// desktop counts as modal, so that the menus stay disabled.
// When the scope ends the same palettes show again and the modal flag gets back the value it
// had, so a modal editor that opened the alert still keeps the menus disabled.
#pragma once

#include <memory>
#include <vector>

namespace qw {

class Desktop;
class DesktopWindow;

class ModalScope {
 public:
  // Nothing happens without a desktop.
  explicit ModalScope(Desktop* desktop);
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;
  ~ModalScope();

 private:
  Desktop* desktop_;
  bool wasModal_ = false;
  // Weak: a palette may close while the dialog is up.
  std::vector<std::weak_ptr<DesktopWindow>> hidden_;
};

}  // namespace qw

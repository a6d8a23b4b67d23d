// The base of the wrappers of native controls: the control's window, the one font handle it
// owns, and enabling. State lives in the wrapper while the control does not exist and is
// mirrored into it while it does.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "framework/media/font.h"
#include "framework/media/handle.h"
#include "framework/windows/window_item.h"

namespace qw {

class NativeControl : public WindowItem {
 public:
  HWND handle() const override { return handle_; }
  void close() override;
  // Enables or disables the native window itself (a bare WM_ENABLE disables nothing).
  void setActive(bool active) override;
  bool targetable() const override { return true; }
  void enter() override;

  const std::optional<Font>& font() const { return font_; }
  void setFont(std::optional<Font> font);
  bool hasFont() const override { return true; }
  // A copy of the control's font; setFonts hands the control the first.
  std::vector<std::shared_ptr<Font>> fonts() const override;
  void setFonts(const std::vector<std::shared_ptr<Font>>& fonts) override;

  // The item holds the keyboard of its window.
  bool isTarget() const;

 protected:
  template <typename O>
  NativeControl(std::string name, const O& options) : WindowItem(std::move(name)) {
    applyOptions(options);
    if constexpr (requires { options.font; }) font_ = options.font;
  }

  // Creates the control in the owner's window with the item's style and frame.
  void create(const char* className, const std::string& text);
  void destroy();
  // Hands the control a fresh font made from the description; the one it replaces is freed.
  void useFont();
  // Selects the control's font, or a default one, into the printer's device.
  void useFontForPrinting() const;
  // The printer font's line height; 0 without a printer.
  static int printerLineHeight();
  // A message to the control. A subclassed control's own procedure gets it directly: the
  // program's procedure would find no item for it while its view is being taken apart.
  LRESULT send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  // The control's window text; the stored text while it has no window.
  std::string nativeText() const;
  // The control's own procedure takes the message; true when it answered 0.
  bool passToControl(Event& event);

  HWND handle_ = nullptr;

 private:
  std::optional<Font> font_;
  FontHandle fontHandle_;
};

}  // namespace qw

#include "framework/controls/native_control.h"

#include <vector>

#include "framework/media/printer.h"
#include "framework/windows/window.h"

namespace qw {

void NativeControl::create(const char* className, const std::string& text) {
  handle_ = createNative(className, text);
  if (handle_ && font_) useFont();
}

void NativeControl::destroy() {
  if (handle_) {
    DestroyWindow(handle_);
    handle_ = nullptr;
  }
  fontHandle_.reset();
}

void NativeControl::close() {
  destroy();
  WindowItem::close();
}

void NativeControl::setActive(bool active) {
  WindowItem::setActive(active);
  if (handle_) EnableWindow(handle_, active);
}

void NativeControl::enter() {
  if (handle_) SetFocus(handle_);
}

std::vector<std::shared_ptr<Font>> NativeControl::fonts() const {
  if (!hasFont()) return {};
  return {std::make_shared<Font>(font_.value_or(Font()))};
}

void NativeControl::setFonts(const std::vector<std::shared_ptr<Font>>& fonts) {
  if (!fonts.empty() && fonts.front()) setFont(*fonts.front());
}

void NativeControl::setFont(std::optional<Font> font) {
  font_ = std::move(font);
  useFont();
}

void NativeControl::useFontForPrinting() const {
  if (font_ && fontHandle_)
    font_->useForPrinting();
  else
    Font::useSystemForPrinting();
}

int NativeControl::printerLineHeight() {
  TEXTMETRICA metrics{};
  return printerDc() && GetTextMetricsA(printerDc(), &metrics) ? metrics.tmHeight : 0;
}

void NativeControl::useFont() {
  if (!handle_) return;
  FontHandle fresh = font_ ? font_->createFont() : FontHandle();
  send(WM_SETFONT, WPARAM(fresh.get()), TRUE);
  // The control no longer uses the old handle once it has the new one.
  fontHandle_ = std::move(fresh);
}

bool NativeControl::isTarget() const {
  Window* w = window();
  return w && w->currentTarget().get() == this;
}

LRESULT NativeControl::send(UINT message, WPARAM wParam, LPARAM lParam) const {
  if (!handle_) return 0;
  if (WNDPROC own = originalProc()) return CallWindowProcA(own, handle_, message, wParam, lParam);
  return SendMessageA(handle_, message, wParam, lParam);
}

std::string NativeControl::nativeText() const {
  const LRESULT length = send(WM_GETTEXTLENGTH);
  if (length <= 0) return {};
  std::vector<char> buffer(std::size_t(length) + 1);
  // The announced length may be more than the text; keep what was copied.
  const LRESULT copied = send(WM_GETTEXT, WPARAM(length + 1), LPARAM(buffer.data()));
  return std::string(buffer.data(), std::size_t(copied > 0 ? copied : 0));
}

bool NativeControl::passToControl(Event& event) {
  auto result = callOriginalProc(event);
  if (!result) return false;
  event.setResult(*result);
  return *result == 0;
}

}  // namespace qw

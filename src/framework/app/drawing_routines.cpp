#include "framework/app/drawing_routines.h"

#include <string>

#include "framework/app/application.h"
#include "framework/app/desktop.h"
#include "framework/media/device.h"
#include "framework/media/graphic_resource.h"

namespace qw {

namespace {

HWND messageOwner() {
  if (const std::shared_ptr<DesktopWindow> front = frontWindow()) return front->handle();
  const Desktop* theDesktop = desktop();
  const std::shared_ptr<DesktopWindow> main = theDesktop ? theDesktop->mainWindow() : nullptr;
  return main ? main->handle() : nullptr;
}

Point mouseFor(HDC device, HWND window) {
  POINT origin{};
  GetWindowOrgEx(device, &origin);
  POINT cursor{};
  GetCursorPos(&cursor);
  ScreenToClient(window, &cursor);
  return {origin.y + cursor.y, origin.x + cursor.x};
}

}  // namespace

void moveTo(HDC device, int h, int v) {
  if (device != nullptr) MoveToEx(device, h, v, nullptr);
}

void lineTo(HDC device, int h, int v) {
  if (device != nullptr) LineTo(device, h, v);
}

void frameRect(HDC device, const Rect& rect) {
  if (device == nullptr) return;
  const RECT r = toRECT(rect);
  FrameRect(device, &r, static_cast<HBRUSH>(GetCurrentObject(device, OBJ_BRUSH)));
}

void fillRectangle(HDC device, const Rect& rect) {
  if (device != nullptr) Rectangle(device, rect.left, rect.top, rect.right, rect.bottom);
}

void drawBitmap(HDC device, HBITMAP bitmap, const Rect& rect) { copyBitmap(device, bitmap, rect, true); }

void textBox(HDC device, std::string_view text, TextJustification justification, const Rect& box) {
  if (text.empty() || device == nullptr) {
    sysBeep();
    return;
  }
  const UINT alignment = justification == TextJustification::Centered ? DT_CENTER
                         : justification == TextJustification::Right  ? DT_RIGHT
                                                                      : DT_LEFT;
  RECT inside = toRECT(box.inset(2, 2));
  const std::string line(text);
  DrawTextA(device, line.c_str(), -1, &inside, DT_SINGLELINE | alignment);
}

Point mouseIn(HDC device) { return mouseFor(device, WindowFromDC(device)); }

Point mouseIn(HWND window) {
  const WindowDc device(window);
  return mouseFor(device.get(), window);
}

Point localToGlobal(HDC device, Point point) {
  POINT p{point.h, point.v};
  ClientToScreen(WindowFromDC(device), &p);
  return {p.y, p.x};
}

bool stillDown() {
  // The primary button: the right one for a user who swapped them.
  const int button = GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
  return (GetAsyncKeyState(button) & 0x8000) != 0;
}

std::int64_t tickCount() { return qw::tickCount(clock().now()); }

void sysBeep() { MessageBeep(MB_ICONASTERISK); }

void showError(std::string_view text) {
  MessageBeep(MB_ICONEXCLAMATION);
  const std::string message(text);
  MessageBoxA(messageOwner(), message.c_str(), nullptr, MB_OK | MB_ICONEXCLAMATION | MB_SETFOREGROUND);
}

void showInfo(std::string_view text) {
  const std::string message(text);
  MessageBoxA(messageOwner(), message.c_str(), nullptr, MB_OK | MB_ICONINFORMATION | MB_SETFOREGROUND);
}

HDC getDC() {
  const std::shared_ptr<DesktopWindow> front = frontWindow();
  return GetDC(front ? front->handle() : nullptr);
}

void releaseDC(HDC device) { ReleaseDC(WindowFromDC(device), device); }

}  // namespace qw

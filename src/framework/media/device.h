// Device contexts and the paired calls around them. Drawing goes to the current device,
// which a scope sets for its lifetime (nested scopes restore the outer device); painting,
// borrowing a window's device, selecting an object and saving a device's state are scope
// objects, each written once here.
//
// Fonts, pens and brushes that the drawing operations make are left selected in the device
// that drew with them; the device remembers them, and the next selection of the same kind
// deletes the one it displaces only when it is one of these. An object that a control or
// a view selected itself is never deleted here.
#pragma once

#include <windows.h>

#include "base/geometry.h"
#include "framework/media/handle.h"

namespace qw {

// The device that drawing uses now; 0 when none is set.
HDC currentDevice();

// Makes a device current for its lifetime.
class CurrentDevice {
 public:
  explicit CurrentDevice(HDC dc);
  ~CurrentDevice();
  CurrentDevice(const CurrentDevice&) = delete;
  CurrentDevice& operator=(const CurrentDevice&) = delete;

 private:
  HDC previous_;
};

// Selects the object and deletes the object it displaces when that is one the drawing
// operations left there earlier; the new object then stays selected and is remembered.
// Without a device, or when the system refuses the selection, the new object is deleted.
void leaveSelected(HDC dc, FontHandle font);
void leaveSelected(HDC dc, PenHandle pen);
void leaveSelected(HDC dc, BrushHandle brush);
// Selects a stock object (SYSTEM_FONT, BLACK_PEN, WHITE_BRUSH, ...) by the same rule.
void leaveStockSelected(HDC dc, int stockObject);
// Puts stock objects in place of the ones left in the device and deletes those. The scopes
// below that end a device call it; a device borrowed some other way calls it before it goes.
void releaseLeftSelections(HDC dc);

namespace handle_traits {
// Device contexts that were created (memory and printer devices); a window's device is
// given back by WindowDc instead.
struct CreatedDc {
  using Type = HDC;
  static Type none() { return nullptr; }
  static void close(Type h) {
    releaseLeftSelections(h);
    DeleteDC(h);
  }
};
}  // namespace handle_traits

using DcHandle = UniqueHandle<handle_traits::CreatedDc>;

// A memory device compatible with the given one (the screen for 0).
DcHandle makeCompatibleDc(HDC dc);

// A window's device, from GetDC to ReleaseDC; the whole screen for window 0.
class WindowDc {
 public:
  explicit WindowDc(HWND window);
  ~WindowDc();
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  HDC get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// BeginPaint to EndPaint; the paint device is the current device meanwhile.
class PaintScope {
 public:
  explicit PaintScope(HWND window);
  ~PaintScope();
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;
  HDC dc() const { return paint_.hdc; }
  // The area to be painted.
  Rect area() const;
  bool eraseBackground() const { return paint_.fErase != FALSE; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
  HDC previous_;
};

// SelectObject for a scope: the displaced object is selected again at its end. The scope
// does not own the object it selects.
class Selection {
 public:
  Selection(HDC dc, HGDIOBJ object);
  ~Selection();
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;
  HGDIOBJ displaced() const { return displaced_; }

 private:
  HDC dc_;
  HGDIOBJ displaced_;
};

// SaveDC to RestoreDC: colours, modes and selections come back at the end.
class SavedDc {
 public:
  explicit SavedDc(HDC dc);
  ~SavedDc();
  SavedDc(const SavedDc&) = delete;
  SavedDc& operator=(const SavedDc&) = delete;

 private:
  HDC dc_;
  int saved_;
};

inline RECT toRECT(const Rect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }
inline Rect fromRECT(const RECT& r) { return Rect{r.top, r.left, r.bottom, r.right}; }

}  // namespace qw

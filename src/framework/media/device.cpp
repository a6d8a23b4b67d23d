#include "framework/media/device.h"

#include <algorithm>
#include <vector>

namespace qw {

namespace {

HDC theCurrentDevice = nullptr;

// What the drawing operations left selected in one device, a slot per kind, and older
// objects of theirs that something else displaced and may still select again.
struct LeftSelections {
  HDC dc = nullptr;
  GdiObjectHandle font;
  GdiObjectHandle pen;
  GdiObjectHandle brush;
  std::vector<GdiObjectHandle> retired;
};

std::vector<LeftSelections>& leftSelections() {
  static std::vector<LeftSelections> all;
  return all;
}

LeftSelections& selectionsOf(HDC dc) {
  auto& all = leftSelections();
  auto found = std::find_if(all.begin(), all.end(), [dc](const LeftSelections& s) { return s.dc == dc; });
  if (found != all.end()) return *found;
  all.emplace_back();
  all.back().dc = dc;
  return all.back();
}

enum class Kind { Font, Pen, Brush };

GdiObjectHandle& slotOf(LeftSelections& s, Kind kind) {
  switch (kind) {
    case Kind::Font:
      return s.font;
    case Kind::Pen:
      return s.pen;
    case Kind::Brush:
      break;
  }
  return s.brush;
}

Kind kindOfStock(int stockObject) {
  switch (stockObject) {
    case WHITE_PEN:
    case BLACK_PEN:
    case NULL_PEN:
    case DC_PEN:
      return Kind::Pen;
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case ANSI_VAR_FONT:
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT:
    case SYSTEM_FIXED_FONT:
    case DEFAULT_GUI_FONT:
      return Kind::Font;
    default:
      return Kind::Brush;
  }
}

// The one place where an object is left selected. `owned` is empty for stock objects.
void select(HDC dc, Kind kind, HGDIOBJ object, GdiObjectHandle owned) {
  if (!dc || !object) return;
  HGDIOBJ displaced = SelectObject(dc, object);
  if (!displaced || displaced == HGDI_ERROR) return;
  auto& s = selectionsOf(dc);
  auto& slot = slotOf(s, kind);
  if (slot && slot.get() != displaced) s.retired.push_back(std::move(slot));
  slot = std::move(owned);
}

}  // namespace

HDC currentDevice() { return theCurrentDevice; }

CurrentDevice::CurrentDevice(HDC dc) : previous_(std::exchange(theCurrentDevice, dc)) {}
CurrentDevice::~CurrentDevice() { theCurrentDevice = previous_; }

void leaveSelected(HDC dc, FontHandle font) {
  HGDIOBJ object = font.get();
  select(dc, Kind::Font, object, GdiObjectHandle(font.release()));
}

void leaveSelected(HDC dc, PenHandle pen) {
  HGDIOBJ object = pen.get();
  select(dc, Kind::Pen, object, GdiObjectHandle(pen.release()));
}

void leaveSelected(HDC dc, BrushHandle brush) {
  HGDIOBJ object = brush.get();
  select(dc, Kind::Brush, object, GdiObjectHandle(brush.release()));
}

void leaveStockSelected(HDC dc, int stockObject) {
  select(dc, kindOfStock(stockObject), GetStockObject(stockObject), GdiObjectHandle());
}

void releaseLeftSelections(HDC dc) {
  auto& all = leftSelections();
  auto found = std::find_if(all.begin(), all.end(), [dc](const LeftSelections& s) { return s.dc == dc; });
  if (found == all.end()) return;
  // Ours must leave the device before they can be deleted, the older ones included.
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  SelectObject(dc, GetStockObject(BLACK_PEN));
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  all.erase(found);
}

DcHandle makeCompatibleDc(HDC dc) { return DcHandle(CreateCompatibleDC(dc)); }

WindowDc::WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}

WindowDc::~WindowDc() {
  if (!dc_) return;
  const DWORD error = GetLastError();
  releaseLeftSelections(dc_);
  ReleaseDC(window_, dc_);
  SetLastError(error);
}

PaintScope::PaintScope(HWND window) : window_(window) {
  BeginPaint(window, &paint_);
  previous_ = std::exchange(theCurrentDevice, paint_.hdc);
}

PaintScope::~PaintScope() {
  theCurrentDevice = previous_;
  const DWORD error = GetLastError();
  if (paint_.hdc) releaseLeftSelections(paint_.hdc);
  EndPaint(window_, &paint_);
  SetLastError(error);
}

Rect PaintScope::area() const { return fromRECT(paint_.rcPaint); }

Selection::Selection(HDC dc, HGDIOBJ object) : dc_(dc), displaced_(dc && object ? SelectObject(dc, object) : nullptr) {
  if (displaced_ == HGDI_ERROR) displaced_ = nullptr;
}

Selection::~Selection() {
  if (displaced_) SelectObject(dc_, displaced_);
}

SavedDc::SavedDc(HDC dc) : dc_(dc), saved_(dc ? SaveDC(dc) : 0) {}

SavedDc::~SavedDc() {
  if (saved_) RestoreDC(dc_, saved_);
}

}  // namespace qw

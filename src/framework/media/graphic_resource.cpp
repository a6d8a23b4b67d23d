#include "framework/media/graphic_resource.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "base/messages.h"
#include "framework/media/device.h"
#include "framework/media/drawing.h"
#include "framework/media/pen.h"
#include "framework/media/printer.h"

namespace qw {

namespace {

std::uint32_t u32(std::span<const std::byte> bytes, std::size_t at) {
  std::uint32_t value = 0;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

std::uint16_t u16(std::span<const std::byte> bytes, std::size_t at) {
  std::uint16_t value = 0;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

// Loading a graphic puts the standard arrow back, whatever the cursor showed.
void resetCursor() { SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32512))); }

}  // namespace

void GraphicResource::open() {
  load();
  if (invert_) invert_->open();
}

void GraphicResource::close() {
  if (invert_) invert_->close();
  unload();
}

void GraphicResource::draw(const Rect& frame, bool, bool) {
  Pen::useNormal();
  render(currentDevice(), frame);
}

void GraphicResource::print(const Rect& frame, bool) { render(printerDc(), frame); }

void GraphicResource::render(HDC dc, const Rect& rectangle) {
  if (!dc) return;
  if (!inverted_) {
    doDraw(dc, rectangle);
  } else if (invert_) {
    invert_->doDraw(dc, rectangle);
  } else {
    doDraw(dc, rectangle);
    const RECT r = toRECT(rectangle);
    InvertRect(dc, &r);
  }
}

void GraphicResource::invert(const Rect& rectangle) {
  inverted_ = !inverted_;
  // Erasing for the inversion fills with the hollow brush, which changes no pixel.
  draw(rectangle, true, false);
}

bool Icon::eraseForInvert() const { return !inverse() || inverse()->map() != map(); }

HICON Icon::handle() {
  if (!icon_) open();
  return icon_;
}

void Icon::load() {
  icon_ = nullptr;
  const int number = resourceNumber(id());
  if (number > 0 && number <= 0xFFFF) {
    if (size_)
      icon_ = static_cast<HICON>(
          LoadImageA(resourceModule(), MAKEINTRESOURCEA(number), IMAGE_ICON, size_->width, size_->height, LR_SHARED));
    else
      icon_ = LoadIconA(resourceModule(), MAKEINTRESOURCEA(number));
  }
  resetCursor();
}

Rect Icon::drawRect(const Rect& rectangle) const {
  if (!size_ || map()) return rectangle;
  const int top = rectangle.top + (rectangle.height() - size_->height) / 2;
  const int left = rectangle.left + (rectangle.width() - size_->width) / 2;
  return {top, left, top + size_->height, left + size_->width};
}

void Icon::doDraw(HDC dc, const Rect& rectangle) {
  HICON icon = handle();
  if (!icon) return;
  const Rect r = drawRect(rectangle);
  if (map() || size_) {
    DrawIconEx(dc, r.left, r.top, icon, r.width(), r.height(), 0, nullptr, DI_NORMAL);
  } else {
    DrawIcon(dc, r.left, r.top, icon);
  }
}

HBITMAP Picture::handle() {
  if (!bitmap_) open();
  return bitmap_.get();
}

Size Picture::size() {
  BITMAP info{};
  if (HBITMAP bitmap = handle(); bitmap && GetObjectA(bitmap, sizeof info, &info)) {
    return {static_cast<int>(info.bmHeight), static_cast<int>(info.bmWidth)};
  }
  return {};
}

void Picture::load() {
  if (kind_ == Kind::Bitmap && bitmap_ && GetObjectType(bitmap_.get()) == OBJ_BITMAP) return;
  bitmap_.reset();
  const int* number = std::get_if<int>(&id());
  const std::string key =
      number ? "p" + std::to_string(kind_ == Kind::Bitmap ? *number : std::abs(*number)) : std::get<std::string>(id());
  if (key.empty() || (number && *number == 0)) {
    resetCursor();
    return;
  }
  const NamedResource named = lookUpName(key);
  Resource dib(2);  // the bitmap type
  if (named.kind != ResourceKind::None) {
    dib.setId(named.number);
  } else if (number) {
    dib.setId(*number);
  }
  if (named.kind != ResourceKind::None || number) {
    dib.open();
    if (dib.isLoaded()) bitmap_ = dibToBitmap(nullptr, dib.data());
  }
  resetCursor();
}

void Picture::doDraw(HDC dc, const Rect& rectangle) {
  if (HBITMAP bitmap = handle()) copyBitmap(dc, bitmap, drawRect(rectangle), map());
}

void copyBitmap(HDC dc, HBITMAP bitmap, const Rect& rectangle, bool stretch) {
  if (dc == nullptr || bitmap == nullptr) return;
  DcHandle memory = makeCompatibleDc(dc);
  if (!memory) return;
  Selection selected(memory.get(), bitmap);
  const Xywh to = rectToXywh(rectangle);
  if (stretch) {
    BITMAP info{};
    GetObjectA(bitmap, sizeof info, &info);
    StretchBlt(dc, to.x, to.y, to.width, to.height, memory.get(), 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
  } else {
    BitBlt(dc, to.x, to.y, to.width, to.height, memory.get(), 0, 0, SRCCOPY);
  }
}

bool isWin30Dib(std::span<const std::byte> header) { return header.size() >= 4 && u32(header, 0) == 40; }

int dibNumberOfColors(std::span<const std::byte> header) {
  const bool win30 = isWin30Dib(header);
  if (win30 && header.size() >= 36 && u32(header, 32) != 0) return static_cast<int>(u32(header, 32));
  const std::size_t at = win30 ? 14 : 10;
  if (header.size() < at + 2) return 0;
  const int bits = u16(header, at);
  if (bits == 1) return 2;
  return bits < 16 ? 1 << bits : 0;
}

int dibPaletteSize(std::span<const std::byte> header) {
  return dibNumberOfColors(header) * (isWin30Dib(header) ? 4 : 3);
}

BitmapHandle dibToBitmap(HDC dc, std::span<const std::byte> dib) {
  if (dib.size() < sizeof(BITMAPINFOHEADER) || !isWin30Dib(dib)) return BitmapHandle();
  BITMAPINFOHEADER header{};
  std::memcpy(&header, dib.data(), sizeof header);
  std::size_t offset = sizeof header + static_cast<std::size_t>(dibPaletteSize(dib));
  // Bit-field masks follow the header when the table holds no colours.
  if (header.biCompression == BI_BITFIELDS && header.biClrUsed == 0) offset += 12;
  const std::size_t rowBytes = (static_cast<std::size_t>(std::abs(header.biWidth)) * header.biBitCount + 31) / 32 * 4;
  const std::size_t imageBytes = header.biCompression == BI_RGB || header.biCompression == BI_BITFIELDS
                                     ? rowBytes * static_cast<std::size_t>(std::abs(header.biHeight))
                                     : header.biSizeImage;
  if (offset > dib.size() || imageBytes > dib.size() - offset) return BitmapHandle();
  WindowDc screen(nullptr);
  return BitmapHandle(CreateDIBitmap(dc ? dc : screen.get(), &header, CBM_INIT, dib.data() + offset,
                                     reinterpret_cast<const BITMAPINFO*>(dib.data()), DIB_RGB_COLORS));
}

}  // namespace qw

#include "framework/media/font.h"

#include "base/text.h"
#include "framework/media/device.h"
#include "framework/media/drawing.h"
#include "framework/media/printer.h"

namespace qw {

namespace {

// The names that the window definitions use for "the dialog font", and the height it has.
constexpr int kDialogFontHeight = -11;

bool isInterfaceFace(std::string_view name) {
  return equalsIgnoreCase(name, "MS Sans Serif") || equalsIgnoreCase(name, "MS Sans") ||
         equalsIgnoreCase(name, "Default GUI Font");
}

void selectInto(HDC dc, const Font& font) {
  if (!dc) return;
  leaveSelected(dc, font.createFont());
  SetTextColor(dc, rgbToColorRef(font.color()));
}

}  // namespace

FontHandle makeFont(const std::string& name, int size, FontStyle style, int orientation) {
  std::string face = name;
  if (isInterfaceFace(name)) {
    face = "MS Sans Serif";
    if (size == 8 || size == 0) size = kDialogFontHeight;
  }
  return FontHandle(CreateFontA(size, 0, orientation, orientation, style.weight, style.italic, style.underline,
                                style.strikeOut, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str()));
}

FontHandle Font::createFont() const { return makeFont(fontName(), fontSize(), fontStyle(), orientation_); }

void Font::use() const { selectInto(currentDevice(), *this); }

void Font::useForPrinting() const { selectInto(printerDc(), *this); }

void Font::useSystem() { leaveStockSelected(currentDevice(), SYSTEM_FONT); }

void Font::useSystemForPrinting() { selectInto(printerDc(), Font()); }

TextJustification Font::justification() const {
  switch (justification_) {
    case 1:
      return TextJustification::Centered;
    case -1:
    case 2:
      return TextJustification::Right;
    default:
      return TextJustification::Left;
  }
}

void Font::setFontSize(int size) {
  if (size >= 0) size_ = size;
}

void Font::setFontStyle(int code) { style_ = code == 1 ? FontStyle{.weight = kBoldWeight} : FontStyle{}; }

void Font::changeFontStyle(FontStyleCode code) {
  switch (code) {
    case FontStyleCode::Plain:
      style_ = {};
      break;
    case FontStyleCode::Bold:
      style_.weight = style_.weight <= 400 ? kBoldWeight : 0;
      break;
    case FontStyleCode::Italic:
      style_.italic = !style_.italic;
      break;
    case FontStyleCode::Underline:
      style_.underline = !style_.underline;
      break;
  }
}

void Font::setFontLarger() {
  if (size_ == 0) {
    size_ = 13;
  } else if (size_ < 255) {
    ++size_;
  }
}

void Font::setFontSmaller() {
  if (size_ == 0) {
    size_ = 11;
  } else if (size_ > 1) {
    --size_;
  }
}

}  // namespace qw

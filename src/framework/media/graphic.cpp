#include "framework/media/graphic.h"

#include "framework/media/device.h"
#include "framework/media/drawing.h"
#include "framework/media/printer.h"

namespace qw {

void Drawable::invert(const Rect& rectangle) {
  if (HDC dc = currentDevice()) {
    const RECT r = toRECT(rectangle);
    InvertRect(dc, &r);
  }
}

void Graphic::open() {
  if (pen) pen->open();
}

void Graphic::close() {
  if (pen) pen->close();
}

void Graphic::usePen() const {
  if (pen) {
    pen->use();
  } else {
    Pen::useNormal();
  }
}

namespace {

void drawLine(HDC dc, const std::pair<Point, Point>& ends) {
  if (!dc) return;
  MoveToEx(dc, ends.first.h, ends.first.v, nullptr);
  LineTo(dc, ends.second.h, ends.second.v);
}

}  // namespace

void Line::draw(const Rect&, bool, bool) {
  usePen();
  drawLine(currentDevice(), endPoints_);
}

void Line::print(const Rect& frame, bool) {
  usePen();
  close();
  setFrame(frame);
  open();
  drawLine(printerDc(), endPoints_);
}

void Line::setFrame(const Rect& frame) {
  const Point centre = centerRect(frame, Rect{0, 0, 1, 1}).topLeft();
  const auto [from, to] = endPoints_;
  if (from.v != to.v && from.h != to.h) {
    if (from.v > to.v) {
      endPoints_ = {{frame.bottom, frame.left}, {frame.top, frame.right}};
    } else {
      endPoints_ = {{frame.top, frame.left}, {frame.bottom, frame.right}};
    }
  } else if (frame.width() > frame.height()) {
    endPoints_ = {{centre.v, frame.left}, {centre.v, frame.right}};
  } else {
    endPoints_ = {{frame.top, centre.h}, {frame.bottom, centre.h}};
  }
}

void Text::close() {
  Graphic::close();
  if (font_) font_->close();
}

void Text::draw(const Rect& frame, bool, bool transparent) {
  if (!text_) return;
  HDC dc = currentDevice();
  if (!dc) return;
  usePen();
  if (transparent) {
    SetBkMode(dc, TRANSPARENT);
  } else if (pen) {
    BrushHandle fill = pen->brush();
    const RECT r = toRECT(frame);
    FillRect(dc, &r, fill.get());
    SetBkColor(dc, rgbToColorRef(pen->foreColor));
  }
  useFont();
  RECT r = toRECT(frame);
  DrawTextA(dc, text_->data(), static_cast<int>(text_->size()), &r,
            static_cast<UINT>(justification()) | DT_WORDBREAK | DT_EXPANDTABS);
  SetBkMode(dc, OPAQUE);
}

void Text::print(const Rect& frame, bool) {
  useFontForPrinting();
  HDC dc = printerDc();
  if (!dc || !text_) return;
  RECT r = toRECT(frame);
  DrawTextA(dc, text_->data(), static_cast<int>(text_->size()), &r, static_cast<UINT>(justification()));
}

void Text::setFont(std::shared_ptr<Font> font) {
  if (font_) font_->close();
  font_ = std::move(font);
}

TextJustification Text::justification() const { return font_ ? font_->justification() : TextJustification::Left; }

void Text::setJustification(int value) {
  if (font_) font_->setJustification(value);
}

void Text::useFont() const {
  if (font_) {
    font_->use();
  } else {
    Font::useSystem();
  }
}

void Text::useFontForPrinting() const {
  if (font_) {
    font_->useForPrinting();
  } else {
    Font::useSystemForPrinting();
  }
}

}  // namespace qw

#include "framework/windows/graphic_item.h"

#include <algorithm>
#include <typeinfo>

#include "framework/app/application.h"
#include "framework/media/device.h"
#include "framework/media/graphic.h"
#include "framework/windows/window.h"

namespace qw {

GraphicItem::GraphicItem(std::string name) : GraphicItem(std::move(name), Options{}) {}

GraphicItem::GraphicItem(std::string name, Options options)
    : WindowItem(std::move(name)), graphic_(std::move(options.graphic)), button_(options.button) {
  applyOptions(options);
  if (graphic_) graphic_->setFrame(frame());
}

GraphicItem::~GraphicItem() = default;

void GraphicItem::open(Container& owner) {
  WindowItem::open(owner);
  if (graphic_) graphic_->open();
}

void GraphicItem::close() {
  endPress();
  if (graphic_) graphic_->close();
  WindowItem::close();
}

void GraphicItem::setGraphic(std::shared_ptr<Drawable> graphic) {
  graphic_ = std::move(graphic);
  if (graphic_) graphic_->setFrame(frame());
  redraw(true);
}

std::shared_ptr<Font> GraphicItem::font() const {
  const auto* text = dynamic_cast<const Text*>(graphic_.get());
  return text ? text->font() : nullptr;
}

void GraphicItem::setFont(std::shared_ptr<Font> font) {
  auto* text = dynamic_cast<Text*>(graphic_.get());
  if (!text || !font) return;
  text->setFont(std::move(font));
  redraw(true);
}

std::vector<std::shared_ptr<Font>> GraphicItem::fonts() const {
  if (!hasFont()) return {};
  auto shown = font();
  return {shown ? shown : std::make_shared<Font>()};
}

void GraphicItem::setFonts(const std::vector<std::shared_ptr<Font>>& fonts) {
  if (!fonts.empty()) setFont(fonts.front());
}

const Pen* GraphicItem::pen() const {
  const auto* graphic = dynamic_cast<const Graphic*>(graphic_.get());
  return graphic && graphic->pen ? &*graphic->pen : nullptr;
}

bool GraphicItem::isTransparent() const { return is3D() || WindowItem::isTransparent(); }

ItemValue GraphicItem::value() const { return graphic_ ? ItemValue(graphic_->value()) : ItemValue(); }

void GraphicItem::setValue(const ItemValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) setText(*text);
}

std::string GraphicItem::text() const { return graphic_ ? graphic_->value() : std::string(); }

void GraphicItem::setText(std::string_view text) {
  if (!graphic_) return;
  graphic_->setValue(text);
  // Only the graphic's own area, and without erasing, so that a label does not flicker.
  withoutBorder_ = true;
  redraw(false);
  withoutBorder_ = false;
}

void GraphicItem::setFrame(const Rect& frame) {
  WindowItem::setFrame(frame);
  if (graphic_) graphic_->setFrame(this->frame());
}

void GraphicItem::setLocation(Point location) {
  WindowItem::setLocation(location);
  if (graphic_) graphic_->setFrame(frame());
}

void GraphicItem::setSize(Size size) {
  WindowItem::setSize(size);
  if (graphic_) graphic_->setFrame(frame());
}

void GraphicItem::draw(HDC dc, const Rect& update) {
  if (!needsDrawing(update)) return;
  WindowItem::draw(dc, update);
  if (!graphic_) return;
  const CurrentDevice current(dc);
  graphic_->draw(frame(), isActive(), WindowItem::isTransparent());
}

void GraphicItem::print(const Rect& page) {
  if (!needsPrinting(page) || !graphic_) return;
  if (const Background* b = isTransparent() && owner() ? owner()->background() : nullptr) b->use(currentDevice());
  const Rect placed = frame().offset(-page.top, -page.left);
  graphic_->print(placed, isActive());
  printBorder(placed);
}

HWND GraphicItem::ownerHandle() const { return owner() ? owner()->handle() : nullptr; }

void GraphicItem::redraw(bool erase) {
  Window* w = window();
  if (!w || !w->isOpen()) return;
  Rect r = frame();
  // A thick pen reaches beyond the line's end points.
  if (const auto* line = dynamic_cast<const Line*>(graphic_.get()); line && typeid(*line) == typeid(Line))
    if (line->pen) {
      const Point pen = line->pen->size;
      r = {r.top, r.left, r.bottom + pen.v - 1, r.right + pen.h - 1};
    }
  if (border() && !withoutBorder_) {
    const Rect b = border()->frame();
    r = {std::min(r.top, b.top), std::min(r.left, b.left), std::max(r.bottom, b.bottom), std::max(r.right, b.right)};
  }
  if (HWND h = ownerHandle()) {
    const Point o = owner()->origin();
    const RECT area = toRECT(r.offset(-o.v, -o.h));
    InvalidateRect(h, &area, erase);
  }
}

void GraphicItem::invert() {
  HWND h = ownerHandle();
  if (!graphic_) {
    WindowItem::invert();
  } else if (h) {
    const WindowDc dc(h);
    const CurrentDevice current(dc.get());
    const Point o = owner()->origin();
    graphic_->invert(frame().offset(-o.v, -o.h));
    if (!graphic_->hasRegion()) {
      const RECT area = toRECT(frame().offset(-o.v, -o.h));
      InvalidateRect(h, &area, TRUE);
    }
  }
  inverted_ = !inverted_;
}

void GraphicItem::mouseDown(Point, Event& event) {
  if (!isActive()) return;
  if (button_)
    trackButton();
  else
    postClick(event);
}

void GraphicItem::trackButton() {
  HWND h = ownerHandle();
  if (!h) return;
  invert();
  SetCapture(h);
  capture_ = true;
}

void GraphicItem::endPress() {
  if (inverted_) invert();
  if (capture_ && GetCapture() == ownerHandle()) ReleaseCapture();
  capture_ = false;
}

void GraphicItem::mouseMoved(Event& event) {
  if (!capture_) return;
  // Another window took the mouse: the press is over, and the release will not count.
  if (GetCapture() != ownerHandle()) {
    endPress();
    return;
  }
  const Point o = owner()->origin();
  // Unsigned halves: a pointer left of or above the window reads as far outside.
  const Point where{event.lParamHi() + o.v, event.lParamLo() + o.h};
  if (pointInGraphic(where) != inverted_) invert();
}

void GraphicItem::mouseUp(Point, Event& event) {
  // Only a press of this item's own counts: not the release of a double click that opened
  // or closed a window, nor a press that lost the mouse to another window.
  const bool pressed = capture_ && GetCapture() == ownerHandle();
  endPress();
  ReleaseCapture();
  if (!pressed || !button_ || !owner()) return;
  if (pointInGraphic(owner()->localWhere(event))) postClick(event);
}

}  // namespace qw

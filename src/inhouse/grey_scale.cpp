#include "inhouse/grey_scale.h"

#include "framework/app/drawing_routines.h"
#include "framework/media/device.h"
#include "framework/media/graphic_resource.h"
#include "framework/media/handle.h"

namespace qw {

namespace {

constexpr int kFace = COLOR_BTNFACE;
constexpr int kShadow = COLOR_BTNSHADOW;
constexpr int kDarkShadow = COLOR_3DDKSHADOW;
constexpr int kHighlight = COLOR_BTNHIGHLIGHT;

void line(HDC dc, int h1, int v1, int h2, int v2) {
  moveTo(dc, h1, v1);
  lineTo(dc, h2, v2);
}

// The device's background colour, for an item that lets its owner's background show.
void prepareBackground(HDC dc, const WindowItem& item) {
  if (!item.isTransparent() || !item.owner()) return;
  if (const Background* background = item.owner()->background()) background->use(dc);
}

// Draws into the owner's window at once, in its content coordinates.
template <typename F>
void drawInOwner(const WindowItem& item, F&& paint) {
  const Container* owner = item.owner();
  if (!owner || !owner->handle()) return;
  const WindowDc dc(owner->handle());
  const CurrentDevice current(dc.get());
  const Point origin = owner->origin();
  SetViewportOrgEx(dc.get(), -origin.h, -origin.v, nullptr);
  paint(dc.get());
  releaseLeftSelections(dc.get());
}

std::shared_ptr<Icon> iconNamed(std::string_view name, int size) {
  auto icon = std::make_shared<Icon>(std::string(name), false, Size{size, size});
  // Pressing shows the same icon: the press is told by the border, where there is one.
  icon->setInverse(std::make_shared<Icon>(std::string(name), false, Size{size, size}));
  return icon;
}

}  // namespace

void useSystemPen(HDC dc, int colorIndex) {
  if (dc) leaveSelected(dc, PenHandle(CreatePen(PS_SOLID, 1, GetSysColor(colorIndex))));
}

void useSystemBrush(HDC dc, int colorIndex) {
  if (dc) leaveSelected(dc, BrushHandle(CreateSolidBrush(GetSysColor(colorIndex))));
}

// --- borders

Border GreyScaleBorder::make(Style style) { return Border(std::make_shared<const GreyScaleBorder>(style)); }

Rect GreyScaleBorder::frame(const WindowItem& owner) const {
  if (style_ == Style::Secondary) return owner.frame();
  // A view that paints a background of its own (a colour swatch) is framed like any item.
  return owner.frame().inset(-1, -1);
}

void GreyScaleBorder::draw(HDC dc, const Rect& r) const {
  switch (style_) {
    case Style::Bevel:
      drawRaised(dc, r);
      return;
    case Style::Secondary:
      // Draws no line; it leaves the device with the shadow and highlight pens tried.
      useSystemPen(dc, kShadow);
      useSystemPen(dc, kHighlight);
      return;
    case Style::Primary:
    case Style::Box:
    case Style::SmallBevel:
      break;
  }
  useSystemBrush(dc, kShadow);
  frameRect(dc, r);
  useSystemPen(dc, kHighlight);
  line(dc, r.left + 1, r.top + 1, r.left + 1, r.bottom - 1);
  line(dc, r.left, r.bottom, r.right + 1, r.bottom);
  line(dc, r.left + 1, r.top + 1, r.right - 1, r.top + 1);
  line(dc, r.right, r.top, r.right, r.bottom);
}

void GreyScaleBorder::drawRaised(HDC dc, const Rect& r) const {
  if (style_ != Style::Bevel) return;
  useSystemPen(dc, kShadow);
  line(dc, r.left + 2, r.bottom - 1, r.right, r.bottom - 1);
  line(dc, r.right - 1, r.top + 2, r.right - 1, r.bottom);
  useSystemPen(dc, kDarkShadow);
  line(dc, r.left + 1, r.bottom, r.right, r.bottom);
  line(dc, r.right, r.top + 1, r.right, r.bottom + 1);
  useSystemPen(dc, kHighlight);
  line(dc, r.left + 1, r.top + 1, r.left + 1, r.bottom - 1);
  line(dc, r.left + 1, r.top + 1, r.right - 1, r.top + 1);
  useSystemPen(dc, kFace);
  line(dc, r.left + 2, r.top + 2, r.left + 2, r.bottom - 1);
  line(dc, r.left + 2, r.top + 2, r.right - 1, r.top + 2);
}

void GreyScaleBorder::drawPressed(HDC dc, const Rect& r) const {
  if (style_ != Style::Bevel) return;
  useSystemBrush(dc, kShadow);
  frameRect(dc, {r.top + 2, r.left + 2, r.bottom, r.right});
  useSystemBrush(dc, kDarkShadow);
  frameRect(dc, {r.top + 1, r.left + 1, r.bottom + 1, r.right + 1});
}

// --- buttons

GraphicItem::Options GsBevelButton::withIcon(std::string_view icon, Rect frame, int iconSize) {
  return {.frame = frame, .graphic = iconNamed(icon, iconSize), .button = true};
}

GraphicItem::Options GsBevelButton::question(Point at) {
  return withIcon("Question", {at.v, at.h, at.v + 16, at.h + 16});
}

GraphicItem::Options GsBevelButton::warning(Point at) {
  Options options = withIcon("small_alert", {at.v, at.h, at.v + 16, at.h + 16});
  options.active = false;
  options.visible = false;
  return options;
}

void GsBevelButton::invert() {
  if (!graphic()) {
    GraphicItem::invert();
    return;
  }
  const bool pressing = !isInverted();
  drawInOwner(*this, [&](HDC dc) {
    if (border()) {
      if (pressing)
        border()->drawPressed(dc);
      else
        border()->drawRaised(dc);
    }
    prepareBackground(dc, *this);
    graphic()->invert(frame());
  });
  if (graphic()->hasRegion() && owner() && owner()->handle()) {
    const Point o = owner()->origin();
    const RECT area = toRECT(frame().offset(-o.v, -o.h));
    InvalidateRect(owner()->handle(), &area, TRUE);
  }
  flipInverted();
}

GraphicItem::Options GsSelectButton::make(std::string_view icon, Point at) {
  Options options = withIcon(icon, {at.v, at.h, at.v + 20, at.h + 20});
  options.border = GreyScaleBorder::make(GreyScaleBorder::Style::Bevel);
  return options;
}

GsSelectButton::GsSelectButton(std::string name, Options options)
    : GsBevelButton(std::move(name), std::move(options)) {}

void GsSelectButton::setValue(const ItemValue& value) {
  const bool* on = std::get_if<bool>(&value);
  selected_ = on && *on;
  drawNow();
}

void GsSelectButton::drawNow() {
  if (!canRedraw()) return;
  drawInOwner(*this, [&](HDC dc) { draw(dc, frame()); });
}

void GsSelectButton::draw(HDC dc, const Rect& update) {
  if (!needsDrawing(update)) return;
  const Rect f = frame();
  const Rect picture = isInverted() || selected_ ? f.offset(1, 1) : f;
  const CurrentDevice current(dc);
  useSystemPen(dc, kFace);
  useSystemBrush(dc, kFace);
  fillRectangle(dc, f.inset(1, 1));
  drawBorder(dc);
  prepareBackground(dc, *this);
  if (graphic()) graphic()->draw(picture, isActive(), WindowItem::isTransparent());
}

void GsSelectButton::drawBorder(HDC dc) {
  if (!border()) return;
  if (selected_)
    border()->drawPressed(dc);
  else
    border()->drawRaised(dc);
}

// --- the group

BevelButtonGroup::BevelButtonGroup(std::string name, const Options& options)
    : View(std::move(name), View::Options{.frame = options.frame,
                                          .active = options.active,
                                          .visible = options.visible,
                                          .resize = options.resize}) {}

void BevelButtonGroup::setValue(const ItemValue& value) {
  const auto* name = std::get_if<std::string>(&value);
  value_ = name ? *name : std::string();
  WindowItem* chosen = nullptr;
  for (const auto& item : content())
    if (item->name() == value_) {
      chosen = item.get();
      break;
    }
  for (const auto& item : std::vector(content()))
    if (item.get() != chosen) item->setValue(false);
  if (chosen) chosen->setValue(true);
}

void BevelButtonGroup::open(Container& owner) {
  if (value_.empty() && !content().empty()) {
    std::string first = content().front()->name();
    for (const auto& item : content())
      if (item->isOn()) {
        first = item->name();
        break;
      }
    value_ = first;
  }
  setValue(value_);
  View::open(owner);
}

void BevelButtonGroup::close() {
  View::close();
  setValue(std::string());
}

// --- lines

void EtchedLine::draw(const Rect&, bool, bool) {
  HDC dc = currentDevice();
  const auto [p1, p2] = endPoints();
  usePen();
  useSystemPen(dc, kShadow);
  line(dc, p1.h, p1.v, p2.h, p2.v);
  usePen();
  useSystemPen(dc, kHighlight);
  line(dc, p1.h, p1.v + 1, p2.h, p2.v + 1);
}

}  // namespace qw

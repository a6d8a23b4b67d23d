#include "framework/windows/view.h"

#include <algorithm>

#include "framework/app/application.h"
#include "framework/app/desktop.h"
#include "framework/media/device.h"
#include "framework/media/printer.h"
#include "framework/windows/window.h"

namespace qw {

View::View(std::string name) : View(std::move(name), Options{}) {}

View::View(std::string name, const Options& options)
    : WindowItem(std::move(name)),
      background_(options.background),
      limits_(options.limits),
      verticalScroll_(options.verticalScroll),
      horizontalScroll_(options.horizontalScroll),
      onDraw_(options.onDraw) {
  applyOptions(options);
}

View::~View() = default;

// --- content

void View::insert(std::shared_ptr<WindowItem> item, int position) {
  if (!item) return;
  WindowItem& added = *item;
  const int count = static_cast<int>(content_.size());
  if (position < 1 || position > count)
    content_.push_back(std::move(item));
  else
    content_.insert(content_.begin() + (position - 1), std::move(item));
  Window* w = window();
  if (!w || !w->isOpen() || added.isOpen()) return;
  added.open(*this);
  if (HWND h = added.handle()) {
    // Below the nearest earlier sibling that has a native window, which lies in front.
    HWND after = HWND_TOP;
    const int at = positionOf(added);
    for (int i = at - 2; i >= 0; --i)
      if (HWND sibling = content_[i]->handle()) {
        after = sibling;
        break;
      }
    SetWindowPos(h, after, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
  }
  added.hilite(qw::frontWindow().get() == w);
}

void View::remove(int position) {
  if (position < 1 || position > static_cast<int>(content_.size())) return;
  const std::shared_ptr<WindowItem> item = content_[position - 1];
  if (isOpen()) {
    // The keyboard on the item or inside it leaves before its controls go.
    if (item->holdsKeyboard()) (void)window()->setTarget(nullptr, true);
    item->redraw(true);
    // Closed while still in the content, so that the messages its controls get as they are
    // destroyed still find their item and its control's own procedure.
    if (item->isOpen()) item->close();
  }
  // The close may have moved the content (a tab control takes its page out).
  if (const int at = positionOf(*item)) content_.erase(content_.begin() + (at - 1));
}

void View::remove(WindowItem& item) { remove(positionOf(item)); }

void View::setContent(std::vector<std::shared_ptr<WindowItem>> content) {
  if (isOpen())
    for (const auto& item : snapshot())
      if (item->isOpen()) item->close();
  content_ = std::move(content);
  if (isOpen()) {
    openContent();
    redraw(true);
  }
}

int View::positionOf(const WindowItem& item) const {
  for (size_t i = 0; i < content_.size(); ++i)
    if (content_[i].get() == &item) return static_cast<int>(i) + 1;
  return 0;
}

Rect View::contentBounds() const {
  std::optional<Rect> bounds;
  for (const auto& item : content_) {
    if (!item->isVisible()) continue;
    Rect r = item->frame();
    if (const auto& border = item->border()) {
      const Size pen = border->penSize();
      r = r.inset(-pen.height, -pen.width);
    }
    if (!bounds)
      bounds = r;
    else
      bounds = Rect{std::min(bounds->top, r.top), std::min(bounds->left, r.left), std::max(bounds->bottom, r.bottom),
                    std::max(bounds->right, r.right)};
  }
  return bounds.value_or(Rect{});
}

// --- opening and closing

DWORD View::style() const {
  DWORD style = flags_ | WS_CHILD | WS_CLIPSIBLINGS;
  if (isVisible()) style |= WS_VISIBLE;
  if (border() && !border()->style()) style |= WS_BORDER;
  if (verticalScroll_) style |= WS_VSCROLL;
  if (horizontalScroll_) style |= WS_HSCROLL;
  return style;
}

HWND View::createWindow() {
  Container* up = owner();
  if (!up || !up->handle()) return nullptr;
  const Rect r = nativeFrame();
  return CreateWindowExA(WS_EX_CONTROLPARENT, desktop()->className().c_str(), name().c_str(), style(), r.left, r.top,
                         r.width(), r.height(), up->handle(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(id())),
                         GetModuleHandleA(nullptr), nullptr);
}

void View::open(Container& owner) {
  WindowItem::open(owner);
  windowOrigin_ =
      Point{location().v + owner.windowOrigin().v - origin_.v, location().h + owner.windowOrigin().h - origin_.h};
  handle_ = createWindow();
  adjustScrollRanges();
  openContent();
  if (background_) background_->open();
}

void View::openContent() {
  // A copy: opening an item may insert another (a tab control inserts its page), which
  // then opens with the insertion and must not be opened twice.
  for (const auto& item : snapshot())
    if (!item->isOpen()) item->open(*this);
}

void View::closeContent() {
  for (const auto& item : snapshot())
    if (item->isOpen()) item->close();
}

void View::close() {
  auto pin = shared_from_this();
  closeContent();
  WindowItem::close();
  if (background_) background_->close();
  if (handle_) {
    HWND h = handle_;
    handle_ = nullptr;
    DestroyWindow(h);
  }
}

// --- look-up

WindowItem* View::itemOfHandle(HWND h) {
  if (!h) return nullptr;
  if (h == handle_) return this;
  for (const auto& item : content_)
    if (WindowItem* found = item->itemOfHandle(h)) return found;
  return nullptr;
}

WindowItem* View::findItem(std::string_view name) {
  if (this->name() == name) return this;
  for (const auto& item : content_)
    if (WindowItem* found = item->findItem(name)) return found;
  return nullptr;
}

WindowItem* View::findItemByKey(int id) {
  if (WindowItem::findItemByKey(id)) return this;
  for (const auto& item : content_)
    if (item->findItemByKey(id)) return item.get();
  return nullptr;
}

WindowItem* View::findCaptureItem() {
  for (const auto& item : content_)
    if (WindowItem* found = item->findCaptureItem()) return found;
  return nullptr;
}

WindowItem* View::itemAt(Point point) {
  for (const auto& item : content_)
    if (item->isVisible() && item->pointIn(point)) return item.get();
  return nullptr;
}

std::vector<ItemValue> View::values() const {
  std::vector<ItemValue> result;
  for (const auto& item : content_) result.push_back(item->value());
  return result;
}

void View::setValues(const std::vector<ItemValue>& values) {
  const auto items = snapshot();
  for (size_t i = 0; i < values.size() && i < items.size(); ++i) items[i]->setValue(values[i]);
}

// --- state and geometry

void View::setActive(bool active) {
  storeActive(active);
  if (!active) passKeyboardOn();
  for (const auto& item : snapshot()) item->setActive(active);
  if (handle_) {
    if (verticalScroll_) EnableScrollBar(handle_, SB_VERT, active ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
    if (horizontalScroll_) EnableScrollBar(handle_, SB_HORZ, active ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
  }
}

void View::setFrame(const Rect& frame) {
  const Size oldSize = size();
  WindowItem::setFrame(frame);
  for (const auto& item : snapshot()) item->resize(oldSize, frame.size());
  adjustScrollRanges();
}

void View::setSize(Size newSize) {
  const Size oldSize = size();
  WindowItem::setSize(newSize);
  for (const auto& item : snapshot()) item->resize(oldSize, newSize);
  adjustScrollRanges();
  Point o = origin_;
  if (handle_ && verticalScroll_) o.v = GetScrollPos(handle_, SB_VERT);
  if (handle_ && horizontalScroll_) o.h = GetScrollPos(handle_, SB_HORZ);
  setOrigin(o);
}

void View::setLocation(Point location) {
  redraw(true);
  WindowItem::setLocation(location);
  if (Container* up = owner()) adjustOrigin(up->windowOrigin());
  redraw(false);
}

void View::resize(Size oldSize, Size newSize) { WindowItem::resize(oldSize, newSize); }

void View::adjustOrigin(Point ownerWindowOrigin) {
  windowOrigin_ = {location().v + ownerWindowOrigin.v - origin_.v, location().h + ownerWindowOrigin.h - origin_.h};
  for (const auto& item : content_) item->adjustOrigin(windowOrigin_);
}

void View::setLimits(std::optional<Rect> limits) {
  limits_ = limits;
  adjustScrollRanges();
}

void View::setBackground(std::optional<Background> background) {
  if (background_) background_->close();
  background_ = std::move(background);
  if (background_ && isOpen()) background_->open();
  redraw(true);
}

const Background* View::background() const {
  if (background_) return &*background_;
  if (isTransparent() && owner()) return owner()->background();
  return nullptr;
}

Point View::localWhere(const Event& event) const {
  POINT p{event.where().h, event.where().v};
  if (handle_) ScreenToClient(handle_, &p);
  return {p.y + origin_.v, p.x + origin_.h};
}

// --- scrolling

Size View::viewSize() const {
  Size s = size();
  if (horizontalScroll_) s.height -= GetSystemMetrics(SM_CYHSCROLL);
  if (verticalScroll_) s.width -= GetSystemMetrics(SM_CXVSCROLL);
  return s;
}

Rect View::updateRect(const Rect& rectangle) const {
  const Rect moved = rectangle.offset(origin_.v - location().v, origin_.h - location().h);
  const RECT a = toRECT(moved), b = toRECT(viewRect());
  RECT meet;
  if (!IntersectRect(&meet, &a, &b)) return {};
  return fromRECT(meet);
}

void View::adjustScrollRanges() {
  if (!limits_ || !handle_) return;
  // The range already leaves out the last page, so the page itself is 0.
  const Size visible = viewSize();
  auto setRange = [this](int bar, int low, int high) {
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0, 0};
    GetScrollInfo(handle_, bar, &info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    info.nMin = low;
    info.nMax = std::max(low, high);
    info.nPage = 0;
    info.nPos = std::clamp(info.nPos, info.nMin, info.nMax);
    SetScrollInfo(handle_, bar, &info, TRUE);
  };
  if (verticalScroll_) setRange(SB_VERT, limits_->top, limits_->bottom - visible.height);
  if (horizontalScroll_) setRange(SB_HORZ, limits_->left, limits_->right - visible.width);
}

int View::scrollDistance(int part, bool horizontal) const {
  const Size visible = viewSize();
  const int extent = horizontal ? visible.width : visible.height;
  switch (part) {
    case SB_LINEUP:
      return -(extent / 4);
    case SB_LINEDOWN:
      return extent / 4;
    case SB_PAGEUP:
      return -extent;
    case SB_PAGEDOWN:
      return extent;
    default:
      return 0;
  }
}

void View::onScroll(Event& event, bool horizontal) {
  const int bar = horizontal ? SB_HORZ : SB_VERT;
  SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
  GetScrollInfo(handle_, bar, &info);
  const int part = event.wParamLo();
  int position = part == SB_THUMBPOSITION ? info.nTrackPos : info.nPos + scrollDistance(part, horizontal);
  position = std::clamp(position, info.nMin, info.nMax);
  SetScrollPos(handle_, bar, position, TRUE);
  Point target = origin_;
  (horizontal ? target.h : target.v) = position;
  scrollTo(target);
}

void View::scrollTo(Point target) {
  const int dv = target.v - origin_.v;
  const int dh = target.h - origin_.h;
  if (dv == 0 && dh == 0) return;
  moveOrigin(dv, dh);
}

void View::moveOrigin(int dv, int dh) {
  if (handle_) {
    const Size visible = viewSize();
    const RECT clip{0, 0, visible.width, visible.height};
    ScrollWindowEx(handle_, -dh, -dv, nullptr, &clip, nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    InvalidateRect(handle_, &clip, TRUE);
  }
  setOrigin({origin_.v + dv, origin_.h + dh});
}

void View::setOrigin(Point origin) {
  origin_ = origin;
  if (handle_) {
    if (verticalScroll_) SetScrollPos(handle_, SB_VERT, origin.v, TRUE);
    if (horizontalScroll_) SetScrollPos(handle_, SB_HORZ, origin.h, TRUE);
  }
  if (Container* up = owner()) adjustOrigin(up->windowOrigin());
}

// --- events

WindowItem* View::itemFor(const Event& event, std::optional<Point> where) {
  for (const auto& item : snapshot())
    if (WindowItem* found = item->itemOfHandle(event.hwnd())) return found;
  if (!where) return nullptr;
  // Native controls are found by their handle; a combo box's frame includes its dropped
  // list and must not take the clicks of what lies below it.
  for (const auto& item : content_)
    if (!item->handle() && item->isVisible() && item->pointIn(*where)) return item.get();
  return nullptr;
}

void View::mouseDown(Point where, Event& event) {
  auto pin = shared_from_this();
  if (WindowItem* captured = findCaptureItem()) {
    captured->mouseDown(where, event);
    return;
  }
  if (!isActive()) return;
  if (handle_ && event.hwnd() == handle_ && (event.message() == WM_VSCROLL || event.message() == WM_HSCROLL)) {
    // A scroll bar control reports to its parent, naming itself: its item takes the click.
    if (const auto bar = reinterpret_cast<HWND>(event.lParam())) {
      if (WindowItem* item = itemOfHandle(bar); item && item != this) item->mouseDown(where, event);
      return;
    }
    if ((event.message() == WM_VSCROLL && verticalScroll_) || (event.message() == WM_HSCROLL && horizontalScroll_))
      onScroll(event, event.message() == WM_HSCROLL);
    return;
  }
  clickInContent(localWhere(event), event);
}

void View::clickInContent(Point where, Event& event) {
  WindowItem* item = itemFor(event, where);
  if (item && item != this) {
    Container* up = item->owner();
    item->mouseDown(up && up != this ? up->localWhere(event) : where, event);
    return;
  }
  postClick(event);
}

void View::mouseDownRight(Point, Event& event) {
  if (event.hwnd() == handle_) return;
  auto pin = shared_from_this();
  WindowItem* item = itemFor(event, std::nullopt);
  if (item && item != this) item->mouseDownRight(item->owner()->localWhere(event), event);
}

void View::whatsThis(Point where) {
  Window* w = window();
  if (!balloonHelp() && handle_ && w && w->handle()) {
    POINT p{where.h, where.v};
    ClientToScreen(w->handle(), &p);
    ScreenToClient(handle_, &p);
    if (WindowItem* item = itemAt({p.y + origin_.v, p.x + origin_.h}); item && item != this) {
      item->whatsThis(where);
      return;
    }
  }
  WindowItem::whatsThis(where);
}

void View::mouseMoved(Event& event) {
  auto pin = shared_from_this();
  if (WindowItem* captured = findCaptureItem()) {
    captured->mouseMoved(event);
    return;
  }
  if (event.hwnd() == handle_) return;
  WindowItem* item = itemFor(event, std::nullopt);
  if (!item)
    if (HWND captureWindow = GetCapture()) item = itemOfHandle(captureWindow);
  if (item && item != this) item->mouseMoved(event);
}

void View::mouseUp(Point where, Event& event) {
  auto pin = shared_from_this();
  if (WindowItem* captured = findCaptureItem()) {
    captured->mouseUp(where, event);
    return;
  }
  WindowItem* item = itemFor(event, std::nullopt);
  if (!item)
    if (HWND captureWindow = GetCapture()) item = itemOfHandle(captureWindow);
  if (item && item != this) item->mouseUp(where, event);
}

void View::changeCursor(Point, Event& event) {
  const Point local = localWhere(event);
  if (WindowItem* item = itemAt(local); item && item->isVisible() && item != this)
    item->changeCursor(local, event);
  else
    WindowItem::changeCursor(local, event);
}

void View::onCommand(Event& event) {
  auto pin = shared_from_this();
  if (event.hwnd() != handle_) {
    if (WindowItem* item = itemOfHandle(event.hwnd()); item && item != this) {
      item->onCommand(event);
      return;
    }
  }
  if (WindowItem* item = itemOfHandle(reinterpret_cast<HWND>(event.lParam())); item && item != this)
    item->onCommand(event);
}

void View::onNotify(Event& event) {
  auto pin = shared_from_this();
  const auto* header = reinterpret_cast<const NMHDR*>(event.lParam());
  if (!header) return;
  if (WindowItem* item = itemOfHandle(header->hwndFrom); item && item != this) item->onNotify(event);
}

void View::hilite(bool flag) {
  for (const auto& item : snapshot()) item->hilite(flag);
}

bool View::tab(WindowItem* start, bool backward) {
  const auto items = snapshot();
  if (isActive() && isVisible() && !items.empty()) {
    std::vector<std::shared_ptr<WindowItem>> candidates;
    const int at = start ? positionOf(*start) : 0;
    if (at > 0) {
      if (backward)
        candidates.assign(items.rbegin() + (static_cast<int>(items.size()) - at + 1), items.rend());
      else
        candidates.assign(items.begin() + at, items.end());
    } else {
      candidates = items;
      if (backward) std::reverse(candidates.begin(), candidates.end());
    }
    for (const auto& candidate : candidates) {
      if (!candidate->targetable() && !candidate->asView()) continue;
      if (candidate->tab(nullptr, backward)) return true;
    }
  }
  if (start && owner()) return owner()->tab(this, backward);
  return false;
}

// --- drawing

bool View::needsDrawing(const Rect&) const {
  // Each view draws on the paint of its own native window only.
  return isVisible() && handle_;
}

void View::draw(HDC dc, const Rect& update) {
  if (!needsDrawing(update) || WindowFromDC(dc) != handle_) return;
  auto pin = shared_from_this();
  SetWindowOrgEx(dc, origin_.h, origin_.v, nullptr);
  if (const Background* b = background()) b->use(dc);
  const auto items = snapshot();
  for (auto it = items.rbegin(); it != items.rend(); ++it) (*it)->draw(dc, update);
  if (onDraw_) onDraw_.post({window(), this, nullptr, 0});
}

void View::print(const Rect& page) {
  if (!needsPrinting(page)) return;
  const Rect r = updateRect(page);
  if (r == Rect{}) return;
  auto pin = shared_from_this();
  setUpPrinting(page);
  printContent(r);
  printBorder(r);
  if (View* up = owner() ? owner()->asView() : nullptr) up->setUpPrinting(page);
}

void View::printContent(const Rect& page) {
  const auto items = snapshot();
  for (auto it = items.rbegin(); it != items.rend(); ++it) (*it)->print(page);
  if (onDraw_) onDraw_.post({window(), this, nullptr, 0});
}

void View::setUpPrinting(const Rect& page) const {
  const Point p1{location().v + windowOrigin_.v, location().h + windowOrigin_.h};
  const Point p2{windowOrigin_.v + page.top, windowOrigin_.h + page.left};
  SetWindowOrgEx(printerDc(), std::min(p1.h, p2.h), std::min(p1.v, p2.v), nullptr);
}

void View::eraseBackground(HDC dc) {
  if (!dc || !handle_) return;
  SetWindowOrgEx(dc, origin_.h, origin_.v, nullptr);
  RECT client;
  GetClientRect(handle_, &client);
  OffsetRect(&client, origin_.h, origin_.v);
  if (background_ && background_->brush()) {
    FillRect(dc, &client, background_->brush());
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, background_->colorRef());
    return;
  }
  if (isTransparent()) return;
  const bool threeD = is3D();
  const COLORREF color = threeD ? GetSysColor(COLOR_BTNFACE) : RGB(255, 255, 255);
  HBRUSH brush = threeD ? CreateSolidBrush(color) : static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  FillRect(dc, &client, brush);
  if (threeD) DeleteObject(brush);
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, color);
}

}  // namespace qw

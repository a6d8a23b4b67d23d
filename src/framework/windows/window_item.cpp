#include "framework/windows/window_item.h"

#include "framework/app/application.h"
#include "framework/app/desktop.h"
#include "framework/media/device.h"
#include "framework/media/printer.h"
#include "framework/windows/view.h"
#include "framework/windows/window.h"

namespace qw {

ItemAction ItemAction::of(const BehaviorContext& context) {
  return {dynamic_cast<Window*>(context.window.get()), dynamic_cast<WindowItem*>(context.item.get()), context.event,
          context.part};
}

std::shared_ptr<WindowItemBehavior> ItemBehavior::make(std::function<void(const ItemAction&)> action) {
  if (!action) return nullptr;
  return std::make_shared<WindowItemBehavior>(
      [action = std::move(action)](const BehaviorContext& context) { action(ItemAction::of(context)); });
}

bool ItemBehavior::post(const ItemAction& action) const {
  if (!*this || !enabled()) return false;
  // Held: the action may replace the behaviour that the item keeps.
  const std::shared_ptr<WindowItemBehavior> behavior = behavior_;
  if (action.item) behavior->open(*action.item);
  if (action.event) return behavior->postWith(*action.event, action.part);
  behavior->setPart(action.part);
  return behavior->post();
}

WindowItem::WindowItem(std::string name) : WindowItem(std::move(name), Options{}) {}

WindowItem::WindowItem(std::string name, const Options& options) : name_(std::move(name)) { applyOptions(options); }

WindowItem::~WindowItem() = default;

void WindowItem::open(Container& owner) {
  owner_ = &owner;
  Desktop* theDesktop = desktop();
  id_ = theDesktop ? theDesktop->uniqueId().value_or(0) : 0;
  if (border_) border_->open(*this);
  if (help_) help_->open(*this);
}

void WindowItem::close() {
  // The number goes back for the next item or menu command.
  if (Desktop* theDesktop = desktop(); theDesktop && id_ != 0) theDesktop->releaseId(id_);
  id_ = 0;
  owner_ = nullptr;
  if (help_) help_->close();
  if (border_) border_->close();
  originalProc_ = nullptr;
}

Window* WindowItem::window() const { return owner_ ? owner_->window() : nullptr; }

DesktopWindow* WindowItem::ownerWindow() { return window(); }

DWORD WindowItem::style() const {
  DWORD style = flags_ | WS_CHILD;
  if (!active_) style |= WS_DISABLED;
  if (visible_) style |= WS_VISIBLE;
  return style;
}

Rect WindowItem::nativeFrame() const {
  const Point o = owner_ ? owner_->origin() : Point{};
  return frame_.offset(-o.v, -o.h);
}

WindowItem* WindowItem::itemOfHandle(HWND h) { return h && h == handle() ? this : nullptr; }

bool WindowItem::itemMessage(const Event& event) const { return handle() && event.hwnd() == handle(); }

std::optional<LRESULT> WindowItem::callOriginalProc(const Event& event) const {
  // Only the control's own messages: a key sent to another window must not run this
  // control's procedure on that window's handle.
  if (!originalProc_ || event.hwnd() != handle()) return std::nullopt;
  return CallWindowProcA(originalProc_, event.hwnd(), event.message(), event.wParam(), event.lParam());
}

HWND WindowItem::createNative(const char* className, const std::string& text, LPVOID data) const {
  if (!owner_ || !owner_->handle()) return nullptr;
  const Rect r = nativeFrame();
  return CreateWindowExA(extendedStyle(), className, text.c_str(), style(), r.left, r.top, r.width(), r.height(),
                         owner_->handle(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(id_)),
                         GetModuleHandleA(nullptr), data);
}

void WindowItem::subclass(HWND h) {
  if (!h) return;
  originalProc_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(desktop()->windowProcedure())));
}

void WindowItem::setFrame(const Rect& frame) {
  if (HWND h = handle()) {
    frame_ = frame;
    const Rect r = nativeFrame();
    MoveWindow(h, r.left, r.top, r.width(), r.height(), TRUE);
    return;
  }
  redraw(true);
  frame_ = frame;
  redraw(false);
}

void WindowItem::setLocation(Point location) {
  frame_ = Rect::at(location, frame_.size());
  if (HWND h = handle()) {
    const Rect r = nativeFrame();
    MoveWindow(h, r.left, r.top, r.width(), r.height(), TRUE);
  }
}

void WindowItem::setSize(Size size) {
  frame_ = Rect::at(frame_.topLeft(), size);
  if (HWND h = handle()) {
    const Rect r = nativeFrame();
    MoveWindow(h, r.left, r.top, r.width(), r.height(), TRUE);
  }
}

void WindowItem::setActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  if (!active) passKeyboardOn();
  if (HWND h = handle())
    EnableWindow(h, active);
  else
    redraw(false);
}

void WindowItem::setVisible(bool visible) {
  // What is hidden with the keyboard on it hands it on, as a greyed item does.
  const bool handOn = !visible && visible_ && isOpen() && holdsKeyboard();
  if (HWND h = handle()) {
    visible_ = visible;
    if (handOn) passKeyboardOn();
    const bool hiding = !visible && IsWindowVisible(h);
    ShowWindow(h, visible ? SW_SHOWNORMAL : SW_HIDE);
    if (hiding) (void)repaintBehind();
    return;
  }
  if (visible_ == visible) return;
  visible_ = visible;
  if (handOn) passKeyboardOn();
  if (visible || !repaintBehind()) redraw(!visible);
}

WindowItem* WindowItem::findItem(std::string_view name) { return name_ == name ? this : nullptr; }

WindowItem* WindowItem::findItemByKey(int id) { return keys_.findById(id) ? this : nullptr; }

WindowItem& WindowItem::onClick(ItemBehavior behavior) {
  click_ = std::move(behavior);
  return *this;
}

bool WindowItem::postClick(Event& event, int part) {
  if (!click_) return false;
  auto pin = shared_from_this();
  if (event.doubleDown()) ++doublePosts_;
  // A copy: the behaviour may replace the item's behaviour, or close its window.
  const ItemBehavior behavior = click_;
  return behavior.post({window(), this, &event, part});
}

bool WindowItem::passPress(Event& event) {
  auto pin = shared_from_this();
  const int doublesBefore = doublePosts_;
  if (auto result = callOriginalProc(event)) event.setResult(*result);
  // The native procedure may have run a nested loop or closed the window meanwhile, and a
  // double click it reported (a list's LBN_DBLCLK) has been posted with its own event.
  return isOpen() && window() && window()->isOpen() && doublePosts_ == doublesBefore;
}

void WindowItem::mouseDown(Point, Event& event) {
  if (!active_) return;
  pressNative(event);
}

namespace {
void passToControl(const WindowItem& item, Event& event) {
  if (!item.isActive()) return;
  if (auto result = item.callOriginalProc(event)) event.setResult(*result);
}
}  // namespace

void WindowItem::mouseDownRight(Point, Event& event) { passToControl(*this, event); }
void WindowItem::mouseDownMiddle(Point, Event& event) { passToControl(*this, event); }
void WindowItem::mouseUp(Point, Event& event) { passToControl(*this, event); }
void WindowItem::mouseUpRight(Point, Event& event) { passToControl(*this, event); }
void WindowItem::mouseUpMiddle(Point, Event& event) { passToControl(*this, event); }
void WindowItem::mouseMoved(Event& event) { passToControl(*this, event); }

WindowItem* WindowItem::findCaptureItem() { return hasCapture() ? this : nullptr; }

void WindowItem::changeCursor(Point, Event&) { SetCursor(LoadCursorA(nullptr, IDC_ARROW)); }

void WindowItem::keyDown(Key key, Event& event) {
  auto pin = shared_from_this();
  const bool taken = key.kind == KeyKind::Character ? processKey(key, event) : specialKey(key, event);
  if (taken) return;
  if (Container* up = owner()) up->keyDown(key, event);
}

bool WindowItem::specialKey(Key key, Event& event) {
  const SpecialKeys::Entry* entry = keys_.match(key, Modifiers::ofMessage());
  if (!entry) return false;
  auto behavior = entry->behavior;
  if (behavior) behavior(event);
  return true;
}

bool WindowItem::canTakeKeyboard() const {
  if (!targetable()) return false;
  Window* w = window();
  if (!w) return false;
  // Every item between this one and the window must be active and visible.
  for (const WindowItem* item = this; item;) {
    if (!item->active_ || !item->visible_) return false;
    Container* up = item->owner();
    if (!up) return false;
    if (up == w) break;
    View* view = up->asView();
    if (!view) return false;
    item = view;
  }
  return true;
}

bool WindowItem::target(bool exitFlag) {
  // The old target may refuse to let go.
  return canTakeKeyboard() && window()->setTarget(this, exitFlag);
}

void WindowItem::passKeyboardOn() {
  if (holdsKeyboard()) window()->passKeyboardFrom(*window()->targetItem());
}

bool WindowItem::holds(const WindowItem& item) const {
  for (const WindowItem* up = &item; up;) {
    if (up == this) return true;
    Container* owner = up->owner();
    up = owner ? owner->asView() : nullptr;
  }
  return false;
}

bool WindowItem::holdsKeyboard() const {
  Window* w = window();
  WindowItem* held = w && w->isOpen() ? w->targetItem() : nullptr;
  return held && holds(*held);
}

namespace {
std::function<void()>& helpWindowCloser() {
  static std::function<void()> closer;
  return closer;
}
}  // namespace

WindowItem& WindowItem::setBalloonHelp(std::optional<BalloonHelp> help) {
  if (help_) help_->close();
  help_ = std::move(help);
  if (help_ && isOpen()) help_->open(*this);
  return *this;
}

void WindowItem::whatsThis(Point) {
  if (help_) {
    help_->show();
    return;
  }
  if (const auto& closer = helpWindowCloser()) closer();
}

void WindowItem::setHelpWindowCloser(std::function<void()> closer) { helpWindowCloser() = std::move(closer); }

bool WindowItem::isOn() const {
  const ItemValue v = value();
  const bool* on = std::get_if<bool>(&v);
  return on && *on;
}

bool WindowItem::tab(WindowItem*, bool) { return target(true); }

void WindowItem::resize(Size oldSize, Size newSize) {
  if (resize_) setFrame(resize_->apply(frame_, oldSize, newSize));
}

void WindowItem::draw(HDC dc, const Rect& update) {
  if (needsDrawing(update)) drawBorder(dc);
}

void WindowItem::drawBorder(HDC dc) {
  if (border_) border_->draw(dc);
}

bool WindowItem::needsDrawing(const Rect& update) const { return visibleIn(update); }

bool WindowItem::needsPrinting(const Rect& page) const { return visibleIn(page); }

bool WindowItem::visibleIn(const Rect& update) const {
  if (!visible_) return false;
  const Rect area = border_ ? border_->frame() : frame_;
  const RECT a = toRECT(area), b = toRECT(update);
  RECT meet;
  return IntersectRect(&meet, &a, &b) != FALSE;
}

void WindowItem::printBorder(std::optional<Rect> rectangle) const {
  if (!border_) return;
  const Size pen = border_->penSize();
  const RECT r = toRECT(rectangle.value_or(frame_).inset(-pen.height, -pen.width));
  BrushHandle brush(CreateSolidBrush(border_->colorRef()));
  FrameRect(printerDc(), &r, brush.get());
}

bool WindowItem::canRedraw() const {
  Window* w = window();
  return w && w->isOpen();
}

void WindowItem::redraw(bool erase) {
  if (!canRedraw()) return;
  if (HWND h = handle(); h && !isTransparent()) {
    InvalidateRect(h, nullptr, erase);
    return;
  }
  if (HWND parent = owner_ ? owner_->handle() : nullptr) {
    const RECT area = toRECT(nativeFrame());
    InvalidateRect(parent, &area, erase);
  }
}

bool WindowItem::repaintBehind() const {
  // A transparent view draws no background, so the screen would keep the hidden item's
  // pixels: the first owner that does paints again what it covered, and what stands there.
  Container* painter = owner_;
  while (painter && painter->asView() && painter->asView()->isTransparent() && painter->container())
    painter = painter->container();
  if (!painter || painter == owner_ || !painter->handle() || !owner_->handle() || !canRedraw()) return false;
  RECT area;
  if (HWND h = handle()) {
    GetWindowRect(h, &area);
    MapWindowPoints(HWND_DESKTOP, painter->handle(), reinterpret_cast<POINT*>(&area), 2);
  } else {
    // An item without a window of its own is drawn by its owner, in the owner's coordinates.
    area = toRECT(nativeFrame());
    MapWindowPoints(owner_->handle(), painter->handle(), reinterpret_cast<POINT*>(&area), 2);
  }
  RedrawWindow(painter->handle(), &area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  return true;
}

void WindowItem::invert() {
  HWND parent = owner_ ? owner_->handle() : nullptr;
  if (!parent) return;
  const WindowDc dc(parent);
  const RECT area = toRECT(nativeFrame());
  InvertRect(dc.get(), &area);
}

}  // namespace qw

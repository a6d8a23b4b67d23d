#include "framework/windows/window.h"

#include <algorithm>

#include "framework/app/application.h"
#include "framework/app/desktop.h"
#include "framework/app/window_procedure.h"
#include "framework/media/device.h"
#include "framework/windows/mdi_view.h"
#include "framework/windows/multiple_view.h"

namespace qw {

namespace {

Window::MenuBarFactory& menuBarFactory() {
  static Window::MenuBarFactory factory;
  return factory;
}

Rect screenRect() { return desktop()->bounds(); }

Window* mainWindowObject() { return dynamic_cast<Window*>(desktop()->mainWindow().get()); }
Window* frontWindowObject() { return dynamic_cast<Window*>(qw::frontWindow().get()); }

HWND theMdiClient() {
  Window* main = mainWindowObject();
  return main ? main->view().handle() : nullptr;
}

bool isClass(HWND window, const char* name) {
  char buffer[32] = {};
  GetClassNameA(window, buffer, sizeof buffer);
  return lstrcmpiA(buffer, name) == 0;
}

// A popup whose list is down: Tab, Return and Escape are its own then.
bool isDroppedDownCombo(HWND window) {
  return isClass(window, "ComboBox") && SendMessageA(window, CB_GETDROPPEDSTATE, 0, 0) != 0;
}

// The combo box or tab control that has the keyboard, which the dialog keys never reach
// because those controls are not subclassed; none when the focus is elsewhere.
HWND unsubclassedFocus() {
  HWND focus = GetFocus();
  if (!focus) return nullptr;
  if (isClass(focus, "SysTabControl32") || isClass(focus, "ComboBox")) return focus;
  // The edit field inside an editable combo box.
  if (HWND parent = GetParent(focus); parent && isClass(parent, "ComboBox")) return parent;
  return nullptr;
}

}  // namespace

DWORD WindowBorder::style() const {
  DWORD style = border;
  if (caption) style |= WS_CAPTION;
  if (sysMenu) style |= WS_SYSMENU;
  if (minimize) style |= WS_MINIMIZEBOX;
  if (maximize) style |= WS_MAXIMIZEBOX;
  return style;
}

void Window::setMenuBarFactory(MenuBarFactory factory) { menuBarFactory() = std::move(factory); }

Window::Window(Options options, std::shared_ptr<View> view)
    : options_(std::move(options)), view_(view ? std::move(view) : std::make_shared<View>("")) {
  if (!view) view_->setFrame({0, 0, 200, 200});
}

Window::~Window() {
  if (acceleratorTable_) DestroyAcceleratorTable(acceleratorTable_);
}

// --- opening and closing

bool Window::open(std::shared_ptr<Window> owner) {
  Window* front = frontWindowObject();
  if (std::optional<Point> placed = options_.locationMode == LocationMode::Stacked
                                        ? (front ? stack(front->location()) : std::optional<Point>(options_.location))
                                        : std::optional<Point>(locationByMode(options_.locationMode)))
    options_.location = *placed;
  if (handle_) {
    bringToFront();
    return true;
  }
  const std::shared_ptr<Window> pin = pointer();
  disabled_.clear();
  if (options_.modal) {
    previousActive_ = GetActiveWindow();
    // Only the windows that are enabled now: those an outer modal window disabled stay so.
    for (HWND h : windowsToDisable())
      if (h && IsWindowEnabled(h)) {
        EnableWindow(h, FALSE);
        disabled_.push_back(h);
      }
    options_.child = false;
  }
  HWND created = createWindow();
  if (!created) {
    enableDisabled();
    if (menubar_) {
      menubar_->close();
      menubar_.reset();
    }
    return false;
  }
  owner_ = owner;
  handle_ = created;
  desktop()->addWindow(pin);
  bringToFront();
  view_->open(*this);
  desktop()->setTarget(this, nullptr);
  (void)walkTabOrder(nullptr, false, true);
  if (options_.visible) {
    ShowWindow(handle_, opensOverModal() ? SW_SHOWNOACTIVATE : SW_SHOW);
    UpdateWindow(handle_);
    // Placed while it was hidden, it counted for nothing in the client's scroll bars.
    keepDocumentsReachable();
  }
  if (options_.floating) desktop()->addFloating(pin);
  openAccelerators();
  return true;
}

HWND Window::createWindow() {
  HMENU menu = nullptr;
  if (options_.hasMenubar && menuBarFactory()) {
    menubar_ = menuBarFactory()(*this);
    if (menubar_) menu = menubar_->handle();
  }
  HWND parent = nullptr;
  if (Window* main = mainWindowObject()) parent = options_.child ? main->view().handle() : main->handle();
  const Point at = location();
  HWND h = CreateWindowExA(extendedStyle(), desktop()->className().c_str(), options_.title.c_str(), style(), at.h, at.v,
                           options_.size.width, options_.size.height, parent, menu, GetModuleHandleA(nullptr), nullptr);
  if (!h) return nullptr;
  windowCreated(h);
  handle_ = h;
  view_->setFrame(viewFrame());
  handle_ = nullptr;
  if (!opensOverModal()) SetForegroundWindow(h);
  return h;
}

std::vector<HWND> Window::windowsToDisable() const {
  std::vector<HWND> windows;
  for (const auto& other : desktop()->windows()) windows.push_back(other->handle());
  return windows;
}

Rect Window::viewFrame() const {
  RECT client{};
  if (handle_) GetClientRect(handle_, &client);
  return {0, 0, client.bottom, client.right};
}

bool Window::runModal() {
  const bool oldModal = options_.modal;
  const bool oldChild = options_.child;
  options_.child = false;
  options_.modal = true;
  auto pin = shared_from_this();
  const bool opened = open();
  if (opened) {
    running_ = true;
    // The application's loop, until this window goes or the application quits.
    while (handle_ && application() && application()->run()) {
    }
    running_ = false;
  }
  options_.modal = oldModal;
  options_.child = oldChild;
  // The window that was active before comes forward again; dismissing re-enabled it.
  if (previousActive_ && IsWindow(previousActive_)) SetForegroundWindow(previousActive_);
  previousActive_ = nullptr;
  return opened;
}

void Window::enableDisabled() {
  // Enabled before the foreground moves, so that the system can activate them.
  for (HWND h : disabled_)
    if (IsWindow(h)) EnableWindow(h, TRUE);
  disabled_.clear();
}

bool Window::dismiss(bool takeTarget) {
  if (!handle_) return true;
  auto pin = shared_from_this();
  if (takeTarget && !setTarget(nullptr, true)) return false;
  if (auto owner = owner_.lock()) {
    // Cleared first, so that an owner that closes this window again finds no owner.
    owner_.reset();
    if (!owner->close()) {
      owner_ = owner;
      return false;
    }
    if (!isMainWindow()) return true;
  }
  enableDisabled();
  view_->close();
  (void)desktop()->removeWindow(*this);
  HWND h = handle_;
  // A floating window that has the keyboard gives it back to the window the user works in
  // (the modal one while one is up), before the system hands it to the next window in its
  // order: another palette, or another program.
  if (options_.floating && GetActiveWindow() == h) {
    const Window* front = frontWindowObject();
    if (!front) front = mainWindowObject();
    if (front && front->handle_) SetForegroundWindow(GetAncestor(front->handle_, GA_ROOT));
  }
  HWND client = theMdiClient();
  handle_ = nullptr;
  if (options_.child && isMdi() && client && GetParent(h) == client)
    SendMessageA(client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(h), 0);
  else
    DestroyWindow(h);
  owner_.reset();
  if (Window* front = frontWindowObject()) front->hilite(true);
  return true;
}

bool Window::close() {
  if (isMainWindow()) {
    if (Application* app = application()) (void)app->quit();
    return true;
  }
  return closeWindow();
}

bool Window::closeWindow() {
  if (!handle_) return true;
  auto pin = shared_from_this();
  if (!dismiss(true)) return false;
  target_.reset();
  if (acceleratorTable_) DestroyAcceleratorTable(acceleratorTable_);
  acceleratorTable_ = nullptr;
  if (menubar_) {
    menubar_->close();
    menubar_.reset();
  }
  if (options_.floating) (void)desktop()->removeFloating(*this);
  return true;
}

// --- the description

void Window::setTitle(std::string title) {
  options_.title = std::move(title);
  if (handle_) SetWindowTextA(handle_, options_.title.c_str());
}

void Window::setModal(bool modal) {
  options_.modal = modal;
  if (handle_) checkModality(true);
}

void Window::setVisible(bool visible) {
  options_.visible = visible;
  if (!handle_) return;
  // A floating window shows without taking the keyboard from the window the user works in.
  ShowWindow(handle_, !visible ? SW_HIDE : options_.floating ? SW_SHOWNOACTIVATE : SW_SHOW);
  if (visible) keepDocumentsReachable();
}

DWORD Window::style() const {
  DWORD style = (options_.border ? options_.border->style() : 0) | WS_CLIPCHILDREN;
  if (options_.child) style |= WS_CHILD;
  return options_.flags | style;
}

DWORD Window::extendedStyle() const {
  DWORD style = options_.extendedStyle;
  if (options_.floating) style |= WS_EX_WINDOWEDGE | WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
  if (options_.child && isMdi()) style |= WS_EX_MDICHILD;
  return style;
}

// --- placement

Point Window::locationByMode(LocationMode mode) const {
  const Rect screen = screenRect();
  const Size s = options_.size;
  switch (mode) {
    case LocationMode::Centered:
      return {(screen.bottom - s.height) / 2, (screen.right - s.width) / 2};
    case LocationMode::Alert:
      return {(screen.bottom - s.height) / 3, (screen.right - s.width) / 2};
    case LocationMode::Stacked:
      if (Window* front = frontWindowObject())
        if (auto stacked = stack(front->location())) return *stacked;
      return options_.location;
    case LocationMode::Stored:
      break;
  }
  return options_.location;
}

std::optional<Point> Window::stack(Point location) const {
  if (!options_.stackingOffset) return std::nullopt;
  const Point n{location.v + options_.stackingOffset->v, location.h + options_.stackingOffset->h};
  const Point corner{n.v + options_.size.height, n.h + options_.size.width};
  if (!screenRect().contains(corner)) return std::nullopt;
  return n;
}

Point Window::location() const {
  // A minimised window is at the icon's place, which is not its own.
  if (!handle_ || IsIconic(handle_)) return options_.location;
  RECT r;
  GetWindowRect(handle_, &r);
  POINT corner{r.left, r.top};
  // A child window is placed in its parent's client area; every other window on the screen.
  if (GetWindowLongPtrA(handle_, GWL_STYLE) & WS_CHILD)
    if (HWND parent = GetParent(handle_)) ScreenToClient(parent, &corner);
  return {corner.y, corner.x};
}

void Window::setLocation(Point location) {
  options_.location = location;
  if (handle_) MoveWindow(handle_, location.h, location.v, options_.size.width, options_.size.height, TRUE);
}

void Window::setSize(Size size) {
  auto clamp = [](int value, int low, int high) { return std::min(high, std::max(low, value)); };
  const Size clamped{clamp(size.height, options_.minimumSize.height, options_.maximumSize.height),
                     clamp(size.width, options_.minimumSize.width, options_.maximumSize.width)};
  if (clamped == options_.size) return;
  const Size old = options_.size;
  options_.size = clamped;
  sizeView(old, clamped);
  if (handle_) {
    const Point at = location();
    MoveWindow(handle_, at.h, at.v, clamped.width, clamped.height, TRUE);
  }
}

void Window::setBounds(const Rect& bounds) {
  setSize(bounds.size());
  setLocation(bounds.topLeft());
}

Rect Window::restoredBounds() const {
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  if (!handle_ || !(IsZoomed(handle_) || IsIconic(handle_)) || !GetWindowPlacement(handle_, &placement))
    return Rect::at(location(), size());
  const RECT& r = placement.rcNormalPosition;
  return {r.top, r.left, r.bottom, r.right};
}

void Window::resetBounds() {
  // A minimised window reports the icon's place and size, which must not be kept.
  if (!handle_ || IsIconic(handle_)) return;
  RECT r;
  GetWindowRect(handle_, &r);
  options_.location = location();
  const Size old = options_.size;
  options_.size = {r.bottom - r.top, r.right - r.left};
  sizeView(old, options_.size);
}

void Window::sizeView(Size oldSize, Size newSize) { view_->resize(oldSize, newSize); }

void Window::sizeToContent(int margin) {
  const Rect content = view_->contentBounds();
  const Size client{content.bottom + margin, content.right + margin};
  RECT r{0, 0, client.width, client.height};
  const bool menu = handle_ ? GetMenu(handle_) != nullptr : options_.hasMenubar && menuBarFactory() != nullptr;
  AdjustWindowRectEx(&r, style() & ~WS_CHILD, menu, extendedStyle() & ~WS_EX_MDICHILD);
  options_.size = {r.bottom - r.top, r.right - r.left};
  options_.minimumSize = {std::min(options_.minimumSize.height, options_.size.height),
                          std::min(options_.minimumSize.width, options_.size.width)};
  options_.maximumSize = {std::max(options_.maximumSize.height, options_.size.height),
                          std::max(options_.maximumSize.width, options_.size.width)};
  if (handle_) {
    const Point at = location();
    MoveWindow(handle_, at.h, at.v, options_.size.width, options_.size.height, TRUE);
  } else {
    view_->setFrame({0, 0, client.height, client.width});
  }
}

Point Window::localWhere(const Event& event) const {
  POINT p{event.where().h, event.where().v};
  if (handle_) ScreenToClient(handle_, &p);
  return {p.y, p.x};
}

void Window::refresh() {
  if (handle_) InvalidateRect(handle_, nullptr, TRUE);
}

// --- activation and modality

bool Window::opensOverModal() const { return options_.floating && desktop()->isModal(); }

void Window::bringToFront() {
  if (!handle_) return;
  auto pin = shared_from_this();
  // A floating window that a modal window opens or brings forward leaves it the keyboard.
  if (opensOverModal()) return;
  if (!unhilite()) {
    desktop()->setTarget(this, targetItem());
    return;
  }
  HWND client = theMdiClient();
  if (options_.child && isMdi() && client && GetParent(handle_) == client)
    SendMessageA(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(handle_), 0);
  SetForegroundWindow(handle_);
  hilite(application()->isForeground());
}

bool Window::unhilite() {
  Window* front = frontWindowObject();
  if (!front) return true;
  if (front == this || front->isModal()) return false;
  if (!options_.floating) front->hilite(false);
  return true;
}

void Window::hilite(bool flag) {
  auto pin = shared_from_this();
  if (!options_.floating) {
    checkModality(flag);
    WindowItem* t = targetItem();
    if (t) t->activate(flag);
    if (flag)
      desktop()->setTarget(this, t);
    else
      desktop()->setTarget(nullptr, nullptr);
  }
  view_->hilite(flag);
}

void Window::checkModality(bool flag) {
  if (flag) desktop()->setModal(options_.modal);
}

void Window::resume() {
  if (options_.floating)
    setVisible(true);
  else
    hilite(true);
}

void Window::suspend() {
  if (options_.floating)
    setVisible(false);
  else
    hilite(false);
}

// --- items

std::variant<std::monostate, Window*, WindowItem*> Window::ownerOfHandle(HWND h) {
  if (!h) return {};
  if (h == handle_) return this;
  if (WindowItem* item = view_->itemOfHandle(h)) return item;
  return {};
}

std::shared_ptr<Responder> Window::ownerOf(HWND h) {
  const auto owner = ownerOfHandle(h);
  if (std::holds_alternative<Window*>(owner)) return shared_from_this();
  if (auto* item = std::get_if<WindowItem*>(&owner)) return (*item)->shared_from_this();
  return nullptr;
}

WNDPROC Window::originalProcedureOf(HWND h) {
  WindowItem* item = h && h != handle_ ? view_->itemOfHandle(h) : nullptr;
  return item ? item->originalProc() : nullptr;
}

// --- keyboard

WindowItem* Window::target() {
  // While the keyboard is in another window (a question over this one), the target stays
  // what it was, so that it has the keyboard again when this window comes back.
  HWND focus = GetFocus();
  if (handle_ && focus && focus != handle_ && !IsChild(handle_, focus)) return target_.lock().get();
  WindowItem* derived = nullptr;
  if (WindowItem* owner = view_->itemOfHandle(focus)) {
    if (owner->targetable())
      derived = owner;
    else if (!options_.defaultItem.empty())
      derived = findItem(options_.defaultItem);
  }
  std::shared_ptr<WindowItem> old = target_.lock();
  if (derived != old.get()) {
    // The old target leaves the keyboard properly, so that what it commits on leaving is kept.
    target_ = derived ? derived->pointer() : std::weak_ptr<WindowItem>();
    if (old) (void)old->exit(true);
  }
  desktop()->setTarget(this, derived);
  return derived;
}

bool Window::setTarget(WindowItem* item, bool exitFlag) {
  WindowItem* next = item && item->targetable() ? item : nullptr;
  if (std::shared_ptr<WindowItem> old = target_.lock())
    if (!old->exit(exitFlag)) {
      targetHeld_ = true;
      return false;
    }
  target_ = next ? next->pointer() : std::weak_ptr<WindowItem>();
  desktop()->setTarget(this, next);
  if (next && next->isOpen()) next->enter();
  return true;
}

void Window::passKeyboardFrom(WindowItem& held) {
  if (keyboardHolds_ > 0) {
    keyboardLeaving_ = held.pointer();
    return;
  }
  auto pin = shared_from_this();
  auto heldPin = held.shared_from_this();
  // Active again by the end of a hold: it keeps the keyboard, which disabling took away.
  if (held.canTakeKeyboard()) {
    held.enter();
    return;
  }
  (void)tab(&held, false);
  if (targetItem() == &held) (void)setTarget(nullptr, true);
}

Window::KeyboardHold::KeyboardHold(Window& window) : window_(window) { ++window_.keyboardHolds_; }

Window::KeyboardHold::~KeyboardHold() {
  if (--window_.keyboardHolds_ > 0) return;
  const std::shared_ptr<WindowItem> leaving = window_.keyboardLeaving_.lock();
  window_.keyboardLeaving_.reset();
  if (leaving && window_.isOpen() && window_.targetItem() == leaving.get()) window_.passKeyboardFrom(*leaving);
}

namespace {

// The nearest multiple view that holds the item, below the window.
MultipleView* enclosingMultipleView(WindowItem& item) {
  for (Container* up = item.owner(); up && up->asView(); up = up->container())
    if (auto* multiple = dynamic_cast<MultipleView*>(up->asView())) return multiple;
  return nullptr;
}

bool accepts(WindowItem* item, bool backward) { return item && item->targetable() && item->tab(nullptr, backward); }

}  // namespace

bool Window::tab(WindowItem* start, bool backward) { return walkTabOrder(start, backward, false); }

bool Window::walkTabOrder(WindowItem* start, bool backward, bool entering) {
  auto pin = shared_from_this();
  // A target that refuses to let go (a field whose filter refused its text and has said
  // why) keeps the keyboard: trying the next item would only ask it, and the user, again.
  targetHeld_ = false;
  const auto accepts = [&](WindowItem* item) { return ::qw::accepts(item, backward) || targetHeld_; };
  const auto& order = options_.tabOrder;
  if (!order.empty()) {
    std::optional<std::string> from;
    if (start) {
      from = start->name();
      if (std::find(order.begin(), order.end(), *from) == order.end())
        if (MultipleView* multiple = enclosingMultipleView(*start)) {
          const std::vector<std::string> own = multiple->tabOrder().value_or(std::vector<std::string>{});
          if (auto at = std::find(own.begin(), own.end(), *from); at != own.end()) {
            std::vector<std::string> candidates;
            if (backward)
              candidates.assign(std::make_reverse_iterator(at), own.rend());
            else
              candidates.assign(at + 1, own.end());
            for (const auto& name : candidates)
              if (accepts(multiple->findItem(name))) return true;
            from = multiple->name();
          }
        }
    }
    std::vector<std::string> candidates;
    if (!start && !entering) return true;
    if (entering) {
      candidates = order;
    } else if (auto at = std::find(order.begin(), order.end(), *from); at != order.end()) {
      candidates.assign(at + 1, order.end());
      candidates.insert(candidates.end(), order.begin(), at);
    } else {
      candidates = order;
    }
    if (backward) std::reverse(candidates.begin(), candidates.end());
    for (const auto& name : candidates)
      if (accepts(findItem(name))) break;
    return true;
  }
  if (start && start->owner()) {
    if (start->owner() == this) return false;
    if (start->owner()->tab(start, backward)) return true;
  }
  view_->tab(nullptr, backward);
  return true;
}

void Window::keyDown(Key key, Event& event) { (void)specialKey(key, event); }

bool Window::specialKey(Key key, Event& event) {
  auto pin = shared_from_this();
  // A typed character is never Tab or Return: Ctrl+C types 3, the code of Return.
  if (key.isSpecial(Key::kTab)) {
    (void)tab(targetItem(), Modifiers::ofMessage().shift);
    return true;
  }
  if (key.isSpecial(Key::kReturn)) {
    pressDefault(event);
    return true;
  }
  const SpecialKeys::Entry* entry = keys_.match(key, Modifiers::ofMessage());
  if (!entry) return false;
  auto behavior = entry->behavior;
  if (behavior) behavior(event);
  return true;
}

void Window::pressDefault(Event& event) {
  auto pin = shared_from_this();
  if (WindowItem* t = target(); t && t->pressDefault(event)) return;
  if (options_.defaultItem.empty()) return;
  if (WindowItem* item = findItem(options_.defaultItem)) {
    auto itemPin = item->shared_from_this();
    (void)item->pressDefault(event);
  }
}

void Window::setDefaultItem(std::string name) {
  if (WindowItem* old = options_.defaultItem.empty() ? nullptr : findItem(options_.defaultItem)) old->redraw(true);
  options_.defaultItem = std::move(name);
  if (WindowItem* item = options_.defaultItem.empty() ? nullptr : findItem(options_.defaultItem)) item->redraw(true);
}

bool Window::isDialogMessage(MSG& message) {
  if ((message.message == WM_KEYDOWN || message.message == WM_CHAR) &&
      (message.wParam == VK_TAB || message.wParam == VK_RETURN))
    return false;
  return view_->handle() && IsDialogMessageA(view_->handle(), &message) != FALSE;
}

bool Window::pretranslate(MSG& message) {
  auto pin = shared_from_this();
  // The dialog manager would take Escape for a cancel command that nothing answers.
  if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE && pressCancel(message)) return true;
  // Combo boxes and tab controls keep their own procedures, so Tab and Return would never
  // reach this window's keys from them.
  if (message.message == WM_KEYDOWN && (message.wParam == VK_TAB || message.wParam == VK_RETURN))
    if (HWND focus = unsubclassedFocus(); focus && view_->itemOfHandle(focus)) {
      if (!isDroppedDownCombo(focus)) {
        Event event(message.hwnd, message.message, message.wParam, message.lParam);
        (void)specialKey({message.wParam == VK_TAB ? Key::kTab : Key::kReturn, KeyKind::Special}, event);
        return true;
      }
    }
  const bool dialog = isDialogMessage(message);
  const bool accelerator = translateAccelerator(message);
  return dialog || accelerator;
}

bool Window::pressCancel(const MSG& message) {
  if (options_.cancelItem.empty() || !handle_ || !(message.hwnd == handle_ || IsChild(handle_, message.hwnd)))
    return false;
  for (HWND h = message.hwnd; h && h != handle_; h = GetParent(h))
    if (isDroppedDownCombo(h)) return false;
  WindowItem* cancel = findItem(options_.cancelItem);
  if (!cancel || !cancel->isVisible() || !cancel->isActive()) return false;
  auto pin = cancel->shared_from_this();
  Event event(message.hwnd, message.message, message.wParam, message.lParam);
  return cancel->pressDefault(event);
}

bool Window::translateAccelerator(MSG& message) {
  if (!handle_) return false;
  // In a field, Ctrl+Z is the field's own undo, as Ctrl+X, C and V are its own clipboard.
  if (message.message == WM_KEYDOWN && message.wParam == 'Z' && (GetKeyState(VK_CONTROL) & 0x8000))
    if (HWND focus = GetFocus(); focus && isClass(focus, "Edit")) return false;
  if (acceleratorTable_) {
    if (isMdi() && isMainWindow())
      if (HWND client = view_->handle()) TranslateMDISysAccel(client, &message);
    return TranslateAcceleratorA(handle_, acceleratorTable_, &message) != 0;
  }
  if (isMainWindow()) return false;
  Window* main = mainWindowObject();
  return main && main != this && main->translateAccelerator(message);
}

void Window::openAccelerators() {
  if (accelerators_.empty()) return;
  std::vector<ACCEL> table;
  for (const auto& entry : accelerators_) table.push_back(entry.toAccel());
  if (acceleratorTable_) DestroyAcceleratorTable(acceleratorTable_);
  acceleratorTable_ = CreateAcceleratorTableA(table.data(), static_cast<int>(table.size()));
}

// --- menus

WindowMenuBar* Window::menubar() const {
  if (menubar_) return menubar_.get();
  if (isMainWindow()) return nullptr;
  Window* main = mainWindowObject();
  return main && main != this ? main->menubar() : nullptr;
}

std::vector<std::shared_ptr<Font>> Window::fonts() {
  // The item that holds the keyboard now; deriving it afresh during a menu update would take
  // the keyboard from a document window's item.
  WindowItem* item = targetItem();
  return item && item->hasFont() ? item->fonts() : std::vector<std::shared_ptr<Font>>{};
}

void Window::setFonts(const std::vector<std::shared_ptr<Font>>& fonts) {
  if (WindowItem* item = targetItem()) item->setFonts(fonts);
}

void Window::updateMenus(MenuBar& bar, const Event& event, bool modal) {
  auto pin = shared_from_this();
  if (!modal) {
    bar.setItemEnabled("Close", *this, true);
    if (!fonts().empty())
      for (const char* menu : {"Font", "Font Size", "Font Style"}) bar.setItemEnabled(menu, *this, true);
  }
  if (auto owner = owner_.lock()) owner->updateMenus(bar, event, modal);
  if (isMainWindow() && isMdi())
    if (auto* mdi = dynamic_cast<MdiView*>(view_.get()))
      if (Window* child = mdi->activeChild(); child && child != this) child->updateMenus(bar, event, modal);
}

HWND Window::mdiClient() const { return isMainWindow() && isMdi() ? view_->handle() : nullptr; }

std::shared_ptr<DesktopWindow> Window::activeChild() {
  auto* mdi = dynamic_cast<MdiView*>(view_.get());
  Window* child = mdi ? mdi->activeChild() : nullptr;
  return child ? child->pointer() : nullptr;
}

// --- events

void Window::onCommand(Event& event) {
  auto pin = shared_from_this();
  if (isMdi() && handle_ && isMainWindow() && event.hwnd() == handle_)
    event.setResult(DefFrameProcA(handle_, view_->handle(), event.message(), event.wParam(), event.lParam()));
  if (event.message() == WM_COMMAND && event.lParam() != 0) {
    if (event.hwnd() != handle_)
      if (WindowItem* owner = view_->itemOfHandle(event.hwnd())) {
        owner->onCommand(event);
        return;
      }
    if (WindowItem* owner = view_->itemOfHandle(reinterpret_cast<HWND>(event.lParam()))) owner->onCommand(event);
    return;
  }
  if (event.message() != WM_COMMAND) return;
  const int id = event.wParamLo();
  if (event.wParamHi() == 0) {
    if (WindowMenuBar* bar = menubar()) bar->onCommand(event);
    return;
  }
  if (event.wParamHi() == 1) {
    if (WindowMenuBar* bar = menubar(); bar && bar->hasCommand(id)) {
      bar->onCommand(event);
      return;
    }
    if (WindowItem* item = view_->findItemByKey(id)) {
      item->keyDown({0, KeyKind::Special}, event);
      return;
    }
    keyDown({0, KeyKind::Special}, event);
  }
}

void Window::mouseDown(Event& event) {
  auto pin = shared_from_this();
  if (event.hwnd() == handle_ && event.lParam() == 0 && event.wParamHi() == 0 && menubar_) return;
  view_->mouseDown(localWhere(event), event);
}

void Window::mouseDownRight(Event& event) {
  auto pin = shared_from_this();
  view_->mouseDownRight(event.where(), event);
}

void Window::mouseUp(Event& event) {
  auto pin = shared_from_this();
  view_->mouseUp(localWhere(event), event);
}

void Window::mouseUpRight(Event& event) {
  auto pin = shared_from_this();
  view_->mouseUpRight(event.where(), event);
}

void Window::mouseMoved(Event& event) {
  auto pin = shared_from_this();
  if (event.hwnd() != handle_) view_->mouseMoved(event);
}

void Window::update() {
  if (handle_) UpdateWindow(handle_);
}

void Window::update(Event& event) {
  auto pin = shared_from_this();
  const auto owner = ownerOfHandle(event.hwnd());
  if (std::holds_alternative<std::monostate>(owner)) {
    event.setResult(defaultProcessing(event));
    return;
  }
  auto* item = std::holds_alternative<WindowItem*>(owner) ? std::get<WindowItem*>(owner) : nullptr;
  View* view = item ? item->asView() : nullptr;
  if (event.message() == WM_PAINT) {
    if (item && !view) {
      // A subclassed control paints itself.
      event.setResult(item->callOriginalProc(event).value_or(defaultProcessing(event)));
      return;
    }
    const PaintScope paint(event.hwnd());
    if (view) view->draw(paint.dc(), paint.area().offset(view->origin().v, view->origin().h));
    return;
  }
  HDC dc = reinterpret_cast<HDC>(event.wParam());
  if (view) {
    view->eraseBackground(dc);
  } else if (item) {
    event.setResult(item->callOriginalProc(event).value_or(defaultProcessing(event)));
    return;
  } else {
    // The window's own area shows only where its view leaves a strip (below a toolbar).
    RECT client;
    GetClientRect(handle_, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  }
  event.setResult(1);
}

void Window::changeColor(Event& event) {
  if (WindowItem* item = view_->itemOfHandle(reinterpret_cast<HWND>(event.lParam()))) item->changeColor(event);
  // No brush from the item: the system's colours.
  if (event.result() == 0) event.setResult(defaultProcessing(event));
}

void Window::changeCursor(Event& event) {
  const Point local = view_->localWhere(event);
  if (view_->frame().contains(local))
    view_->changeCursor(local, event);
  else
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
}

void Window::activate(Event& event) {
  // WM_MDIACTIVATE goes to both document windows; only the one it names is activated.
  const bool active =
      event.message() == WM_MDIACTIVATE ? reinterpret_cast<HWND>(event.lParam()) == handle_ : event.activateFlag();
  hilite(active);
  // The window was raised on the display as it became active, and a document window raises
  // the main window with it: perhaps over the floating windows, or a floating window over a
  // menu or a dialog. The stacking is put right once the activation is over. A dialog of the
  // system's that takes the activation from it (the colour dialog, a toolbar's customise
  // dialog) is no window of the program and asks for no restack itself, yet the floating
  // windows must go under it, where the display shows them and where clicks find them.
  const auto taker = reinterpret_cast<HWND>(event.lParam());
  const bool toThisThread = event.message() == WM_ACTIVATE && !active && taker != nullptr &&
                            GetWindowThreadProcessId(taker, nullptr) == GetCurrentThreadId();
  if ((active || toThisThread) && handle_) PostMessageA(handle_, kRestackFloatersMessage, 0, 0);
}

namespace {
// A control's own WM_SIZE or WM_MOVE: its procedure keeps its layout (a list's page, an edit's
// line breaks, a tab control's rows).
void passToItem(Window& window, Event& event) {
  if (WindowItem* item = window.itemOfHandle(event.hwnd()))
    if (auto result = item->callOriginalProc(event)) event.setResult(*result);
}
}  // namespace

void Window::grow(Event& event) {
  if (event.hwnd() != handle_) return passToItem(*this, event);
  auto pin = shared_from_this();
  if (options_.child && isMdi())
    DefMDIChildProcA(event.hwnd(), event.message(), event.wParam(), event.lParam());
  else if (isMainWindow() && isMdi())
    event.setResult(DefFrameProcA(event.hwnd(), view_->handle(), event.message(), event.wParam(), event.lParam()));
  resetBounds();
  view_->setFrame(viewFrame());
  keepDocumentsReachable();
}

void Window::drag(Event& event) {
  if (event.hwnd() != handle_) return passToItem(*this, event);
  if (options_.child && isMdi()) DefMDIChildProcA(event.hwnd(), event.message(), event.wParam(), event.lParam());
  resetBounds();
  keepDocumentsReachable();
}

void Window::keepDocumentsReachable() const {
  if (!isMdi() || handle_ == nullptr) return;
  if (options_.child) {
    MdiView::showScrollBarsWhenNeeded(GetParent(handle_));
  } else if (isMainWindow()) {
    MdiView::showScrollBarsWhenNeeded(mdiClient());
  }
}

}  // namespace qw

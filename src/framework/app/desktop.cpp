#include "framework/app/desktop.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "framework/app/application.h"
#include "framework/app/event.h"
#include "framework/app/window_procedure.h"

namespace qw {

namespace {

constexpr int kFirstId = 4;
constexpr int kLastId = 4999;

auto sameWindow(const DesktopWindow& window) {
  return [&window](const std::shared_ptr<DesktopWindow>& entry) { return entry.get() == &window; };
}

void registerWindowClass(const std::string& name) {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSA windowClass{};
  windowClass.style = CS_DBLCLKS | CS_OWNDC;
  windowClass.lpfnWndProc = kitWindowProcedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(1));
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = name.c_str();
  RegisterClassA(&windowClass);
}

bool isPress(WPARAM message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONDBLCLK:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONDBLCLK:
      return true;
    default:
      return false;
  }
}

// The press of the same button in a window's client area: a press on a frame or a second
// press of a double click becomes the first press of a plain click.
UINT clientPress(WPARAM message) {
  switch (message) {
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONDBLCLK:
      return WM_RBUTTONDOWN;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONDBLCLK:
      return WM_MBUTTONDOWN;
    default:
      return WM_LBUTTONDOWN;
  }
}

// The message of a press of that button (a client press) at that place, once or as the second
// press of a double click.
UINT pressAt(UINT press, LRESULT hit, bool twice) {
  const UINT client = twice ? press + (WM_LBUTTONDBLCLK - WM_LBUTTONDOWN) : press;
  return hit == HTCLIENT ? client : client + (WM_NCLBUTTONDOWN - WM_LBUTTONDOWN);
}

// The last press handed to the window under the pointer, so that a press that follows it there
// soon makes a double click, as it would have had the system handed both.
struct HandedPress {
  HWND window = nullptr;
  UINT press = 0;
  LRESULT hit = HTNOWHERE;
  POINT point{};
  DWORD time = 0;
};
HandedPress handed;

bool secondOfDouble(const HandedPress& first, HWND window, UINT press, POINT point) {
  if (first.window != window || first.press != press || GetTickCount() - first.time > GetDoubleClickTime())
    return false;
  if (std::abs(point.x - first.point.x) > GetSystemMetrics(SM_CXDOUBLECLK) / 2 ||
      std::abs(point.y - first.point.y) > GetSystemMetrics(SM_CYDOUBLECLK) / 2)
    return false;
  return first.hit != HTCLIENT || (GetClassLongPtrA(window, GCL_STYLE) & CS_DBLCLKS) != 0;
}

// Posts the press to the window as the system delivers one there: in its client area or on
// its frame, as the window's hit test says.
void postPress(HWND window, UINT message, LRESULT hit, POINT screen) {
  WPARAM keys = 0;
  LPARAM where = MAKELPARAM(screen.x, screen.y);
  if (hit == HTCLIENT) {
    POINT client = screen;
    ScreenToClient(window, &client);
    where = MAKELPARAM(client.x, client.y);
    keys = (GetKeyState(VK_LBUTTON) < 0 ? MK_LBUTTON : 0) | (GetKeyState(VK_RBUTTON) < 0 ? MK_RBUTTON : 0) |
           (GetKeyState(VK_MBUTTON) < 0 ? MK_MBUTTON : 0) | (GetKeyState(VK_SHIFT) < 0 ? MK_SHIFT : 0) |
           (GetKeyState(VK_CONTROL) < 0 ? MK_CONTROL : 0);
  } else {
    keys = static_cast<WPARAM>(hit);
  }
  PostMessageA(window, message, keys, where);
}

// Hands a press that went astray to the window under the pointer, as the system hands a
// press: the window says whether the click activates its top-level window and whether the
// press then goes on, and the press comes in its client area or on its frame.
void handOver(WPARAM message, POINT screen, const HandedPress& before) {
  const HWND to = WindowFromPoint(screen);
  if (to == nullptr) return;
  const LRESULT hit = SendMessageA(to, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
  if (hit == HTNOWHERE || hit == HTERROR || hit == HTTRANSPARENT) return;
  const UINT press = clientPress(message);
  if (const HWND root = GetAncestor(to, GA_ROOT); root != GetActiveWindow()) {
    const LRESULT how = SendMessageA(to, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(root), MAKELPARAM(hit, press));
    if ((how == MA_ACTIVATE || how == MA_ACTIVATEANDEAT) && IsWindow(root)) SetActiveWindow(root);
    if (how == MA_ACTIVATEANDEAT || how == MA_NOACTIVATEANDEAT || !IsWindow(to)) return;
  }
  // The press of a double click that the system sent astray too.
  const bool twice = secondOfDouble(before, to, press, screen);
  if (!twice) handed = {to, press, hit, screen, GetTickCount()};
  postPress(to, pressAt(press, hit, twice), hit, screen);
}

// Sees each mouse message of the thread before the system acts on it (the activation, the
// notice to the parent, the dispatch). Wine's menu loop keeps the menu bar highlighted after
// Alt and Escape and ends at the next press without taking it; the press, meant for the
// palette under the pointer, then goes to the control of the main window that lies at that
// place under the palette: the toolbar's Clear button, or a sheet behind, which comes forward.
// A press that is about to reach another window of the program than the one under the pointer
// is taken from it, unless a window holds the mouse, and handed to the window under the
// pointer; the release that follows goes there too.
LRESULT CALLBACK dropStrayPresses(int code, WPARAM message, LPARAM info) {
  const Desktop* theDesktop = desktop();
  if (code == HC_ACTION && isPress(message) && GetCapture() == nullptr && theDesktop != nullptr) {
    const auto* mouse = reinterpret_cast<const MOUSEHOOKSTRUCT*>(info);
    const HandedPress first = std::exchange(handed, {});
    // The second press of a double click whose first was handed over comes as a plain one.
    if (const UINT press = clientPress(message);
        pressAt(press, first.hit, false) == message && secondOfDouble(first, mouse->hwnd, press, mouse->pt)) {
      postPress(mouse->hwnd, pressAt(press, first.hit, true), first.hit, mouse->pt);
      return 1;
    }
    // Only a window the program registered counts as the one under the pointer.
    const HWND under = GetAncestor(WindowFromPoint(mouse->pt), GA_ROOT);
    const std::shared_ptr<DesktopWindow> shown = under != nullptr ? theDesktop->windowOf(under) : nullptr;
    if (shown && shown->handle() == under && mouse->hwnd != nullptr && GetAncestor(mouse->hwnd, GA_ROOT) != under) {
      handOver(message, mouse->pt, first);
      return 1;
    }
  }
  return CallNextHookEx(nullptr, code, message, info);
}

// The display raises the top-level window that takes the keyboard over every other, the
// floating windows too, while the system keeps its order: a click into a list or a field of
// the main window would leave it over them on the screen, with no activation or placing to
// stack them again. The system tells of a move of the keyboard before it makes it, and the
// display raises the window as it does; the window that takes the keyboard is told after. So a
// move into the main window puts a hook on the messages sent to the thread's windows until
// that one is told: a hook of that kind costs every message sent while it is there.
LRESULT CALLBACK restackOnFocus(int code, WPARAM sender, LPARAM info) {
  const LRESULT result = CallNextHookEx(nullptr, code, sender, info);
  const auto* sent = reinterpret_cast<const CWPSTRUCT*>(info);
  if (code == HC_ACTION && sent->message == WM_SETFOCUS) {
    if (Desktop* theDesktop = desktop()) theDesktop->keyboardTaken(sent->hwnd);
  }
  return result;
}

LRESULT CALLBACK watchFocusMoves(int code, WPARAM window, LPARAM info) {
  if (code == HCBT_SETFOCUS) {
    if (Desktop* theDesktop = desktop()) theDesktop->keyboardMoving(reinterpret_cast<HWND>(window));
  }
  return CallNextHookEx(nullptr, code, window, info);
}

bool isTopmost(HWND window) { return (GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

// Puts the window in front of every other, then into its layer, in the system's order of
// windows and on the display alike: the display stacks a window again only when it comes to
// the very top, and a change of layer makes sure it does.
void stackOnTop(HWND window, bool topmost) {
  constexpr UINT kInPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
  SetWindowPos(window, topmost ? HWND_NOTOPMOST : HWND_TOPMOST, 0, 0, 0, 0, kInPlace);
  SetWindowPos(window, topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, kInPlace);
}

}  // namespace

Desktop::~Desktop() {
  if (windowProcedure_ != nullptr) UnregisterClassA(className_.c_str(), GetModuleHandleA(nullptr));
}

void Desktop::open() {
  className_ = windowClassName();
  registerWindowClass(className_);
  windowProcedure_ = kitWindowProcedure;
  strayPresses_.reset(SetWindowsHookExA(WH_MOUSE, dropStrayPresses, nullptr, GetCurrentThreadId()));
  InitCommonControls();
  if (Application* app = application()) app->openMainWindow();
}

void Desktop::close() {
  std::shared_ptr<DesktopWindow> main = mainWindow();
  if (main) std::erase_if(windows_, sameWindow(*main));
  for (const auto& window : windows()) {
    if (!window->close()) break;
  }
  if (main) main->closeMainWindow();
  if (windowProcedure_ != nullptr) UnregisterClassA(className_.c_str(), GetModuleHandleA(nullptr));
  windowProcedure_ = nullptr;
  strayPresses_.reset();
  focusMoves_.reset();
  focusArrival_.reset();
}

void Desktop::addWindow(std::shared_ptr<DesktopWindow> window) {
  if (window) windows_.push_back(std::move(window));
}

bool Desktop::removeWindow(const DesktopWindow& window) {
  const auto found = std::find_if(windows_.begin(), windows_.end(), sameWindow(window));
  if (found == windows_.end()) return false;
  // Pinned until the end of this call: the caller may hold its last other reference.
  const std::shared_ptr<DesktopWindow> removed = *found;
  windows_.erase(found);
  const std::shared_ptr<DesktopWindow> front = frontWindow();
  std::shared_ptr<Responder> current = target();
  if (!front || front->isMainWindow()) {
    qw::setTarget(nullptr);
  } else if (current && current->ownerWindow() == removed.get()) {
    // The keyboard must not stay on an item of a closed window.
    qw::setTarget(nullptr);
  }
  return true;
}

void Desktop::addFloating(std::shared_ptr<DesktopWindow> window) {
  if (!window) return;
  floating_.push_back(std::move(window));
  if (!focusMoves_) focusMoves_.reset(SetWindowsHookExA(WH_CBT, watchFocusMoves, nullptr, GetCurrentThreadId()));
}

bool Desktop::removeFloating(const DesktopWindow& window) {
  const auto found = std::find_if(floating_.begin(), floating_.end(), sameWindow(window));
  if (found == floating_.end()) return false;
  floating_.erase(found);
  if (floating_.empty()) {
    focusMoves_.reset();
    focusArrival_.reset();
  }
  return true;
}

Desktop::WindowList Desktop::findWindows(std::string_view name) const {
  WindowList found;
  for (const auto& window : windows_)
    if (window->name() == name) found.push_back(window);
  return found;
}

Desktop::WindowList Desktop::findFloaters(std::string_view name) const {
  WindowList found;
  for (const auto& window : floating_)
    if (window->name() == name) found.push_back(window);
  return found;
}

void Desktop::restackFloaters() {
  restackPosted_ = false;
  std::vector<HWND> floaters;
  for (const auto& window : floating_)
    if (const HWND h = window->handle(); h != nullptr && IsWindowVisible(h)) floaters.push_back(h);
  if (floaters.empty()) return;
  // What stands over the floating windows: every other shown window of the program but the
  // main window (menus, dropped lists, dialogs), top first.
  const DWORD thread = GetWindowThreadProcessId(floaters.front(), nullptr);
  const std::shared_ptr<DesktopWindow> main = mainWindow();
  std::vector<HWND> over;
  bool dialogUp = false;
  // A system's dialog is active before it shows: its loop shows it once it finds nothing to
  // do. It stands over the floating windows all the same.
  const HWND active = GetActiveWindow();
  for (HWND h = GetTopWindow(nullptr); h != nullptr; h = GetWindow(h, GW_HWNDNEXT)) {
    if ((!IsWindowVisible(h) && h != active) || (main && h == main->handle()) ||
        GetWindowThreadProcessId(h, nullptr) != thread ||
        std::find(floaters.begin(), floaters.end(), h) != floaters.end())
      continue;
    over.push_back(h);
    dialogUp = dialogUp || !isTopmost(h);
  }
  // A dialog is not topmost: while one is up the floating windows leave the topmost layer,
  // to stand under it and still over the main window.
  restacking_ = true;
  for (HWND h : floaters) stackOnTop(h, !dialogUp);
  for (auto h = over.rbegin(); h != over.rend(); ++h) stackOnTop(*h, isTopmost(*h));
  restacking_ = false;
}

bool Desktop::floatersShown() const {
  return std::any_of(floating_.begin(), floating_.end(), [](const auto& floater) {
    return floater->handle() != nullptr && IsWindowVisible(floater->handle());
  });
}

bool Desktop::inMainWindow(HWND window) const {
  const std::shared_ptr<DesktopWindow> main = mainWindow();
  return window != nullptr && main && GetAncestor(window, GA_ROOT) == main->handle();
}

void Desktop::keyboardMoving(HWND window) {
  if (focusArrival_ || !inMainWindow(window) || !floatersShown()) return;
  focusArrival_.reset(SetWindowsHookExA(WH_CALLWNDPROC, restackOnFocus, nullptr, GetCurrentThreadId()));
}

void Desktop::keyboardTaken(HWND window) {
  focusArrival_.reset();
  if (!restacking_ && inMainWindow(window)) restackFloaters();
}

void Desktop::windowPlaced(HWND window) {
  if (restacking_ || restackPosted_) return;
  const std::shared_ptr<DesktopWindow> main = mainWindow();
  if (!main || main->handle() != window) return;
  if (floatersShown()) restackPosted_ = PostMessageA(window, kRestackFloatersMessage, 0, 0) != 0;
}

void Desktop::setModal(bool modal) {
  const bool ended = modal_ && !modal;
  modal_ = modal;
  const Application* app = application();
  if (!ended || app == nullptr || !app->isForeground()) return;
  resumeFloaters();
}

void Desktop::resumeFloaters() {
  if (floatersHeld_ > 0) return;
  for (const auto& window : floatingWindows()) window->resume();
}

std::shared_ptr<DesktopWindow> Desktop::windowOf(HWND handle) const {
  for (HWND h = handle; h != nullptr; h = GetParent(h)) {
    for (const auto& window : windows_)
      if (window->handle() == h) return window;
  }
  return nullptr;
}

std::shared_ptr<DesktopWindow> Desktop::mainWindow() const {
  for (const auto& window : windows_)
    if (window->isMainWindow()) return window;
  return nullptr;
}

std::shared_ptr<DesktopWindow> Desktop::frontWindow() const {
  const Application* app = application();
  if (!modal_ && app != nullptr && app->isMdi()) {
    const std::shared_ptr<DesktopWindow> main = mainWindow();
    return main ? main->activeChild() : nullptr;
  }
  // The windows above the main window are the ones opened after it: a modal window (or an
  // editor opened from it) is the last of those, palettes and document windows aside.
  for (auto window = windows_.rbegin(); window != windows_.rend(); ++window) {
    if (!(*window)->isFloating() && !(*window)->isChild()) return *window;
  }
  return nullptr;
}

MenuBar* Desktop::menuBar() const {
  const std::shared_ptr<DesktopWindow> main = mainWindow();
  return main ? main->menuBar() : nullptr;
}

std::optional<int> Desktop::uniqueId() {
  if (!releasedIds_.empty()) {
    const int id = *releasedIds_.begin();
    releasedIds_.erase(releasedIds_.begin());
    return id;
  }
  if (nextId_ > kLastId) return std::nullopt;
  return nextId_++;
}

void Desktop::releaseId(int id) {
  if (id >= kFirstId && id < nextId_) releasedIds_.insert(id);
}

bool Desktop::allowsClick(const DesktopWindow& window) const {
  const std::shared_ptr<DesktopWindow> front = frontWindow();
  if (!front || !front->isModal()) return true;
  return front->handle() == window.handle();
}

void Desktop::setTarget(Responder* oldTarget, Responder* newTarget) {
  Responder* target = newTarget != nullptr ? newTarget : oldTarget != nullptr ? oldTarget : this;
  if (Application* app = application()) app->setTarget(target);
}

void Desktop::mouseDown(Event& event) {
  const std::shared_ptr<DesktopWindow> window = windowOf(event.hwnd());
  if (!window) return;
  // A palette that the system lets the user move over a modal window, because it was
  // opened from there, is also sized and closed there.
  const EventType type = event.type();
  const bool ownFrame =
      window->isFloating() && (type == EventType::Move || type == EventType::Grow || type == EventType::Close);
  if (!ownFrame && !allowsClick(*window)) return;
  switch (type) {
    case EventType::LeftClick:
    case EventType::VScroll:
    case EventType::HScroll:
    case EventType::DoubleDown:
      window->mouseDown(event);
      break;
    case EventType::Move:
      window->drag(event);
      break;
    case EventType::Grow:
      window->grow(event);
      break;
    case EventType::Close:
      (void)window->close();
      break;
    default:
      break;
  }
}

#define QW_ROUTE(operation)                                                     \
  void Desktop::operation(Event& event) {                                       \
    if (const std::shared_ptr<DesktopWindow> window = windowOf(event.hwnd())) { \
      window->operation(event);                                                 \
    }                                                                           \
  }
QW_ROUTE(mouseDownRight)
QW_ROUTE(mouseDownMiddle)
QW_ROUTE(mouseUp)
QW_ROUTE(mouseUpRight)
QW_ROUTE(mouseUpMiddle)
QW_ROUTE(mouseMoved)
QW_ROUTE(onCommand)
QW_ROUTE(onNotify)
QW_ROUTE(changeColor)
#undef QW_ROUTE

void Desktop::changeCursor(const Event& event) {
  const POINT screen{event.where().h, event.where().v};
  const HWND under = WindowFromPoint(screen);
  if (under == nullptr) return;
  const std::shared_ptr<DesktopWindow> window = windowOf(under);
  if (!window) return;
  POINT client = screen;
  ScreenToClient(window->handle(), &client);
  RECT area{};
  GetClientRect(window->handle(), &area);
  if (!PtInRect(&area, client)) return;
  Event over = event;
  over.setHwnd(under);
  window->changeCursor(over);
}

void Desktop::resume() {
  resumeFloaters();
  if (const std::shared_ptr<DesktopWindow> front = frontWindow()) front->resume();
}

void Desktop::suspend() {
  for (const auto& window : floatingWindows()) window->suspend();
  if (const std::shared_ptr<DesktopWindow> front = frontWindow()) front->suspend();
}

std::unique_ptr<ScreenDrawing> Desktop::setUpDrawing() const {
  if (currentDevice() == nullptr) return nullptr;
  return std::make_unique<ScreenDrawing>();
}

Rect Screen::bounds() const { return {0, 0, GetSystemMetrics(SM_CYFULLSCREEN), GetSystemMetrics(SM_CXFULLSCREEN)}; }

Rect Desktop::bounds() const {
  RECT screen{};
  GetWindowRect(GetDesktopWindow(), &screen);
  return {screen.top, screen.left, screen.bottom, screen.right};
}

}  // namespace qw

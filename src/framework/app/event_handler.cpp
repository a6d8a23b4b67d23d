#include "framework/app/event_handler.h"

#include "framework/app/application.h"
#include "framework/app/application_commander.h"
#include "framework/app/desktop.h"
#include "framework/app/event.h"

namespace qw {

namespace {

// A key, a click or a command from a menu: what it does may change what the menus and the
// toolbar offer.
bool isUserAction(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_COMMAND:
    case WM_SYSCOMMAND:
      return true;
    default:
      return message >= WM_KEYFIRST && message <= WM_KEYLAST;
  }
}

}  // namespace

EventHandler::~EventHandler() { close(); }

void EventHandler::open(unsigned milliseconds) {
  close();
  timer_ = SetTimer(nullptr, 0, milliseconds, nullptr);
}

void EventHandler::close() {
  if (timer_ != 0) KillTimer(nullptr, timer_);
  timer_ = 0;
}

void EventHandler::doNextEvent(ApplicationCommander& commander) {
  MSG message{};
  const BOOL got = GetMessageA(&message, nullptr, 0, 0);
  if (got == -1) return;
  if (got == 0) {
    // WM_QUIT never reaches a window procedure.
    (void)application_.quit();
    return;
  }
  if (!pretranslate(message)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  if (isUserAction(message.message)) commander.postMenuUpdate();
  // Only the idle timer's ticks are null events; the timers of controls are theirs.
  if (message.message == WM_TIMER && message.hwnd == nullptr && timer_ != 0 && message.wParam == timer_) {
    Event idle(nullptr, 0, 0, 0, application_.environment().theClock().now());
    idle.setWhere({message.pt.y, message.pt.x});
    nullEvent(idle, commander);
  }
}

bool EventHandler::pretranslate(MSG& message) {
  const Desktop* theDesktop = application_.desktop();
  if (theDesktop == nullptr) return false;
  const std::shared_ptr<DesktopWindow> window = theDesktop->windowOf(message.hwnd);
  return window && window->pretranslate(message);
}

void EventHandler::nullEvent(Event& event, ApplicationCommander& commander) {
  (void)commander.doDeferredCommand(event);
  if (!application_.isForeground()) return;
  Desktop* theDesktop = application_.desktop();
  if (theDesktop == nullptr) return;
  theDesktop->changeCursor(event);
  if (const std::shared_ptr<Responder> target = application_.target()) target->idle(event);
}

void EventHandler::doEvent(Event& event) {
  Desktop* theDesktop = application_.desktop();
  if (theDesktop == nullptr) return;
  // Pinned: a handler may close the program's last window and drop the desktop's windows.
  const std::shared_ptr<Responder> pin = theDesktop->weak().lock();
  switch (event.type()) {
    case EventType::OpenDocument:
      application_.openDocumentEvent(event);
      break;
    case EventType::AcceptDrag:
      application_.acceptDrag(event);
      break;
    case EventType::Command:
      theDesktop->onCommand(event);
      break;
    case EventType::Notify:
      theDesktop->onNotify(event);
      break;
    case EventType::KeyDown:
      keyDown(event);
      break;
    case EventType::Move:
    case EventType::LeftClick:
    case EventType::Grow:
    case EventType::Close:
    case EventType::DoubleDown:
    case EventType::HScroll:
    case EventType::VScroll:
      mouseDown(event);
      break;
    case EventType::RightClick:
      theDesktop->mouseDownRight(event);
      break;
    case EventType::MiddleClick:
      theDesktop->mouseDownMiddle(event);
      break;
    case EventType::Update:
    case EventType::Background:
      updateEvent(event);
      break;
    case EventType::MouseMove:
      mouseMoved(event);
      break;
    case EventType::LeftUp:
      theDesktop->mouseUp(event);
      break;
    case EventType::RightUp:
      theDesktop->mouseUpRight(event);
      break;
    case EventType::MiddleUp:
      theDesktop->mouseUpMiddle(event);
      break;
    case EventType::Activate:
      activateEvent(event);
      break;
    case EventType::ActivateApp:
      osEvent(event);
      break;
    case EventType::ControlColor:
      theDesktop->changeColor(event);
      break;
    case EventType::MciNotify:
    case EventType::None:
      break;
  }
}

void EventHandler::mouseDown(Event& event) {
  event.setDoubleDown(event.type() == EventType::DoubleDown);
  application_.desktop()->mouseDown(event);
}

void EventHandler::mouseMoved(Event& event) {
  Desktop* theDesktop = application_.desktop();
  theDesktop->mouseMoved(event);
  if (GetCapture() == nullptr) theDesktop->changeCursor(event);
}

void EventHandler::keyDown(Event& event) {
  const std::shared_ptr<Responder> target = application_.target();
  if (!target) return;
  if (const std::optional<Key> key = event.checkKey()) target->keyDown(*key, event);
}

void EventHandler::activateEvent(Event& event) {
  if (const std::shared_ptr<DesktopWindow> window = application_.desktop()->windowOf(event.hwnd())) {
    window->activate(event);
  }
}

void EventHandler::updateEvent(Event& event) {
  if (const std::shared_ptr<DesktopWindow> window = application_.desktop()->windowOf(event.hwnd())) {
    window->update(event);
  }
}

void EventHandler::osEvent(Event& event) {
  // Only the main window's activation speaks for the whole program.
  if (const std::shared_ptr<DesktopWindow> main = application_.desktop()->mainWindow()) {
    if (main->handle() != event.hwnd()) return;
  }
  if (event.wParam() == 1) {
    application_.resume(event);
  } else {
    application_.suspend(event);
  }
}

}  // namespace qw

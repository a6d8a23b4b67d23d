// The one base of everything that can be the keyboard target, a window, the desktop, the
// commander or the application: what a key, an idle tick, a menu update or an edit command
// named on "the target" or "the front window" reaches. Every operation does nothing unless a
// class overrides it, so any responder can be asked anything.
//
// Responders are owned through std::shared_ptr (make them with std::make_shared): the
// framework holds targets and enablers weakly and pins windows and items while it routes an
// event to them, so a handler may close its own window.
#pragma once

#include <memory>

namespace qw {

class Event;
struct Key;
class DesktopWindow;
class MenuBar;

class Responder : public std::enable_shared_from_this<Responder> {
 public:
  Responder() = default;
  Responder(const Responder&) = delete;
  Responder& operator=(const Responder&) = delete;
  virtual ~Responder() = default;

  // The window this responder lies in: a window answers itself, an item its window.
  virtual DesktopWindow* ownerWindow() { return nullptr; }

  // A key routed to the target.
  virtual void keyDown(Key key, Event& event);
  // Called on every idle tick while the program is in the foreground and this is the target.
  virtual void idle(Event& event);
  // This responder's share of a menu update: enable the items it decides.
  virtual void updateMenus(MenuBar& menuBar, const Event& event, bool modal);
  // The window procedure's WM_MDIACTIVATE and WM_NCHITTEST hooks.
  virtual void activate(Event& event);
  virtual void hitTest(Event& event);

  // Edit commands that the menus send to the target or to the menu item's enabler.
  virtual void cut() {}
  virtual void copy() {}
  virtual void paste() {}
  virtual void clear() {}
  virtual void duplicate() {}
  virtual void selectAll() {}
  virtual void undo() {}

  // A weak reference to this responder; empty when it is not owned by a shared_ptr.
  std::weak_ptr<Responder> weak() { return weak_from_this(); }
};

}  // namespace qw

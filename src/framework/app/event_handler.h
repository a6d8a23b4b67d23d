// One step of the message loop at a time: takes a message from the thread's queue, lets the
// registered window that owns it pretranslate it, translates and dispatches it, and turns
// every tick of its idle timer into a null event (the first due deferred command, cursor
// tracking and the target's idle). It also maps each typed event that the window procedure
// hands it to the desktop or the keyboard target.
#pragma once

#include <windows.h>

#include <cstdint>

namespace qw {

class Event;
class Application;
class ApplicationCommander;

class EventHandler {
 public:
  explicit EventHandler(Application& application) : application_(application) {}
  EventHandler(const EventHandler&) = delete;
  EventHandler& operator=(const EventHandler&) = delete;
  ~EventHandler();

  // Starts and stops the idle timer, a thread timer of the given period.
  void open(unsigned milliseconds);
  void close();

  // Waits for one message and handles it. WM_QUIT asks the application to quit; a failed
  // wait handles nothing.
  void doNextEvent(ApplicationCommander& commander);
  // A typed event from the window procedure, to its handler.
  void doEvent(Event& event);
  // Idle processing of one timer tick.
  void nullEvent(Event& event, ApplicationCommander& commander);
  [[nodiscard]] bool pretranslate(MSG& message);

 private:
  void mouseDown(Event& event);
  void mouseMoved(Event& event);
  void keyDown(Event& event);
  void activateEvent(Event& event);
  void updateEvent(Event& event);
  void osEvent(Event& event);

  Application& application_;
  UINT_PTR timer_ = 0;
};

}  // namespace qw

// The application every Windows test runs in: the framework's own application with its
// desktop, commander and message loop, so that windows, items and editors are tested on real
// native windows with real input, routed as the program routes it. For the tests of the
// routing itself it can bring a main window of its own and windows that record what reaches
// them, on a clock that moves only when the test moves it.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/application.h"
#include "framework/app/application_commander.h"
#include "framework/app/clock.h"
#include "framework/app/desktop.h"
#include "framework/app/desktop_window.h"
#include "framework/app/event.h"
#include "framework/app/menu_bar.h"
#include "support/windows/input.h"

namespace qw::testing {

struct WindowOptions {
  std::string name = "Window";
  bool main = false;
  bool floating = false;
  bool child = false;
  bool modal = false;
  HWND parent = nullptr;
};

// Counts the update passes and records what the responders decide.
class RecordingMenuBar : public MenuBar {
 public:
  void setItemEnabled(std::string_view item, Responder& enabler, bool enabled) override {
    enabled_.push_back({std::string(item), &enabler, enabled});
  }
  void setItemString(std::string_view item, std::string_view text) override {
    strings[std::string(item)] = std::string(text);
  }
  void updateMenus(const Event&) override { ++updates; }

  struct Decision {
    std::string item;
    Responder* enabler;
    bool enabled;
  };
  std::vector<Decision> enabled_;
  std::map<std::string, std::string> strings;
  int updates = 0;
};

// A bare window of the program's class, registered with the desktop, that records the
// events the window procedure hands it.
class TestWindow : public DesktopWindow {
 public:
  explicit TestWindow(WindowOptions options) : options_(std::move(options)) {}
  ~TestWindow() override {
    if (handle_ != nullptr) DestroyWindow(handle_);
  }

  // Makes the native window and registers it.
  void open();
  void dismiss();

  HWND handle() const override { return handle_; }
  std::string_view name() const override { return options_.name; }
  bool isFloating() const override { return options_.floating; }
  bool isChild() const override { return options_.child; }
  bool isModal() const override { return options_.modal; }
  bool isMainWindow() const override { return options_.main; }
  std::shared_ptr<Responder> currentTarget() override { return target; }
  std::shared_ptr<DesktopWindow> activeChild() override { return active.lock(); }
  MenuBar* menuBar() override { return &bar; }

  void mouseDown(Event& event) override { record("mouseDown", event); }
  void mouseUp(Event& event) override { record("mouseUp", event); }
  void onCommand(Event& event) override { record("onCommand", event); }
  void update(Event& event) override;
  void grow(Event& event) override { record("grow", event); }
  void activate(Event& event) override {
    if (event.message() == WM_MDIACTIVATE) activations.push_back(event.activateFlag());
  }
  bool close() override;
  void closeMainWindow() override {
    calls.push_back("closeMainWindow");
    dismiss();
  }
  void keyDown(Key key, Event&) override { keys.push_back(key); }
  void idle(Event&) override { ++idles; }

  std::function<void(const std::string&, Event&)> onEvent;
  std::vector<std::string> calls;
  std::vector<bool> activations;
  std::vector<Key> keys;
  int idles = 0;
  bool allowClose = true;
  bool validatePaint = true;
  std::shared_ptr<Responder> target;
  std::weak_ptr<DesktopWindow> active;
  RecordingMenuBar bar;

 private:
  void record(const std::string& call, Event& event);

  WindowOptions options_;
  HWND handle_ = nullptr;
};

struct TestApplicationOptions {
  // Time that moves only when the test moves it; without one, the system's.
  std::shared_ptr<ManualClock> clock;
  unsigned idleMilliseconds = 10;
  // A recording TestWindow named "Main" as the main window.
  bool mainWindow = false;
  // Opened at once; otherwise the test opens it (open() or initial()).
  bool openNow = true;
};

// What the tests of the routing take: a recording main window and a clock of their own.
TestApplicationOptions recordingOptions(bool openNow = true);

class TestApplication : public Application {
 public:
  explicit TestApplication(TestApplicationOptions options = {});
  // Closes what is still open.
  ~TestApplication() override;

  std::shared_ptr<DesktopWindow> openMainWindow() override;
  bool quit() override;

  std::shared_ptr<TestWindow> openWindow(WindowOptions options);
  // The number the next opened item would take; it goes back at once.
  int nextId();
  // The open windows, in the order they opened.
  Desktop::WindowList windows() const { return desktop()->windows(); }
  // The keyboard target as a responder of that kind; none when it is another.
  template <typename Item>
  Item* targetAs() const {
    return dynamic_cast<Item*>(target().get());
  }

  // Null without a clock of the test's own.
  std::shared_ptr<ManualClock> clock;
  // Null without a main window of the test's own.
  std::shared_ptr<TestWindow> main;
  int quits = 0;
  bool refuseQuit = false;

 private:
  bool withMainWindow_;
};

}  // namespace qw::testing

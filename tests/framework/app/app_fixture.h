// A running application for the tests: real windows of the program's class, registered with
// the desktop, that record what reaches them.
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

class TestWindow : public DesktopWindow {
 public:
  explicit TestWindow(WindowOptions options) : options_(std::move(options)) {}
  ~TestWindow() override {
    if (handle_ != nullptr) DestroyWindow(handle_);
  }

  // Makes the native window and registers it.
  void open() {
    const DWORD style = options_.parent ? WS_CHILD | WS_VISIBLE : WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    handle_ = CreateWindowExA(0, desktop()->className().c_str(), options_.name.c_str(), style, 50, 50, 300, 200,
                              options_.parent, nullptr, GetModuleHandleA(nullptr), nullptr);
    desktop()->addWindow(std::static_pointer_cast<DesktopWindow>(shared_from_this()));
  }
  void dismiss() {
    (void)desktop()->removeWindow(*this);
    if (handle_ != nullptr) DestroyWindow(handle_);
    handle_ = nullptr;
  }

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
  void update(Event& event) override {
    record("update", event);
    if (validatePaint) {
      PAINTSTRUCT paint;
      BeginPaint(event.hwnd(), &paint);
      EndPaint(event.hwnd(), &paint);
    }
  }
  void grow(Event& event) override { record("grow", event); }
  void activate(Event& event) override {
    if (event.message() == WM_MDIACTIVATE) activations.push_back(event.activateFlag());
  }
  bool close() override {
    calls.push_back("close");
    if (!allowClose) return false;
    dismiss();
    return true;
  }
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
  void record(const std::string& call, Event& event) {
    calls.push_back(call);
    if (onEvent) onEvent(call, event);
  }

  WindowOptions options_;
  HWND handle_ = nullptr;
};

class TestApplication : public Application {
 public:
  explicit TestApplication(std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(1000),
                           unsigned idleMilliseconds = 20)
      : Application("Quillwork Test", environmentWith(clock, idleMilliseconds)), clock(std::move(clock)) {}

  std::shared_ptr<DesktopWindow> openMainWindow() override {
    main = std::make_shared<TestWindow>(WindowOptions{.name = "Main", .main = true});
    main->open();
    return main;
  }

  bool quit() override {
    ++quits;
    if (refuseQuit) return false;
    return Application::quit();
  }

  std::shared_ptr<TestWindow> openWindow(WindowOptions options) {
    auto window = std::make_shared<TestWindow>(std::move(options));
    window->open();
    return window;
  }

  // Runs the loop until the condition holds; false after about five seconds.
  template <typename Condition>
  bool runUntil(Condition condition) {
    const ULONGLONG start = GetTickCount64();
    while (!condition()) {
      if (GetTickCount64() - start > 5000) return false;
      if (!run()) return condition();
    }
    return true;
  }

  std::shared_ptr<ManualClock> clock;
  std::shared_ptr<TestWindow> main;
  int quits = 0;
  bool refuseQuit = false;

 private:
  static Environment environmentWith(const std::shared_ptr<ManualClock>& clock, unsigned idleMilliseconds) {
    Environment environment;
    environment.clock = clock;
    environment.idleMilliseconds = idleMilliseconds;
    return environment;
  }
};

// An open application for one test, closed at the end.
struct OpenApplication {
  std::shared_ptr<TestApplication> app = std::make_shared<TestApplication>();
  OpenApplication() { app->open(); }
  ~OpenApplication() { app->close(); }
  TestApplication* operator->() const { return app.get(); }
};

}  // namespace qw::testing

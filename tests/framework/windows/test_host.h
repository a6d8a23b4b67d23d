// A small application for the windows' tests: registers the window class, keeps the open
// windows, routes messages to them and runs the command loop, so that windows and items
// are tested on real native windows under the real message loop.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/windows/window.h"

namespace qw::testing {

class TestHost : public WindowHost {
 public:
  TestHost();
  ~TestHost() override;

  void addWindow(const std::shared_ptr<Window>& window) override;
  void removeWindow(Window& window) override;
  std::vector<std::shared_ptr<Window>> windows() const override { return windows_; }
  void addFloating(Window& window) override { floating_.push_back(&window); }
  void removeFloating(Window& window) override;
  Window* mainWindow() const override;
  Window* frontWindow() const override;
  Window* windowOf(HWND handle) const override;
  int uniqueId() override { return ++currentId_; }
  void setTarget(Window* window, WindowItem* item) override;
  void setModal(bool modal) override { modal_ = modal; }
  bool modal() const override { return modal_; }
  bool isMdi() const override { return mdi_; }
  bool is3d() const override { return true; }
  bool isForeground() const override { return true; }
  bool isRunning() const override { return running_; }
  void quit() override { running_ = false; }
  void doNextCommand() override;
  const char* className() const override { return "Quillwork TestsMainWindow"; }
  WNDPROC windowProcedure() const override { return &procedure; }

  void setMdi(bool mdi) { mdi_ = mdi; }
  int currentId() const { return currentId_; }
  // The item or window that keys go to.
  WindowItem* targetItem() const { return targetItem_; }
  Window* targetWindow() const { return targetWindow_; }

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT route(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void keyDown(Event& event);

  std::vector<std::shared_ptr<Window>> windows_;
  std::vector<Window*> floating_;
  int currentId_ = 3;
  bool modal_ = false;
  bool mdi_ = false;
  bool running_ = true;
  Window* targetWindow_ = nullptr;
  WindowItem* targetItem_ = nullptr;
};

// Pumps messages through the host's loop until the condition holds or about ten seconds
// have passed.
bool waitFor(const std::function<bool()>& condition);
// Real input through the system's queue.
void typeKey(WORD key, bool shift = false);
void clickAt(HWND window, POINT client);
std::string windowText(HWND window);

}  // namespace qw::testing

// The editor's main window: the MDI frame with the menu bar and the toolbar, in which every
// style sheet window lives. It opens maximised, or at the frame the preferences kept, and
// accepts files dropped from the shell.
#pragma once

#include <optional>

#include "framework/windows/main_toolbar_window.h"
#include "preferences/preferences.h"

namespace qw {

class CssMainWindow : public MainToolbarWindow {
 public:
  // Nothing as the stored frame: maximised. A frame whose corner lies on no monitor gives
  // the window's own place and size.
  explicit CssMainWindow(const std::optional<WindowFrame>& storedFrame);

  bool open(std::shared_ptr<Window> owner = nullptr) override;
  void hilite(bool flag) override;
  void grow(Event& event) override;

  bool isMaximized() const;
  bool isMinimized() const;
  void restoreWindow();
  void bringApplicationToFront();
  // The frame to keep at quit: nothing while maximised or minimised.
  std::optional<WindowFrame> currentFrame() const;

 private:
  bool maximise_;
  bool minimised_ = false;
};

}  // namespace qw

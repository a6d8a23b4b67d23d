// The main window's MDI client area: the system's MDI client window in place of a view
// window. The document windows are its native MDI children, not items of the view.
#pragma once

#include "framework/windows/view.h"

namespace qw {

class MdiView : public View {
 public:
  explicit MdiView(std::string name = "MDI View");
  MdiView(std::string name, const View::Options& options);

  DWORD style() const override;
  // Arranges the document windows; disabled ones too when asked.
  void cascade(bool includeDisabled);
  void tile(bool sideBySide, bool includeDisabled);
  // Closes every window but the main window, stopping at the first that refuses.
  void closeAll();
  // The active document window; none when there is none.
  Window* activeChild() const;
  // A document window shown, moved or sized, or the client itself: when a document window lies
  // beyond the client's edge, its scroll bars show. The client keeps them up to date by
  // itself while one shows, but once it has hidden both (under Wine) it never brings them
  // back on its own.
  static void showScrollBarsWhenNeeded(HWND client);

  static constexpr int kFirstChildId = 5000;

 protected:
  HWND createWindow() override;
};

}  // namespace qw

// The main frame window with its toolbar: the toolbar across the top of the client area and
// the view (the MDI client) two pixels below it. Toolbar clicks choose the menu items the
// buttons stand for, every menu update refreshes the buttons, and quitting writes the
// toolbar's layout to the registry.
#pragma once

#include <memory>

#include "framework/app/registry.h"
#include "framework/windows/toolbar.h"
#include "framework/windows/window.h"

namespace qw {

class MainToolbarWindow : public Window {
 public:
  // A maximised main window when the options' flags hold WS_MAXIMIZE.
  static Options defaults();

  MainToolbarWindow(Options options = defaults(), std::unique_ptr<Toolbar> toolbar = nullptr,
                    std::shared_ptr<View> view = nullptr);
  ~MainToolbarWindow() override;

  Toolbar* toolbar() const { return toolbar_.get(); }
  // The folders of the key the toolbar's layout is written to.
  void setRegistryFolders(RegistryFolders folders) { folders_ = std::move(folders); }

  bool isMainWindow() const override { return true; }
  // Titled with the application's name.
  bool open(std::shared_ptr<Window> owner = nullptr) override;
  // As any main window, and when the application is quitting, the toolbar's layout is saved.
  [[nodiscard]] bool close() override;
  void onCommand(Event& event) override;
  void onNotify(Event& event) override;
  // Brings the toolbar's buttons in line with their items; enables nothing itself.
  void updateMenus(MenuBar& bar, const Event& event, bool modal) override;
  void hilite(bool flag) override;
  void changeCursor(Event& event) override;
  void grow(Event& event) override;

 protected:
  void windowCreated(HWND handle) override;
  Rect viewFrame() const override;

 private:
  std::unique_ptr<Toolbar> toolbar_;
  // The editor's own folders, below which the preferences live too.
  RegistryFolders folders_{"\\Harbourlight", "\\Quillwork", "\\1.8\\"};
};

}  // namespace qw

#include "inhouse/help_window.h"

#include "framework/app/application.h"
#include "framework/app/desktop.h"
#include "framework/media/graphic.h"
#include "framework/windows/graphic_item.h"

namespace qw {

namespace {

std::shared_ptr<KvHelpWindow>& currentHelpWindow() {
  static std::shared_ptr<KvHelpWindow> window;
  return window;
}

bool& showingHelp() {
  static bool showing = false;
  return showing;
}

Window::Options helpOptions() {
  Window::Options options;
  options.name = "Help Window";
  options.location = {99, 208};
  options.size = {122, 210};
  options.floating = true;
  options.child = false;
  options.hasMenubar = false;
  options.flags = WS_POPUP;
  options.border = WindowBorder{WS_BORDER, false, false, false, false};
  return options;
}

}  // namespace

KvHelpWindow::KvHelpWindow() : Window(helpOptions()) {
  view().setBackground(Background(RgbColor{65535, 65535, 53503}));
  auto text = std::make_shared<Text>("Text", std::make_shared<Font>("MS Sans Serif", 8));
  view().add<GraphicItem>("Help Message",
                          {.frame = {3, 4, 115, 203}, .resize = Resize::stretch(), .graphic = std::move(text)});
  sizeToContent(4);
}

bool KvHelpWindow::open(std::shared_ptr<Window> owner) {
  if (isOpen()) {
    setLocation(locationByMode(locationMode()));
    return true;
  }
  return Window::open(std::move(owner));
}

void KvHelpWindow::mouseDown(Event&) { (void)closeWindow(); }

void KvHelpWindow::setMessage(std::string_view message) {
  if (WindowItem* item = findItem("Help Message")) {
    item->setText(message);
    item->redraw(true);
  }
}

std::shared_ptr<KvHelpWindow> helpWindow() {
  if (Desktop* theDesktop = desktop()) {
    for (const auto& window : theDesktop->windows())
      if (auto help = std::dynamic_pointer_cast<KvHelpWindow>(window)) return help;
  }
  currentHelpWindow() = std::make_shared<KvHelpWindow>();
  return currentHelpWindow();
}

void closeHelpWindow() {
  (void)helpWindow()->closeWindow();
  currentHelpWindow().reset();
}

bool runHelpWindow() { return std::make_shared<KvHelpWindow>()->runModal(); }

bool showingContextualHelp() { return showingHelp(); }
void setShowingContextualHelp(bool showing) { showingHelp() = showing; }

}  // namespace qw

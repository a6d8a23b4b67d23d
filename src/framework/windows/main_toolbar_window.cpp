#include "framework/windows/main_toolbar_window.h"

#include "framework/app/application.h"
#include "framework/app/desktop.h"
#include "framework/windows/mdi_view.h"

namespace qw {

Window::Options MainToolbarWindow::defaults() {
  return {.name = "Main Window",
          .title = "Main Window",
          .location = {0, 0},
          .size = {450, 650},
          .minimumSize = {50, 50},
          .maximumSize = {1260, 1260},
          .locationMode = LocationMode::Stored,
          .child = false,
          .hasMenubar = true,
          .border = WindowBorder::sizable()};
}

MainToolbarWindow::MainToolbarWindow(Options options, std::unique_ptr<Toolbar> toolbar, std::shared_ptr<View> view)
    : Window(std::move(options),
             view ? std::move(view) : std::make_shared<MdiView>("MDI View", View::Options{.frame = {0, 0, 450, 650}})),
      toolbar_(toolbar ? std::move(toolbar) : std::make_unique<Toolbar>(Toolbar::Options{})) {}

MainToolbarWindow::~MainToolbarWindow() = default;

bool MainToolbarWindow::open(std::shared_ptr<Window> owner) {
  if (const Application* app = application()) setTitle(app->name());
  return Window::open(std::move(owner));
}

void MainToolbarWindow::windowCreated(HWND handle) {
  if (!toolbar_) return;
  const int id = desktop()->uniqueId().value_or(0);
  toolbar_->open(handle, id);
}

Rect MainToolbarWindow::viewFrame() const {
  const Rect client = Window::viewFrame();
  const std::optional<Rect> bar = toolbar_ ? toolbar_->frame() : std::nullopt;
  if (!bar) return client;
  return {bar->bottom + 2, client.left, client.bottom, client.right};
}

bool MainToolbarWindow::close() {
  auto pin = shared_from_this();
  const bool closed = Window::close();
  const Application* app = application();
  if (closed && toolbar_ && (!app || !app->isActive())) {
    toolbar_->save(folders_);
    if (Desktop* theDesktop = desktop(); theDesktop && toolbar_->id() != 0) theDesktop->releaseId(toolbar_->id());
    toolbar_->close();
  }
  return true;
}

void MainToolbarWindow::onCommand(Event& event) {
  if (!toolbar_ || !toolbar_->handle() || event.message() != WM_COMMAND ||
      event.lParam() != reinterpret_cast<LPARAM>(toolbar_->handle())) {
    Window::onCommand(event);
    return;
  }
  auto pin = shared_from_this();
  if (isMdi() && event.hwnd() == handle())
    event.setResult(DefFrameProcA(handle(), view().handle(), event.message(), event.wParam(), event.lParam()));
  // A click is a pick of the button's menu item, when that item can be chosen.
  const std::optional<std::string> item = toolbar_->menuCommand(event);
  WindowMenuBar* bar = menubar();
  if (!item || !bar) return;
  if (bar->itemEnabled(*item).value_or(false)) bar->chooseItem(*item);
}

void MainToolbarWindow::onNotify(Event& event) {
  if (!toolbar_ || event.hwnd() != handle() || event.lParam() == 0) return;
  auto& header = *reinterpret_cast<NMHDR*>(event.lParam());
  switch (header.code) {
    case TTN_NEEDTEXTA:
    case TTN_NEEDTEXTW:
      (void)toolbar_->tooltipText(header);
      break;
    case TBN_QUERYINSERT:
    case TBN_QUERYDELETE:
      event.setResult(1);
      break;
    case TBN_GETBUTTONINFOA:
    case TBN_GETBUTTONINFOW:
      event.setResult(toolbar_->buttonInfo(header) ? 1 : 0);
      break;
    case TBN_INITCUSTOMIZE:
      toolbar_->watchCustomiseDialog(header);
      break;
    default:
      break;
  }
}

void MainToolbarWindow::updateMenus(MenuBar& bar, const Event&, bool modal) {
  // The frame claims no item of its own: Close and the rest belong to the document windows,
  // which have had their say in the pass. It only brings the buttons in line with the items.
  if (auto* windowBar = dynamic_cast<WindowMenuBar*>(&bar); windowBar && toolbar_)
    toolbar_->updateButtons(*windowBar, modal);
}

void MainToolbarWindow::hilite(bool flag) {
  auto pin = shared_from_this();
  checkModality(flag);
  WindowItem* item = targetItem();
  if (item) item->activate(flag);
  // The keyboard stays with the active document window unless this window has an item
  // that takes it. A palette may have had it meanwhile: a click back into the document
  // window activates this one, not the document window, which is active all along.
  if (flag && item) {
    desktop()->setTarget(this, item);
  } else if (flag) {
    const std::shared_ptr<DesktopWindow> front = frontWindow();
    if (auto* document = dynamic_cast<Window*>(front.get()); document && document != this)
      desktop()->setTarget(document, document->targetItem());
  }
  view().hilite(flag);
}

void MainToolbarWindow::changeCursor(Event& event) {
  const std::shared_ptr<DesktopWindow> front = frontWindow();
  if (front && front.get() != this) {
    front->changeCursor(event);
    return;
  }
  Window::changeCursor(event);
}

void MainToolbarWindow::grow(Event& event) {
  if (event.hwnd() != handle()) return Window::grow(event);
  if (toolbar_) toolbar_->resize();
  Window::grow(event);
  // The system keeps what the screen showed where the client now stands, part of the old
  // toolbar among it: the client paints itself afresh, its scroll bars too.
  if (view().handle()) RedrawWindow(view().handle(), nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_FRAME);
}

}  // namespace qw

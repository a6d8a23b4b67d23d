#include "framework/controls/tab_control.h"

#include <commctrl.h>

#include "framework/windows/view.h"
#include "framework/windows/window.h"

namespace qw {

TabControl::TabControl(std::string name) : TabControl(std::move(name), Options{}) {}

TabControl::TabControl(std::string name, const Options& options)
    : NativeControl(std::move(name), options),
      value_(options.value),
      frameIsDisplay_(options.frameIsDisplay),
      onEnter_(options.onEnter),
      onExit_(options.onExit) {}

void TabControl::addPage(std::string title, std::shared_ptr<WindowItem> page) {
  titles_.push_back(std::move(title));
  pages_.push_back(std::move(page));
  if (!handle_) return;
  TCITEMA item{};
  item.mask = TCIF_TEXT;
  item.pszText = titles_.back().data();
  send(TCM_INSERTITEMA, WPARAM(titles_.size() - 1), LPARAM(&item));
}

View* TabControl::ownerView() const { return owner() ? owner()->asView() : nullptr; }

void TabControl::open(Container& owner) {
  WindowItem::open(owner);
  create(WC_TABCONTROLA, "");
  if (!handle_) return;
  for (std::size_t i = 0; i < titles_.size(); ++i) {
    TCITEMA item{};
    item.mask = TCIF_TEXT | TCIF_IMAGE;
    item.pszText = titles_[i].data();
    item.iImage = -1;
    send(TCM_INSERTITEMA, WPARAM(i), LPARAM(&item));
  }
  if (frameIsDisplay_) {
    frameIsDisplay_ = false;  // the frame now encloses the tabs, for every later opening too
    setDisplayRect(frame());
  }
  send(TCM_SETCURSEL, WPARAM(value_ - 1));
  enterPage();
}

void TabControl::close() {
  value_ = controlValue();
  // The shown page leaves the owner with the control, so that reopening shows it once.
  if (shown_) {
    if (View* view = ownerView(); view && view->positionOf(*shown_)) view->remove(*shown_);
    shown_.reset();
  }
  NativeControl::close();
}

int TabControl::controlValue() const { return handle_ ? int(send(TCM_GETCURSEL)) + 1 : value_; }

void TabControl::setControlValue(int tab) {
  if (tab == value_) return;
  value_ = tab;
  send(TCM_SETCURSEL, WPARAM(tab - 1));
}

void TabControl::setValue(const ItemValue& value) {
  const bool* flag = std::get_if<bool>(&value);
  setControlValue(flag && *flag ? 1 : 0);
}

WindowItem* TabControl::currentPage() const {
  const int n = controlValue();
  if (n < 1 || n > int(pages_.size())) return nullptr;
  return pages_[n - 1].get();
}

Rect TabControl::displayRect() const {
  const Rect f = frame();
  if (!handle_) return f;
  RECT r{f.left, f.top, f.right, f.bottom};
  send(TCM_ADJUSTRECT, FALSE, LPARAM(&r));
  return {r.top, r.left, r.bottom, r.right};
}

void TabControl::setDisplayRect(const Rect& display) {
  RECT r{display.left, display.top, display.right, display.bottom};
  send(TCM_ADJUSTRECT, TRUE, LPARAM(&r));
  setFrame({r.top, r.left, r.bottom, r.right});
}

void TabControl::setFrame(const Rect& frame) {
  WindowItem::setFrame(frame);
  if (shown_) shown_->setFrame(displayRect());
}

void TabControl::enterPage() {
  auto pin = shared_from_this();
  value_ = controlValue();
  if (onEnter_) onEnter_.post({window(), this});
  if (value_ < 1 || value_ > int(pages_.size())) return;
  View* view = ownerView();
  if (!view || !isOpen()) return;
  shown_ = pages_[value_ - 1];
  shown_->setFrame(displayRect());
  view->insert(shown_, 1);
}

void TabControl::exitPage() {
  auto pin = shared_from_this();
  if (onExit_) onExit_.post({window(), this});
  if (shown_) {
    const auto page = std::move(shown_);
    if (View* view = ownerView(); view && view->positionOf(*page)) view->remove(*page);
  }
  if (Window* w = window()) (void)w->setTarget(nullptr, true);
}

void TabControl::tabToNamedPage(std::string_view name) {
  WindowItem* item = findItem(name);
  if (!item) return;
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    if (pages_[i].get() != item) continue;
    exitPage();
    setControlValue(int(i) + 1);
    enterPage();
    return;
  }
}

WindowItem* TabControl::findItem(std::string_view name) {
  if (this->name() == name) return this;
  for (const auto& page : pages_) {
    if (WindowItem* found = page->findItem(name)) return found;
  }
  return nullptr;
}

WindowItem* TabControl::itemOfHandle(HWND handle) { return handle && handle == handle_ ? this : nullptr; }

void TabControl::onNotify(Event& event) {
  const auto* header = reinterpret_cast<const NMHDR*>(event.lParam());
  if (!header || header->code != UINT(TCN_SELCHANGE)) return;
  exitPage();
  enterPage();
}

}  // namespace qw

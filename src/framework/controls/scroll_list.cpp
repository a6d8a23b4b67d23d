#include "framework/controls/scroll_list.h"

#include <algorithm>
#include <vector>

#include "base/text.h"
#include "framework/app/application.h"
#include "framework/controls/scroll_bar.h"
#include "framework/media/printer.h"
#include "framework/windows/window.h"

namespace qw {

ScrollList::ScrollList(std::string name) : ScrollList(std::move(name), Options{}) {}

ScrollList::ScrollList(std::string name, const Options& options)
    : NativeControl(std::move(name), options),
      items_(options.items),
      selection_(options.selection),
      multiple_(options.multiple),
      onEnter_(options.onEnter),
      onExit_(options.onExit) {}

DWORD ScrollList::style() const {
  DWORD style = WindowItem::style();
  if (multiple_) style |= LBS_EXTENDEDSEL;
  if (style & LBS_MULTICOLUMN) style |= WS_HSCROLL;
  return style | WS_BORDER | WS_VSCROLL | LBS_NOTIFY;
}

DWORD ScrollList::extendedStyle() const { return is3D() ? WS_EX_CLIENTEDGE : 0; }

// A list on the screen would redraw its scroll bar for every row it takes: it takes them
// unseen and is drawn once. A hidden list draws nothing, and is left alone, as turning
// drawing back on would show it.
void ScrollList::fill() {
  const bool shown = IsWindowVisible(handle_);
  if (shown) send(WM_SETREDRAW, FALSE);
  for (const auto& text : items_) send(LB_ADDSTRING, 0, LPARAM(text.c_str()));
  if (shown) {
    send(WM_SETREDRAW, TRUE);
    InvalidateRect(handle_, nullptr, TRUE);
  }
}

void ScrollList::open(Container& owner) {
  WindowItem::open(owner);
  create("LISTBOX", name());
  if (!handle_) return;
  fill();
  setSelection(selection_);
  subclass(handle_);
}

void ScrollList::close() {
  selection_ = selection();
  if (isTarget()) window()->setTarget(nullptr, true);
  NativeControl::close();
}

Rows ScrollList::items() const {
  if (!handle_) return items_;
  Rows rows;
  const LRESULT count = send(LB_GETCOUNT);
  for (LRESULT i = 0; i < count; ++i) {
    const LRESULT length = send(LB_GETTEXTLEN, WPARAM(i));
    if (length == LB_ERR) break;
    std::vector<char> buffer(std::size_t(length) + 1);
    const LRESULT copied = send(LB_GETTEXT, WPARAM(i), LPARAM(buffer.data()));
    rows.emplace_back(buffer.data(), std::size_t(std::clamp<LRESULT>(copied, 0, length)));
  }
  return rows;
}

void ScrollList::print(const Rect& page) {
  if (!needsPrinting(page)) return;
  RECT r = toRECT(page.intersection(frame()).offset(-page.top, -page.left));
  useFontForPrinting();
  const int lineHeight = printerLineHeight();
  const int perPage = lineHeight > 0 ? page.height() / lineHeight : 0;
  const int pageNumber = page.height() > 0 ? page.top / page.height() : 0;
  const Rows rows = items();
  std::string shown;
  for (int n = perPage * pageNumber; n < std::min<int>(static_cast<int>(rows.size()), perPage * (pageNumber + 1)); ++n)
    shown += rows[n] + '\r';
  DrawTextA(printerDc(), shown.c_str(), static_cast<int>(shown.size()), &r, 0);
  printBorder();
}

void ScrollList::setItems(Rows items) {
  items_ = std::move(items);
  if (handle_) {
    send(LB_RESETCONTENT);
    fill();
  }
  selection_.clear();
  scrollToRow(1);
}

void ScrollList::insertRow(std::string text, int n) {
  if (n < 1 || n > rowCount() + 1) return;
  items_.insert(items_.begin() + (n - 1), text);
  send(LB_INSERTSTRING, WPARAM(n - 1), LPARAM(text.c_str()));
}

void ScrollList::removeRow(int n) {
  if (n < 1 || n > rowCount()) return;
  items_.erase(items_.begin() + (n - 1));
  send(LB_DELETESTRING, WPARAM(n - 1));
}

void ScrollList::replaceRow(std::string text, int n) {
  if (n < 1 || n > rowCount()) return;
  items_[n - 1] = text;
  send(LB_DELETESTRING, WPARAM(n - 1));
  send(LB_INSERTSTRING, WPARAM(n - 1), LPARAM(text.c_str()));
}

void ScrollList::removeSelectedRows() {
  const RowNumbers selected = selection();
  if (selected.empty()) return;
  setItems(withoutRows(items_, selected));
}

RowNumbers ScrollList::selection() const {
  if (!handle_) return selection_;
  RowNumbers rows;
  if (!multiple_) {
    const LRESULT index = send(LB_GETCURSEL);
    if (index != LB_ERR) rows.push_back(int(index) + 1);
    return rows;
  }
  const LRESULT count = send(LB_GETSELCOUNT);
  if (count <= 0) return rows;
  std::vector<int> indexes(static_cast<std::size_t>(count));
  const LRESULT got = send(LB_GETSELITEMS, WPARAM(count), LPARAM(indexes.data()));
  for (LRESULT i = 0; i < got && i < count; ++i) rows.push_back(indexes[std::size_t(i)] + 1);
  return rows;
}

void ScrollList::setSelection(RowNumbers rows) {
  selection_ = std::move(rows);
  if (!handle_) return;
  if (!multiple_) {
    send(LB_SETCURSEL, selection_.empty() ? WPARAM(-1) : WPARAM(selection_.front() - 1));
    return;
  }
  for (int r = rowCount(); r >= 1; --r) {
    const bool on = std::find(selection_.begin(), selection_.end(), r) != selection_.end();
    send(LB_SETSEL, on, LPARAM(r - 1));
  }
}

ItemValue ScrollList::value() const { return textsAt(items(), selection()); }

void ScrollList::setValue(const ItemValue& value) {
  const Rows* texts = std::get_if<Rows>(&value);
  setSelection(texts ? rowsOf(items_, *texts) : RowNumbers{});
}

void ScrollList::mouseDown(Point where, Event& event) {
  if (!followThumb(event)) WindowItem::mouseDown(where, event);
}

bool ScrollList::followThumb(Event& event) {
  if (event.type() != EventType::VScroll || event.hwnd() != handle_) return false;
  const int part = event.wParamLo();
  if (part != SB_THUMBTRACK && part != SB_THUMBPOSITION) return false;
  send(LB_SETTOPINDEX, WPARAM(std::max(thumbPlace(handle_, SB_VERT, WORD(event.wParamHi())), 0)));
  event.setResult(0);
  return true;
}

void ScrollList::scrollToRow(int n) {
  if (n >= 1) send(LB_SETTOPINDEX, WPARAM(n - 1));
}

bool ScrollList::inListRect(Point point) const {
  Rect rows = frame();
  rows.right -= 15;
  return rows.contains(point);
}

int ScrollList::rowHeight() const { return int(send(LB_GETITEMHEIGHT)); }

void ScrollList::setActive(bool active) { NativeControl::setActive(active); }

// Window activation only tells the control; it must not disable it.
void ScrollList::activate(bool flag) { send(WM_ENABLE, flag); }

void ScrollList::hilite(bool flag) { send(WM_ENABLE, flag && isActive()); }

void ScrollList::enter() {
  NativeControl::enter();
  if (onEnter_) onEnter_.post({window(), this});
}

bool ScrollList::exit(bool) {
  if (onExit_) onExit_.post({window(), this});
  return true;
}

bool ScrollList::specialKey(Key key, Event& event) {
  if (key.isSpecial(Key::kUp) || key.isSpecial(Key::kDown)) return processKey(key, event);
  return WindowItem::specialKey(key, event);
}

void ScrollList::onCommand(Event& event) {
  switch (event.wParamHi()) {
    case LBN_SELCHANGE:
      postClick(event);
      break;
    case LBN_DBLCLK:
      // The mark belongs to this notification's own event, not to the press around it.
      event.setDoubleDown(true);
      postClick(event);
      break;
    case LBN_SETFOCUS:
      if (!isTarget()) target(false);
      break;
    default:
      break;
  }
}

}  // namespace qw

#include "framework/controls/combo_box.h"

#include <algorithm>

#include "framework/media/device.h"
#include "framework/windows/window.h"

namespace qw {

ComboBox::ComboBox(std::string name) : ComboBox(std::move(name), Options{}) {}

ComboBox::ComboBox(std::string name, const Options& options)
    : NativeControl(std::move(name), options),
      items_(options.items),
      value_(options.value),
      selection_(options.selection),
      type_(options.type),
      sorted_(options.sorted),
      title_(options.title),
      onEnter_(options.onEnter),
      onExit_(options.onExit) {}

DWORD ComboBox::style() const {
  DWORD style = WindowItem::style() | WS_TABSTOP | WS_VSCROLL;
  if (sorted_) style |= CBS_SORT;
  switch (type_) {
    case ComboType::Simple:
      style |= CBS_SIMPLE;
      break;
    case ComboType::DropDown:
      style |= CBS_DROPDOWN;
      break;
    default:
      style |= CBS_DROPDOWNLIST;
      break;
  }
  return style;
}

Rect ComboBox::nativeFrame() const {
  const Rect r = WindowItem::nativeFrame();
  if (title_.empty()) return r;
  const int room = 6 * int(title_.size());
  return {r.top, r.left + room, r.top + 3 * r.height(), r.right};
}

Rows ComboBox::items() const { return sorted_ ? sortedEntries(items_) : items_; }

void ComboBox::choose(std::optional<int> position) {
  send(CB_SETCURSEL, position ? WPARAM(*position - 1) : WPARAM(-1));
}

void ComboBox::fitListWidth() {
  if (!handle_) return;
  const WindowDc dc(handle_);
  const Selection font(dc.get(), HGDIOBJ(send(WM_GETFONT)));
  LONG widest = 0;
  for (const auto& text : items_) {
    SIZE extent{};
    GetTextExtentPoint32A(dc.get(), text.c_str(), int(text.size()), &extent);
    widest = std::max(widest, extent.cx);
  }
  // Room for the list's scroll bar, its edges and the margins of its rows; the list is
  // never narrower than the box.
  send(CB_SETDROPPEDWIDTH, WPARAM(widest + GetSystemMetrics(SM_CXVSCROLL) + 4 * GetSystemMetrics(SM_CXEDGE)));
}

void ComboBox::fill() {
  for (const auto& text : items_) send(CB_ADDSTRING, 0, LPARAM(text.c_str()));
  fitListWidth();
}

void ComboBox::open(Container& owner) {
  WindowItem::open(owner);
  create("COMBOBOX", name());
  if (!handle_) return;
  fill();
  if (auto position = value_.empty() ? std::nullopt : rowOf(items(), value_)) {
    selection_ = position;
    choose(position);
  } else if (selection_) {
    // A value that is no entry leaves the choice to the stored position.
    choose(selection_);
  }
}

void ComboBox::close() {
  value_ = text();
  selection_ = selection();
  NativeControl::close();
}

void ComboBox::setItems(Rows items) {
  items_ = std::move(items);
  if (!handle_) return;
  send(CB_RESETCONTENT);
  fill();
}

void ComboBox::insertEntry(std::string text, int n) {
  if (n < 1 || n > int(items_.size()) + 1) return;
  items_.insert(items_.begin() + (n - 1), text);
  send(CB_INSERTSTRING, WPARAM(n - 1), LPARAM(text.c_str()));
  fitListWidth();
}

bool ComboBox::removeChosenEntry() {
  const auto position = rowOf(items_, text());
  if (!position) return false;
  items_.erase(items_.begin() + (*position - 1));
  if (items_.empty()) value_.clear();
  send(CB_DELETESTRING, WPARAM(*position - 1));
  return true;
}

std::optional<int> ComboBox::selection() const {
  if (!handle_) return selection_;
  const LRESULT index = send(CB_GETCURSEL);
  if (index == CB_ERR) return std::nullopt;
  return int(index) + 1;
}

void ComboBox::setSelection(int n) {
  const auto text = rowText(items_, n);
  if (!text) return;
  selection_ = n;
  choose(n);
  value_ = *text;
}

std::string ComboBox::text() const {
  if (!handle_) return value_;
  const std::string shown = nativeText();
  return shown.empty() ? value_ : shown;
}

void ComboBox::setText(std::string_view text) {
  const auto position = rowOf(items(), std::string(text));
  if (!position) return;
  value_ = std::string(text);
  if (type_ == ComboType::DropDownList) {
    choose(position);
  } else {
    send(WM_SETTEXT, 0, LPARAM(value_.c_str()));
  }
}

void ComboBox::setValue(const ItemValue& value) {
  if (const std::string* text = std::get_if<std::string>(&value)) setText(*text);
}

void ComboBox::onCommand(Event& event) {
  switch (event.wParamHi()) {
    case CBN_SELCHANGE:
      postClick(event);
      break;
    case CBN_DBLCLK:
      event.setDoubleDown(true);
      postClick(event);
      break;
    case CBN_SETFOCUS:
      // The framework's target follows the system's focus.
      if (!isTarget()) target(false);
      break;
    default:
      break;
  }
}

void ComboBox::enter() {
  NativeControl::enter();
  if (onEnter_) onEnter_.post({window(), this});
}

bool ComboBox::exit(bool) {
  if (onExit_) onExit_.post({window(), this});
  return true;
}

bool ComboBox::specialKey(Key key, Event& event) {
  // The box keeps the system's procedure: the arrows and Return are its own, and climb
  // no further.
  if (key.isSpecial(Key::kUp) || key.isSpecial(Key::kDown)) return false;
  return WindowItem::specialKey(key, event);
}

void ComboBox::activate(bool flag) {
  if (!flag || !handle_ || !isTarget()) return;
  SetFocus(handle_);
  send(CB_SETEDITSEL, 0, LPARAM(-1));
}

}  // namespace qw

// Plain native controls as window items, enough to test windows and views before the
// program's own controls are at hand: a label, a one-line field, a push button and a list.
#pragma once

#include <string>

#include "framework/windows/window_item.h"

namespace qw::testing {

class NativeItem : public WindowItem {
 public:
  using WindowItem::WindowItem;
  HWND handle() const override { return handle_; }
  void close() override {
    if (handle_) {
      text_ = windowText();
      DestroyWindow(handle_);
      handle_ = nullptr;
    }
    WindowItem::close();
  }
  std::string text() const override { return handle_ ? windowText() : text_; }
  void setText(std::string_view text) override {
    text_ = text;
    if (handle_) SetWindowTextA(handle_, text_.c_str());
  }

 protected:
  void create(const char* className, bool subclassed) {
    handle_ = createNative(className, text_);
    if (handle_) SendMessageA(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
    if (subclassed) subclass(handle_);
  }
  std::string windowText() const {
    char buffer[512] = {};
    GetWindowTextA(handle_, buffer, sizeof buffer);
    return buffer;
  }
  bool passOn(Event& event) {
    if (auto result = callOriginalProc(event)) event.setResult(*result);
    return true;
  }

  HWND handle_ = nullptr;
  std::string text_;
};

class TestLabel : public NativeItem {
 public:
  struct Options {
    Rect frame{};
    std::string text{};
    std::optional<Resize> resize{};
  };
  TestLabel(std::string name, const Options& options) : NativeItem(std::move(name)) {
    applyOptions(options);
    text_ = options.text;
  }
  void open(Container& owner) override {
    NativeItem::open(owner);
    create("STATIC", false);
  }
};

class TestField : public NativeItem {
 public:
  struct Options {
    Rect frame{};
    std::string text{};
    bool active = true;
    bool visible = true;
  };
  TestField(std::string name, const Options& options) : NativeItem(std::move(name)) {
    applyOptions(options);
    text_ = options.text;
  }
  void open(Container& owner) override {
    NativeItem::open(owner);
    create("EDIT", true);
  }
  DWORD style() const override { return NativeItem::style() | WS_BORDER | ES_AUTOHSCROLL; }
  bool targetable() const override { return true; }
  void enter() override {
    if (handle_ && GetFocus() != handle_) SetFocus(handle_);
  }
  bool tab(WindowItem*, bool) override {
    if (!target(true)) return false;
    SendMessageA(handle_, EM_SETSEL, 0, -1);
    return true;
  }
  bool exit(bool) override {
    ++exits;
    return true;
  }
  void mouseDown(Point, Event& event) override {
    passOn(event);
    (void)target(true);
  }
  bool processKey(Key, Event& event) override { return passOn(event); }
  bool specialKey(Key key, Event& event) override {
    if (key.isSpecial(Key::kTab) || key.isSpecial(Key::kReturn)) return false;
    return passOn(event);
  }
  int exits = 0;
};

class TestButton : public NativeItem {
 public:
  struct Options {
    Rect frame{};
    std::string title{};
    bool active = true;
    ItemBehavior onClick{};
  };
  TestButton(std::string name, const Options& options) : NativeItem(std::move(name)) {
    applyOptions(options);
    text_ = options.title;
  }
  void open(Container& owner) override {
    NativeItem::open(owner);
    create("BUTTON", true);
  }
  DWORD style() const override { return NativeItem::style() | BS_PUSHBUTTON; }
  bool targetable() const override { return true; }
  void enter() override {
    if (handle_ && GetFocus() != handle_) SetFocus(handle_);
  }
  void mouseDown(Point, Event& event) override {
    passOn(event);
    (void)target(true);
  }
  bool processKey(Key, Event& event) override { return passOn(event); }
  bool specialKey(Key key, Event& event) override {
    if (key.isSpecial(Key::kTab) || key.isSpecial(Key::kReturn)) return false;
    return passOn(event);
  }
  void onCommand(Event& event) override {
    if (event.wParamHi() == BN_CLICKED) postClick(event);
  }
  bool pressDefault(Event& event) override { return postClick(event); }
};

// A list box that posts its click behaviour on the press and, marked as a double click, on
// its own double-click notification.
class TestList : public NativeItem {
 public:
  struct Options {
    Rect frame{};
    ItemBehavior onClick{};
  };
  TestList(std::string name, const Options& options) : NativeItem(std::move(name)) { applyOptions(options); }
  void open(Container& owner) override {
    NativeItem::open(owner);
    create("LISTBOX", true);
    for (const char* row : {"h1", "h2", "p"}) SendMessageA(handle_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row));
  }
  DWORD style() const override { return NativeItem::style() | LBS_NOTIFY | WS_BORDER; }
  void onCommand(Event& event) override {
    if (event.wParamHi() != LBN_DBLCLK) return;
    event.setDoubleDown(true);
    postClick(event);
  }
};

}  // namespace qw::testing

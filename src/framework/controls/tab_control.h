// A native tab control with one page per tab. Only the page of the selected tab is part of
// the window: switching takes the shown page out of the tab control's owner view (which
// closes it) and puts the new one in, fitted to the area below the tabs. Pages that are not
// shown have no native windows but keep their values and are found by name.
//
//   auto& tabs = view.add<TabControl>("Values", {.frame = column.next(300)});
//   auto& font = tabs.addPage<View>("Font", "Font Page");
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/controls/native_control.h"

namespace qw {

class TabControl : public NativeControl {
 public:
  struct Options {
    Rect frame{0, 0, 32, 32};
    std::optional<Resize> resize{};
    std::optional<Font> font = Font("MS Sans Serif", 8);
    int value = 1;  // the selected tab, from 1; 0 for none
    // The frame is the area for the pages; the control grows around it when it opens.
    bool frameIsDisplay = false;
    ItemBehavior onEnter{};  // a page was entered, before it is shown
    ItemBehavior onExit{};   // a page is left, while it is still shown
  };

  explicit TabControl(std::string name = "Tab Control");
  TabControl(std::string name, const Options& options);

  // Appends a tab with its page.
  template <typename T>
  T& addPage(std::string title, std::string pageName, typename T::Options options = {}) {
    auto page = std::make_shared<T>(std::move(pageName), std::move(options));
    T& result = *page;
    addPage(std::move(title), std::move(page));
    return result;
  }
  void addPage(std::string title, std::shared_ptr<WindowItem> page);
  const std::vector<std::shared_ptr<WindowItem>>& pages() const { return pages_; }
  const std::vector<std::string>& titles() const { return titles_; }

  DWORD style() const override { return WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | TCS_MULTILINE; }
  void open(Container& owner) override;
  void close() override;

  // The selected tab from 1, 0 for none; the stored one while closed.
  int controlValue() const;
  // Moves the highlighted tab; the shown page stays.
  void setControlValue(int tab);
  ItemValue value() const override { return controlValue() != 0; }
  void setValue(const ItemValue& value) override;

  // The page of the selected tab, or none.
  WindowItem* currentPage() const;
  // The page on screen, or none.
  WindowItem* shownPage() const { return shown_.get(); }
  // The area below the tabs, in the owner's coordinates.
  Rect displayRect() const;
  void setDisplayRect(const Rect& display);
  void setFrame(const Rect& frame) override;

  void enterPage();
  void exitPage();
  // Selects the tab of the page of that name and shows it; nothing for any other name.
  void tabToNamedPage(std::string_view name);

  // This control, or an item of any page, shown or not.
  WindowItem* findItem(std::string_view name) override;
  WindowItem* itemOfHandle(HWND handle) override;
  void onNotify(Event& event) override;
  bool tab(WindowItem*, bool) override { return target(false); }
  bool hasFont() const override { return false; }

 private:
  View* ownerView() const;

  std::vector<std::string> titles_;
  std::vector<std::shared_ptr<WindowItem>> pages_;
  std::shared_ptr<WindowItem> shown_;
  int value_;
  bool frameIsDisplay_;
  ItemBehavior onEnter_;
  ItemBehavior onExit_;
};

}  // namespace qw

// The base of the embedded value editors (number and unit, colour, URL): a view whose text
// is a CSS value. The host that places an editor (a property page) sets onChange and is
// told, with the editor, of every change the user makes; showing a value with setText tells
// nobody. An editor without a host (the @font-face editor's) is read when its window needs it.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "framework/controls/list_rows.h"
#include "framework/windows/view.h"

namespace qw {

// The entries of a CSS popup: "inherit" first, unless the entries hold it already.
inline Rows withInherit(Rows rows) {
  if (std::find(rows.begin(), rows.end(), "inherit") == rows.end()) rows.insert(rows.begin(), "inherit");
  return rows;
}

class CssEditingView : public View {
 public:
  using ChangeHandler = std::function<void(CssEditingView&)>;

  CssEditingView(std::string name, const View::Options& options) : View(std::move(name), options) {}

  CssEditingView& onChange(ChangeHandler handler) {
    onChange_ = std::move(handler);
    return *this;
  }

  // The value as CSS text, and showing one.
  std::string text() const override = 0;
  void setText(std::string_view text) override = 0;
  ItemValue value() const override { return text(); }
  void setValue(const ItemValue& value) override {
    const auto* text = std::get_if<std::string>(&value);
    setText(text ? *text : std::string());
  }
  // The empty state a page puts the editor in before it shows a rule.
  virtual void clearView() = 0;
  // The inner controls follow the editor.
  void setActive(bool active) override {
    View::setActive(active);
    if (active)
      enableView();
    else
      disableView();
  }

 protected:
  virtual void enableView() {}
  virtual void disableView() {}
  // Tells the host; a handler may close the window, so the editor is pinned meanwhile.
  void updateOwner() {
    if (!onChange_) return;
    auto pin = shared_from_this();
    onChange_(*this);
  }

 private:
  ChangeHandler onChange_;
};

}  // namespace qw

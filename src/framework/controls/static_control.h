// A label whose text the program changes at run time, in a native static control. It keeps
// the system's procedure and receives no events of its own.
#pragma once

#include <optional>
#include <string>

#include "framework/controls/native_control.h"

namespace qw {

class StaticControl : public NativeControl {
 public:
  struct Options {
    Rect frame{0, 0, 32, 32};
    bool visible = true;
    std::optional<Resize> resize{};
    DWORD flags = 0;
    std::string text = "Text";
    std::optional<Font> font = Font("MS Sans Serif", 8);
    DWORD type = SS_LEFT;  // SS_RIGHT for a right-aligned label
  };

  explicit StaticControl(std::string name = "Static Control");
  StaticControl(std::string name, const Options& options);

  DWORD style() const override { return WindowItem::style() | type_; }
  void open(Container& owner) override;
  bool targetable() const override { return false; }

  std::string text() const override { return text_; }
  void setText(std::string_view text) override;
  ItemValue value() const override { return text_; }
  void setValue(const ItemValue& value) override;

 private:
  std::string text_;
  DWORD type_;
};

}  // namespace qw

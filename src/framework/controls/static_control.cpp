#include "framework/controls/static_control.h"

namespace qw {

StaticControl::StaticControl(std::string name) : StaticControl(std::move(name), Options{}) {}

StaticControl::StaticControl(std::string name, const Options& options)
    : NativeControl(std::move(name), options), text_(options.text), type_(options.type) {}

void StaticControl::open(Container& owner) {
  WindowItem::open(owner);
  create("STATIC", text_);
}

void StaticControl::setText(std::string_view text) {
  text_ = std::string(text);
  send(WM_SETTEXT, 0, LPARAM(text_.c_str()));
}

void StaticControl::setValue(const ItemValue& value) {
  const std::string* text = std::get_if<std::string>(&value);
  setText(text ? *text : std::string());
}

}  // namespace qw

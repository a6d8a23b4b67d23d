// The text style page: the colour of text, its font size, weight, style, variant and
// stretch, the size adjustment, the case transform and the decoration lines. While the
// rule's font family is a system font, the controls that a system font sets are inactive.
#pragma once

#include <array>
#include <string>

#include "editors/properties/css_property_editing_view.h"
#include "editors/values/css_value_editing_view.h"
#include "framework/controls/button.h"

namespace qw {

class CssTextStyleEditingView : public CssPropertyEditingView {
 public:
  explicit CssTextStyleEditingView(std::string name = "Text Style Property");

  void updateProperty(WindowItem& control) override;

 protected:
  void clearView() override;
  void enableView() override;
  void disableView() override;
  void showProperty(const CssProperty& property) override;
  void updateControls() override;

 private:
  // The decoration boxes in the order their words are written; "none" last.
  std::array<CheckBox*, 5> decorations_{};
  CssValueEditingView* size_ = nullptr;
};

}  // namespace qw

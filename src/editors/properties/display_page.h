// The display page: the display type, and the properties that apply only to some display
// types: white-space for blocks, the list styles for list items, the table properties for
// the table kinds and marker-offset for markers. The display type shows the controls that
// apply to it; changing it takes the others' properties out of the rule and puts back
// those of its own that the page took out before, or that the user set.
#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>

#include "editors/properties/css_property_editing_view.h"
#include "framework/windows/multiple_view.h"

namespace qw {

// What a display type governs: the view of its controls and the dependent properties that
// apply to it, in the order a change of display writes them back.
struct DisplayRule {
  std::string_view view;
  std::span<const PropertyId> applies;
};
DisplayRule displayRule(std::string_view display);

class CssClassificationPropertyEditingView : public CssPropertyEditingView {
 public:
  explicit CssClassificationPropertyEditingView(std::string name = "Classification Properties");

  void updateProperty(WindowItem& control) override;
  MultipleView* displayTypeView() const { return displayTypeView_; }

 protected:
  void clearView() override;
  void updateControls() override;

 private:
  void changeDisplay(const std::string& display);

  ComboBox* display_ = nullptr;
  MultipleView* displayTypeView_ = nullptr;
  // The dependent properties whose controls hold what the rule should get back when their
  // display type returns: set by the user, or taken out by the page. Forgotten at each load.
  std::set<PropertyId> restorable_;
};

}  // namespace qw

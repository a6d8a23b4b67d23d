// The font page: the rule's font-family, as an ordered list of family names built with the
// font family picker, or as one system font, written `font: menu`. Choosing a system font
// takes out the weight, variant, size and style that it sets; the family list is inactive
// while one is chosen.
#pragma once

#include <string>

#include "editors/properties/css_property_editing_view.h"
#include "editors/properties/font_family_picker.h"

namespace qw {

class CssFontEditingView : public CssPropertyEditingView {
 public:
  explicit CssFontEditingView(std::string name = "Font Property");

  void updateProperty(WindowItem& control) override;

  ComboBox* systemFont() const { return systemFont_; }
  const FontFamilyPicker& picker() const { return picker_; }

 protected:
  bool canEditProperty(const CssProperty& property) const override;
  void clearView() override;
  void enableView() override;
  void disableView() override;
  void showProperty(const CssProperty& property) override;
  void updateControls() override;

 private:
  // Writes the family list into font-family.
  void writeFamilies();
  void chooseSystemFont(const std::string& font);

  FontFamilyPicker picker_;
  ComboBox* systemFont_ = nullptr;
};

}  // namespace qw

// The colour editor: a chooser of keywords, "rgb" and "#", the field of the chosen form (hex
// digits after "#", or the three components of rgb()), and a swatch showing the colour that
// opens the system's colour dialog when clicked.
//
//   auto& color = page.add<CssColorEditingView>("Background Color Property",
//                                               {.frame = r, .chooser = "Background Color Type Chooser"});
#pragma once

#include <string>

#include "base/geometry.h"
#include "editors/values/css_editing_view.h"
#include "editors/values/css_notifying_edit_text.h"
#include "framework/controls/combo_box.h"
#include "framework/windows/multiple_view.h"

namespace qw {

class CssColorEditingView : public CssEditingView {
 public:
  struct Options {
    Rect frame{0, 0, 21, 240};
    bool active = true;
    bool visible = true;
    // The chooser's name, after the property it chooses for.
    std::string chooser = "Color Type Chooser";
    // A CSS popup offers "inherit" before its entries; the plain ones do not.
    bool offersInherit = true;
  };

  // What a colour text paints: keywords in any case, "#" colours, rgb(); grey for the rest.
  static RgbColor colorOf(std::string_view text);

  explicit CssColorEditingView(std::string name = "Color Editor") : CssColorEditingView(std::move(name), {}) {}
  CssColorEditingView(std::string name, const Options& options);

  std::string text() const override;
  void setText(std::string_view text) override;
  void clearView() override;

  // The chooser's choice; the swatch's click.
  void changeValueType();
  void editColor();

  ComboBox* chooser() const { return chooser_; }
  View* swatch() const { return swatch_; }
  RgbColor swatchColor() const;
  MultipleView* forms() const { return forms_; }
  CssNotifyingEditText* hexField() const { return hex_; }
  CssNotifyingEditText* rgbField() const { return rgb_; }
  CssNotifyingEditText* keywordField() const { return keyword_; }

 protected:
  void enableView() override;
  void disableView() override;

 private:
  void show(std::string_view text);
  void switchTo(const std::string& kind);
  void showFields(bool shown);
  void paintSwatch(std::string_view text);
  // A field the user typed in becomes the value: the chooser names its form.
  void fieldChanged(const std::string& kind);

  ComboBox* chooser_ = nullptr;
  View* swatch_ = nullptr;
  MultipleView* forms_ = nullptr;
  CssNotifyingEditText* hex_ = nullptr;
  CssNotifyingEditText* rgb_ = nullptr;
  CssNotifyingEditText* keyword_ = nullptr;
};

}  // namespace qw

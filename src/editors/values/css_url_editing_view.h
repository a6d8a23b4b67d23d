// The URL editor of images, cursors and font sources: a chooser of "url", "locate" and the
// keywords the property allows, and the field of the address, with its "url:" label. Choosing
// "locate" asks for a file and writes its address relative to the style sheet.
//
//   auto& image = page.add<CssUrlEditingView>("Background Image Property",
//                                             {.frame = r, .choices = {"none", " ", "url", "locate"}});
#pragma once

#include <string>
#include <string_view>

#include "editors/values/css_editing_view.h"
#include "editors/values/css_notifying_edit_text.h"
#include "framework/controls/combo_box.h"
#include "framework/controls/static_control.h"

namespace qw {

// The address of a located file (`relativePath`, which encodes what an address cannot carry)
// as it goes into url(): parentheses, ";" and "'" percent-encoded too, so the rule stays CSS.
std::string encodeLocatedPath(std::string_view path);

class CssUrlEditingView : public CssEditingView {
 public:
  struct Options {
    Rect frame{0, 0, 21, 260};
    bool active = true;
    bool visible = true;
    Rows choices{" ", "none", "url", "locate"};
    std::string initialChoice = "url";
    bool hasLabel = true;
    // A CSS popup offers "inherit" before its entries; the plain ones do not.
    bool offersInherit = true;
  };

  explicit CssUrlEditingView(std::string name = "URL Editor") : CssUrlEditingView(std::move(name), {}) {}
  CssUrlEditingView(std::string name, const Options& options);

  std::string text() const override;
  void setText(std::string_view text) override;
  void clearView() override;
  // The chooser's choice.
  void changeUrlValue();

  ComboBox* chooser() const { return chooser_; }
  CssNotifyingEditText* field() const { return field_; }
  StaticControl* label() const { return label_; }

 protected:
  void enableView() override;
  void disableView() override;

 private:
  void showUrl();
  void hideUrl();
  void choose(const std::string& choice);
  // The address of a file chosen for the window's style sheet; false when there is none.
  bool locate();

  ComboBox* chooser_ = nullptr;
  StaticControl* label_ = nullptr;
  CssNotifyingEditText* field_ = nullptr;
  std::string choice_;  // the chooser's last choice, for a locate that ends early
  // What follows the first url() of a value of several (a cursor's fallback, more images),
  // which the field does not show: written after the address as it was read.
  std::string rest_;
};

}  // namespace qw

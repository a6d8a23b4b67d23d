// The background page: the colour, the image with its repeat and attachment, and the
// position, whose two editors make one property. Repeat and attachment apply only to an
// image, and a vertical position only follows a horizontal one.
#include "base/messages.h"
#include "base/text.h"
#include "editors/properties/box_pages.h"
#include "editors/properties/css_property_editing_view.h"
#include "editors/values/css_color_editing_view.h"
#include "editors/values/css_url_editing_view.h"
#include "editors/values/css_value_editing_view.h"
#include "properties/value_recognisers.h"

namespace qw {

namespace {

constexpr int kLabelColumn = 64;
constexpr int kPopupWidth = 110;
constexpr int kPositionWidth = 200;

const Rows kPositionUnits{" ",  "top", "center", "bottom", "left", "right", "em", "ex",
                          "px", "pc",  "pt",     "in",     "cm",   "mm",    "%"};

// An editor with nothing in it answers "" or " ".
bool isBlank(std::string_view text) { return text.empty() || text == kBlankChoice; }

class CssBackgroundEditingView : public CssPropertyEditingView {
 public:
  explicit CssBackgroundEditingView(std::string name) : CssPropertyEditingView(std::move(name)) {
    PageColumn column = this->column(kLabelColumn);
    const int top = column.beginGroup();
    auto& color =
        addProperty<CssColorEditingView>(column.line(),
                                         {PropertyId::BackgroundColor, "Background Color Property", "background-color",
                                          "Color", getMessage("BackgroundColorLabelHelp")},
                                         {.chooser = "Background Color Type Chooser"});
    color.chooser()->setBalloonHelp(helpOf(getMessage("BackgroundColorChooserHelp")));
    color.swatch()->setBalloonHelp(helpOf(getMessage("BackgroundSwatchHelp")));
    color.hexField()->setBalloonHelp(helpOf(getMessage("BackgroundHexHelp")));
    color.keywordField()->setBalloonHelp(helpOf(getMessage("BackgroundKeywordHelp")));
    image_ = &addProperty<CssUrlEditingView>(column.line(),
                                             {PropertyId::BackgroundImage, "Background Image Property",
                                              "background-image", "Image", getMessage("BackgroundImageLabelHelp")},
                                             {.choices = {"none", " ", "url", "locate"}, .initialChoice = " "});
    image_->field()->setBalloonHelp(helpOf(getMessage("BackgroundImageFieldHelp")));
    image_->chooser()->setBalloonHelp(helpOf(getMessage("BackgroundImageChooserHelp")));
    repeat_ =
        &addProperty<ComboBox>(column.line(kPopupWidth),
                               {PropertyId::BackgroundRepeat, "Background Repeat Property", "background-repeat",
                                "Repeat", getMessage("BackgroundRepeatLabelHelp"), getMessage("BackgroundRepeatHelp")},
                               cssPopup({" ", "repeat", "repeat-x", "repeat-y", "no-repeat"}));
    attachment_ =
        &addProperty<ComboBox>(column.line(kPopupWidth),
                               {PropertyId::BackgroundAttachment, "Background Attachment Property",
                                "background-attachment", "Attachment", "", getMessage("BackgroundAttachmentHelp")},
                               cssPopup({" ", "scroll", "fixed"}));
    addFrame(column.endGroup(top), "Background");

    column.gap();
    const int positionTop = column.beginGroup();
    const CssValueEditingView::Options position{.units = kPositionUnits};
    PropertyLine line = column.line(kPositionWidth);
    addLabel(line.label, "Horizontal", getMessage("BackgroundHorizontalHelp"));
    horizontal_ = &addControl<CssValueEditingView>("Background Horizontal Position Property", line.control, position);
    addButtons(line, "background-position");
    line = column.line(kPositionWidth);
    addLabel(line.label, "Vertical", getMessage("BackgroundVerticalHelp"));
    vertical_ = &addControl<CssValueEditingView>("Background Vertical Position Property", line.control, position);
    addFrame(column.endGroup(positionTop), "Background Position");

    alsoAccept({PropertyId::BackgroundPosition, PropertyId::Background});
  }

  void updateProperty(WindowItem& control) override {
    if (&control != horizontal_ && &control != vertical_) return CssPropertyEditingView::updateProperty(control);
    // The position is written whole from both editors, and never a vertical value alone.
    const std::string across = horizontal_->text();
    const std::string down = vertical_->text();
    std::string value;
    if (!isBlank(across)) value = isBlank(down) ? across : across + " " + down;
    writeProperty(PropertyId::BackgroundPosition, value);
  }

 protected:
  void clearView() override {
    CssPropertyEditingView::clearView();
    vertical_->clearView();
    horizontal_->clearView();
  }
  void enableView() override {
    CssPropertyEditingView::enableView();
    vertical_->setActive(true);
    horizontal_->setActive(true);
  }
  void disableView() override {
    CssPropertyEditingView::disableView();
    vertical_->setActive(false);
    horizontal_->setActive(false);
  }
  void showProperty(const CssProperty& property) override {
    if (property.id() != PropertyId::BackgroundPosition) return CssPropertyEditingView::showProperty(property);
    const std::vector<std::string> words = stringToList(property.getValueText(), " ");
    horizontal_->setText(words.front());
    vertical_->setText(words.size() == 2 ? words[1] : std::string());
  }
  void updateControls() override {
    const bool image = isUrl(image_->text());
    repeat_->setActive(image);
    attachment_->setActive(image);
    vertical_->setActive(!isBlank(horizontal_->text()));
  }

 private:
  CssUrlEditingView* image_ = nullptr;
  ComboBox* repeat_ = nullptr;
  ComboBox* attachment_ = nullptr;
  CssValueEditingView* horizontal_ = nullptr;
  CssValueEditingView* vertical_ = nullptr;
};

}  // namespace

std::shared_ptr<PropertyPage> makeBackgroundPage(std::string name) {
  return std::make_shared<CssBackgroundEditingView>(std::move(name));
}

}  // namespace qw

// The printing page: the declarations of an @page rule, its page size (a keyword, or a width
// and a height), its crop marks and its margins. It is the one page that edits @page rules,
// and it edits nothing else: for any other statement it is cleared and disabled.
#include "base/messages.h"
#include "base/text.h"
#include "document/css_statement.h"
#include "document/css_style_sheet.h"
#include "editors/css2/css2_pages.h"
#include "editors/properties/css_property_editing_view.h"
#include "editors/values/css_value_editing_view.h"
#include "properties/value_recognisers.h"

namespace qw {

namespace {

constexpr int kLabelColumn = 56;
constexpr int kPopupWidth = 120;
constexpr int kEditorWidth = 170;
constexpr int kLengthWidth = 110;
constexpr int kLengthLabelWidth = 40;

constexpr std::string_view kAbsolute = "absolute";
constexpr std::string_view kCropAndCross = "crop and cross";
constexpr std::string_view kCropCross = "crop cross";

const Rows kSizes{" ", "auto", "portrait", "landscape", "absolute"};
const Rows kMarks{" ", "crop", "cross", "crop and cross", "none"};

struct Margin {
  PropertyId id;
  const char* item;
  const char* css;
  const char* label;
};
constexpr Margin kMargins[] = {
    {PropertyId::MarginAll, "Margin All Property", "print margin", "All"},
    {PropertyId::MarginTop, "Margin Top Property", "print margin-top", "Top"},
    {PropertyId::MarginLeft, "Margin Left Property", "print margin-left", "Left"},
    {PropertyId::MarginBottom, "Margin Bottom Property", "print margin-bottom", "Bottom"},
    {PropertyId::MarginRight, "Margin Right Property", "print margin-right", "Right"},
};

// One or two lengths, width first: a page size of its own.
bool isPageSize(std::string_view value) {
  const auto words = stringToList(value, " ");
  return (words.size() == 1 || words.size() == 2) &&
         std::all_of(words.begin(), words.end(), [](const std::string& w) { return isLength(w); });
}

class PrintingPage : public CssPropertyEditingView {
 public:
  explicit PrintingPage(std::string name) : CssPropertyEditingView(std::move(name)) {
    PageColumn column = this->column(kLabelColumn);
    size_ = &addProperty<ComboBox>(column.line(kPopupWidth),
                                   {PropertyId::Size, "Size Property", "size", "Size", getMessage("PageSizeLabelHelp"),
                                    getMessage("PageSizeHelp")},
                                   cssPopup(kSizes));
    // The width and the height share a line, under the size they make.
    CssValueEditingView::Options lengths;
    lengths.signs = std::nullopt;
    lengths.units = {" ", "auto", "px", "pc", "pt", "in", "cm", "mm"};
    const PropertyLine line = column.line();
    qw::Row lengthsRow(line.control);
    addLabel(line.label, "Width");
    width_ = &addControl<CssValueEditingView>("Width Property", lengthsRow.left(kLengthWidth), lengths);
    const Rect heightLabel = lengthsRow.left(kLengthLabelWidth);
    addLabel({line.label.top, heightLabel.left, line.label.bottom, heightLabel.right}, "Height");
    lengths.units.push_back("%");
    height_ = &addControl<CssValueEditingView>("Height Property", lengthsRow.left(kLengthWidth), lengths);
    for (CssValueEditingView* editor : {width_, height_}) {
      editor->number()->setBalloonHelp(helpOf(getMessage("PageLengthHelp")));
    }
    addProperty<ComboBox>(column.line(kPopupWidth),
                          {PropertyId::Crop, "Crop Property", "marks", "Marks", {}, getMessage("PageMarksHelp")},
                          cssPopup(kMarks));

    column.gap();
    const int marginsTop = column.beginGroup();
    CssValueEditingView::Options margin;
    margin.units = {" ", "auto", "px", "pc", "pt", "in", "cm", "mm", "%"};
    for (const Margin& m : kMargins) {
      auto& editor =
          addProperty<CssValueEditingView>(column.line(kEditorWidth), {m.id, m.item, m.css, m.label}, margin);
      editor.number()->setBalloonHelp(helpOf(getMessage("PageMarginHelp")));
    }
    addFrame(column.endGroup(marginsTop), "Margins");
    alsoAccept({PropertyId::Margin});
  }

  void updateProperty(WindowItem& control) override {
    if (&control == size_ || &control == width_ || &control == height_) return writeSize();
    if (const Row* row = rowOf(control); row && row->id == PropertyId::Crop) {
      const std::string mark = control.text();
      return writeProperty(PropertyId::Crop, mark == kCropAndCross ? kCropCross : std::string_view(mark));
    }
    CssPropertyEditingView::updateProperty(control);
  }

 protected:
  bool editsPageRules() const override { return true; }

  void enableView() override {
    if (onPageRule())
      CssPropertyEditingView::enableView();
    else
      disableView();
  }
  void disableView() override {
    CssPropertyEditingView::disableView();
    width_->setActive(false);
    height_->setActive(false);
  }
  // The page's lengths are measured in centimetres and its margins in percent, until the
  // user chooses another unit.
  void clearView() override {
    CssPropertyEditingView::clearView();
    for (CssValueEditingView* editor : {width_, height_}) {
      editor->clearView();
      editor->unit()->setText("cm");
    }
    for (const Margin& m : kMargins)
      if (const Row* row = rowOf(m.id)) static_cast<CssValueEditingView*>(row->control)->unit()->setText("%");
  }
  void showProperty(const CssProperty& property) override {
    if (!onPageRule()) return;
    const std::string value = property.getValueText();
    if (property.id() == PropertyId::Crop) {
      if (const Row* row = rowOf(PropertyId::Crop)) row->control->setText(value == kCropCross ? kCropAndCross : value);
    } else if (property.id() == PropertyId::Size && isPageSize(value)) {
      const auto lengths = stringToList(value, " ");
      width_->setText(lengths[0]);
      if (lengths.size() > 1) height_->setText(lengths[1]);
      size_->setText(kAbsolute);
    } else {
      CssPropertyEditingView::showProperty(property);
    }
  }
  void updateControls() override {
    const bool absolute = onPageRule() && size_->text() == kAbsolute;
    width_->setActive(absolute);
    height_->setActive(absolute);
  }

 private:
  bool onPageRule() const {
    const CssStyleSheet* sheet = styleSheet();
    return sheet && dynamic_cast<const CssAtPageRule*>(sheet->currentStatement().get());
  }
  // A keyword, or both lengths; "absolute" leaves the size as it is until both fields hold
  // a length (a unit's "auto" or "inherit" is no page width).
  void writeSize() {
    const std::string choice = size_->text();
    if (choice != kAbsolute) return writeProperty(PropertyId::Size, choice);
    const std::string width = width_->text(), height = height_->text();
    if (!isLength(width) || !isLength(height)) return updateControls();
    writeProperty(PropertyId::Size, width + " " + height);
  }

  ComboBox* size_;
  CssValueEditingView* width_;
  CssValueEditingView* height_;
};

}  // namespace

std::shared_ptr<PropertyPage> makePrintingPage(std::string name) {
  return std::make_shared<PrintingPage>(std::move(name));
}

}  // namespace qw

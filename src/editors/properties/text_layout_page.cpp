#include "editors/properties/text_layout_page.h"

#include "editors/properties/described_row.h"
#include "editors/properties/text_pages.h"
#include "editors/values/css_value_editing_view.h"

namespace qw {

namespace {

constexpr int kLabelColumn = 100;
constexpr int kPopupWidth = 120;

const Rows kSpacingUnits{" ", "normal", "em", "ex", "px", "pc", "pt", "in", "cm", "mm"};
const Rows kSigns{" ", " +", " -"};

}  // namespace

CssTextLayoutEditingView::CssTextLayoutEditingView(std::string name) : CssPropertyEditingView(std::move(name)) {
  PageColumn column = this->column(kLabelColumn);
  const auto editor = [&](const DescribedRow& line, Rows units, std::optional<Rows> signs) {
    addProperty<CssValueEditingView>(column.line(), describedRow(line),
                                     {.units = std::move(units), .signs = std::move(signs)});
  };
  const auto popup = [&](const DescribedRow& line, Rows choices) {
    addProperty<ComboBox>(column.line(kPopupWidth), describedRow(line), cssPopup(std::move(choices)));
  };

  editor({PropertyId::LetterSpacing, "Letter Spacing Property", "letter-spacing", "Letter Spacing"}, kSpacingUnits,
         kSigns);
  editor({PropertyId::WordSpacing, "Word Spacing Property", "word-spacing", "Word Spacing"}, kSpacingUnits, kSigns);
  // Line height has no negative values, and a bare number multiplies the font size.
  editor({PropertyId::LineHeight, "Line Height Property", "line-height", "Line Height"},
         {"  ", "normal", "em", "ex", "px", "pc", "pt", "in", "cm", "mm", "%"}, Rows{" ", " +"});
  column.gap();
  editor({PropertyId::VerticalAlign, "Vertical Align Property", "vertical-align", "Vertical Alignment"},
         {" ", "baseline", "sub", "super", "text-top", "text-bottom", "middle", "top", "bottom", "%"}, kSigns);
  editor({PropertyId::TextIndent, "Text Indent Property", "text-indent", "Text Indent"},
         {" ", "em", "ex", "px", "pc", "pt", "in", "cm", "mm", "%"}, kSigns);
  popup({PropertyId::TextAlign, "Text Align Property", "text-align", "Text Alignment"},
        {" ", "left", "right", "center", "justify"});
  column.gap();
  popup({PropertyId::Direction, "Direction Property", "direction", "Text Direction"}, {" ", "ltr", "rtl"});
  // The compatibility tables and the explanations know unicode-bidi as "bidi".
  popup({PropertyId::Bidi, "Bidi Property", "bidi", "Unicode Bidi"}, {" ", "normal", "embed", "bidi-override"});
}

std::shared_ptr<PropertyPage> makeTextLayoutPage(std::string name) {
  return std::make_shared<CssTextLayoutEditingView>(std::move(name));
}

}  // namespace qw

// The user interface page: the cursor over an element and the outline drawn around it. The
// outline shorthand is shown in the three outline controls but never written: each control
// writes its own longhand, which follows the shorthand in the rule.
#include <map>
#include <string>

#include "base/messages.h"
#include "document/css_style_sheet.h"
#include "editors/css2/css2_pages.h"
#include "editors/properties/css_property_editing_view.h"
#include "editors/values/css_color_editing_view.h"
#include "editors/values/css_url_editing_view.h"
#include "editors/values/css_value_editing_view.h"

namespace qw {

namespace {

constexpr int kLabelColumn = 50;
constexpr int kPopupWidth = 120;
constexpr int kWidthEditorWidth = 150;

const Rows kCursors{" ",         "none",     "url",      "locate",    "auto",      "crosshair", "default",
                    "pointer",   "move",     "e-resize", "ne-resize", "nw-resize", "n-resize",  "se-resize",
                    "sw-resize", "s-resize", "w-resize", "text",      "wait",      "help"};
const Rows kOutlineStyles{" ", "none", "solid", "double", "dotted", "dashed", "groove", "ridge", "inset", "outset"};
const Rows kOutlineWidths{" ", "thin", "medium", "thick", "em", "ex", "px", "pc", "pt", "in", "mm", "cm"};

class InterfacePage : public CssPropertyEditingView {
 public:
  explicit InterfacePage(std::string name) : CssPropertyEditingView(std::move(name)) {
    PageColumn column = this->column(kLabelColumn);
    auto& cursor = addProperty<CssUrlEditingView>(
        column.line(), {PropertyId::Cursor, "Cursor Property", "cursor", "Cursor", getMessage("CursorLabelHelp")},
        {.choices = kCursors});
    cursor.setBalloonHelp(helpOf(getMessage("CursorHelp")));
    // The field explains itself in the words of the background image's field.
    cursor.field()->setBalloonHelp(helpOf(getMessage("BackgroundImageFieldHelp")));
    column.gap();
    const int top = column.beginGroup();
    addProperty<ComboBox>(column.line(kPopupWidth),
                          {PropertyId::OutlineStyle,
                           "Outline Style Property",
                           "outline-style",
                           "Style",
                           {},
                           getMessage("OutlineStyleHelp")},
                          cssPopup(kOutlineStyles));
    CssValueEditingView::Options width;
    width.units = kOutlineWidths;
    width.signs = std::nullopt;
    auto& widthEditor = addProperty<CssValueEditingView>(
        column.line(kWidthEditorWidth), {PropertyId::OutlineWidth, "Outline Width Property", "outline-width", "Width"},
        width);
    widthEditor.unit()->setBalloonHelp(helpOf(getMessage("OutlineWidthUnitHelp")));
    widthEditor.number()->setBalloonHelp(helpOf(getMessage("OutlineWidthValueHelp")));
    addProperty<CssColorEditingView>(column.line(),
                                     {PropertyId::OutlineColor,
                                      "Outline Color Property",
                                      "outline-color",
                                      "Color",
                                      {},
                                      getMessage("OutlineColorHelp")},
                                     {.chooser = "Outline Color Type Chooser"});
    addFrame(column.endGroup(top), "Outline");
    alsoAccept({PropertyId::Outline});
  }

  // A part given back as the shorthand shows it is no change: the rule gets no longhand that
  // repeats its shorthand.
  void updateProperty(WindowItem& control) override {
    if (const Row* row = rowOf(control); row && !hasProperty(row->id)) {
      const auto part = outlineParts_.find(row->id);
      if (part != outlineParts_.end() && part->second == control.text()) return;
    }
    CssPropertyEditingView::updateProperty(control);
  }

 protected:
  // The shorthand fills the three outline controls; a later longhand overwrites its part.
  void showProperty(const CssProperty& property) override {
    const BorderEdgeProperty* outline = property.id() == PropertyId::Outline ? property.asBorderEdge() : nullptr;
    if (!outline) return CssPropertyEditingView::showProperty(property);
    for (const auto& [id, text] : {std::pair{PropertyId::OutlineColor, outline->getColorValue()},
                                   std::pair{PropertyId::OutlineStyle, outline->getStyleValue()},
                                   std::pair{PropertyId::OutlineWidth, outline->getWidthValue()}}) {
      const Row* row = rowOf(id);
      if (!row) continue;
      show(*row->control, text);
      outlineParts_[id] = row->control->text();
    }
  }
  void clearView() override {
    outlineParts_.clear();
    CssPropertyEditingView::clearView();
  }
  // A part the shorthand lacks empties its control.
  static void show(WindowItem& control, const std::string& text) {
    auto* editor = dynamic_cast<CssEditingView*>(&control);
    if (!text.empty())
      control.setText(text);
    else if (editor)
      editor->clearView();
    else
      control.setText(kBlankChoice);
  }
  // The page works only on a rule set.
  void updateControls() override {
    const CssStyleSheet* sheet = styleSheet();
    if (sheet && sheet->isRuleSelected())
      enableView();
    else
      disableView();
  }

 private:
  // What the controls show of the rule's outline shorthand.
  std::map<PropertyId, std::string> outlineParts_;
};

}  // namespace

std::shared_ptr<PropertyPage> makeInterfacePage(std::string name) {
  return std::make_shared<InterfacePage>(std::move(name));
}

}  // namespace qw

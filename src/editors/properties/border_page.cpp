// The border page: five groups of style, colour and width, one for all four edges and one
// for each edge, of which a row of buttons shows one. An edge group writes its edge's
// shorthand; the "all" group writes border-style, -color or -width where the rule has those,
// and the border shorthand otherwise. Colour and width wait for a style.
#include <array>

#include "base/messages.h"
#include "document/css_style_sheet.h"
#include "editors/properties/box_pages.h"
#include "editors/properties/css_property_editing_view.h"
#include "editors/values/css_color_editing_view.h"
#include "editors/values/css_value_editing_view.h"
#include "framework/windows/multiple_view.h"
#include "inhouse/grey_scale.h"

namespace qw {

namespace {

constexpr int kLabelColumn = 44;
constexpr int kPopupWidth = 110;
constexpr int kWidthEditorWidth = 160;
constexpr int kSelectorSize = 20;
constexpr int kGroupHeight = 100;

struct Edge {
  const char* word;      // the items' part: "Border Top Style Property"
  const char* css;       // "border-top"; "border" for all four
  const char* title;     // the key of the group's title
  const char* selector;  // the button that shows the group
  const char* icon;
  PropertyId id;  // the shorthand the group writes
};

constexpr std::array<Edge, 5> kEdges{{
    {"All", "border", "All Borders", "All Border Selector", "border_all", PropertyId::Border},
    {"Top", "border-top", "Top Border", "Top Border Selector", "border_top", PropertyId::BorderTop},
    {"Left", "border-left", "Left Border", "Left Border Selector", "border_left", PropertyId::BorderLeft},
    {"Bottom", "border-bottom", "Bottom Border", "Bottom Border Selector", "border_bottom", PropertyId::BorderBottom},
    {"Right", "border-right", "Right Border", "Right Border Selector", "border_right", PropertyId::BorderRight},
}};

const Rows kStyles{" ", "none", "solid", "double", "dotted", "dashed", "groove", "ridge", "inset", "outset"};
const Rows kWidthUnits{" ", "thin", "medium", "thick", "em", "ex", "px", "pc", "pt", "in", "mm", "cm"};

std::string groupView(const Edge& edge) { return std::string("Border ") + edge.word + " Properties"; }

// A style that draws nothing leaves no colour or width to choose.
bool drawsBorder(std::string_view style) { return style != "none" && style != kBlankChoice && !style.empty(); }

class CssBorderEditingView : public CssPropertyEditingView {
 public:
  explicit CssBorderEditingView(std::string name) : CssPropertyEditingView(std::move(name)) {
    PageColumn column = this->column(kLabelColumn);
    const PropertyLine top = column.line(0, kSelectorSize);
    const Rect row{top.control.top, top.label.left, top.control.bottom,
                   top.label.left + int(kEdges.size()) * (kSelectorSize + kSpacing)};
    selector_ = &add<BevelButtonGroup>("Border Selector", {.frame = row});
    for (std::size_t i = 0; i < kEdges.size(); ++i) {
      auto& button = selector_->add<GsSelectButton>(
          kEdges[i].selector, GsSelectButton::make(kEdges[i].icon, {0, int(i) * (kSelectorSize + kSpacing)}));
      button.setBalloonHelp(helpOf(getMessage(std::string(kEdges[i].title) + " Selector Help")));
      button.onClick([this, &button] { changeBorder(button); });
    }
    column.gap();

    const Rect area{column.bottom(), 0, column.bottom() + kGroupHeight, kPageSize.width};
    // Each edge's group tabs through its own controls.
    edges_ = &add<MultipleView>(
        "Multiple Border View",
        {.frame = area, .initialView = groupView(kEdges[0]), .tabOrders = {kEdges.size(), std::nullopt}});
    for (std::size_t i = 0; i < kEdges.size(); ++i) addGroup(kEdges[i], groups_[i], area.height());

    std::vector<PropertyId> accepted{PropertyId::BorderTopWidth,
                                     PropertyId::BorderRightWidth,
                                     PropertyId::BorderBottomWidth,
                                     PropertyId::BorderLeftWidth,
                                     PropertyId::BorderWidth,
                                     PropertyId::BorderColor,
                                     PropertyId::BorderStyle,
                                     PropertyId::Width,
                                     PropertyId::Height,
                                     PropertyId::Float,
                                     PropertyId::Clear};
    for (const Edge& edge : kEdges) accepted.push_back(edge.id);
    alsoAccept(std::move(accepted));
  }

  // The selector buttons' click: the group of that button is shown.
  void changeBorder(WindowItem& button) {
    selector_->setValue(button.name());
    for (const Edge& edge : kEdges)
      if (button.name() == edge.selector) edges_->switchView(groupView(edge));
  }

  void open(Container& owner) override {
    // The group selects its first button when it opens: keep it on the group shown.
    for (const Edge& edge : kEdges)
      if (edges_->currentView() == groupView(edge)) selector_->setValue(std::string(edge.selector));
    CssPropertyEditingView::open(owner);
  }

  void updateProperty(WindowItem& control) override {
    for (std::size_t i = 0; i < kEdges.size(); ++i) {
      const Group& group = groups_[i];
      if (&control == group.style)
        write(i, PropertyId::BorderStyle, group.style->text());
      else if (&control == group.color)
        write(i, PropertyId::BorderColor, group.color->text());
      else if (&control == group.width)
        write(i, PropertyId::BorderWidth, group.width->text());
    }
  }

 protected:
  void clearView() override {
    for (const Group& group : groups_) {
      group.color->clearView();
      group.width->clearView();
      group.style->setText(kBlankChoice);
    }
  }
  void enableView() override {
    for (const Group& group : groups_) {
      group.style->setActive(true);
      const bool parts = drawsBorder(group.style->text());
      group.color->setActive(parts);
      group.width->setActive(parts);
    }
  }
  void disableView() override {
    for (const Group& group : groups_) {
      group.color->setActive(false);
      group.width->setActive(false);
      group.style->setActive(false);
    }
  }
  void showProperty(const CssProperty& property) override {
    const Group& all = groups_[0];
    switch (property.id()) {
      case PropertyId::BorderColor:
        return all.color->setText(property.getValueText());
      case PropertyId::BorderStyle:
        return all.style->setText(property.getValueText());
      case PropertyId::BorderWidth:
        return all.width->setText(property.getValueText());
      default:
        break;
    }
    const BorderEdgeProperty* edge = property.asBorderEdge();
    if (!edge) return;
    for (std::size_t i = 0; i < kEdges.size(); ++i) {
      if (property.id() != kEdges[i].id) continue;
      const Group& group = groups_[i];
      // The shorthand of all four edges shows only the parts it sets.
      const bool all = i == 0;
      if (!all || !edge->getStyleValue().empty()) group.style->setText(edge->getStyleValue());
      if (!all || !edge->getColorValue().empty()) group.color->setText(edge->getColorValue());
      if (!all || !edge->getWidthValue().empty()) group.width->setText(edge->getWidthValue());
    }
  }
  void updateControls() override {
    const CssStyleSheet* sheet = styleSheet();
    if (sheet && sheet->isRuleSelected())
      enableView();
    else
      disableView();
  }

 private:
  struct Group {
    ComboBox* style = nullptr;
    CssColorEditingView* color = nullptr;
    CssValueEditingView* width = nullptr;
  };

  void addGroup(const Edge& edge, Group& group, int height) {
    auto& view = edges_->add<View>(groupView(edge), {.frame = {0, 0, height, kPageSize.width}, .transparent = true});
    PageColumn column({0, kPageMargin, height, kPageSize.width - kPageMargin}, kLabelColumn);
    const std::string word = std::string("Border ") + edge.word;
    const std::string css = edge.css;
    const int top = column.beginGroup();
    group.style = &addPropertyTo<ComboBox>(
        view, column.line(kPopupWidth),
        {edge.id, word + " Style Property", css + "-style", "Style", "", getMessage("BorderStyleHelp")},
        cssPopup(kStyles));
    group.color = &addPropertyTo<CssColorEditingView>(
        view, column.line(),
        {edge.id, word + " Color Property", css + "-color", "Color", getMessage("BorderColorLabelHelp")},
        {.chooser = word + " Color Type Chooser"});
    group.color->chooser()->setBalloonHelp(helpOf(getMessage("BorderColorChooserHelp")));
    group.color->swatch()->setBalloonHelp(helpOf(getMessage("BorderSwatchHelp")));
    group.color->hexField()->setBalloonHelp(helpOf(getMessage("BorderHexHelp")));
    group.color->rgbField()->setBalloonHelp(helpOf(getMessage("BorderRgbHelp")));
    group.color->keywordField()->setBalloonHelp(helpOf(getMessage("BorderKeywordHelp")));
    group.width = &addPropertyTo<CssValueEditingView>(view, column.line(kWidthEditorWidth),
                                                      {edge.id, word + " Width Property", css + "-width", "Width"},
                                                      {.units = kWidthUnits, .signs = std::nullopt});
    group.width->unit()->setBalloonHelp(helpOf(getMessage("BorderWidthUnitHelp")));
    group.width->number()->setBalloonHelp(helpOf(getMessage("BorderWidthValueHelp")));
    addFrameTo(view, column.endGroup(top), edge.title);
  }

  // Writes one part of a group. An edge group writes its edge's shorthand; the "all" group
  // writes the separate property of the part where the rule has it, and where the rule has
  // none but holds another separate one without a border shorthand, a new separate one, so
  // that a shorthand never resets the style the rule already gives.
  void write(std::size_t group, PropertyId single, const std::string& text) {
    const std::string value = text == kBlankChoice ? std::string() : text;
    PropertyPtr property;
    if (group == 0) {
      const auto has = [&](PropertyId id) { return hasProperty(id); };
      if (has(single))
        property = propertyFor(single);
      else if (has(PropertyId::Border))
        property = propertyFor(PropertyId::Border);
      else if (has(PropertyId::BorderStyle) || has(PropertyId::BorderColor) || has(PropertyId::BorderWidth))
        property = propertyFor(single);
      else
        property = propertyFor(PropertyId::Border);
    } else {
      property = propertyFor(kEdges[group].id);
    }
    if (BorderEdgeProperty* edge = property->asBorderEdge()) {
      if (single == PropertyId::BorderColor)
        (void)edge->setColor(value);
      else if (single == PropertyId::BorderWidth)
        (void)edge->setWidth(value);
      else
        (void)edge->setStyle(value);
    } else {
      (void)property->setValue(value);
    }
    propertyChanged(property);
  }

  BevelButtonGroup* selector_ = nullptr;
  MultipleView* edges_ = nullptr;
  std::array<Group, kEdges.size()> groups_{};
};

}  // namespace

std::shared_ptr<PropertyPage> makeBorderPage(std::string name) {
  return std::make_shared<CssBorderEditingView>(std::move(name));
}

}  // namespace qw

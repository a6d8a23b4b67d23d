// The layout page: an element's position and its offsets, stacking and overflow, and its
// size, visibility, float and clear. Offsets apply only to a positioned element and overflow
// only to an absolute one: changing the position takes what no longer applies out of the
// rule, and puts back what applies again. The page has more lines than its area holds, so a
// choice at its top shows the position or the size half.
#include <array>
#include <set>

#include "base/messages.h"
#include "editors/properties/box_pages.h"
#include "editors/properties/css_property_editing_view.h"
#include "editors/values/css_value_editing_view.h"
#include "framework/controls/button.h"
#include "framework/windows/multiple_view.h"

namespace qw {

namespace {

constexpr int kLabelColumn = 90;
constexpr int kPopupWidth = 100;
constexpr int kEditorWidth = 200;
constexpr int kChoiceWidth = 130;

const Rows kLengthUnits{" ", "auto", "em", "ex", "px", "pc", "pt", "in", "cm", "mm", "%"};

// A row of the table: the property, its control's name, its CSS name and label key.
struct Line {
  PropertyId id;
  const char* item;
  const char* css;
  const char* label;
};

// What a position allows: overflow for an absolute element, offsets for any positioned one.
bool allowsOffsets(std::string_view position) {
  return position == "absolute" || position == "relative" || position == "fixed";
}
bool allowsOverflow(std::string_view position) { return position == "absolute"; }

class CssSizePropertyEditingView : public CssPropertyEditingView {
 public:
  explicit CssSizePropertyEditingView(std::string name) : CssPropertyEditingView(std::move(name)) {
    PageColumn column = this->column(kLabelColumn);
    const PropertyLine choice = column.line();
    choice_ = &add<RadioSet>("Layout Half", {.frame = {choice.control.top, choice.label.left, choice.control.bottom,
                                                       choice.label.left + 2 * kChoiceWidth + kSpacing},
                                             .onClick = [this] { showHalf(); },
                                             .value = "Position Choice"});
    choice_->add<RadioButton>(
        "Position Choice", {.frame = {0, 0, kLineHeight, kChoiceWidth}, .title = getMessage("Position and Offsets")});
    choice_->add<RadioButton>("Size Choice", {.frame = {0, kChoiceWidth + kSpacing, kLineHeight, 2 * kChoiceWidth},
                                              .title = getMessage("Size and Flow")});
    column.gap();
    const Rect area{column.bottom(), 0, kPageSize.height, kPageSize.width};
    // Each half tabs through its own controls.
    halves_ = &add<MultipleView>("Layout Halves",
                                 {.frame = area, .initialView = "Position Properties", .tabOrders = {2, std::nullopt}});
    const Rect inside{0, 0, area.height(), area.width()};
    auto& position = halves_->add<View>("Position Properties", {.frame = inside, .transparent = true});
    auto& size = halves_->add<View>("Size Properties", {.frame = inside, .transparent = true});

    const CssValueEditingView::Options offset{.units = kLengthUnits};
    const CssValueEditingView::Options length{.units = kLengthUnits, .signs = std::nullopt};
    PageColumn left({0, kPageMargin, inside.bottom, inside.right - kPageMargin}, kLabelColumn);
    position_ = &popup(position, left, {PropertyId::Position, "Position Property", "position", "Position"},
                       {" ", "absolute", "relative", "static", "fixed"});
    int top = left.beginGroup();
    for (const Line& line : std::array<Line, 4>{{{PropertyId::Top, "Top Property", "top", "Top"},
                                                 {PropertyId::Left, "Left Property", "left", "Left"},
                                                 {PropertyId::Bottom, "Bottom Property", "bottom", "Bottom"},
                                                 {PropertyId::Right, "Right Property", "right", "Right"}}})
      dependents_.push_back({line.id, &editor(position, left, line, offset)});
    addFrameTo(position, left.endGroup(top), "Offsets");
    dependents_.insert(dependents_.begin(),
                       {PropertyId::Overflow,
                        &popup(position, left, {PropertyId::Overflow, "Overflow Property", "overflow", "Overflow"},
                               {" ", "visible", "hidden", "scroll", "auto"})});
    editor(position, left, {PropertyId::ZIndex, "Z-Index Property", "z-index", "Stacking (Z) Index"},
           {.units = {"  ", "auto"}, .signs = std::nullopt});

    PageColumn right({0, kPageMargin, inside.bottom, inside.right - kPageMargin}, kLabelColumn);
    top = right.beginGroup();
    for (const Line& line :
         std::array<Line, 4>{{{PropertyId::Width, "Width Property", "width", "Width"},
                              {PropertyId::Height, "Height Property", "height", "Height"},
                              {PropertyId::MinWidth, "Min Width Property", "min-width", "Min Width"},
                              {PropertyId::MaxWidth, "Max Width Property", "max-width", "Max Width"}}})
      editor(size, right, line, length);
    addFrameTo(size, right.endGroup(top), "Size");
    popup(size, right, {PropertyId::Visibility, "Visibility Property", "visibility", "Visibility"},
          {" ", "visible", "hidden"});
    popup(size, right, {PropertyId::Float, "Float Property", "float", "Float"}, {" ", "none", "left", "right"});
    popup(size, right, {PropertyId::Clear, "Clear Property", "clear", "Clear"}, {" ", "none", "left", "right", "both"});

    alsoAccept({PropertyId::Clip});
  }

  void open(Container& owner) override {
    CssPropertyEditingView::open(owner);
    // The halves open on the first one; the button chosen last time names the one to show.
    showHalf();
  }

  void updateProperty(WindowItem& control) override {
    CssPropertyEditingView::updateProperty(control);
    if (&control == position_)
      applyPosition();
    else
      touched_.insert(&control);
  }

 protected:
  void clearView() override {
    CssPropertyEditingView::clearView();
    touched_.clear();
    dropped_.clear();
  }
  // Offsets and overflow are usable only where the position allows them; what they show stays.
  void updateControls() override {
    const std::string position = position_->text();
    for (const Dependent& dependent : dependents_) dependent.control->setActive(allows(dependent.id, position));
  }

 private:
  struct Dependent {
    PropertyId id;
    WindowItem* control;
  };

  ComboBox& popup(View& in, PageColumn& column, const Line& line, Rows choices) {
    return addPropertyTo<ComboBox>(in, column.line(kPopupWidth),
                                   {line.id, line.item, line.css, line.label, labelHelp(line), controlHelp(line)},
                                   cssPopup(std::move(choices)));
  }
  CssValueEditingView& editor(View& in, PageColumn& column, const Line& line,
                              const CssValueEditingView::Options& options) {
    auto& e = addPropertyTo<CssValueEditingView>(in, column.line(kEditorWidth),
                                                 {line.id, line.item, line.css, line.label, labelHelp(line)}, options);
    e.unit()->setBalloonHelp(helpOf(fillHelp("LayoutUnitHelp", line)));
    e.number()->setBalloonHelp(helpOf(fillHelp("LayoutValueHelp", line)));
    if (e.sign()) e.sign()->setBalloonHelp(helpOf(getMessage("LayoutSignHelp")));
    return e;
  }
  static std::string labelHelp(const Line& line) { return getMessage(std::string(line.css) + " Label Help"); }
  static std::string controlHelp(const Line& line) { return getMessage(std::string(line.css) + " Help"); }
  static std::string fillHelp(std::string_view key, const Line& line) {
    return formatMessage(key, {getMessage(std::string(line.label) + " Words")});
  }

  static bool allows(PropertyId id, std::string_view position) {
    return id == PropertyId::Overflow ? allowsOverflow(position) : allowsOffsets(position);
  }

  void showHalf() {
    halves_->switchView(choice_->chosen() == "Size Choice" ? "Size Properties" : "Position Properties");
  }

  // A new position: what it no longer allows leaves the rule, and what it allows again goes
  // back as its control shows it. A control the user never changed, whose property the page
  // never took out, is left alone: it may show a value it cannot hold, which must not
  // overwrite the rule's.
  void applyPosition() {
    const std::string position = position_->text();
    for (const Dependent& dependent : dependents_) {
      if (!allows(dependent.id, position)) {
        if (!hasProperty(dependent.id)) continue;
        const PropertyPtr property = propertyFor(dependent.id);
        (void)property->setValue("");
        dropped_.insert(dependent.control);
        propertyChanged(property);
      } else if (dropped_.count(dependent.control) || touched_.count(dependent.control)) {
        dropped_.erase(dependent.control);
        const std::string value = dependent.control->text();
        if (value.empty() || value == kBlankChoice) continue;
        writeProperty(dependent.id, value);
      }
    }
  }

  RadioSet* choice_ = nullptr;
  MultipleView* halves_ = nullptr;
  ComboBox* position_ = nullptr;
  std::vector<Dependent> dependents_;  // overflow, then the four offsets
  std::set<const WindowItem*> touched_;
  std::set<const WindowItem*> dropped_;
};

}  // namespace

std::shared_ptr<PropertyPage> makeLayoutPage(std::string name) {
  return std::make_shared<CssSizePropertyEditingView>(std::move(name));
}

}  // namespace qw

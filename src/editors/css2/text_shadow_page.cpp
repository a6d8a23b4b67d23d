// The text shadow page: the shadows cast by an element's text, each two offsets, a blur
// radius and a colour, in the order they are drawn, or one of the keywords. One effect at a
// time is made in the four fields, then added or written over the selected row.
#include "base/messages.h"
#include "base/text.h"
#include "editors/css2/css2_pages.h"
#include "editors/css2/list_value_editor.h"
#include "editors/properties/css_property_editing_view.h"
#include "editors/values/css_color_editing_view.h"
#include "editors/values/css_value_editing_view.h"
#include "properties/text_shadow.h"
#include "properties/value_recognisers.h"

namespace qw {

namespace {

constexpr int kChooserWidth = 90;
constexpr int kFieldLabelWidth = 40;
constexpr int kLengthWidth = 170;
constexpr int kColorWidth = 228;
constexpr int kListHeight = 41;  // three effects
// From a label down to the line of the frame under it, and from that line to the frame's
// first line.
constexpr int kUnderLabel = 1;
constexpr int kUnderLine = 4;

const Rows kTypes{" ", "none", "list"};
const Rows kLengthUnits{" ", "auto", "em", "ex", "px", "pc", "pt", "in", "cm", "mm", "%"};

class TextShadowPage : public CssPropertyEditingView {
 public:
  explicit TextShadowPage(std::string name) : CssPropertyEditingView(std::move(name)) {
    PageColumn column = this->column();
    const PropertyLine head = column.line(kChooserWidth);
    addLabel(head.label, "text-shadow", getMessage("TextShadowLabelHelp"));
    auto options = cssPopup(kTypes);
    options.value = "list";
    auto& type = addControl<ComboBox>("Text Shadow Value Type", head.control, options);
    type.setBalloonHelp(helpOf(getMessage("TextShadowTypeHelp")));
    addButtons(head, "text-shadow");

    // The effects, then the fields with the buttons that add their effect or write it over
    // the selected one, each in a frame under its label.
    const Rect area = column.area();
    const Rect inside{column.bottom(), head.label.left, area.bottom, head.warning.right};
    Column body({inside.top, inside.left}, inside.width(), kPageLineSpacing);
    // A label over the left edge of a frame; gives the top of the frame, whose line runs
    // just under the label.
    const auto labelOver = [&](const char* name, std::string_view key) {
      const Rect strip = body.next(kLabelHeight);
      add<StaticControl>(name, {.frame = {strip.top, area.left, strip.bottom, area.right}, .text = getMessage(key)});
      body.skip(kUnderLabel + kUnderLine - kPageLineSpacing);
      return strip.bottom + kUnderLabel - GroupBoxFake::kLineOffset;
    };
    const int listFrameTop = labelOver("11", "Current Shadow Effects");
    auto& list = add<KvDragScrollList>("All Text Shdow Effects", {.frame = body.next(kListHeight)});
    list.setBalloonHelp(helpOf(getMessage("TextShadowListHelp")));
    const Rect listFrame{listFrameTop, area.left, body.bottom() + kListFrameInset, area.right};
    body.skip(kListFrameInset);
    const int fieldsFrameTop = labelOver("Graphic Item #3", "Edit Shadow Effect");
    const int fieldsTop = body.bottom() + kUnderLabel + kUnderLine;
    Column buttonColumn({fieldsTop, inside.right - kListButtonWidth}, kListButtonWidth, kPageLineSpacing);
    auto& addButton = add<PushButton>("Add", {.frame = buttonColumn.next(kButtonSize.height), .title = "Add"});
    auto& change = add<PushButton>("Change", {.frame = buttonColumn.next(kButtonSize.height), .title = "Change"});
    auto& remove = add<PushButton>("Remove", {.frame = buttonColumn.next(kButtonSize.height), .title = "Remove"});
    // The fields' popups are plain ones: they offer no "inherit" of their own.
    CssValueEditingView::Options length;
    length.units = kLengthUnits;
    length.offersInherit = false;
    for (auto [field, item, label] :
         {std::tuple{&top_, "Text Shadow Top Property", "Top"}, std::tuple{&left_, "Text Shadow Left Property", "Left"},
          std::tuple{&blur_, "Text Shadow Blur Property", "Blur"}}) {
      const auto line = body.labeled(kFieldLabelWidth);
      addLabel(line.label, label);
      length.frame = {line.control.top, line.control.left, line.control.bottom, line.control.left + kLengthWidth};
      *field = &add<CssValueEditingView>(item, length);
      (*field)->unit()->setBalloonHelp(helpOf(getMessage(std::string("Shadow") + label + "UnitHelp")));
      (*field)->number()->setBalloonHelp(helpOf(getMessage(std::string("Shadow") + label + "ValueHelp")));
      if ((*field)->sign()) (*field)->sign()->setBalloonHelp(helpOf(getMessage("ShadowSignHelp")));
    }
    const auto colorLine = body.labeled(kFieldLabelWidth);
    addLabel(colorLine.label, "Color");
    color_ = &add<CssColorEditingView>("Text Shadow Color Property",
                                       {.frame = {colorLine.control.top, colorLine.control.left,
                                                  colorLine.control.bottom, colorLine.control.left + kColorWidth},
                                        .chooser = "Text Shadow Color Type Chooser",
                                        .offersInherit = false});
    color_->setBalloonHelp(helpOf(getMessage("ShadowColorHelp")));
    addFrame({fieldsFrameTop, area.left, body.bottom() + kListFrameInset, area.right}, "", "Graphic Item");
    addFrame(listFrame, "", "Graphic Item #4");

    editor_ = std::make_unique<ListValueEditor>(
        ListValueEditor::Parts{&type, &list, {top_, left_, blur_, color_}, &addButton, &change, &remove},
        ListValueEditor::Rules{.rows = shadowRows,
                               .separator = ", ",
                               .listOnBlank = true,
                               .removesEverySelected = false,
                               .clickWrites = false});
    editor_->compose = [this] { return composedEffect(); };
    editor_->showRow = [this](const std::string& row) { showEffect(row); };
    editor_->write = [this](const std::string& value) { writeProperty(PropertyId::TextShadow, value); };
    for (CssEditingView* field : std::initializer_list<CssEditingView*>{top_, left_, blur_, color_})
      field->onChange([this](CssEditingView&) { editor_->updateControls(); });
    alsoAccept({PropertyId::TextShadow});
  }

 protected:
  void clearView() override {
    editor_->clear();
    for (CssEditingView* field : std::initializer_list<CssEditingView*>{color_, blur_, left_, top_}) field->clearView();
  }
  void enableView() override { editor_->setActive(true); }
  void disableView() override { editor_->setActive(false); }
  void showProperty(const CssProperty& property) override { editor_->load(property.getValueText()); }
  void updateControls() override { editor_->updateControls(); }

 private:
  // The effect the fields make, in its own text form: only with two lengths for the
  // offsets, a length or nothing for the blur, and a colour or nothing. Left is the
  // horizontal offset, written first.
  std::optional<std::string> composedEffect() const {
    const std::string top(trim(top_->text())), left(trim(left_->text())), blur(trim(blur_->text())),
        color(trim(color_->text()));
    if (!isLength(top) || !isLength(left)) return std::nullopt;
    if (!blur.empty() && !isLength(blur)) return std::nullopt;
    if (!color.empty() && !isColor(color)) return std::nullopt;
    const auto effect = ShadowEffect::parse(listToString({left, top, blur, color}, " ").c_str());
    return effect.isValid() ? std::optional<std::string>(effect.text()) : std::nullopt;
  }
  // A row's effect in the four fields; a part it lacks empties its field.
  void showEffect(const std::string& row) {
    const ShadowEffect effect = ShadowEffect::parse(row);
    for (auto [field, part] :
         {std::pair{(CssEditingView*)color_, &effect.color}, std::pair{(CssEditingView*)blur_, &effect.blur},
          std::pair{(CssEditingView*)left_, &effect.left}, std::pair{(CssEditingView*)top_, &effect.top}}) {
      if (part->text.empty())
        field->clearView();
      else
        field->setText(part->text);
    }
  }

  CssValueEditingView* top_ = nullptr;
  CssValueEditingView* left_ = nullptr;
  CssValueEditingView* blur_ = nullptr;
  CssColorEditingView* color_ = nullptr;
  std::unique_ptr<ListValueEditor> editor_;
};

}  // namespace

std::shared_ptr<PropertyPage> makeTextShadowPage(std::string name) {
  return std::make_shared<TextShadowPage>(std::move(name));
}

}  // namespace qw

#include "editors/properties/box_spacing_page.h"

#include "base/messages.h"
#include "base/template.h"
#include "editors/properties/box_pages.h"
#include "editors/values/css_value_editing_view.h"

namespace qw {

namespace {

constexpr int kLabelColumn = 44;
constexpr int kEditorWidth = 200;

struct Side {
  const char* word;  // the label's key and the item's part: "Top"
  const char* css;   // the part of the CSS name after the box: "-top"
  const char* side;  // the side in the help texts: "top"
};

constexpr Side kSides[] = {
    {"Top", "-top", "top"},
    {"Left", "-left", "left"},
    {"Bottom", "-bottom", "bottom"},
    {"Right", "-right", "right"},
};

struct BoxTable {
  const char* title;  // "Margin"
  const char* css;    // "margin"
  PropertyId all, shorthand;
  PropertyId sides[4];  // in the order of kSides
  bool signed_;
};

constexpr BoxTable kMarginBox{
    "Margin",
    "margin",
    PropertyId::MarginAll,
    PropertyId::Margin,
    {PropertyId::MarginTop, PropertyId::MarginLeft, PropertyId::MarginBottom, PropertyId::MarginRight},
    true};
constexpr BoxTable kPaddingBox{
    "Padding",
    "padding",
    PropertyId::PaddingAll,
    PropertyId::Padding,
    {PropertyId::PaddingTop, PropertyId::PaddingLeft, PropertyId::PaddingBottom, PropertyId::PaddingRight},
    false};

// The help of an editor's inner controls: the messages of the box, of "All" or "Side", and
// of the part, with the side's word for "^0".
void giveHelp(CssValueEditingView& editor, const BoxTable& box, std::string_view which, std::string_view side) {
  const auto help = [&](std::string_view part) {
    return CssPropertyEditingView::helpOf(
        fillTemplate(getMessage(std::string(box.title) + std::string(which) + std::string(part)), {side}));
  };
  editor.unit()->setBalloonHelp(help("UnitHelp"));
  editor.number()->setBalloonHelp(help("ValueHelp"));
  if (editor.sign()) editor.sign()->setBalloonHelp(help("SignHelp"));
}

// The help of a side's label; only the padding page has one.
std::string labelHelp(const BoxTable& box, std::string_view which, std::string_view side) {
  if (box.signed_) return {};
  return fillTemplate(getMessage(std::string(box.title) + std::string(which) + "LabelHelp"), {side});
}

}  // namespace

CssBoxSpacingEditingView::CssBoxSpacingEditingView(std::string name, Box which)
    : CssPropertyEditingView(std::move(name)) {
  const BoxTable& box = which == Box::Margin ? kMarginBox : kPaddingBox;
  const std::string title = box.title;
  CssValueEditingView::Options options;
  if (!box.signed_) options.signs = std::nullopt;

  PageColumn column = this->column(kLabelColumn);
  const int allTop = column.beginGroup();
  auto& all = addProperty<CssValueEditingView>(
      column.line(kEditorWidth), {box.all, title + " All Property", box.css, "All", labelHelp(box, "All", "")},
      options);
  giveHelp(all, box, "All", "");
  addFrame(column.endGroup(allTop), "All Sides");

  column.gap();
  const int sidesTop = column.beginGroup();
  for (std::size_t i = 0; i < std::size(kSides); ++i) {
    const Side& side = kSides[i];
    auto& editor = addProperty<CssValueEditingView>(
        column.line(kEditorWidth),
        {box.sides[i], title + " " + side.word + " Property", box.css + std::string(side.css), side.word,
         labelHelp(box, "Side", side.side)},
        options);
    giveHelp(editor, box, "Side", side.side);
  }
  addFrame(column.endGroup(sidesTop), "Each Side");
  alsoAccept({box.shorthand});
}

std::shared_ptr<PropertyPage> makeMarginPage(std::string name) {
  return std::make_shared<CssBoxSpacingEditingView>(std::move(name), CssBoxSpacingEditingView::Box::Margin);
}

std::shared_ptr<PropertyPage> makePaddingPage(std::string name) {
  return std::make_shared<CssBoxSpacingEditingView>(std::move(name), CssBoxSpacingEditingView::Box::Padding);
}

}  // namespace qw

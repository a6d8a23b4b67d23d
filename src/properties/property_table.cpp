#include "properties/property_table.h"

#include <algorithm>

#include "base/text.h"
#include "properties/value_recognisers.h"

namespace qw {

namespace {

using K = std::string_view;
constexpr auto L = kindBit(ValueKind::Length);
constexpr auto P = kindBit(ValueKind::Percentage);
constexpr auto C = kindBit(ValueKind::Color);
constexpr auto U = kindBit(ValueKind::Url);
constexpr auto R = kindBit(ValueKind::Rectangle);
constexpr auto S = kindBit(ValueKind::Size);
constexpr auto I = kindBit(ValueKind::Identifier);
constexpr auto E = kindBit(ValueKind::ShadowEffect);

constexpr K kInherit[] = {"inherit"};
constexpr K kAuto[] = {"auto", "inherit"};
constexpr K kNone[] = {"none", "inherit"};
constexpr K kNormal[] = {"normal", "inherit"};
constexpr K kFontStyle[] = {"normal", "oblique", "italic", "inherit"};
constexpr K kFontVariant[] = {"normal", "small-caps", "inherit"};
constexpr K kFontWeight[] = {"normal", "bold", "bolder", "lighter", "100", "200", "300",
                             "400",    "500",  "600",    "700",     "800", "900", "inherit"};
constexpr K kFontSize[] = {"xx-small", "x-small",  "small",  "medium",  "large",
                           "x-large",  "xx-large", "larger", "smaller", "inherit"};
constexpr K kColor[] = {"transparent", "inherit"};
constexpr K kRepeat[] = {"repeat", "repeat-x", "repeat-y", "no-repeat", "inherit"};
constexpr K kAttachment[] = {"scroll", "fixed", "inherit"};
constexpr K kPosition[] = {"top", "center", "bottom", "left", "centre", "right", "inherit"};
constexpr K kBackground[] = {"scroll", "fixed",  "none",   "repeat", "repeat-x", "repeat-y", "no-repeat", "transparent",
                             "top",    "center", "bottom", "left",   "centre",   "right",    "inherit"};
constexpr K kSpacing[] = {"none", "normal", "inherit"};
constexpr K kTransform[] = {"capitalize", "uppercase", "lowercase", "none", "inherit"};
constexpr K kDecoration[] = {"none", "underline", "overline", "line-through", "blink", "inherit"};
constexpr K kTextAlign[] = {"left", "right", "center", "justify", "inherit"};
constexpr K kVerticalAlign[] = {"baseline", "sub",    "super",       "text-top", "top",
                                "middle",   "bottom", "text-bottom", "inherit"};
constexpr K kBorderWidth[] = {"thin", "medium", "thick", "inherit"};
constexpr K kBorderStyle[] = {"none",   "dotted", "dashed", "solid",  "double",
                              "groove", "ridge",  "inset",  "outset", "inherit"};
constexpr K kFloat[] = {"left", "right", "none", "inherit"};
constexpr K kClear[] = {"left", "right", "both", "none", "inherit"};
constexpr K kDisplay[] = {"none",
                          "block",
                          "inline",
                          "list-item",
                          "marker",
                          "run-in",
                          "compact",
                          "table",
                          "inline-table",
                          "table-column-group",
                          "table-column",
                          "table-row-group",
                          "table-header-group",
                          "table-footer-group",
                          "table-row",
                          "table-cell",
                          "table-caption",
                          "inherit"};
constexpr K kWhitespace[] = {"normal", "pre", "nowrap", "inherit"};
constexpr K kListStyle[] = {"disc",        "circle",      "square", "decimal", "lower-roman", "upper-roman",
                            "lower-alpha", "upper-alpha", "none",   "outside", "inside",      "inherit"};
constexpr K kListStyleType[] = {"disc",        "circle",      "square",      "decimal", "lower-roman",
                                "upper-roman", "lower-alpha", "upper-alpha", "none",    "inherit"};
constexpr K kListStylePosition[] = {"inside", "outside", "inherit"};
constexpr K kPositionScheme[] = {"absolute", "relative", "static", "inherit", "fixed"};
constexpr K kOverflow[] = {"visible", "hidden", "scroll", "auto", "inherit"};
constexpr K kVisibility[] = {"inherit", "visible", "hidden"};
constexpr K kCursor[] = {"auto",      "crosshair", "default",  "pointer",   "move",      "e-resize",
                         "ne-resize", "nw-resize", "n-resize", "se-resize", "sw-resize", "s-resize",
                         "w-resize",  "text",      "wait",     "help",      "none",      "inherit"};
constexpr K kPageSize[] = {"auto", "portrait", "landscape", "inherit"};
constexpr K kMarks[] = {"crop", "cross", "none", "inherit"};
constexpr K kPageBreak[] = {"auto", "always", "avoid", "left", "right", "inherit"};
constexpr K kPageBreakInside[] = {"auto", "avoid", "inherit"};
constexpr K kDirection[] = {"ltr", "rtl", "inherit"};
constexpr K kBidi[] = {"normal", "embed", "bidi-override", "inherit"};
constexpr K kStretch[] = {
    "none",      "inherit",        "normal",        "wider",    "narrower",       "ultra-condensed", "extra-condensed",
    "condensed", "semi-condensed", "semi-expanded", "expanded", "extra-expanded", "ultra-expanded"};
constexpr K kTableLayout[] = {"auto", "fixed"};
constexpr K kCollapse[] = {"collapse", "separate"};

constexpr ValueSet set(std::span<const K> keywords, std::uint16_t kinds = 0, bool integer = false) {
  return {keywords, kinds, integer};
}
constexpr ValueSet kOpen{{}, 0, false, true};

using enum PropertyId;
using F = Family;

// In the order of PropertyId.
const PropertyRow kRows[] = {
    {FontFamily, "font-family", Family::FontFamily, kOpen, "serif", "serif"},
    {FontStyle, "font-style", F::Simple, set(kFontStyle), "normal", "normal"},
    {FontVariant, "font-variant", F::Simple, set(kFontVariant), "normal", "normal"},
    {FontWeight, "font-weight", F::Simple, set(kFontWeight), "400", "400"},
    {FontSize, "font-size", F::Simple, set(kFontSize, L | P), "normal", "normal"},
    {FontSizeAdjust, "font-size-adjust", F::Simple, set(kNone, 0, true), "none", ""},
    {PropertyId::Font, "font", Family::Font, kOpen, "", ""},
    {Color, "color", F::Simple, set(kColor, C), "transparent", "transparent"},
    {BackgroundColor, "background-color", F::Simple, set(kColor, C), "transparent", "transparent", ValueKind::Text,
     Conversion::General, true},
    {BackgroundImage, "background-image", F::Simple, set(kNone, U), "none", "none"},
    {BackgroundRepeat, "background-repeat", F::Simple, set(kRepeat), "repeat", "repeat"},
    {BackgroundAttachment, "background-attachment", F::Simple, set(kAttachment), "scroll", ""},
    {BackgroundPosition, "background-position", F::Words, set(kPosition, P | L), "", ""},
    {PropertyId::Background, "background", Family::Background, set(kBackground, U | C | P | L), "none", "none"},
    {WordSpacing, "word-spacing", F::Simple, set(kSpacing, L), "none", "none"},
    {LetterSpacing, "letter-spacing", F::Simple, set(kSpacing, L), "none", "none"},
    {TextTransform, "text-transform", F::Simple, set(kTransform), "none", "none"},
    {TextDecoration, "text-decoration", F::Words, set(kDecoration), "none", "none"},
    {TextAlign, "text-align", F::Simple, set(kTextAlign), "left", "left"},
    {VerticalAlign, "vertical-align", F::Simple, set(kVerticalAlign, P), "baseline", "baseline"},
    {LineHeight, "line-height", F::Simple, set(kNormal, L | P, true), "normal", "normal"},
    {TextIndent, "text-indent", F::Simple, set(kInherit, L | P), "+0em", "+0em", ValueKind::Length},
    {MarginTop, "margin-top", F::Simple, set(kAuto, L | P, true), "auto", "auto"},
    {MarginRight, "margin-right", F::Simple, set(kAuto, L | P, true), "auto", "auto"},
    {MarginBottom, "margin-bottom", F::Simple, set(kAuto, L | P, true), "auto", "auto"},
    {MarginLeft, "margin-left", F::Simple, set(kAuto, L | P, true), "auto", "auto"},
    {Margin, "margin", F::BoxShorthand, set(kAuto, L | P, true), "auto", "auto"},
    {PaddingTop, "padding-top", F::Simple, set(kInherit, L | P, true), "", ""},
    {PaddingRight, "padding-right", F::Simple, set(kInherit, L | P, true), "", ""},
    {PaddingBottom, "padding-bottom", F::Simple, set(kInherit, L | P, true), "", ""},
    {PaddingLeft, "padding-left", F::Simple, set(kInherit, L | P, true), "", ""},
    {Padding, "padding", F::BoxShorthand, set(kInherit, L | P, true), "", ""},
    {BorderTopWidth, "border-top-width", F::Simple, set(kBorderWidth, L, true), "medium", "medium"},
    {BorderRightWidth, "border-right-width", F::Simple, set(kBorderWidth, L, true), "medium", "medium"},
    {BorderBottomWidth, "border-bottom-width", F::Simple, set(kBorderWidth, L, true), "medium", "medium"},
    {BorderLeftWidth, "border-left-width", F::Simple, set(kBorderWidth, L, true), "medium", "medium"},
    {BorderWidth, "border-width", F::Simple, set(kBorderWidth, L, true), "medium", "medium"},
    {BorderColor, "border-color", F::Simple, set(kColor, C), "transparent", "transparent"},
    {BorderStyle, "border-style", F::Simple, set(kBorderStyle), "none", "none"},
    {Width, "width", F::Simple, set(kAuto, L | P), "auto", "auto"},
    {Border, "border", F::BorderEdge, kOpen, "", ""},
    {Height, "height", F::Simple, set(kAuto, L | P), "auto", "auto"},
    {Float, "float", F::Simple, set(kFloat), "none", "none"},
    {Clear, "clear", F::Simple, set(kClear), "none", "none"},
    {Display, "display", F::Simple, set(kDisplay), "block", "block"},
    {Whitespace, "white-space", F::Simple, set(kWhitespace), "normal", "normal"},
    {ListStyle, "list-style", F::Simple, set(kListStyle, U), "disc", "disc"},
    {ListStyleType, "list-style-type", F::Simple, set(kListStyleType), "disc", "disc"},
    {ListStyleImage, "list-style-image", F::Simple, set(kNone, U), "none", "none"},
    {ListStylePosition, "list-style-position", F::Simple, set(kListStylePosition), "outside", "outside"},
    {BorderTop, "border-top", F::BorderEdge, kOpen, "", ""},
    {BorderLeft, "border-left", F::BorderEdge, kOpen, "", ""},
    {BorderRight, "border-right", F::BorderEdge, kOpen, "", ""},
    {BorderBottom, "border-bottom", F::BorderEdge, kOpen, "", ""},
    {Position, "position", F::Simple, set(kPositionScheme), "static", "static"},
    {Left, "left", F::Simple, set(kAuto, L | P), "auto", "auto"},
    {Bottom, "bottom", F::Simple, set(kAuto, L | P), "auto", "auto"},
    {Right, "right", F::Simple, set(kAuto, L | P), "auto", "auto"},
    {Top, "top", F::Simple, set(kAuto, L | P), "auto", "auto"},
    {Clip, "clip", F::Simple, set(kAuto, R), "auto", "auto"},
    {Overflow, "overflow", F::Simple, set(kOverflow), "auto", "auto"},
    {ZIndex, "z-index", F::Simple, set(kAuto, 0, true), "auto", "auto"},
    {Visibility, "visibility", F::Simple, set(kVisibility), "inherit", "inherit"},
    {TextShadow, "text-shadow", Family::TextShadow, set(kNone, E), "none", "none"},
    {Cursor, "cursor", F::Simple, set(kCursor, U), "none", "none"},
    {PropertyId::Size, "size", F::Simple, set(kPageSize, S | L), "auto", "auto"},  // one length: a square page
    {Crop, "marks", F::Words, set(kMarks), "", ""},
    {PageBreakBefore, "page-break-before", F::Simple, set(kPageBreak), "auto", "auto"},
    {PageBreakInside, "page-break-inside", F::Simple, set(kPageBreakInside), "auto", "auto"},
    {PageBreakAfter, "page-break-after", F::Simple, set(kPageBreak), "auto", "auto"},
    {Widows, "widows", F::Simple, set(kInherit, 0, true), "", ""},
    {Orphans, "orphans", F::Simple, set(kInherit, 0, true), "", ""},
    {Page, "page", F::Simple, set(kAuto, I), "auto", "auto", ValueKind::Text, Conversion::Identifier},
    {OutlineStyle, "outline-style", F::Simple, set(kBorderStyle), "none", "none"},
    {Outline, "outline", F::BorderEdge, kOpen, "", ""},
    {OutlineWidth, "outline-width", F::Simple, set(kBorderWidth, L, true), "medium", "medium"},
    {OutlineColor, "outline-color", F::Simple, set(kColor, C), "transparent", "transparent"},
    {PropertyId::Content, "content", Family::Content, kOpen, "", ""},
    {MarkerOffset, "marker-offset", F::Simple, set(kAuto, L), "", ""},
    {MaxWidth, "max-width", F::Simple, set(kInherit, P | L), "", ""},
    {MinWidth, "min-width", F::Simple, set(kInherit, P | L), "", ""},
    {Direction, "direction", F::Simple, set(kDirection), "ltr", ""},
    {CounterIncrement, "counter-increment", F::Counter, kOpen, "", ""},
    {CounterReset, "counter-reset", F::Counter, kOpen, "", ""},
    {Bidi, "unicode-bidi", F::Simple, set(kBidi), "normal", ""},
    {PropertyId::Quotes, "quotes", Family::Quotes, kOpen, "", ""},
    {FontStretch, "font-stretch", F::Simple, set(kStretch), "none", ""},
    {TableLayout, "table-layout", F::Simple, set(kTableLayout), "", ""},
    {BorderCollapse, "border-collapse", F::Simple, set(kCollapse), "", ""},
    {RowSpan, "row-span", F::Simple, set(kInherit, 0, true), "", ""},
    {ColumnSpan, "column-span", F::Simple, set(kInherit, 0, true), "", ""},
    {MarginAll, "margin", F::Simple, set(kAuto, L | P, true), "auto", "auto"},
    {PaddingAll, "padding", F::Simple, set(kInherit, L | P, true), "", ""},
    {PropertyId::Generic, "", Family::Generic, kOpen, "", ""},
};

static_assert(std::size(kRows) == std::size_t(PropertyId::Generic) + 1);

}  // namespace

const PropertyRow& propertyRow(PropertyId id) { return kRows[std::size_t(id)]; }

CssUnit convertFor(const PropertyRow& row, std::string_view text, bool* whole) {
  if (row.conversion == Conversion::Identifier) {
    // "auto" and "inherit" are the set's keywords, matched without case, not page names.
    const auto isKeyword = [text](std::string_view keyword) { return equalsIgnoreCase(keyword, text); };
    if (std::ranges::any_of(row.set.keywords, isKeyword)) return {ValueKind::Text, std::string(text)};
    if (isIdentifier(text)) return {ValueKind::Identifier, std::string(text)};
    return {ValueKind::Text, std::string(text)};
  }
  return stringToUnit(text, whole);
}

}  // namespace qw

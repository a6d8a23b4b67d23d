// A property is one entry of a declaration block: a name, a colon and a value. Each CSS
// property the editor knows has an id, an allowed set of values, a default and a text
// form; names it does not know become generic properties that keep what was written.
// Declarations, pages and shorthand expansions share property objects by shared_ptr; a
// copied statement clones its properties.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/piece_memory.h"
#include "properties/css_value.h"

namespace qw {

// Every property the factory knows, in the order it compares names, then the two
// one-value box shorthands that only expansion makes, then the generic property.
enum class PropertyId : std::uint8_t {
  FontFamily,
  FontStyle,
  FontVariant,
  FontWeight,
  FontSize,
  FontSizeAdjust,
  Font,
  Color,
  BackgroundColor,
  BackgroundImage,
  BackgroundRepeat,
  BackgroundAttachment,
  BackgroundPosition,
  Background,
  WordSpacing,
  LetterSpacing,
  TextTransform,
  TextDecoration,
  TextAlign,
  VerticalAlign,
  LineHeight,
  TextIndent,
  MarginTop,
  MarginRight,
  MarginBottom,
  MarginLeft,
  Margin,
  PaddingTop,
  PaddingRight,
  PaddingBottom,
  PaddingLeft,
  Padding,
  BorderTopWidth,
  BorderRightWidth,
  BorderBottomWidth,
  BorderLeftWidth,
  BorderWidth,
  BorderColor,
  BorderStyle,
  Width,
  Border,
  Height,
  Float,
  Clear,
  Display,
  Whitespace,
  ListStyle,
  ListStyleType,
  ListStyleImage,
  ListStylePosition,
  BorderTop,
  BorderLeft,
  BorderRight,
  BorderBottom,
  Position,
  Left,
  Bottom,
  Right,
  Top,
  Clip,
  Overflow,
  ZIndex,
  Visibility,
  TextShadow,
  Cursor,
  Size,
  Crop,
  PageBreakBefore,
  PageBreakInside,
  PageBreakAfter,
  Widows,
  Orphans,
  Page,
  OutlineStyle,
  Outline,
  OutlineWidth,
  OutlineColor,
  Content,
  MarkerOffset,
  MaxWidth,
  MinWidth,
  Direction,
  CounterIncrement,
  CounterReset,
  Bidi,
  Quotes,
  FontStretch,
  TableLayout,
  BorderCollapse,
  RowSpan,
  ColumnSpan,
  MarginAll,
  PaddingAll,
  Generic,
};

// The number of names the factory reads.
inline constexpr int kNamedPropertyCount = 91;

class CssProperty;
class BorderEdgeProperty;
using PropertyPtr = std::shared_ptr<CssProperty>;
// A declaration's properties: the list is a piece of its sheet, as they are.
using PropertyList = std::vector<PropertyPtr, PieceAllocator<PropertyPtr>>;

class CssProperty {
 public:
  virtual ~CssProperty() = default;
  CssProperty& operator=(const CssProperty&) = delete;

  PropertyId id() const { return id_; }

  // The name the property is written under ("margin" for the one-value margin).
  virtual std::string name() const;

  // The declaration text, such as "width: auto".
  virtual std::string getValue() const = 0;
  // The same, appended to `out`: what writing a sheet calls, so that the commonest
  // properties write without a text of their own.
  virtual void appendValue(std::string& out) const { out += getValue(); }

  // The value part of getValue: what follows the first colon, without leading blanks.
  std::string getValueText() const;

  // Takes a value text (the part after the colon). A value the property cannot hold is
  // replaced by its default, silently; the answer says whether the text was taken whole,
  // with no word replaced, dropped or overwritten. The empty text is always taken.
  virtual bool setValue(std::string_view value) = 0;

  // A deep copy: the copy shares nothing with this property.
  virtual PropertyPtr clone() const = 0;

  // The comments that stood in front of the entry's name and after its value when it was
  // read, each with the blanks between it and the entry, so that writing puts them back
  // where they were. Both are empty for nearly every property.
  std::string_view commentBefore() const { return comments_ ? std::string_view(comments_->before) : ""; }
  std::string_view commentAfter() const { return comments_ ? std::string_view(comments_->after) : ""; }
  // The comments that stood after the entry's ";" on its line, with the blanks in front of
  // each: written there again.
  std::string_view lineComment() const { return comments_ ? std::string_view(comments_->line) : ""; }
  bool hasComments() const { return bool(comments_); }
  void setComments(std::string_view before, std::string_view after);
  void setLineComment(std::string_view line);

  // The properties that stand in a declaration for a shorthand (font, background, margin,
  // padding and the four side widths): new objects, in order. Any other property answers
  // a copy of itself.
  virtual std::vector<PropertyPtr> expandProperties() const;

  // Font, background, margin, padding and the four border side widths: the properties a
  // declaration replaces by their expansion when it is read.
  bool isExpandable() const;
  // Border, its four sides and outline, which hold width, style and colour apart.
  bool isBorderEdge() const;
  // Color and background-color.
  bool isColorProperty() const;
  bool isGeneric() const { return id_ == PropertyId::Generic; }

  BorderEdgeProperty* asBorderEdge();
  const BorderEdgeProperty* asBorderEdge() const;

 protected:
  explicit CssProperty(PropertyId id) : id_(id) {}
  CssProperty(const CssProperty& other)
      : id_(other.id_), comments_(other.comments_ ? std::make_unique<Comments>(*other.comments_) : nullptr) {}

 private:
  struct Comments {
    std::string before;
    std::string after;
    std::string line;
  };
  void setComments(std::string_view before, std::string_view after, std::string_view line);

  PropertyId id_;
  // Held apart, so that a property without comments costs one pointer for them.
  std::unique_ptr<Comments> comments_;
};

// Two properties a declaration merges: of one class, and not generic (each unknown name
// stands for itself); a system font's shorthand and a font-family list are not merged.
bool isSameClass(const CssProperty& a, const CssProperty& b);

// The parts that judging a shorthand's value made, kept for the expansion that follows, so
// that reading a sheet makes them once. A copy holds none: parts are never shared.
class ShorthandParts {
 public:
  ShorthandParts() = default;
  ShorthandParts(const ShorthandParts&) {}
  ShorthandParts(ShorthandParts&&) = delete;
  ShorthandParts& operator=(const ShorthandParts& other) {
    if (this != &other) parts_.reset();
    return *this;
  }
  ShorthandParts& operator=(ShorthandParts&&) = delete;
  ~ShorthandParts() = default;

  void keep(std::vector<PropertyPtr> parts) { parts_ = std::move(parts); }
  void drop() { parts_.reset(); }
  // The parts kept, handed over once; nullopt when none are kept.
  std::optional<std::vector<PropertyPtr>> take() { return std::exchange(parts_, std::nullopt); }

 private:
  std::optional<std::vector<PropertyPtr>> parts_;
};

// Border, border-top, -right, -bottom, -left and outline: a width, a style and a colour,
// read from up to three words in any order and written width, colour, style.
class BorderEdgeProperty : public CssProperty {
 public:
  explicit BorderEdgeProperty(PropertyId id);

  std::string getValue() const override;
  bool setValue(std::string_view value) override;
  PropertyPtr clone() const override;

  // The text of one part; empty when it is not set.
  std::string getWidthValue() const { return width_.text; }
  std::string getStyleValue() const { return style_.text; }
  std::string getColorValue() const { return color_.text; }

  // Each sets one part; the empty text clears it. A text the part cannot hold clears it
  // and answers false.
  bool setWidth(std::string_view text);
  bool setStyle(std::string_view text);
  bool setColor(std::string_view text);

  // A side made from a side-width property ("border-top-width: 2px"). While it has neither
  // style nor colour it is written under that name, because a side shorthand would reset
  // the style; merged after a side of the same rule it stands only for the width.
  bool isWidthOnly() const { return widthOnly_; }
  void setWidthOnly(bool widthOnly) { widthOnly_ = widthOnly; }

 private:
  CssUnit style_;
  CssUnit color_;
  CssUnit width_;
  bool widthOnly_ = false;
};

struct ParsedProperty {
  PropertyPtr property;
  // Whether the value was taken whole (see CssProperty::setValue).
  bool tookWhole = true;
};

// The factory: "name: value" to a property of the class its name selects, or a generic
// property for a name it does not know (blanks alone before the colon give the empty
// name). A text without a colon, or beginning with one, holds no property: nullopt.
std::optional<ParsedProperty> parseProperty(std::string_view entry);

// The factory without the verdict: nullptr where parseProperty gives nullopt.
PropertyPtr makeProperty(std::string_view entry);

// Whether a browser drops an entry of the property with this value, as it does in standards
// mode: an empty value, "inherit" beside other words, a plain number where a length belongs
// (a bare 0 aside), or a fraction where only whole numbers are taken. The property's class
// may hold such a value.
bool browsersDrop(PropertyId id, std::string_view value);

// A new property of a class, holding its initial value. Generic gives an empty generic
// property.
PropertyPtr newProperty(PropertyId id);

// A generic property that keeps the name and value exactly as given.
PropertyPtr makeGenericProperty(std::string_view name, std::string_view value);

// The name a property id is read and written under; "margin" and "padding" for the
// one-value box shorthands, "" for generic.
std::string_view propertyName(PropertyId id);

// The id of a name the factory knows (lower case, exact), or nullopt.
std::optional<PropertyId> propertyIdOfName(std::string_view name);

}  // namespace qw

// The three-dimensional look in the system's button colours: the small icon buttons that
// explain a property or show a browser warning, buttons that stay pressed while selected and
// the group that selects one of them, etched and bevelled borders, and etched lines. All of
// it draws with pens and brushes of system colours, so it follows the user's colour scheme.
//
//   page.add<GsBevelButton>("Margin Top Info", GsBevelButton::question(at))
//       .onClick([this] { explainProperty("margin-top"); });
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>

#include "framework/media/graphic.h"
#include "framework/windows/decor.h"
#include "framework/windows/graphic_item.h"
#include "framework/windows/view.h"

namespace qw {

// Selects a solid one-pixel pen, or a solid brush, of a system colour (a GetSysColor index)
// into the device; the one it displaces is deleted when an earlier drawing left it there.
void useSystemPen(HDC dc, int colorIndex);
void useSystemBrush(HDC dc, int colorIndex);

class GreyScaleBorder : public BorderStyle {
 public:
  enum class Style {
    Primary,     // an etched frame
    Box,         // the etched frame of fields, lists and swatches
    SmallBevel,  // the etched frame, with no pressed or raised look
    Bevel,       // raised, or pressed while its button is
    Secondary,   // takes the owner's frame and draws nothing
  };

  explicit GreyScaleBorder(Style style) : style_(style) {}
  // A border of the style, for an item's options.
  static Border make(Style style);

  Rect frame(const WindowItem& owner) const override;
  void draw(HDC dc, const Rect& frame) const override;
  void drawPressed(HDC dc, const Rect& frame) const override;
  void drawRaised(HDC dc, const Rect& frame) const override;

 private:
  Style style_;
};

// An icon button 16 pixels square. It draws no border of its own; one with a bevel border
// shows it pressed while the mouse holds it.
class GsBevelButton : public GraphicItem {
 public:
  using GraphicItem::GraphicItem;
  // The question-mark button that explains a property.
  static Options question(Point at);
  // The warning button of a property that a targeted browser lacks: hidden and inactive
  // until the page finds a problem.
  static Options warning(Point at);
  // A button showing the named icon of the program's resources, drawn at the given size.
  static Options withIcon(std::string_view icon, Rect frame, int iconSize = 16);

  void drawBorder(HDC dc) override { (void)dc; }
  void invert() override;
};

// A bevel button that stays pressed while selected; its value is whether it is.
class GsSelectButton : public GsBevelButton {
 public:
  // A 20-pixel button with a bevel border and the named icon.
  static Options make(std::string_view icon, Point at);

  GsSelectButton(std::string name, Options options);

  bool isSelected() const { return selected_; }
  ItemValue value() const override { return selected_; }
  // Selects or deselects the button and draws it at once.
  void setValue(const ItemValue& value) override;

  void draw(HDC dc, const Rect& update) override;
  void drawBorder(HDC dc) override;

 private:
  void drawNow();

  bool selected_ = false;
};

// A view in which exactly one of its buttons is selected; its value is that button's name.
class BevelButtonGroup : public View {
 public:
  struct Options {
    Rect frame{0, 0, 100, 100};
    bool active = true;
    bool visible = true;
    std::optional<Resize> resize{};
  };

  explicit BevelButtonGroup(std::string name = "View") : BevelButtonGroup(std::move(name), {}) {}
  BevelButtonGroup(std::string name, const Options& options);

  ItemValue value() const override { return value_; }
  // Selects the button of that name and deselects every other; a name no button carries
  // deselects them all.
  void setValue(const ItemValue& value) override;
  void updateValue(WindowItem& item) { setValue(item.name()); }
  // Opens with the button named by the value selected: else the first selected one, else
  // the first.
  void open(Container& owner) override;
  void close() override;

 private:
  std::string value_;
};

// A separator line, etched: the line in the shadow colour with a highlight one pixel below.
class EtchedLine : public Line {
 public:
  using Line::Line;
  void draw(const Rect& frame, bool active, bool transparent) override;
};

}  // namespace qw

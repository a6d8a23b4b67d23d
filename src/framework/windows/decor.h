// The small companions of a window item: the border drawn around it, the background a view
// fills itself with, and the rule by which an item's frame follows its owner's size.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>

#include "base/geometry.h"

namespace qw {

class WindowItem;

// A border with a look of its own: it says where it lies around its owner and draws itself
// there. One with a pressed and a raised look draws those on request.
class BorderStyle {
 public:
  virtual ~BorderStyle() = default;
  // The rectangle the border is drawn along.
  virtual Rect frame(const WindowItem& owner) const = 0;
  virtual void draw(HDC dc, const Rect& frame) const = 0;
  virtual void drawPressed(HDC dc, const Rect& frame) const { (void)dc, (void)frame; }
  virtual void drawRaised(HDC dc, const Rect& frame) const { (void)dc, (void)frame; }
};

struct BorderPen {
  Size size{1, 1};  // height of the horizontal strokes, width of the vertical ones
  RgbColor color{};
};

// A frame drawn just outside an item, as thick as its pen. A Select border can also show a
// selection frame three pixels further out; a drop shadow draws as a regular border.
class Border {
 public:
  enum class Kind { Regular, Select, DropShadow };
  Border() = default;
  explicit Border(Kind kind, std::optional<BorderPen> pen = BorderPen{}) : kind_(kind), pen_(pen) {}
  // A regular border drawn in the style's look.
  explicit Border(std::shared_ptr<const BorderStyle> style) : style_(std::move(style)) {}

  void open(WindowItem& owner) { owner_ = &owner; }
  void close() { owner_ = nullptr; }

  Kind kind() const { return kind_; }
  Size penSize() const { return pen_ ? pen_->size : Size{1, 1}; }
  // The pen's colour; black without a pen.
  COLORREF colorRef() const;
  bool selected() const { return selected_; }
  void setSelected(bool selected) { selected_ = selected; }

  // The rectangle the border is drawn along; empty while it has no owner.
  Rect frame() const;
  void draw(HDC dc) const;
  // The looks of a style that has them; nothing for any other border.
  void drawPressed(HDC dc) const;
  void drawRaised(HDC dc) const;
  const BorderStyle* style() const { return style_.get(); }
  // Invalidates the border's area in the owner's native window.
  void redraw(bool erase) const;

 private:
  Kind kind_ = Kind::Regular;
  std::optional<BorderPen> pen_ = BorderPen{};
  bool selected_ = false;
  WindowItem* owner_ = nullptr;
  std::shared_ptr<const BorderStyle> style_;
};

// A colour that a view fills its area with and that transparent items draw their text on.
class Background {
 public:
  explicit Background(RgbColor color = {65535, 65535, 65535}) : color_(color) {}
  Background(const Background& other) : color_(other.color_) {}
  Background& operator=(const Background& other) {
    if (this != &other) {
      close();
      color_ = other.color_;
    }
    return *this;
  }
  ~Background() { close(); }

  void open();
  void close();
  RgbColor color() const { return color_; }
  // Takes effect at the next open.
  void setColor(RgbColor color) { color_ = color; }
  COLORREF colorRef() const;
  HBRUSH brush() const { return brush_; }
  // Sets the device's background colour to this one.
  void use(HDC dc) const;

 private:
  RgbColor color_;
  HBRUSH brush_ = nullptr;
};

// How each edge of an item follows its owner's size, one code per edge.
class Resize {
 public:
  enum class Edge {
    Stay = 0,    // where it is
    Follow = 1,  // moves by the change of the owner's size
    Scale = 2,   // times the ratio of the new size to the old
    Half = 3,    // by half the change, truncated toward zero
  };

  constexpr Resize() = default;
  constexpr Resize(Edge top, Edge left, Edge bottom, Edge right)
      : top_(top), left_(left), bottom_(bottom), right_(right) {}
  // The rules the windows use most.
  static constexpr Resize stretch() { return {Edge::Stay, Edge::Stay, Edge::Follow, Edge::Follow}; }
  static constexpr Resize stretchWidth() { return {Edge::Stay, Edge::Stay, Edge::Stay, Edge::Follow}; }
  static constexpr Resize stretchHeight() { return {Edge::Stay, Edge::Stay, Edge::Follow, Edge::Stay}; }
  static constexpr Resize moveDown() { return {Edge::Follow, Edge::Stay, Edge::Follow, Edge::Stay}; }
  static constexpr Resize moveRight() { return {Edge::Stay, Edge::Follow, Edge::Stay, Edge::Follow}; }
  static constexpr Resize moveDownRight() { return {Edge::Follow, Edge::Follow, Edge::Follow, Edge::Follow}; }
  static constexpr Resize bottomBar() { return {Edge::Follow, Edge::Stay, Edge::Follow, Edge::Follow}; }
  static constexpr Resize rightBar() { return {Edge::Stay, Edge::Follow, Edge::Follow, Edge::Follow}; }

  // The frame of an item whose owner went from the old size to the new one.
  Rect apply(const Rect& frame, Size oldSize, Size newSize) const;
  static int map(Edge code, int edge, int change, double ratio);

 private:
  Edge top_ = Edge::Stay;
  Edge left_ = Edge::Stay;
  Edge bottom_ = Edge::Stay;
  Edge right_ = Edge::Stay;
};

}  // namespace qw

// Drawn shapes that own a pen: a straight line between two points, and a text with a font
// drawn into a rectangle. Graphic items show them; the etched separator and the
// self-loading labels build on them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/geometry.h"
#include "framework/media/drawable.h"
#include "framework/media/font.h"
#include "framework/media/pen.h"

namespace qw {

class Graphic : public Drawable {
 public:
  std::optional<Pen> pen;

  void open() override;
  void close() override;
  // The pen's use(), or the normal state without a pen.
  void usePen() const;
};

class Line : public Graphic {
 public:
  Line() = default;
  Line(Point from, Point to) : endPoints_{from, to} {}

  void draw(const Rect& frame, bool active, bool transparent) override;
  void print(const Rect& frame, bool active) override;
  // A slanted line spans the frame corner to corner in its own direction; a straight one
  // runs along the middle of the frame's longer side.
  void setFrame(const Rect& frame) override;
  bool hasRegion() const override { return true; }

  const std::pair<Point, Point>& endPoints() const { return endPoints_; }
  void setEndPoints(Point from, Point to) { endPoints_ = {from, to}; }

 private:
  std::pair<Point, Point> endPoints_;
};

class Text : public Graphic {
 public:
  Text() : font_(std::make_shared<Font>()) {}
  explicit Text(std::string text, std::shared_ptr<Font> font = std::make_shared<Font>())
      : font_(std::move(font)), text_(std::move(text)) {}

  void close() override;
  // Fills the frame with the pen's colour unless transparent, then draws the text in the
  // font's colour, broken between words.
  void draw(const Rect& frame, bool active, bool transparent) override;
  void print(const Rect& frame, bool active) override;
  bool hasFont() const override { return true; }
  std::string value() const override { return text_.value_or(""); }
  void setValue(std::string_view value) override { setText(std::string(value)); }

  const std::optional<std::string>& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  const std::shared_ptr<Font>& font() const { return font_; }
  // Closes the old font and opens the new one.
  void setFont(std::shared_ptr<Font> font);
  TextJustification justification() const;
  void setJustification(int value);
  // The font's use(), or the system font without one.
  void useFont() const;
  void useFontForPrinting() const;

 private:
  std::shared_ptr<Font> font_;
  std::optional<std::string> text_ = "Text";
};

}  // namespace qw

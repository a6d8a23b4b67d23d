// A GraphicItem is an item without a native window that shows one drawable: a label, an
// icon, a picture, a bitmap or a line. It can act as a button: it then shows pressed while
// the mouse is held over it and acts when the mouse is released over it; otherwise a press
// acts at once.
#pragma once

#include <memory>
#include <string>

#include "framework/media/drawable.h"
#include "framework/media/font.h"
#include "framework/media/pen.h"
#include "framework/windows/window_item.h"

namespace qw {

class GraphicItem : public WindowItem {
 public:
  struct Options {
    Rect frame{0, 0, 32, 32};
    bool active = true;
    bool visible = true;
    bool transparent = true;
    std::optional<Border> border{};
    std::optional<Resize> resize{};
    DWORD flags = 0;
    ItemBehavior onClick{};
    SpecialKeys keys{};
    std::shared_ptr<Drawable> graphic{};
    bool button = false;
  };

  explicit GraphicItem(std::string name = "Graphic Item");
  GraphicItem(std::string name, Options options);
  ~GraphicItem() override;

  // Opens and closes the graphic with the item.
  void open(Container& owner) override;
  void close() override;

  Drawable* graphic() const { return graphic_.get(); }
  void setGraphic(std::shared_ptr<Drawable> graphic);
  bool isButton() const { return button_; }
  bool isInverted() const { return inverted_; }
  bool hasCapture() const override { return capture_; }
  void setCapture(bool capture) { capture_ = capture; }
  // Transparent always in the three-dimensional look.
  bool isTransparent() const override;
  bool hasFont() const override { return graphic_ && graphic_->hasFont(); }
  std::vector<std::shared_ptr<Font>> fonts() const override;
  void setFonts(const std::vector<std::shared_ptr<Font>>& fonts) override;
  // The font of a text, none for any other graphic; a new one repaints the item.
  std::shared_ptr<Font> font() const;
  void setFont(std::shared_ptr<Font> font);
  // The pen of a line or a text; none without one.
  const Pen* pen() const;

  // The graphic's value as a text; setting it repaints the graphic's area without erasing.
  ItemValue value() const override;
  void setValue(const ItemValue& value) override;
  std::string text() const override;
  void setText(std::string_view text) override;

  void setFrame(const Rect& frame) override;
  void setLocation(Point location) override;
  void setSize(Size size) override;

  void draw(HDC dc, const Rect& update) override;
  void redraw(bool erase = true) override;
  // Prints the graphic and the border at the item's place relative to the page's corner.
  void print(const Rect& page) override;
  // Shows the item pressed or released.
  void invert() override;
  bool pointInGraphic(Point point) const { return pointIn(point); }

  void mouseDown(Point where, Event& event) override;
  void mouseMoved(Event& event) override;
  void mouseUp(Point where, Event& event) override;
  // Starts a press: inverted, with the mouse captured.
  void trackButton();

 protected:
  // For an item that shows its press its own way.
  void flipInverted() { inverted_ = !inverted_; }

 private:
  // Ends a press without acting: released look, no capture.
  void endPress();
  HWND ownerHandle() const;

  std::shared_ptr<Drawable> graphic_;
  bool button_ = false;
  bool capture_ = false;
  bool inverted_ = false;
  // Whether the item is painting its value only, so that the border is left out.
  bool withoutBorder_ = false;
};

}  // namespace qw

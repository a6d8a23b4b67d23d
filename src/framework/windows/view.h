// A View holds window items in a native child window of its own. Its content is ordered
// front to back: the first item is drawn last (on top), is hit first and comes first in the
// tab walk. Views nest, so a window's content is a tree whose leaves are controls and drawn
// items. A view can scroll (origin, limits and the window's own scroll bars) and paint a
// background.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/windows/window_item.h"

namespace qw {

class View : public WindowItem, public Container {
 public:
  struct Options {
    Rect frame{0, 0, 100, 100};
    bool active = true;
    bool visible = true;
    bool transparent = false;
    std::optional<Border> border{};
    std::optional<Resize> resize{};
    DWORD flags = 0;
    ItemBehavior onClick{};
    SpecialKeys keys{};
    std::optional<Background> background{};
    bool verticalScroll = false;
    bool horizontalScroll = false;
    std::optional<Rect> limits = Rect{};
    ItemBehavior onDraw{};  // after the content has been drawn
  };

  explicit View(std::string name = "View");
  View(std::string name, const Options& options);
  ~View() override;

  // --- content
  // Makes an item of type T and appends it: view.add<PushButton>("OK", {.frame = ...}).
  template <typename T>
  requires std::is_base_of_v<WindowItem, T> T& add(std::string name, typename T::Options options = {}) {
    auto item = std::make_shared<T>(std::move(name), std::move(options));
    T& result = *item;
    insert(std::move(item));
    return result;
  }
  // Appends an item made elsewhere.
  template <typename T>
  requires std::is_base_of_v<WindowItem, T> T& add(std::shared_ptr<T> item) {
    T& result = *item;
    insert(std::move(item));
    return result;
  }
  // Inserts at a position counted from 1; past the end (or below 1) appends. In an open
  // window the item opens at once.
  void insert(std::shared_ptr<WindowItem> item, int position = 0);
  // Takes the item at a position counted from 1 out and closes it; a bad position does
  // nothing.
  void remove(int position);
  void remove(WindowItem& item);
  // Replaces the content, closing the old items and opening the new ones when open.
  void setContent(std::vector<std::shared_ptr<WindowItem>> content);
  const std::vector<std::shared_ptr<WindowItem>>& content() const { return content_; }
  // The position of the item counted from 1; 0 when it is not in the content.
  int positionOf(const WindowItem& item) const;
  // The union of the frames of the visible content (with their borders), in this view's
  // content coordinates; empty for no content.
  Rect contentBounds() const;

  // --- WindowItem
  void open(Container& owner) override;
  void close() override;
  HWND handle() const override { return handle_; }
  DWORD style() const override;
  View* asView() override { return this; }
  WindowItem* itemOfHandle(HWND handle) override;
  WindowItem* findItem(std::string_view name) override;
  WindowItem* findItemByKey(int id) override;
  WindowItem* findCaptureItem() override;
  // The first visible item under the point (content coordinates); no descent into views.
  WindowItem* itemAt(Point point);
  // The values of the content, in order; setting gives each item its element and leaves
  // the items beyond the list as they are.
  std::vector<ItemValue> values() const;
  void setValues(const std::vector<ItemValue>& values);
  void setActive(bool active) override;
  void setFrame(const Rect& frame) override;
  void setLocation(Point location) override;
  void setSize(Size size) override;
  Rect limits() const override { return limits_.value_or(Rect{}); }
  void setLimits(std::optional<Rect> limits);
  void setBackground(std::optional<Background> background);
  void resize(Size oldSize, Size newSize) override;
  void adjustOrigin(Point ownerWindowOrigin) override;

  void mouseDown(Point where, Event& event) override;
  void mouseDownRight(Point where, Event& event) override;
  // The view's own help when it has one, else the help of the item under the point.
  void whatsThis(Point where) override;
  void mouseMoved(Event& event) override;
  void mouseUp(Point where, Event& event) override;
  void changeCursor(Point where, Event& event) override;
  void onCommand(Event& event) override;
  void onNotify(Event& event) override;
  void hilite(bool flag) override;
  bool tab(WindowItem* start, bool backward) override;

  void draw(HDC dc, const Rect& update) override;
  bool needsDrawing(const Rect& update) const override;
  // Fills the view's area for an erase or a paint that asks for it.
  void eraseBackground(HDC dc);

  // --- printing
  // Prints the visible part of the content that meets the page (owner's content
  // coordinates), with the printer's origin moved to the view and back to the owner's.
  void print(const Rect& page) override;
  // The items from back to front, then the draw behaviour; the page is in this view's
  // content coordinates.
  void printContent(const Rect& page);
  void setUpPrinting(const Rect& page) const;

  // --- Container
  Window* window() override { return WindowItem::window(); }
  Point origin() const override { return origin_; }
  Point windowOrigin() const override { return windowOrigin_; }
  Container* container() const override { return owner(); }
  void keyDown(Key key, Event& event) override { WindowItem::keyDown(key, event); }
  const Background* background() const override;
  Point localWhere(const Event& event) const override;

  // --- scrolling
  // The visible size: the frame less the room of the scroll bars.
  Size viewSize() const;
  Rect viewRect() const { return Rect::at(origin_, viewSize()); }
  // The rectangle (owner's content coordinates) in this view's content coordinates, cut to
  // the visible part; empty (all zero) when they do not meet.
  Rect updateRect(const Rect& rectangle) const;
  void setOrigin(Point origin);
  void scrollTo(Point origin);
  // The distance a scroll part moves (line: a quarter of the view, page: all of it).
  int scrollDistance(int part, bool horizontal) const;
  // Sets the scroll bars' ranges from the limits, measured against the visible size: at the
  // end of a bar the limits' last row or column is the last one shown.
  void adjustScrollRanges();
  bool hasVerticalScroll() const { return verticalScroll_; }
  bool hasHorizontalScroll() const { return horizontalScroll_; }

 protected:
  // Creates the native window; the MDI client replaces it.
  virtual HWND createWindow();
  void openContent();
  void closeContent();

 private:
  void onScroll(Event& event, bool horizontal);
  void clickInContent(Point where, Event& event);
  // The item of the content, at any depth, whose native window the message was sent to;
  // failing that, the first visible drawn item under the point.
  WindowItem* itemFor(const Event& event, std::optional<Point> where);
  void moveOrigin(int dv, int dh);
  std::vector<std::shared_ptr<WindowItem>> snapshot() const { return content_; }

  std::vector<std::shared_ptr<WindowItem>> content_;
  HWND handle_ = nullptr;
  std::optional<Background> background_;
  std::optional<Rect> limits_;
  Point origin_;
  Point windowOrigin_;
  bool verticalScroll_ = false;
  bool horizontalScroll_ = false;
  ItemBehavior onDraw_;
};

}  // namespace qw

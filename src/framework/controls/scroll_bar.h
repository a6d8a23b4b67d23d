// A scroll bar: a native bar control of its own, or one of the standard bars of its owner's
// window. It holds the range and the position and writes them to the bar; a scroll message
// runs its click behaviour with the scroll code as the action's part, and the behaviour moves
// its target with scrollBy().
#pragma once

#include "framework/controls/native_control.h"

namespace qw {

// Where the thumb of the window's bar (SB_CTL, SB_VERT or SB_HORZ) was moved to: a scroll
// message holds it in 16 bits, which lose the place past 65,535; the bar holds it whole.
int thumbPlace(HWND window, int bar, WORD sixteenBits);

class ScrollBar : public NativeControl {
 public:
  enum class Bar { OwnHorizontal = 0, OwnVertical = 1, OwnerHorizontal = 2, OwnerVertical = 3 };

  struct Options {
    Rect frame{0, 0, 16, 100};
    bool active = true;
    bool visible = true;
    std::optional<Resize> resize{};
    ItemBehavior onClick{};
    Bar bar = Bar::OwnHorizontal;
    int minimum = 0;
    int maximum = 0;
    int value = 0;
  };

  explicit ScrollBar(std::string name = "Scroll Bar");
  ScrollBar(std::string name, const Options& options);

  DWORD style() const override;
  void open(Container& owner) override;
  void close() override;
  bool targetable() const override { return false; }

  // The position, from the bar while it is open.
  int position() const;
  void setPosition(int position);
  ItemValue value() const override { return position(); }
  void setValue(const ItemValue& value) override;
  int minimum() const { return minimum_; }
  int maximum() const { return maximum_; }
  void setRange(int minimum, int maximum);
  // Enables or disables both arrows of an open bar.
  void setActive(bool active) override;

  // A scroll message: the released thumb's place becomes the position; every code but the
  // end of a scroll and the dragging of the thumb runs the click behaviour.
  void mouseDown(Point where, Event& event) override;
  // Moves the position for a scroll code by the distance the target gives for it, within
  // the range, and answers the new position; the released thumb keeps its place.
  int scrollBy(int part, int distance);

 private:
  int systemBar() const;
  bool ownsControl() const { return bar_ == Bar::OwnHorizontal || bar_ == Bar::OwnVertical; }
  void write();

  Bar bar_;
  int minimum_;
  int maximum_;
  int value_;
};

}  // namespace qw

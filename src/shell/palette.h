// The base of the palettes: small floating windows above the document windows that tell about
// the current work (the style sheet as text, what the targeted browsers lack, what a property
// does, the assistant). A palette reopens where the user last left it: its location is kept
// in the preferences under its window name, whenever it is dragged and when it closes.
#pragma once

#include <memory>
#include <string>

#include "inhouse/contextual_menu_window.h"

namespace qw {

class CssPalette : public ContextualMenuWindow {
 public:
  // A palette's name (also the key of its location in the preferences), its title and where
  // it opens when the preferences remember no place for it. A palette lays out its items and
  // then takes its size from them (sizeToContent), so that no frame, however thick, clips
  // them.
  struct Definition {
    std::string name;
    std::string title;
    Point location;
  };

  explicit CssPalette(const Definition& definition);

  // Before the first opening, moves to the remembered location when it lies on a screen.
  bool open(std::shared_ptr<Window> owner = nullptr) override;
  // Closes, then remembers the location; the location is kept even when closing failed.
  [[nodiscard]] bool close() override;
  void drag(Event& event) override;
  // Coming back to the front: nothing while something modal is up; otherwise the palette
  // shows again and contextual help is over.
  void resume() override;

 protected:
  // Makes the view the size of the client area the palette lays out its items in, before it
  // adds them, so that the items follow only later changes of size.
  void beginLayout(Size client) { view().setFrame(Rect::at({0, 0}, client)); }
  // The window's own resume, for a palette that shows again whatever is up.
  void plainResume() { Window::resume(); }

 private:
  void rememberLocation();
};

}  // namespace qw

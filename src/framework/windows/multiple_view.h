// A view that shows one of several child views of its own size, chosen by name. Every child
// stays in the content; the one on show sits at the top-left corner and the others are
// hidden and parked far outside.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/windows/view.h"

namespace qw {

class MultipleView : public View {
 public:
  struct Options {
    Rect frame{0, 0, 100, 100};
    bool active = true;
    bool visible = true;
    std::optional<Resize> resize{};
    std::optional<Background> background{};
    std::optional<std::string> initialView{};
    // One entry a child, in content order: that child's tab order, or none to let the child
    // tab through its own items.
    std::vector<std::optional<std::vector<std::string>>> tabOrders{};
  };

  // Where children wait while they are not shown.
  static constexpr Point kParking{2000, 2000};

  explicit MultipleView(std::string name = "Multiple View");
  MultipleView(std::string name, const Options& options);

  void open(Container& owner) override;
  void close() override;
  const std::optional<std::string>& currentView() const { return current_; }
  // Puts the child on show back where it came from and brings the named one forward,
  // remembering its place; answers the child now on show. The keyboard in the child that
  // goes moves into the one shown, or on from the multiple view when that takes none.
  WindowItem* switchView(const std::optional<std::string>& name);
  // Parks the child on show far away and shows the named one, the keyboard moving as
  // switchView moves it; false when the item holding the keyboard refuses to let go.
  bool setCurrentView(const std::optional<std::string>& name);
  // The tab order of the child on show: none lets the child tab by itself.
  std::optional<std::vector<std::string>> tabOrder() const;
  bool tab(WindowItem* start, bool backward) override;
  bool targetable() const override { return true; }

 private:
  // The window has no keyboard target after a switch: the child on show takes it, by its
  // tab order, or the window's order goes on from here.
  void keyboardIntoShown();

  std::optional<std::string> initial_;
  std::optional<std::string> current_;
  std::optional<Rect> savedFrame_;
  std::vector<std::optional<std::vector<std::string>>> tabOrders_;
};

}  // namespace qw

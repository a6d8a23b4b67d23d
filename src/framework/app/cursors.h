// The mouse cursor of the whole program. A cursor type is one cursor or a list shown one
// after another, a frame per refresh.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace qw {

// A system cursor by number (IDC_ARROW, IDC_WAIT) or a cursor resource of the program by
// its name in the resource name table; 0 is the arrow.
using CursorItem = std::variant<int, std::string>;

class Cursors {
 public:
  // Shows the type at once.
  void setType(std::vector<CursorItem> frames);
  void setType(CursorItem cursor) { setType(std::vector<CursorItem>{std::move(cursor)}); }
  // Loads a cursor file and shows it; false when it cannot be loaded.
  [[nodiscard]] bool setTypeFromFile(const std::string& path);
  void setArrow();
  void setBusyWatch();
  // Shows the next frame when it is due.
  void refresh();
  // Shows or hides the cursor, moving the system's show count only on a change.
  void setVisible(bool visible);

  bool isVisible() const { return visible_; }
  // Which frame the next refresh shows, from 0.
  std::size_t currentFrame() const { return current_; }

 private:
  std::vector<CursorItem> frames_{CursorItem{0}};
  std::size_t current_ = 0;
  long long when_ = 0;
  int rate_ = 0;
  bool visible_ = true;
  // A cursor loaded from a file is the program's own and is destroyed when replaced.
  struct DestroyCursorHandle {
    void operator()(HCURSOR cursor) const { DestroyCursor(cursor); }
  };
  std::unique_ptr<std::remove_pointer_t<HCURSOR>, DestroyCursorHandle> fromFile_;
};

// Sets a system cursor, and the arrow.
void setCursorToPredefined(int cursor);
void simpleArrowCursor();

}  // namespace qw

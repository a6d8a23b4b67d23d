// Keys as the keyboard target receives them, keyboard shortcuts, and the key tables that bind
// shortcuts of a window or an item to behaviours.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "framework/app/event.h"

namespace qw {

// The state of the modifier keys that belongs to a message (GetKeyState), not to the moment
// it is handled.
struct Modifiers {
  bool control = false;
  bool shift = false;
  bool alt = false;
  static Modifiers ofMessage();
  friend bool operator==(const Modifiers&, const Modifiers&) = default;
};

// One keyboard shortcut: the key, the modifiers that must be held and the command number
// it sends. The key is a character ("S") or a virtual-key code (VK_F1), or none.
struct AcceleratorEntry {
  bool control = true;
  bool alt = false;
  bool shift = false;
  bool noInvert = false;       // FNOINVERT: the menu is not flashed
  bool caseSensitive = false;  // the key is a typed character, matched with its case
  std::variant<std::string, int> character = std::string();
  int id = 0;

  bool hasKey() const;
  // The character code: a text's first byte, an integer as it is, 0 for none.
  int code() const;
  // "Ctrl+Alt+Shift+X" for the menus; empty when there is no key.
  std::string text() const;
  // The system's record for an accelerator table.
  ACCEL toAccel() const;
};

// A key table: shortcuts bound to behaviours. Command keys serve every kind of key but
// KeyKind::Control, control keys only that kind.
class SpecialKeys {
 public:
  struct Entry {
    AcceleratorEntry key;
    std::function<void(Event&)> behavior;
  };

  SpecialKeys& onKey(AcceleratorEntry key, std::function<void(Event&)> behavior, bool controlKind = false);
  bool empty() const { return commandKeys_.empty() && controlKeys_.empty(); }

  // The first entry for this key with exactly these modifiers held.
  const Entry* match(Key key, Modifiers modifiers) const;
  // The first entry whose key is this accelerator number (a text key counts as its first
  // character code).
  const Entry* findById(int id) const;

 private:
  std::vector<Entry> commandKeys_;
  std::vector<Entry> controlKeys_;
};

}  // namespace qw

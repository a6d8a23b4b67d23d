// Keys as the keyboard target receives them, keyboard shortcuts, and the key tables that bind
// shortcuts of a window or an item to behaviours.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace qw {

class Event;
class Window;

// How a key reached the target: a typed character (its character code), or a key of the
// special-key table (Key::kReturn and the others).
enum class KeyKind { Character = 0, Control = 1, Special = 2 };

struct Key {
  int code = 0;
  KeyKind kind = KeyKind::Character;

  // Codes of the special-key table.
  static constexpr int kClear = 1, kEscape = 2, kReturn = 3, kLeft = 4, kRight = 5, kUp = 6, kDown = 7, kBackspace = 8,
                       kTab = 9, kDelete = 10, kPageUp = 11, kPageDown = 12, kHelp = 14, kHome = 15, kEnd = 16,
                       kF1 = 17, kInsert = 33;

  bool isSpecial(int specialCode) const { return kind != KeyKind::Character && code == specialCode; }
  friend bool operator==(const Key&, const Key&) = default;
};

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

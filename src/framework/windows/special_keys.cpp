#include "framework/windows/special_keys.h"

namespace qw {

Modifiers Modifiers::ofMessage() {
  auto down = [](int key) { return (GetKeyState(key) & 0x8000) != 0; };
  return {down(VK_CONTROL), down(VK_SHIFT), down(VK_MENU)};
}

bool AcceleratorEntry::hasKey() const {
  if (const auto* text = std::get_if<std::string>(&character)) return !text->empty();
  return true;
}

int AcceleratorEntry::code() const {
  if (const auto* text = std::get_if<std::string>(&character))
    return text->empty() ? 0 : static_cast<unsigned char>((*text)[0]);
  return std::get<int>(character);
}

std::string AcceleratorEntry::text() const {
  if (!hasKey()) return {};
  std::string result = control ? "Ctrl" : "";
  auto append = [&result](std::string_view part) {
    if (!result.empty()) result += '+';
    result += part;
  };
  if (alt) append("Alt");
  if (shift) append("Shift");
  if (const auto* text = std::get_if<std::string>(&character))
    append(*text);
  else
    append(std::to_string(std::get<int>(character)));
  return result;
}

ACCEL AcceleratorEntry::toAccel() const {
  BYTE flags = 0;
  if (control) flags |= FCONTROL;
  if (alt) flags |= FALT;
  if (shift) flags |= FSHIFT;
  if (noInvert) flags |= FNOINVERT;
  if (!caseSensitive) flags |= FVIRTKEY;
  int key = code();
  // A character names the key that types it on this keyboard; Shift is the entry's to say.
  if (!caseSensitive && std::holds_alternative<std::string>(character) && key != 0)
    key = LOBYTE(VkKeyScanA(static_cast<char>(key)));
  return ACCEL{flags, static_cast<WORD>(key), static_cast<WORD>(id)};
}

SpecialKeys& SpecialKeys::onKey(AcceleratorEntry key, std::function<void(Event&)> behavior, bool controlKind) {
  (controlKind ? controlKeys_ : commandKeys_).push_back({std::move(key), std::move(behavior)});
  return *this;
}

const SpecialKeys::Entry* SpecialKeys::match(Key key, Modifiers modifiers) const {
  // A typed character (kind 0) never matches: Ctrl+C types 3, which is not Return.
  if (key.kind == KeyKind::Character) return nullptr;
  const auto& entries = key.kind == KeyKind::Control ? controlKeys_ : commandKeys_;
  for (const Entry& entry : entries) {
    if (!std::holds_alternative<int>(entry.key.character) || std::get<int>(entry.key.character) != key.code) continue;
    if (entry.key.control == modifiers.control && entry.key.shift == modifiers.shift && entry.key.alt == modifiers.alt)
      return &entry;
  }
  return nullptr;
}

const SpecialKeys::Entry* SpecialKeys::findById(int id) const {
  for (const auto* entries : {&controlKeys_, &commandKeys_})
    for (const Entry& entry : *entries)
      if (entry.key.hasKey() && entry.key.code() == id) return &entry;
  return nullptr;
}

}  // namespace qw

#include "framework/menus/menu_text.h"

namespace qw {

std::string markAccess(std::string_view title, std::string_view character) {
  std::string text(title);
  if (character.empty()) return text;
  const auto at = text.find(character);
  if (at != std::string::npos) text.insert(at, "&");
  return text;
}

std::string entryText(std::string_view title, std::string_view character, std::string_view shortcut) {
  std::string text = markAccess(title, character);
  if (!shortcut.empty()) {
    text += '\t';
    text += shortcut;
  }
  return text;
}

std::string escapeAmpersands(std::string_view title) {
  std::string text;
  for (char c : title) {
    if (c == '&') text += '&';
    text += c;
  }
  return text;
}

}  // namespace qw

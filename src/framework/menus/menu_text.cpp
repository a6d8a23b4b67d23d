#include "framework/menus/menu_text.h"

namespace qw {

std::string markAccess(std::string_view title, std::string_view character) {
  const auto at = character.empty() ? std::string_view::npos : title.find(character);
  if (at == std::string_view::npos) return std::string(title);
  std::string text(title.substr(0, at));
  text += '&';
  text += title.substr(at);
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

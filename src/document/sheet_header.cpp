#include "document/sheet_header.h"

#include <algorithm>
#include <charconv>

#include "base/css_split.h"
#include "base/template.h"
#include "base/text.h"

namespace qw {

namespace {

constexpr std::string_view kTitle = "Quillwork style sheet";
constexpr std::string_view kBrowsers = "Targeted browsers:";
constexpr std::string_view kWindow = "Window:";

std::optional<int> readInt(std::string_view text) {
  int value = 0;
  if (!text.empty() && text.front() == '+') return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string writeSheetHeader(const SheetHeader& header) {
  return fillTemplate("/* ^0^1   ^2 ^3^1   ^4 ^5 ^6 ^7 ^8 */",
                      {kTitle, kReturn, kBrowsers, listToString(header.targetedBrowsers, " "), kWindow,
                       std::to_string(header.window.top), std::to_string(header.window.left),
                       std::to_string(header.window.bottom), std::to_string(header.window.right)});
}

std::optional<SheetHeader> readSheetHeader(std::string_view comment) {
  const auto lines = stringToList(comment, "\n");
  if (lines.size() != 3 || trim(lines[0]) != kTitle) return std::nullopt;
  const auto browsers = trim(lines[1]);
  const auto window = trim(lines[2]);
  if (!browsers.starts_with(kBrowsers) || !window.starts_with(kWindow)) return std::nullopt;
  SheetHeader header;
  for (auto word : splitCss(browsers.substr(kBrowsers.size()), ' ')) header.targetedBrowsers.emplace_back(word);
  const auto numbers = splitCss(window.substr(kWindow.size()), ' ');
  if (numbers.size() != 4) return std::nullopt;
  int values[4];
  for (int i = 0; i < 4; ++i) {
    const auto value = readInt(numbers[i]);
    if (!value) return std::nullopt;
    values[i] = *value;
  }
  header.window = {values[0], values[1], values[2], values[3]};
  return header;
}

Rect withCaptionInside(Rect window, Size area, int caption, Size minimum, Size scrollBars) {
  if (area.height <= 0 || area.width <= 0) return window;
  const int right = area.width - (window.bottom > area.height ? scrollBars.width : 0);
  const int bottom = area.height - (window.right > right ? scrollBars.height : 0);
  if (window.top >= 0 && window.left >= 0 && window.top + caption <= bottom && window.right <= right) return window;
  const int height = std::min(window.height(), std::max(area.height, minimum.height));
  const int width = std::min(window.width(), std::max(area.width, minimum.width));
  const int top = std::max(0, std::min(window.top, area.height - height));
  const int left = std::max(0, std::min(window.left, area.width - width));
  return Rect::at({top, left}, {height, width});
}

}  // namespace qw

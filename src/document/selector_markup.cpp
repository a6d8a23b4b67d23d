#include "document/selector_markup.h"

#include <vector>

#include "base/css_split.h"
#include "base/template.h"
#include "base/text.h"
#include "document/html_document.h"

namespace qw {

namespace {

bool isElementByte(unsigned char c) { return isAsciiLetterOrHyphen(c) || isAsciiDigit(c) || c == '_'; }

// The name that follows a "." or "#" at `at`, to the next part of the selector.
std::string_view nameAfter(std::string_view selector, std::size_t at) {
  std::size_t end = at + 1;
  while (end < selector.size() && (isElementByte(static_cast<unsigned char>(selector[end])) ||
                                   static_cast<unsigned char>(selector[end]) >= 128)) {
    ++end;
  }
  return selector.substr(at + 1, end - at - 1);
}

}  // namespace

std::optional<Markup> selectorToMarkup(std::string_view selector) {
  selector = trim(selector);
  if (selector == ">" || selector == "+" || selector == "~" || selector.empty()) return std::nullopt;
  std::size_t n = 0;
  while (n < selector.size() && isElementByte(static_cast<unsigned char>(selector[n]))) ++n;
  const std::string element = n == 0 ? "P" : std::string(selector.substr(0, n));
  const auto colon = findCss(selector, ':');
  if (colon != std::string_view::npos) {
    const auto state = lowercase(selector.substr(colon));
    for (const auto* link : {"link", "active", "visited", "hover"}) {
      if (state.find(link) != std::string::npos) return Markup{"<A HREF=\"\">", "</A>"};
    }
  }
  const auto head = selector.substr(0, colon);
  const auto dot = findCss(head, '.');
  const auto hash = findCss(head, '#');
  Markup markup;
  if (dot != std::string_view::npos && (hash == std::string_view::npos || dot < hash)) {
    markup.opening = fillTemplate("<^0 class=\"^1\">", {element, escapeHtml(nameAfter(head, dot))});
  } else if (hash != std::string_view::npos) {
    markup.opening = fillTemplate("<^0 ID=\"^1\">", {element, escapeHtml(nameAfter(head, hash))});
  } else {
    markup.opening = fillTemplate("<^0>", {element});
  }
  markup.closing = fillTemplate("</^0>", {element});
  return markup;
}

Markup selectorChainToMarkup(std::string_view selector) {
  const auto first = trim(splitCss(selector, ',').front());
  std::vector<Markup> parts;
  for (auto word : splitCss(first, ' ')) {
    if (auto markup = selectorToMarkup(word)) parts.push_back(std::move(*markup));
  }
  Markup result;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) result.opening += ' ';
    result.opening += parts[i].opening;
  }
  for (std::size_t i = parts.size(); i-- > 0;) {
    result.closing += parts[i].closing;
    if (i) result.closing += ' ';
  }
  return result;
}

}  // namespace qw

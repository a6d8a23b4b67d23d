#include "editors/css2/content_items.h"

#include <algorithm>
#include <vector>

#include "base/css_split.h"
#include "base/text.h"

namespace qw {

namespace {

bool isLineBreak(char c) { return c == '\r' || c == '\n'; }

// The inside of one CSS string with the escapes of quotes undone; any other text as it is.
std::string stringContent(std::string_view text) {
  if (!isOneCssString(text)) return std::string(text);
  const auto inside = text.substr(1, text.size() - 2);
  std::string result;
  for (std::size_t i = 0; i < inside.size(); ++i) {
    if (inside[i] == '\\' && i + 1 < inside.size()) {
      const char next = inside[i + 1];
      if (next != '"' && next != '\'') result += '\\';
      result += next;
      ++i;
    } else {
      result += inside[i];
    }
  }
  return result;
}

// The separator of counters() as the field holds it: the inside of its string, escapes
// included.
std::string separatorOf(std::string_view part) {
  if (isOneCssString(part)) return std::string(part.substr(1, part.size() - 2));
  return std::string(dequote(part));
}

}  // namespace

std::string escapeCssString(std::string_view plain) {
  std::string result;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    const char c = plain[i];
    if (isLineBreak(c)) {
      if (c == '\r' && i + 1 < plain.size() && plain[i + 1] == '\n') ++i;
      result += "\\A";
      if (i + 1 < plain.size()) {
        const auto next = static_cast<unsigned char>(plain[i + 1]);
        if (isAsciiHex(next) || next == ' ' || next == '\t') result += ' ';
      }
    } else if (c == '"') {
      result += "\\\"";
    } else {
      result += c;
    }
  }
  return result;
}

std::string unescapeCssString(std::string_view escaped) {
  std::string result;
  std::size_t i = 0;
  while (i < escaped.size()) {
    if (escaped[i] != '\\' || i + 1 == escaped.size()) {
      result += escaped[i++];
      continue;
    }
    const char next = escaped[i + 1];
    const bool moreHex = i + 2 < escaped.size() && isAsciiHex(static_cast<unsigned char>(escaped[i + 2]));
    if ((next == 'A' || next == 'a') && !moreHex) {
      result += kReturn;
      i += 2;
      if (i < escaped.size() && (escaped[i] == ' ' || escaped[i] == '\t')) ++i;
    } else if (next == '"' || next == '\'') {
      result += next;
      i += 2;
    } else {
      result += escaped.substr(i, 2);
      i += 2;
    }
  }
  return result;
}

std::string_view stringItemText(std::string_view item) { return dequote(item); }

std::string urlItem(std::string_view address) {
  const bool needsQuotes = std::any_of(address.begin(), address.end(), [](char c) {
    return isWhitespace(static_cast<unsigned char>(c)) || c == '(' || c == ')' || c == '"' || c == '\'' || c == ',';
  });
  if (!needsQuotes || isOneCssString(address)) return "url(" + std::string(address) + ")";
  return "url(" + enquoteString(address) + ")";
}

std::string attrItem(std::string_view name) { return "attr(" + std::string(name) + ")"; }

std::string functionArgument(std::string_view item) {
  if (const auto open = item.find('('); open != std::string_view::npos) item.remove_prefix(open + 1);
  if (const auto close = item.rfind(')'); close != std::string_view::npos) item = item.substr(0, close);
  return stringContent(trim(item));
}

CounterItem CounterItem::parse(std::string_view item) {
  CounterItem counter;
  std::string_view rest = item;
  if (const auto open = item.find('('); open != std::string_view::npos) {
    counter.counters = containsIgnoreCase(item.substr(0, open + 1), "counters");
    rest = item.substr(open + 1);
  }
  if (const auto close = findCss(rest, ')'); close != std::string_view::npos) rest = rest.substr(0, close);
  std::vector<std::string_view> parts;
  for (const auto part : splitCss(rest, ',')) parts.push_back(trim(part));
  parts.resize(std::max<std::size_t>(parts.size(), 3));
  counter.identifier = std::string(parts[0]);
  if (!counter.counters) {
    counter.style = std::string(parts[1]);
  } else if (!parts[1].empty() && !isOneCssString(parts[1]) && parts[2].empty()) {
    // An older counters() without its separator string: the one word after the name is
    // the style.
    counter.style = std::string(parts[1]);
  } else {
    counter.separator = separatorOf(parts[1]);
    counter.style = std::string(parts[2]);
  }
  return counter;
}

std::string CounterItem::text() const {
  if (identifier.empty()) return {};
  std::vector<std::string> arguments{identifier};
  if (counters) arguments.push_back(separator.empty() ? "\"\"" : enquoteString(separator));
  if (!style.empty()) arguments.push_back(style);
  return (counters ? "counters(" : "counter(") + listToString(arguments, ", ") + ")";
}

}  // namespace qw

#include "editors/selectors/selector_text.h"

#include "base/css_split.h"
#include "base/text.h"
#include "document/css_selector.h"
#include "properties/content_properties.h"
#include "properties/keywords.h"

namespace qw {

namespace {

std::vector<std::string> toStrings(KeywordList list) { return {list.begin(), list.end()}; }

}  // namespace

std::vector<std::string> splitMembers(std::string_view text, char separator) {
  std::vector<std::string> members;
  for (std::string_view piece : splitCss(text, separator)) {
    piece = trim(piece);
    if (!piece.empty()) members.emplace_back(piece);
  }
  return members;
}

std::string joinMembers(const std::vector<std::string>& members, char separator) {
  switch (separator) {
    case ',':
      return listToString(members, ", ");
    case ' ':
      return listToString(members, " ");
    default:
      return listToString(members, std::string(1, separator));
  }
}

std::string entryElement(std::string_view entry) { return std::string(entry.substr(0, entry.find(' '))); }

const std::vector<std::string>& htmlSetNames() {
  static const std::vector<std::string> names{"Simple Set", "Table Set", "Form Set",
                                              "Text Set",   "HTML 3.2",  "HTML 4.0"};
  return names;
}

std::vector<std::string> htmlSet(std::string_view name) {
  if (name == "HTML 4.0") return toStrings(html40Set());
  if (name == "HTML 3.2") return toStrings(html32Set());
  if (name == "Simple Set") return toStrings(htmlSimpleSet());
  if (name == "Form Set") return toStrings(htmlFormSet());
  if (name == "Table Set") return toStrings(htmlTableSet());
  return toStrings(htmlTextSet());
}

std::string attributeValueToStore(std::string_view typed) {
  std::string_view value = typed;
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  std::string stored;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c == '\\' && i + 1 < value.size()) {
      stored += value.substr(i, 2);
      ++i;
      continue;
    }
    if (c == '"') stored += '\\';
    stored += c;
  }
  // A lone backslash at the end would escape the closing quote.
  if (!stored.empty() && stored.back() == '\\' && (stored.size() < 2 || stored[stored.size() - 2] != '\\')) {
    stored += '\\';
  }
  return stored;
}

const std::vector<std::string>& attributeKinds() {
  static const std::vector<std::string> kinds{"is set", "is set to", "includes"};
  return kinds;
}

std::string attributeKindOf(const CssAttributeSelector& selector) {
  if (!selector.attributeValue()) return "is set";
  return selector.isExactMatch() ? "is set to" : "includes";
}

void setAttributeTest(CssAttributeSelector& selector, const std::string& name, std::string_view kind,
                      std::string_view value) {
  const std::string stored = kind == "is set" ? std::string() : attributeValueToStore(value);
  selector.setAttributeValue(stored);
  selector.setExactMatch(kind == "is set to" && !stored.empty());
  selector.setAttribute(name);
}

std::optional<std::string> matchItem(const std::vector<std::string>& items, std::string_view value) {
  for (const auto& item : items)
    if (equalsIgnoreCase(item, value)) return item;
  return std::nullopt;
}

std::optional<long> readCount(std::string_view text) {
  text = trim(text);
  if (text.empty() || text.size() > 9) return std::nullopt;
  long value = 0;
  for (char c : text) {
    if (!isAsciiDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::string rowColumnChoice(const RowColumnParts& parts) {
  const std::string c = lowercase(parts.pseudoClass);
  if (c == "column-odd" || c == "row-odd") return "every odd";
  if (c == "column-even" || c == "row-even") return "every even";
  if (parts.everyNth) {
    const auto k = readCount(*parts.everyNth);
    if (!k || *k <= 1) return "every";
    return "every " + makeOrdinalNumber(*k);
  }
  const auto k = readCount(parts.startingAt);
  if (!k || *k == 0) return "every";
  return "the " + makeOrdinalNumber(*k);
}

RowColumnParts rowColumnParts(std::string_view choice, std::string_view rowOrColumn, std::string_view startField) {
  RowColumnParts parts;
  const bool odd = choice == "every odd";
  const bool even = choice == "every even";
  if (odd || even) {
    parts.pseudoClass = std::string(rowOrColumn == "row" ? "row" : "column") + (odd ? "-odd" : "-even");
  } else {
    parts.pseudoClass = std::string(rowOrColumn);
  }
  const bool numbered = choice.starts_with("the ");
  parts.startingAt = std::string(startField);
  if (numbered && choice.size() > 6) {
    const auto number = choice.substr(4, choice.size() - 6);
    if (readCount(number)) parts.startingAt = std::string(number);
  }
  if (numbered) {
    parts.everyNth = std::nullopt;
  } else if (choice == "every") {
    parts.everyNth = "1";
  } else if (odd || even) {
    parts.everyNth = "2";
  } else if (choice.size() > 8) {
    const auto number = readCount(choice.substr(6, choice.size() - 8));
    parts.everyNth = number ? std::to_string(*number) : "1";
  } else {
    parts.everyNth = "1";
  }
  return parts;
}

std::optional<std::string> countChoice(std::string_view word, std::string_view count) {
  const auto k = readCount(count);
  if (!k || *k == 0) return std::nullopt;
  return std::string(word) + " " + makeOrdinalNumber(*k);
}

}  // namespace qw

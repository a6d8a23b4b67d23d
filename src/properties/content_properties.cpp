#include "properties/content_properties.h"

#include "base/css_split.h"
#include "base/text.h"
#include "properties/keywords.h"
#include "properties/value_recognisers.h"

namespace qw {

namespace {

void clear(bool* whole) {
  if (whole) *whole = false;
}

bool isQuote(char c) { return c == '"' || c == '\''; }
bool isSpace(char c) { return isWhitespace(static_cast<unsigned char>(c)); }

// A function word such as url(x): closed when its bracket closes at the word's end.
bool isClosedFunction(std::string_view word) {
  const auto open = word.find('(');
  return skipCssUnit(word, open) == word.size() && word.back() == ')';
}

}  // namespace

std::vector<std::string> contentStringToList(std::string_view text, bool* whole) {
  std::vector<std::string> items;
  std::size_t i = 0;
  while (i < text.size()) {
    if (isSpace(text[i])) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    if (isQuote(text[i])) {
      i = skipCssUnit(text, i);
      const auto string = text.substr(start, i - start);
      if (!isOneCssString(string)) clear(whole);
      items.emplace_back(string);
      continue;
    }
    while (i < text.size() && !isSpace(text[i]) && !isQuote(text[i])) i = skipCssUnit(text, i);
    const auto word = text.substr(start, i - start);
    if (const auto open = word.find('('); open != std::string_view::npos) {
      if (isAttr(word) || isUrl(word) || isCounter(word)) {
        if (!isClosedFunction(word)) clear(whole);
        items.push_back(lowercase(word.substr(0, open)) + std::string(word.substr(open)));
      } else {
        clear(whole);
        items.emplace_back(word);
      }
    } else if (isContentKeyword(word)) {
      items.push_back(lowercase(word));
    } else {
      clear(whole);
      items.push_back(enquoteString(word));
    }
  }
  return items;
}

CounterValue parseCounterValue(std::string_view text) {
  text = trim(text);
  if (text.empty() || equalsIgnoreCase(text, "none") || equalsIgnoreCase(text, "inherit")) {
    return {lowercase(text), {}};
  }
  const auto words = splitCss(text, ' ');
  CounterValue value;
  for (std::size_t i = 0; i < words.size();) {
    if (i + 1 == words.size()) {
      value.entries.push_back({std::string(words[i]), ""});
      break;
    }
    if (isNumber(words[i + 1])) {
      value.entries.push_back({std::string(words[i]), std::string(words[i + 1])});
      i += 2;
    } else {
      value.entries.push_back({std::string(words[i])});
      i += 1;
    }
  }
  return value;
}

std::string makeOrdinalNumber(long long n) {
  const long long lastTwo = (n < 0 ? -n : n) % 100;
  const char* suffix = "th";
  if (lastTwo < 11 || lastTwo > 13) {
    switch (lastTwo % 10) {
      case 1:
        suffix = "st";
        break;
      case 2:
        suffix = "nd";
        break;
      case 3:
        suffix = "rd";
        break;
      default:
        break;
    }
  }
  return std::to_string(n) + suffix;
}

ContentProperty::ContentProperty() : CssProperty(PropertyId::Content), items_{""} {}

std::string ContentProperty::getValue() const { return "content: " + listToString(items_, " "); }

bool ContentProperty::setValue(std::string_view value) {
  value = trim(value);
  if (value.empty() || equalsIgnoreCase(value, "inherit")) {
    items_ = {lowercase(value)};
    return true;
  }
  bool whole = true;
  items_ = contentStringToList(value, &whole);
  return whole;
}

PropertyPtr ContentProperty::clone() const { return makePiece<ContentProperty>(*this); }

QuotesProperty::QuotesProperty() : CssProperty(PropertyId::Quotes) {}

std::string QuotesProperty::getValue() const {
  if (pairs_.empty()) return "quotes: " + text_;
  std::vector<std::string> strings;
  for (const auto& [open, close] : pairs_) {
    strings.push_back(enquoteString(open));
    strings.push_back(enquoteString(close));
  }
  return "quotes: " + listToString(strings, " ");
}

bool QuotesProperty::setValue(std::string_view value) {
  value = trim(value);
  pairs_.clear();
  const auto pieces = splitCss(value, ' ');
  if (pieces.size() <= 1) {
    const bool keyword = equalsIgnoreCase(value, "none") || equalsIgnoreCase(value, "inherit");
    text_ = keyword ? lowercase(value) : std::string(value);
    return true;
  }
  text_.clear();
  bool whole = pieces.size() % 2 == 0;
  for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
    pairs_.emplace_back(pieces[i], pieces[i + 1]);
    whole = whole && isOneCssString(pieces[i]) && isOneCssString(pieces[i + 1]);
  }
  return whole;
}

PropertyPtr QuotesProperty::clone() const { return makePiece<QuotesProperty>(*this); }

CounterProperty::CounterProperty(PropertyId id) : CssProperty(id) {}

std::string CounterProperty::getValue() const {
  if (!value_.isList()) return name() + ": " + value_.text;
  std::vector<std::string> entries;
  for (const auto& entry : value_.entries) entries.push_back(listToString(entry, " "));
  return name() + ": " + listToString(entries, " ");
}

bool CounterProperty::setValue(std::string_view value) {
  value_ = parseCounterValue(value);
  return true;
}

PropertyPtr CounterProperty::clone() const { return makePiece<CounterProperty>(*this); }

}  // namespace qw

// Generated content: content (strings, functions and quote keywords), quotes (pairs of
// strings) and the two counter properties (names with optional numbers). None of them has
// an allowed set: what they read they keep.
#pragma once

#include <vector>

#include "properties/css_property.h"

namespace qw {

// The items of a content value in order: each string as written with its quotes, each
// attr(), url(), counter() and counters() to its closing bracket, each quote keyword; any
// other word is put in quotes. `whole` is cleared when a word had to be quoted, a string
// or a function is not closed, or a function is none of the four.
std::vector<std::string> contentStringToList(std::string_view text, bool* whole = nullptr);

// A counter value: "", "none" and "inherit" stay text; anything else is a list of entries
// of a name and the number after it, a name alone when another name follows, and a name
// with an empty number when it ends the value.
struct CounterValue {
  std::string text;
  std::vector<std::vector<std::string>> entries;
  bool isList() const { return !entries.empty(); }
};
CounterValue parseCounterValue(std::string_view text);

// 1st, 2nd, 3rd, 4th, 11th, 12th, 13th, 21st, 111th.
std::string makeOrdinalNumber(long long n);

class ContentProperty : public CssProperty {
 public:
  ContentProperty();
  std::string getValue() const override;
  bool setValue(std::string_view value) override;
  PropertyPtr clone() const override;
  // The items, or the one text "inherit" or "".
  const std::vector<std::string>& items() const { return items_; }

 private:
  std::vector<std::string> items_;
};

class QuotesProperty : public CssProperty {
 public:
  QuotesProperty();
  std::string getValue() const override;
  // Strings are read whole and written as read; a value of one piece ("none") is kept as
  // one text, and an odd string at the end is dropped.
  bool setValue(std::string_view value) override;
  PropertyPtr clone() const override;
  // The pairs of open and close strings with their quotes; empty when the value is a text.
  const std::vector<std::pair<std::string, std::string>>& pairs() const { return pairs_; }

 private:
  std::string text_;
  std::vector<std::pair<std::string, std::string>> pairs_;
};

// counter-increment and counter-reset.
class CounterProperty : public CssProperty {
 public:
  explicit CounterProperty(PropertyId id);
  std::string getValue() const override;
  bool setValue(std::string_view value) override;
  PropertyPtr clone() const override;
  const CounterValue& value() const { return value_; }

 private:
  CounterValue value_;
};

}  // namespace qw

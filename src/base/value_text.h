// Stored values and their text form. Settings that are not plain texts are kept as one
// line of text: TRUE, FALSE, NULL, numbers, quoted texts, lists in parentheses and points,
// colours and rectangles in braces. Reading that text gives back an equal value; a text
// that is not exactly one complete text form reads back as the text itself.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"

namespace qw {

// One value of any of the kinds that the text form knows. Values are immutable and cheap
// to copy. Each as...() answers the value when it is of that kind and nothing otherwise.
class StoredValue {
 public:
  // Nothing at all: NULL.
  StoredValue();
  explicit StoredValue(bool flag);
  explicit StoredValue(std::int32_t number);
  explicit StoredValue(double number);
  explicit StoredValue(std::string text);
  explicit StoredValue(std::string_view text);
  explicit StoredValue(const char* text);
  explicit StoredValue(std::vector<StoredValue> items);
  explicit StoredValue(const std::vector<std::string>& texts);
  explicit StoredValue(Point point);
  explicit StoredValue(Rect rect);
  explicit StoredValue(RgbColor color);
  // The two special values of the value model.
  static StoredValue none();
  static StoredValue undefined();

  // Reads a text form. Never fails: a text that is not exactly one complete text form
  // (two words, an unclosed list, a blank text) gives a text value holding it unchanged.
  static StoredValue fromText(std::string_view text);

  // The text form, which fromText() reads back as an equal value. Texts are quoted.
  std::string toText() const;
  // A text as it is; any other value in its text form.
  std::string toString() const;

  bool isNothing() const;
  std::optional<bool> asBool() const;
  std::optional<std::int32_t> asInteger() const;
  std::optional<double> asReal() const;
  std::optional<std::string> asText() const;
  std::optional<std::vector<StoredValue>> asList() const;
  // A list whose items are all texts.
  std::optional<std::vector<std::string>> asTextList() const;
  std::optional<Point> asPoint() const;
  std::optional<Rect> asRect() const;

  friend bool operator==(const StoredValue& a, const StoredValue& b);

 private:
  friend struct ValueAccess;
  struct Data;
  explicit StoredValue(std::shared_ptr<const Data> data);
  std::shared_ptr<const Data> data_;
};

// The items joined with the separator between each two: a text item as it is, any other
// item in its text form (nothing as "NULL").
std::string listToString(const std::vector<StoredValue>& items, std::string_view separator);

}  // namespace qw

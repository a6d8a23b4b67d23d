// The record of every property class: its name, the values it allows, its default and
// initial value, and the family of code that reads and writes it. Everything else about
// a property is derived from its row.
#pragma once

#include <string_view>

#include "properties/css_property.h"
#include "properties/css_value.h"

namespace qw {

enum class Family : std::uint8_t {
  Simple,        // one value, converted and held against the set
  Words,         // each blank-separated word held against the set, written joined
  BoxShorthand,  // margin and padding
  Background,
  BorderEdge,
  Font,
  FontFamily,
  Content,
  Quotes,
  Counter,
  TextShadow,
  Generic,
};

// How a value text becomes a unit before the set judges it.
enum class Conversion : std::uint8_t { General, Identifier };

struct PropertyRow {
  PropertyId id;
  std::string_view name;
  Family family;
  ValueSet set;
  std::string_view fallback;  // what replaces a value the set does not allow
  std::string_view initial;   // what a new property holds
  ValueKind fallbackKind = ValueKind::Text;
  Conversion conversion = Conversion::General;
  bool omitWhenEmpty = false;  // writes nothing at all while its value is empty
};

const PropertyRow& propertyRow(PropertyId id);

inline CssUnit fallbackOf(const PropertyRow& row) { return {row.fallbackKind, std::string(row.fallback)}; }
inline CssUnit initialOf(const PropertyRow& row) { return {row.fallbackKind, std::string(row.initial)}; }

// The unit a value text becomes for a property of this row.
CssUnit convertFor(const PropertyRow& row, std::string_view text, bool* whole = nullptr);

}  // namespace qw

// The explanation palette's articles: one per property, each saying what the property does,
// the values it takes, its default, whether it is inherited and how best to use it. The texts
// are kept in data/explanations and compiled in.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace qw {

// A property name as the pages ask for it ("whitespace" for white-space) and its article,
// with CR LF line breaks. Both views stay valid for the life of the program.
struct PropertyExplanation {
  std::string_view name;
  std::string_view text;
};

// Every explanation, in stored order.
std::span<const PropertyExplanation> propertyExplanations();

// The first explanation stored under the name, if there is one.
std::optional<PropertyExplanation> getPropertyExplanation(std::string_view name);

}  // namespace qw

#include "properties/explanations.h"

#include <algorithm>

#include "data/embedded.h"

namespace qw {

namespace {

const TextTables& explanationTable() {
  static const TextTables tables = readEntryTable(data::explanations());
  return tables;
}

}  // namespace

std::span<const PropertyExplanation> propertyExplanations() { return explanationTable().tables.front().entries; }

std::optional<PropertyExplanation> getPropertyExplanation(std::string_view name) {
  const auto explanations = propertyExplanations();
  const auto found = std::ranges::find(explanations, name, &PropertyExplanation::subject);
  if (found == explanations.end()) return std::nullopt;
  return *found;
}

}  // namespace qw

#include "properties/explanations.h"

#include <algorithm>
#include <vector>

#include "data/embedded.h"
#include "properties/text_table.h"

namespace qw {

namespace {

// The views point into the entries, which are never changed after they are read.
class ExplanationTable {
 public:
  ExplanationTable() : entries_(std::move(readEntryTable(data::explanations()).tables.front().entries)) {
    for (const auto& entry : entries_) views_.push_back({entry.subject, entry.text});
  }
  ExplanationTable(const ExplanationTable&) = delete;
  ExplanationTable& operator=(const ExplanationTable&) = delete;
  ~ExplanationTable() = default;

  std::span<const PropertyExplanation> views() const { return views_; }

 private:
  std::vector<TextEntry> entries_;
  std::vector<PropertyExplanation> views_;
};

const ExplanationTable& explanationTable() {
  static const ExplanationTable table;
  return table;
}

}  // namespace

std::span<const PropertyExplanation> propertyExplanations() { return explanationTable().views(); }

std::optional<PropertyExplanation> getPropertyExplanation(std::string_view name) {
  const auto explanations = propertyExplanations();
  const auto found = std::ranges::find(explanations, name, &PropertyExplanation::name);
  if (found == explanations.end()) return std::nullopt;
  return *found;
}

}  // namespace qw

#include "properties/compatibility.h"

#include <algorithm>
#include <fstream>

#include "base/value_text.h"
#include "data/embedded.h"
#include "properties/explanations.h"

namespace qw {

namespace {

const TextTables& warningTables() {
  static const TextTables tables = readBrowserTables(data::warnings());
  return tables;
}

StoredValue asStoredList(std::span<const TextEntry> entries) {
  std::vector<StoredValue> items;
  items.reserve(entries.size());
  for (const auto& entry : entries) items.emplace_back(std::vector<std::string>{entry.subject, entry.text});
  return StoredValue(std::move(items));
}

[[nodiscard]] bool writeWholeFile(const std::filesystem::path& path, std::string_view contents) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  out.close();
  return !out.fail();
}

}  // namespace

std::span<const CompatibilityWarning> compatibilityWarnings(std::string_view browserKey) {
  for (const auto& table : warningTables().tables) {
    if (table.name == browserKey) return table.entries;
  }
  return {};
}

std::optional<CompatibilityWarning> getCompatibilityWarning(std::string_view browserKey, std::string_view subject) {
  const auto warnings = compatibilityWarnings(browserKey);
  const auto found = std::ranges::find(warnings, subject, &CompatibilityWarning::subject);
  if (found == warnings.end()) return std::nullopt;
  return *found;
}

std::vector<std::string> compatibilityProblemProperties(std::string_view browserKey) {
  std::vector<std::string> subjects;
  for (const auto& warning : compatibilityWarnings(browserKey)) subjects.push_back(warning.subject);
  return subjects;
}

bool isCompatibilityProblem(std::string_view browserKey, std::string_view subject) {
  const auto warnings = compatibilityWarnings(browserKey);
  return std::ranges::find(warnings, subject, &CompatibilityWarning::subject) != warnings.end();
}

std::vector<ExportedTable> compatibilityExport() {
  const auto warningsOf = [](std::string_view key) { return asStoredList(compatibilityWarnings(key)).toText(); };
  const auto nothing = StoredValue(std::vector<StoredValue>{}).toText();
  return {
      {"CSS Property Explanations", asStoredList(propertyExplanations()).toText()},
      {"CSS1 Compatability Warnings", warningsOf("CSS1")},
      {"CSS2 Compatability Warnings", nothing},
      {"IE3.0 Compatability Problem Properties", nothing},
      {"IE4.0 Compatability Warnings", warningsOf("IE4.0")},
      {"IE5 Compatability Warnings", warningsOf("IE5")},
      {"NS4.0 Compatability Warnings", warningsOf("NS4.0")},
      {"NS6 Compatability Warnings", warningsOf("NS6")},
  };
}

bool exportCompatibility(const std::optional<std::filesystem::path>& chosenFile) {
  if (!chosenFile) return true;
  const auto folder = chosenFile->parent_path();
  for (const auto& table : compatibilityExport()) {
    if (!writeWholeFile(folder / table.name, table.contents)) return false;
  }
  return true;
}

}  // namespace qw

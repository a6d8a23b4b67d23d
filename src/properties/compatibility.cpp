#include "properties/compatibility.h"

#include <algorithm>
#include <fstream>

#include "base/value_text.h"
#include "data/embedded.h"
#include "properties/text_table.h"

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

std::span<const TextEntry> tableOf(std::string_view browser) {
  for (const auto& table : warningTables().tables) {
    if (table.name == browser) return table.entries;
  }
  return {};
}

[[nodiscard]] bool writeWholeFile(const std::filesystem::path& path, std::string_view contents) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  out.close();
  return !out.fail();
}

}  // namespace

std::optional<CompatibilityWarning> getCompatibilityWarning(std::string_view browser, std::string_view subject) {
  const auto table = tableOf(browser);
  const auto found = std::ranges::find(table, subject, &TextEntry::subject);
  if (found == table.end()) return std::nullopt;
  return CompatibilityWarning{found->subject, found->text, {}};
}

std::vector<CompatibilityWarning> compatibilityWarnings(std::string_view browser) {
  std::vector<CompatibilityWarning> warnings;
  for (const auto& entry : tableOf(browser)) warnings.push_back({entry.subject, entry.text, {}});
  return warnings;
}

std::vector<std::string_view> compatibilityProblemProperties(std::string_view browser) {
  std::vector<std::string_view> subjects;
  for (const auto& entry : tableOf(browser)) subjects.push_back(entry.subject);
  return subjects;
}

bool isCompatibilityProblem(std::span<const std::string> targetedBrowsers, std::string_view subject) {
  return std::ranges::any_of(targetedBrowsers, [subject](const std::string& browser) {
    const auto table = tableOf(browser);
    return std::ranges::find(table, subject, &TextEntry::subject) != table.end();
  });
}

std::vector<ExportedTable> compatibilityExport() {
  const auto warningsOf = [](std::string_view key) { return asStoredList(tableOf(key)).toText(); };
  std::vector<TextEntry> explanations;
  for (const auto& explanation : propertyExplanations())
    explanations.push_back({std::string(explanation.name), std::string(explanation.text)});
  const auto nothing = StoredValue(std::vector<StoredValue>{}).toText();
  return {
      {"CSS Property Explanations", asStoredList(explanations).toText()},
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
  // Stops at the first table that cannot be written.
  return std::ranges::all_of(compatibilityExport(), [&folder](const auto& table) {
    return writeWholeFile(folder / table.name, table.contents);
  });
}

}  // namespace qw

// What each target browser lacks. A style sheet targets browsers by key ("CSS1", "CSS2",
// "NS4.0", "NS6", "IE4.0", "IE5", "IE3.0"); five keys have a table of warnings, each about a
// subject: a property name as the pages name their warning buttons, a kind of selector
// ("Child Selector"), an @rule ("@media Rule") or a topic ("inheritance"). The texts are kept
// in data/warnings and compiled in. Keys and subjects compare whole and with case.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "properties/explanations.h"

namespace qw {

struct CompatibilityWarning {
  std::string subject;
  std::string text;   // prose with CR LF line breaks
  std::string third;  // always empty; the palette uses the first two
  friend bool operator==(const CompatibilityWarning&, const CompatibilityWarning&) = default;
};

// The first warning of the browser's table about the subject. "CSS2", "IE3.0" and unknown
// keys have none.
std::optional<CompatibilityWarning> getCompatibilityWarning(std::string_view browser, std::string_view subject);

// A browser's whole table, in stored order, repeated subjects included.
std::vector<CompatibilityWarning> compatibilityWarnings(std::string_view browser);

// The subjects of a browser's table, repeats kept: what a style sheet asks before it shows a
// warning button. None for any other key.
std::vector<std::string_view> compatibilityProblemProperties(std::string_view browser);

// Whether any of the targeted browsers lists the subject.
bool isCompatibilityProblem(std::span<const std::string> targetedBrowsers, std::string_view subject);

// The tables as they are exported, in order: the name of each, which names its file, and the
// text form of its list of (subject, text) lists.
struct ExportedTable {
  std::string name;
  std::string contents;
};
std::vector<ExportedTable> compatibilityExport();

// Writes each exported table into a file of its name, in the folder of `chosenFile` (the file
// the user picked in a save dialog offered "untitled"). Without a file, because the user
// cancelled, nothing is written. False when a file could not be written; the files before it
// stay written.
[[nodiscard]] bool exportCompatibility(const std::optional<std::filesystem::path>& chosenFile);

}  // namespace qw

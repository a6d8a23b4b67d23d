// What each target browser lacks. A style sheet targets browsers by key ("CSS1", "CSS2",
// "NS4.0", "NS6", "IE4.0", "IE5", "IE3.0"); each of five keys has a table of warnings, one
// per subject: a property name as the pages name their warning buttons, a kind of selector
// ("Child Selector"), an @rule ("@media Rule") or a topic ("inheritance"). The texts are
// kept in data/warnings and compiled in. Keys and subjects are compared case-sensitively.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "properties/text_table.h"

namespace qw {

// A warning: the subject it is about and the prose shown for it, with CR LF line breaks.
using CompatibilityWarning = TextEntry;

// The warning table of a browser key, in its stored order. A subject may stand twice; the
// first entry is the one shown. "CSS2", "IE3.0" and unknown keys have an empty table.
std::span<const CompatibilityWarning> compatibilityWarnings(std::string_view browserKey);

// The first warning of the browser about the subject, if it has one.
std::optional<CompatibilityWarning> getCompatibilityWarning(std::string_view browserKey, std::string_view subject);

// The subjects of the browser's table in stored order, repeats kept: what a style sheet
// asks before it shows a warning button. Empty for "IE3.0", "CSS2" and unknown keys.
std::vector<std::string> compatibilityProblemProperties(std::string_view browserKey);

// Whether the browser's table holds the subject.
bool isCompatibilityProblem(std::string_view browserKey, std::string_view subject);

// The tables as they are exported, in order: the name of each (which names its file) and
// the text form of its list of (subject, text) lists.
struct ExportedTable {
  std::string name;
  std::string contents;
};
std::vector<ExportedTable> compatibilityExport();

// Writes each exported table into a file of its name, in the folder of `chosenFile` (the
// file the user picked in a save dialog offered "untitled"). Without a file, because the
// user cancelled, nothing is written. False when a file could not be written; the files
// before it stay written.
[[nodiscard]] bool exportCompatibility(const std::optional<std::filesystem::path>& chosenFile);

}  // namespace qw

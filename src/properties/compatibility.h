// What each targeted browser lacks, and what each property does. A browser key names a
// target ("CSS1", "NS4.0", "NS6", "IE4.0", "IE5"); "CSS2" and "IE3.0" have no warnings.
// Subjects are property names as the pages name them, selector kinds and @rules; keys and
// subjects compare whole and with case.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qw {

struct CompatibilityWarning {
  std::string subject;
  std::string text;
  std::string third;  // always empty; the palette uses the first two
  friend bool operator==(const CompatibilityWarning&, const CompatibilityWarning&) = default;
};

// The first warning of the browser's table about the subject.
std::optional<CompatibilityWarning> getCompatibilityWarning(std::string_view browser, std::string_view subject);

// A browser's whole table, in stored order, repeated subjects included.
std::vector<CompatibilityWarning> compatibilityWarnings(std::string_view browser);

// The subjects of a browser's table, repeats kept; none for any other key.
std::vector<std::string_view> compatibilityProblemProperties(std::string_view browser);

// Whether any of the targeted browsers lists the subject.
bool isCompatibilityProblem(std::span<const std::string> targetedBrowsers, std::string_view subject);

struct PropertyExplanation {
  std::string_view name;
  std::string_view text;
};

// The article about a property; white-space is found as "whitespace".
std::optional<PropertyExplanation> getPropertyExplanation(std::string_view name);
std::span<const PropertyExplanation> propertyExplanations();

}  // namespace qw

// The text work of the selector editors, apart from their windows: cutting a compound
// selector into its members and joining them again, the element sets of the element lists,
// quoting attribute values, and the sentence of the row and column editor.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qw {

class CssAttributeSelector;

// The members of a compound selector joined by `separator` (',' for a group, ' ' for a
// contextual selector, '>' or '+'): cut only outside strings, brackets and parentheses,
// each trimmed, empty ones dropped.
std::vector<std::string> splitMembers(std::string_view text, char separator);
// The members joined as the selector writes them: ", ", " ", ">" or "+".
std::string joinMembers(const std::vector<std::string>& members, char separator);

// The element name of an element list's entry: "a (anchor)" gives "a".
std::string entryElement(std::string_view entry);
// The entries of one of the six element sets; any unknown name gives the text set.
std::vector<std::string> htmlSet(std::string_view name);
// The names of the element sets, as the "Use HTML Set" popup offers them.
const std::vector<std::string>& htmlSetNames();

// An attribute value as the selector stores it: enclosing quotes of either kind removed,
// and a double quote inside escaped, so that the written value stays one string.
std::string attributeValueToStore(std::string_view typed);

// The three attribute tests, as the popups of the attribute and link editors offer them.
const std::vector<std::string>& attributeKinds();
// The test that shows a stored one: "is set" without a value, "is set to" for an exact one.
std::string attributeKindOf(const CssAttributeSelector& selector);
// Writes the test of the controls into the selector; "is set" tests no value, whatever
// the value field holds.
void setAttributeTest(CssAttributeSelector& selector, const std::string& name, std::string_view kind,
                      std::string_view value);

// The first item of `items` that equals `value` without regard to case.
std::optional<std::string> matchItem(const std::vector<std::string>& items, std::string_view value);

// The row and column editor's sentence and the selector's four parts.
struct RowColumnParts {
  std::string pseudoClass;              // row, column, row-odd, ...
  std::string startingAt;               // a text
  std::optional<std::string> everyNth;  // an integer's text, or none
};
// The words the "Every nth" popup shows for a selector: "every", "every odd", "every 3rd",
// "the 4th"...
std::string rowColumnChoice(const RowColumnParts& parts);
// The selector's parts for a choice, the chooser's "row" or "column" and the start field.
RowColumnParts rowColumnParts(std::string_view choice, std::string_view rowOrColumn, std::string_view startField);
// "every 3rd" or "the 3rd" for a count read from the count dialog; none for an empty,
// zero, unreadable or too large count.
std::optional<std::string> countChoice(std::string_view word, std::string_view count);
// A whole integer of at most nine digits.
std::optional<long> readCount(std::string_view text);

}  // namespace qw

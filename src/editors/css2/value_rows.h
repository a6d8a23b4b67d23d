// The rows of the list-valued pages: a value cut into the rows its list shows, a row cut
// into the fields that edit it, and the fields put together into a row. The rows are what
// the page writes back, joined, so what is cut here must join again to the same value.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qw {

using ValueRows = std::vector<std::string>;

// quotes: one row for each pair of CSS strings ("(" ")"); a last string without its
// partner makes a row of its own.
ValueRows quotesRows(std::string_view value);
// The two fields of a pair: each string without one leading and one trailing double quote.
std::pair<std::string, std::string> quotesFields(std::string_view row);
// A pair typed into the fields; an empty field stays an empty string "".
std::string quotesRow(std::string_view opening, std::string_view closing);

// counter-reset and counter-increment: a name and the number after it ("chapter 1"), a
// name alone where another name follows ("a"), and a name with an empty number where it
// ends the value ("section ").
ValueRows counterRows(std::string_view value);
// The name and the number of a row; the number only when the row is exactly those two.
std::pair<std::string, std::string> counterFields(std::string_view row);
// The name, one blank and the number, which may be empty.
std::string counterRow(std::string_view identifier, std::string_view number);

// text-shadow: one row for each effect, cut at the commas outside brackets, so that
// rgb(255, 0, 0) stays inside its effect.
ValueRows shadowRows(std::string_view value);

// The rows as one value: joined with the separator, or the empty text for no rows.
std::string joinRows(const ValueRows& rows, std::string_view separator);

}  // namespace qw

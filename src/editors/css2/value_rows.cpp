#include "editors/css2/value_rows.h"

#include "base/css_split.h"
#include "base/text.h"
#include "properties/content_properties.h"

namespace qw {

namespace {

std::string quoteString(std::string_view text) { return text.empty() ? "\"\"" : enquoteString(text); }

}  // namespace

ValueRows quotesRows(std::string_view value) {
  const auto strings = splitCss(trim(value), ' ');
  ValueRows rows;
  for (std::size_t i = 0; i < strings.size(); i += 2) {
    std::string row(strings[i]);
    if (i + 1 < strings.size()) row += " " + std::string(strings[i + 1]);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::pair<std::string, std::string> quotesFields(std::string_view row) {
  const auto strings = splitCss(row, ' ');
  std::pair<std::string, std::string> fields;
  if (!strings.empty()) fields.first = std::string(dequote(strings[0]));
  if (strings.size() > 1) fields.second = std::string(dequote(strings[1]));
  return fields;
}

std::string quotesRow(std::string_view opening, std::string_view closing) {
  return quoteString(opening) + " " + quoteString(closing);
}

ValueRows counterRows(std::string_view value) {
  ValueRows rows;
  for (const auto& entry : parseCounterValue(value).entries) rows.push_back(listToString(entry, " "));
  return rows;
}

std::pair<std::string, std::string> counterFields(std::string_view row) {
  const auto pieces = stringToList(row, " ");
  if (pieces.size() == 2) return {pieces[0], pieces[1]};
  return {pieces.empty() ? std::string() : pieces[0], std::string()};
}

std::string counterRow(std::string_view identifier, std::string_view number) {
  return std::string(identifier) + " " + std::string(number);
}

ValueRows shadowRows(std::string_view value) {
  ValueRows rows;
  value = trim(value);
  if (value.empty()) return rows;
  for (const auto piece : splitCss(value, ',')) rows.emplace_back(trim(piece));
  return rows;
}

std::string joinRows(const ValueRows& rows, std::string_view separator) { return listToString(rows, separator); }

}  // namespace qw

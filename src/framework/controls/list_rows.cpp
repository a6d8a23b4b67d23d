#include "framework/controls/list_rows.h"

#include <algorithm>

namespace qw {

std::optional<int> rowOf(const Rows& rows, const std::string& text) {
  const auto found = std::find(rows.begin(), rows.end(), text);
  if (found == rows.end()) return std::nullopt;
  return int(found - rows.begin()) + 1;
}

RowNumbers rowsOf(const Rows& rows, const Rows& texts) {
  RowNumbers numbers;
  for (const auto& text : texts) {
    if (auto row = rowOf(rows, text)) numbers.push_back(*row);
  }
  return numbers;
}

Rows textsAt(const Rows& rows, const RowNumbers& numbers) {
  Rows texts;
  for (int n : numbers) {
    if (n < 1 || n > int(rows.size())) break;
    texts.push_back(rows[n - 1]);
  }
  return texts;
}

Rows withoutRows(const Rows& rows, const RowNumbers& numbers) {
  Rows rest;
  for (int i = 0; i < int(rows.size()); ++i) {
    if (std::find(numbers.begin(), numbers.end(), i + 1) == numbers.end()) rest.push_back(rows[i]);
  }
  return rest;
}

std::optional<std::string> rowText(const Rows& rows, int n) {
  if (n < 1 || n > int(rows.size())) return std::nullopt;
  return rows[n - 1];
}

Rows sortedEntries(const Rows& rows) {
  Rows sorted = rows;
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  return sorted;
}

std::optional<int> dragDestination(int from, int target, int rowCount) {
  const int destination = target >= from ? target : target + 1;
  if (destination <= 0 || destination > rowCount) return std::nullopt;
  return destination;
}

int rowAtPosition(int v, int firstTop, int rowHeight, int lastBottom, int rowCount) {
  if (rowCount <= 0 || rowHeight <= 0) return 0;
  if (v >= lastBottom) return rowCount;
  if (v < firstTop) return 0;
  return (v - firstTop) / rowHeight + 1;
}

}  // namespace qw

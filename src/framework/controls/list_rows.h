// The row and selection arithmetic of the list and choice controls, apart from their native
// windows. Rows and selections count from 1, as every caller of the controls does.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qw {

using Rows = std::vector<std::string>;
using RowNumbers = std::vector<int>;

// The first row that holds the text, or nothing.
std::optional<int> rowOf(const Rows& rows, const std::string& text);

// Each text's first row, in the order of the texts; texts that no row holds are left out.
RowNumbers rowsOf(const Rows& rows, const Rows& texts);

// The texts of the given rows in that order, up to the first number that names no row.
Rows textsAt(const Rows& rows, const RowNumbers& numbers);

// The rows without those numbered; numbers that name no row are ignored.
Rows withoutRows(const Rows& rows, const RowNumbers& numbers);

// The text of row n, or nothing when there is no such row.
std::optional<std::string> rowText(const Rows& rows, int n);

// The entries in the order a sorted native box shows them: ascending, each text once.
Rows sortedEntries(const Rows& rows);

// Where a dragged row lands: just below the row under the mouse (target), or nothing when
// that is outside the list. A target of 0 means above the first row.
std::optional<int> dragDestination(int from, int target, int rowCount);

// The row under a vertical position in the list's frame coordinates, given the top and
// height of row 1 and the bottom of the last row: 0 above row 1 (and for an empty list),
// the last row at or below the end of the rows.
int rowAtPosition(int v, int firstTop, int rowHeight, int lastBottom, int rowCount);

}  // namespace qw

#include "framework/controls/list_rows.h"

#include <gtest/gtest.h>

namespace qw {
namespace {

const Rows kFive = {"a", "b", "c", "d", "e"};

TEST(ListRows, FindsRowsByTextAndTextsByRow) {
  EXPECT_EQ(rowOf({"a", "b", "b"}, "b"), 2);
  EXPECT_EQ(rowOf(kFive, "x"), std::nullopt);
  EXPECT_EQ(rowsOf({"a", "b", "c"}, {"b", "x"}), (RowNumbers{2}));
  EXPECT_EQ(rowsOf({"a", "b", "c"}, {"c", "a"}), (RowNumbers{3, 1}));
  EXPECT_EQ(textsAt(kFive, {4, 2}), (Rows{"d", "b"}));
  EXPECT_EQ(textsAt(kFive, {2, 9, 1}), (Rows{"b"}));
  EXPECT_EQ(rowText(kFive, 5), "e");
  EXPECT_EQ(rowText(kFive, 0), std::nullopt);
  EXPECT_EQ(rowText(kFive, 6), std::nullopt);
}

TEST(ListRows, RemovesSelectedRowsAndSortsEntries) {
  EXPECT_EQ(withoutRows(kFive, {2, 4}), (Rows{"a", "c", "e"}));
  EXPECT_EQ(withoutRows(kFive, {7}), kFive);
  EXPECT_EQ(sortedEntries({"b", "a", "b"}), (Rows{"a", "b"}));
}

TEST(ListRows, DraggedRowLandsBelowTheRowUnderTheMouse) {
  const struct {
    int from, target;
    std::optional<int> destination;
  } cases[] = {
      {2, 4, 4},  // a c d b e
      {4, 2, 3},  // a b d c e
      {3, 3, 3},  // dropped on itself
      {3, 5, 5},  // below the last row
      {3, 1, 2},  // just above row 1 is target 1: second
      {3, 0, 1},  // above row 1: first
      {1, 0, 1},  // row 1 above itself stays
      {3, -1, std::nullopt},
      {3, 6, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dragDestination(c.from, c.target, 5), c.destination) << c.from << " to " << c.target;
  }
}

TEST(ListRows, RowUnderAPositionRoundsDownAndAnswersZeroAboveTheRows) {
  // Rows 16 high, row 1 from 2 to 18, five rows ending at 82.
  const struct {
    int v, row;
  } cases[] = {{2, 1}, {17, 1}, {18, 2}, {81, 5}, {82, 5}, {400, 5}, {1, 0}, {-13, 0}, {-40, 0}};
  for (const auto& c : cases) EXPECT_EQ(rowAtPosition(c.v, 2, 16, 82, 5), c.row) << c.v;
  EXPECT_EQ(rowAtPosition(5, 0, 0, 0, 0), 0) << "an empty list has no row and no height";
}

}  // namespace
}  // namespace qw

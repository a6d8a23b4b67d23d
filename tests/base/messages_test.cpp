#include "base/messages.h"

#include <gtest/gtest.h>

#include "base/errors.h"

namespace qw {
namespace {

TEST(Messages, KeysAreReducedBeforeTheyAreLookedUp) {
  EXPECT_EQ(reduceKey("Save Changes"), "SaveChanges");
  EXPECT_EQ(reduceKey("  *Can't Open!"), "CantOpen");
  EXPECT_EQ(reduceKey("12 ab-c"), "ab-c");
  EXPECT_EQ(getMessage("Undo"), "Undo");
  EXPECT_EQ(getMessage("No Such Key Here"), "NoSuchKeyHere");
  EXPECT_EQ(getNamedString("No Such Key"), "No Such Key");
  EXPECT_EQ(formatMessage("Undo Task", {"Redo", "Cut Statement"}), "Redo Cut Statement");
  EXPECT_EQ(lookUpName("Undo").kind, ResourceKind::String);
  EXPECT_EQ(lookUpName("undo").number, 0);
  EXPECT_EQ(getString("Sheet 1"), "Sheet 1");
  EXPECT_EQ(getString(""), "");
  EXPECT_EQ(getString(std::nullopt), "Untitled");
}

TEST(ErrorStore, AMessageWinsOverTheNumber) {
  setLastError(5);
  EXPECT_EQ(lastError(), "error 5");
  setLastErrorMessage("the disk is full");
  EXPECT_EQ(lastError(), "the disk is full");
  setLastError(0);
  EXPECT_EQ(lastError(), "");
}

}  // namespace
}  // namespace qw

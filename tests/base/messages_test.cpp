#include "base/messages.h"

#include <gtest/gtest.h>

#include <string>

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

std::string systemSentence(long code) {
  switch (code) {
    case 32:
      return "Sharing violation.\r\n";
    case 112:
      return "The disk is full.";
    case 1:
      return "DNS name does not exist.";
    default:
      return "Unknown # " + std::to_string(code);
  }
}

// A failed command shows "... because ^0." with the reason filled in: the system's sentence
// for an error number reads as a clause there, without a second full stop.
TEST(ErrorStore, TheTextOfANumberReadsAsAClause) {
  setErrorNamer(&systemSentence);
  const struct {
    long code;
    const char* reason;
  } cases[] = {
      {32, "sharing violation"},
      {112, "the disk is full"},
      {1, "DNS name does not exist"},
      {-5, "unknown # -5"},
  };
  for (const auto& c : cases) {
    setLastError(c.code);
    EXPECT_EQ(lastError(), c.reason);
  }
  setLastErrorMessage("Netscape could not be started.");
  EXPECT_EQ(lastError(), "Netscape could not be started.") << "a message is shown as it was written";
  setErrorNamer(nullptr);
  setLastError(0);
}

}  // namespace
}  // namespace qw

#include "properties/compatibility.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qw {
namespace {

TEST(Compatibility, TablesHoldTheirSubjectsInStoredOrder) {
  const struct {
    std::string_view browser;
    std::size_t count;
  } tables[] = {{"CSS1", 48}, {"IE4.0", 84}, {"IE5", 60},  {"NS4.0", 99},
                {"NS6", 34},  {"CSS2", 0},   {"IE3.0", 0}, {"ns6", 0}};
  for (const auto& t : tables) EXPECT_EQ(compatibilityProblemProperties(t.browser).size(), t.count) << t.browser;
  const auto ns4 = compatibilityProblemProperties("NS4.0");
  EXPECT_EQ(std::count(ns4.begin(), ns4.end(), "display"), 2);
  EXPECT_EQ(compatibilityWarnings("IE5").size(), 60u);
}

TEST(Compatibility, TheFirstEntryOfASubjectCounts) {
  EXPECT_EQ(getCompatibilityWarning("CSS1", "text-shadow"),
            (CompatibilityWarning{"text-shadow",
                                  "text-shadow is a CSS2 property. It is not part of the CSS1 recommendation.", ""}));
  EXPECT_EQ(getCompatibilityWarning("CSS1", "print margin-right")->text,
            "print-margin-right is part of the CSS2 recommendation, and is not part of CSS1.");
  EXPECT_EQ(getCompatibilityWarning("CSS1", "widows")->text,
            "widows is part of the CSS2 recommendation, and is not part of CSS1.");
  EXPECT_EQ(getCompatibilityWarning("IE4.0", "clip")->text,
            "clip is not supported  by Internet Explorer 4 and 4.5 for Macintosh and 4 for Windows.");
  EXPECT_EQ(getCompatibilityWarning("IE5", "marker-offset")->text,
            "marker-offset is not supported by Internet Explorer 5 or 5.5 for Windows. It is supported by Internet "
            "Explorer 5 for Macintosh.");
  EXPECT_EQ(getCompatibilityWarning("IE5", "table-layout"), (CompatibilityWarning{"table-layout", "", ""}));
  EXPECT_EQ(getCompatibilityWarning("NS4.0", "cursor")->text,
            "cursor is not supported  by Navigator 4 (all versions) for Macintosh and Windows.");
  EXPECT_EQ(getCompatibilityWarning("NS6", "right")->text,
            "right has buggy support in Navigator 6 (all versions) for Macintosh and Windows.");
  EXPECT_NE(getCompatibilityWarning("NS6", "font-family")->text.find("cursive font.\r\nSystem font values"),
            std::string::npos);
}

TEST(Compatibility, UnknownBrowsersAndSubjectsHaveNoWarning) {
  EXPECT_FALSE(getCompatibilityWarning("CSS2", "text-shadow"));
  EXPECT_FALSE(getCompatibilityWarning("IE3.0", "display"));
  EXPECT_FALSE(getCompatibilityWarning("ie5", "display"));
  EXPECT_FALSE(getCompatibilityWarning("CSS1", "color"));
  EXPECT_FALSE(getCompatibilityWarning("NS6", "marker-offset"));
  const std::vector<std::string> targets = {"CSS2", "NS6"};
  EXPECT_TRUE(isCompatibilityProblem(targets, "clip"));
  EXPECT_FALSE(isCompatibilityProblem(targets, "color"));
  EXPECT_FALSE(isCompatibilityProblem({}, "clip"));
}

TEST(Explanations, AreFoundByTheirPagesNames) {
  EXPECT_EQ(propertyExplanations().size(), 95u);
  EXPECT_TRUE(getPropertyExplanation("whitespace"));
  EXPECT_FALSE(getPropertyExplanation("white-space"));
  const auto marker = getPropertyExplanation("marker-offset");
  ASSERT_TRUE(marker);
  EXPECT_EQ(marker->name, "marker-offset");
  EXPECT_EQ(marker->text, "marker-offset");
}

}  // namespace
}  // namespace qw

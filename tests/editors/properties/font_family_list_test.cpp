#include "editors/properties/font_family_list.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qw {
namespace {

TEST(FontFamilyList, RowsOfAValueAndBack) {
  struct Case {
    std::string value;
    Rows rows;
  };
  const Case cases[] = {
      {"", {}},
      {"serif", {"serif"}},
      {"Arial, Helvetica, sans-serif", {"Arial", "Helvetica", "sans-serif"}},
      {"Verdana,\"Times New Roman\" , serif", {"Verdana", "\"Times New Roman\"", "serif"}},
      // A comma inside a quoted name does not cut it.
      {"\"Me, Myself\", cursive", {"\"Me, Myself\"", "cursive"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(familyRows(c.value), c.rows) << c.value;
  }
  EXPECT_EQ(familyValue({"Verdana", "\"Times New Roman\"", "serif"}), "Verdana, \"Times New Roman\", serif");
  EXPECT_EQ(familyValue({}), "");
}

TEST(FontFamilyList, OffersOnlyFontsNotYetInTheList) {
  const Rows windows = fontsOf(FontGroup::WindowsFonts);
  ASSERT_NE(std::find(windows.begin(), windows.end(), "Times New Roman"), windows.end());
  const Rows offered = offeredFonts(windows, {"Arial", "\"Times New Roman\"", "serif"});
  EXPECT_EQ(std::find(offered.begin(), offered.end(), "Times New Roman"), offered.end());
  EXPECT_EQ(std::find(offered.begin(), offered.end(), "Arial"), offered.end());
  EXPECT_EQ(offered.size(), windows.size() - 2);
  // The comparison is exact: a row in another case leaves the font offered.
  EXPECT_EQ(offeredFonts({"serif", "cursive"}, {"Serif"}), (Rows{"serif", "cursive"}));
}

TEST(FontFamilyList, GroupsOfTheChooser) {
  EXPECT_EQ(fontsOf(FontGroup::Families), (Rows{"serif", "sans-serif", "cursive", "fantasy", "monospace"}));
  EXPECT_TRUE(fontsOf(FontGroup::OtherFont).empty());
  const Rows all = fontsOf(FontGroup::AllFonts);
  EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
  std::vector<std::string> titles;
  for (const auto& group : fontGroups()) titles.emplace_back(group.title);
  EXPECT_EQ(titles, (std::vector<std::string>{"Font Families", "All Fonts", "Web Fonts", "Macintosh Fonts",
                                              "Windows Fonts", "Other Font"}));
}

TEST(FontFamilyList, NamesAnAddAppends) {
  EXPECT_EQ(namesToAdd({"Times New Roman", "serif", "\"Comic Sans MS\""}),
            (Rows{"\"Times New Roman\"", "serif", "\"Comic Sans MS\""}));
  // A typed name is one family: a quote, semicolon or brace in it stays inside one string.
  EXPECT_EQ(namesToAdd({"Odd, \"Fo;nt}", "O'Brien", "Semi;colon", "'Single Quoted'", "\"Half Open"}),
            (Rows{"\"Odd, \\\"Fo;nt}\"", "\"O'Brien\"", "\"Semi;colon\"", "'Single Quoted'", "\"Half Open\""}));
  // An empty typed name adds no empty row.
  EXPECT_TRUE(namesToAdd({""}).empty());
  EXPECT_TRUE(namesToAdd({"  "}).empty());
}

TEST(FontFamilyList, SystemFontChoice) {
  EXPECT_EQ(systemFontChoice("caption"), "caption");
  EXPECT_EQ(systemFontChoice("Caption"), "caption");
  EXPECT_EQ(systemFontChoice("messagebox"), "messagebox");
  EXPECT_EQ(systemFontChoice("serif"), " ");
  EXPECT_EQ(systemFontChoice("caption, serif"), " ");
}

}  // namespace
}  // namespace qw

#include "properties/compatibility.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "base/text.h"
#include "base/value_text.h"
#include "properties/text_table.h"

namespace qw {
namespace {

TEST(TextTables, EntriesAreHeadedBySubjectsAndKeepTheirLinesAndBlanks) {
  const auto read = readBrowserTables(
      "@browser A\n\n[one]\nfirst  line\n\nsecond line\n\n\n[two]\n\n[one]\nagain\n@browser B\n[x y]\r\nz\r\n");
  ASSERT_EQ(read.error, "");
  ASSERT_EQ(read.tables.size(), 2u);
  EXPECT_EQ(read.tables[0].name, "A");
  EXPECT_EQ(read.tables[0].entries,
            (std::vector<TextEntry>{{"one", "first  line\r\n\r\nsecond line"}, {"two", ""}, {"one", "again"}}));
  EXPECT_EQ(read.tables[1].name, "B");
  EXPECT_EQ(read.tables[1].entries, (std::vector<TextEntry>{{"x y", "z"}}));

  const auto plain = readEntryTable("[@import]\n@import rules\n[b]\nc");
  ASSERT_EQ(plain.error, "");
  EXPECT_EQ(plain.tables.front().entries, (std::vector<TextEntry>{{"@import", "@import rules"}, {"b", "c"}}));
}

TEST(TextTables, MalformedSourcesAreRefusedWithTheirLine) {
  const struct {
    std::string_view source;
    std::string_view error;
  } cases[] = {
      {"@browser A\nstray text\n[a]\n", "line 2: text outside an entry"},
      {"[a]\ntext\n", "line 1: an entry before the first browser line"},
      {"@browser\n[a]\n", "line 1: a browser line without a key"},
      {"@browser A\n[a]\n@browser A\n", "line 3: a second table for A"},
      {"@browser A\n[]\n", "line 2: a heading must be a subject in square brackets"},
      {"@browser A\n[a\n", "line 2: a heading must be a subject in square brackets"},
  };
  for (const auto& c : cases) EXPECT_EQ(readBrowserTables(c.source).error, c.error) << c.source;
  EXPECT_EQ(readEntryTable("before\n[a]\n").error, "line 1: text outside an entry");
}

std::vector<std::string> listOf(std::string_view subjects) { return stringToList(subjects, "|"); }

std::vector<std::string> subjectsOf(std::string_view browser) {
  const auto subjects = compatibilityProblemProperties(browser);
  return {subjects.begin(), subjects.end()};
}

bool targets(std::string_view browser, std::string_view subject) {
  const std::vector<std::string> browsers = {std::string(browser)};
  return isCompatibilityProblem(browsers, subject);
}

bool breaksAreCrLf(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((text[i] == '\n') != (i > 0 && text[i - 1] == '\r')) return false;
    if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) return false;
  }
  return true;
}

const std::string_view kCss1 =
    "Pseudo Class Selector|Dynamic Pseudo Class Selector|Language Pseudo Class Selector|Pseudo Element Selector|First "
    "Child Selector|Adjacent Selector|Child Selector|Row and Column Selector|Attribute Selector|@media Rule|@import "
    "Rule CSS2|@page Rule|@font-face "
    "Rule|font-size-adjust|cursor|display|font-family|row-span|column-span|border-collapse|table-layout|text-shadow|"
    "page-break-before|page-break-after|page-break-inside|widows|orphans|page|outline-style|outline-width|outline-"
    "color|content|quotes|counter-reset|counter-increment|font-stretch|marker-offset|min-width|max-width|bidi|"
    "direction|size|marks|print margin-right|print margin-left|print margin-bottom|print margin-top|print margin";

const std::string_view kIe4 =
    "@import Rule CSS2|@import|@page Rule|@font-face Rule|Pseudo Element Selector|Dynamic Pseudo Class "
    "Selector|Language Pseudo Class "
    "Selector|font-family|font-variant|font-weight|font-size|background-repeat|word-spacing|letter-spacing|text-"
    "decoration|vertical-align|text-align|text-indent|margin|margin-top|margin-right|margin-bottom|margin-left|padding|"
    "padding-top|padding-right|padding-bottom|padding-left|border|border-top-width|border-right-width|border-bottom-"
    "width|border-left-width|border-style|width|float|clear|display|white-space|@media "
    "Rule|font-size-adjust|row-span|column-span|border-collapse|table-layout|First Child Selector|Adjacent "
    "Selector|Attribute Selector|Row and Column Selector|Child "
    "Selector|text-shadow|page-break-before|page-break-after|page-break-inside|widows|orphans|page|outline-style|"
    "outline-width|outline-color|content|quotes|counter-reset|counter-increment|font-stretch|marker-offset|clip|min-"
    "width|max-width|bidi|direction|size|marks|print margin-right|print margin-left|print margin-bottom|print "
    "margin-top|print margin|HTML Element Selector|height|overflow|right|bottom|position";

const std::string_view kIe5 =
    "@import Rule CSS2|@page Rule|@font-face Rule|Pseudo Element Selector|Dynamic Pseudo Class Selector|Language "
    "Pseudo Class "
    "Selector|font-family|word-spacing|text-indent|padding-top|padding-right|border|border-top-width|border-right-"
    "width|border-bottom-width|border-left-width|@media "
    "Rule|font-size-adjust|display|border-collapse|row-span|column-span|table-layout|First Child Selector|Adjacent "
    "Selector|Attribute Selector|Row and Column Selector|Child "
    "Selector|text-shadow|page-break-before|page-break-after|page-break-inside|widows|orphans|page|outline-style|"
    "outline-width|outline-color|content|quotes|counter-reset|counter-increment|font-stretch|marker-offset|clip|min-"
    "width|max-width|bidi|size|marks|print margin-right|print margin-left|print margin-bottom|print margin-top|print "
    "margin|vertical-align|direction|overflow|position|height";

const std::string_view kNs4 =
    "@import|@media Rule|@font-face Rule|@page Rule|@import Rule CSS2|inheritance|ID Selector|Contextual "
    "Selector|Pseudo Class Selector|Pseudo Element Selector|Dynamic Pseudo Class Selector|Language Pseudo Class "
    "Selector|font-family|font-style|font-variant|font-weight|font-size|background-color|background-image|background-"
    "repeat|background-attachment|background-position|word-spacing|letter-spacing|text-decoration|vertical-align|text-"
    "transform|text-indent|margin|margin-top|margin-right|margin-bottom|margin-left|padding|padding-top|padding-right|"
    "padding-bottom|padding-left|border|border-width|border-bottom-width|border-color|border-style|width|height|float|"
    "clear|clip|display|white-space|list-style-type|list-style-image|list-style-position|Pseudo Element "
    "Selector|@media Rule|font-size-adjust|display|row-span|column-span|border-collapse|table-layout|First Child "
    "Selector|Adjacent Selector|Attribute Selector|Row and Column Selector|Child "
    "Selector|text-shadow|page-break-before|page-break-after|page-break-inside|widows|orphans|page|outline-style|"
    "outline-width|outline-color|cursor|content|quotes|counter-reset|counter-increment|font-stretch|marker-offset|min-"
    "width|max-width|bidi|direction|size|marks|print margin-right|print margin-left|print margin-bottom|print "
    "margin-top|print margin|HTML Element Selector|position|bottom|right|overflow";

const std::string_view kNs6 =
    "@font-face Rule|@page Rule|font-family|clip|font-size-adjust|display|row-span|column-span|border-collapse|Row and "
    "Column "
    "Selector|text-shadow|page-break-before|page-break-after|page-break-inside|widows|orphans|page|outline-color|"
    "quotes|counter-reset|counter-increment|font-stretch|marker-offset|bidi|size|marks|print margin-right|print "
    "margin-left|print margin-bottom|print margin-top|print margin|right|overflow|bottom";

TEST(CompatibilityWarnings, EachBrowserHasItsSubjectsInOrderAndNoEmptyText) {
  const struct {
    std::string_view key;
    std::string_view subjects;
  } browsers[] = {{"CSS1", kCss1}, {"IE4.0", kIe4}, {"IE5", kIe5}, {"NS4.0", kNs4}, {"NS6", kNs6}};
  for (const auto& browser : browsers) {
    EXPECT_EQ(subjectsOf(browser.key), listOf(browser.subjects)) << browser.key;
    for (const auto& warning : compatibilityWarnings(browser.key)) {
      EXPECT_FALSE(warning.text.empty()) << browser.key << " " << warning.subject;
      EXPECT_TRUE(breaksAreCrLf(warning.text)) << browser.key << " " << warning.subject;
      EXPECT_TRUE(targets(browser.key, warning.subject));
      EXPECT_EQ(warning.third, "");
    }
  }
  const std::size_t sizes[] = {48, 84, 60, 99, 34};
  for (std::size_t i = 0; i < std::size(browsers); ++i) EXPECT_EQ(listOf(browsers[i].subjects).size(), sizes[i]);
}

TEST(CompatibilityWarnings, KeysWithoutATableNeverWarn) {
  for (const auto key : {"CSS2", "IE3.0", "ns6", "css1", "Ie5", ""}) {
    for (const auto subject : {"text-shadow", "display", "Child Selector", "@page Rule"}) {
      EXPECT_FALSE(getCompatibilityWarning(key, subject)) << key << " " << subject;
      EXPECT_FALSE(targets(key, subject));
    }
    EXPECT_TRUE(compatibilityProblemProperties(key).empty()) << key;
  }
}

TEST(CompatibilityWarnings, AProblemForAnyTargetedBrowserCounts) {
  const std::vector<std::string> cssAndNavigator = {"CSS2", "NS6"};
  EXPECT_TRUE(isCompatibilityProblem(cssAndNavigator, "clip"));
  EXPECT_FALSE(isCompatibilityProblem(cssAndNavigator, "color"));
  EXPECT_FALSE(isCompatibilityProblem({}, "clip"));
  const std::vector<std::string> all = {"NS4.0", "NS6", "IE4.0", "IE5"};
  EXPECT_TRUE(isCompatibilityProblem(all, "inheritance"));
  EXPECT_FALSE(isCompatibilityProblem(all, "Inheritance"));
}

TEST(CompatibilityWarnings, LookUpsAnswerTheFirstEntryOfTheSubject) {
  const struct {
    std::string_view key;
    std::string_view subject;
    std::string_view text;
  } cases[] = {
      {"CSS1", "text-shadow", "text-shadow is a CSS2 property. It is not part of the CSS1 recommendation."},
      {"CSS1", "print margin-right", "print-margin-right is part of the CSS2 recommendation, and is not part of CSS1."},
      {"CSS1", "@import Rule CSS2",
       "CSS2 extended @import rules to allow for importing style sheets based on media. The media aspect of @import "
       "rules is not part of CSS1"},
      {"CSS1", "marker-offset", "marker-offset is part of the CSS2 recommendation, and is not part of CSS1."},
      {"CSS1", "widows", "widows is part of the CSS2 recommendation, and is not part of CSS1."},
      {"IE4.0", "clip", "clip is not supported  by Internet Explorer 4 and 4.5 for Macintosh and 4 for Windows."},
      {"IE4.0", "outline-style",
       "outline-style is not supported  by Internet Explorer 4 and 4.5 for Macintosh and 4 for Windows."},
      {"IE4.0", "overflow",
       "overflow is not supported by Internet Explorer 4 and 4.5 for Macintosh and 4 for Windows."},
      {"IE5", "page",
       "page is part of the CSS2 recommendation, and is not supported by Internet Explorer 5 for Macintosh or 5 or "
       "5.5 Windows."},
      {"IE5", "marker-offset",
       "marker-offset is not supported by Internet Explorer 5 or 5.5 for Windows. It is supported by Internet "
       "Explorer 5 for Macintosh."},
      {"NS4.0", "display",
       "Of the values of display, only none is supported by Navigator 4 (all versions) for Macintosh and Windows. The "
       "table values (table, table-row, table-cell and the others) are not supported."},
      {"NS4.0", "print margin",
       "print margin is not supported  by Navigator 4 (all versions) for Macintosh and Windows."},
      {"NS4.0", "cursor", "cursor is not supported  by Navigator 4 (all versions) for Macintosh and Windows."},
      {"NS6", "outline-color",
       "outline-color is supported  by Navigator 6 (all versions) for Macintosh and Windows, except for the invert "
       "value."},
      {"NS6", "font-family",
       "Navigator 6 (all versions) for Macintosh and Windows: use of fantasy and cursive is best avoided, as there "
       "seems to be little agreement among browsers as to what is and isn't a fantasy or cursive font.\r\nSystem font "
       "values for the font-family property were added with the CSS2 recommendation. The values of caption, icon, "
       "menu, messagebox, smallcaption, and statusbar are not supported by Navigator 6 (all versions) for Macintosh "
       "and Windows."},
      {"NS6", "marker-offset",
       "marker-offset is not supported  by Navigator 6 (all versions) for Macintosh and Windows."},
      {"NS6", "right", "right has buggy support in Navigator 6 (all versions) for Macintosh and Windows."},
  };
  for (const auto& c : cases) {
    const auto warning = getCompatibilityWarning(c.key, c.subject);
    ASSERT_TRUE(warning) << c.key << " " << c.subject;
    EXPECT_EQ(warning->subject, c.subject);
    EXPECT_EQ(warning->text, c.text) << c.key << " " << c.subject;
  }
  EXPECT_NE(compatibilityWarnings("NS4.0")[48].text, compatibilityWarnings("NS4.0")[56].text);
  EXPECT_EQ(getCompatibilityWarning("CSS1", "text-shadow"),
            (CompatibilityWarning{"text-shadow",
                                  "text-shadow is a CSS2 property. It is not part of the CSS1 recommendation.", ""}));
  EXPECT_FALSE(getCompatibilityWarning("CSS1", "color"));
  EXPECT_FALSE(getCompatibilityWarning("NS6", "marker-left"));
  EXPECT_FALSE(getCompatibilityWarning("NS6", "Font-Family"));
  ASSERT_TRUE(getCompatibilityWarning("IE5", "table-layout"));
  EXPECT_FALSE(getCompatibilityWarning("IE5", "table-layout")->text.empty());
  // The two subjects that once shared another subject's text say something of their own.
  EXPECT_NE(getCompatibilityWarning("IE4.0", "@import")->text, getCompatibilityWarning("IE4.0", "@page Rule")->text);
  EXPECT_EQ(getCompatibilityWarning("NS4.0", "position")->text.find("Internet Explorer"), std::string::npos);
}

TEST(PropertyExplanations, EveryPropertyHasAnArticleInOrder) {
  const auto names = listOf(
      "color|font-style|font-weight|font-variant|font-size|text-decoration|text-transform|font-family|letter-spacing|"
      "word-spacing|line-height|vertical-align|text-indent|text-align|background-color|background-image|background-"
      "repeat|background-attachment|background-position|border-width|border-style|border-color|border-top-style|border-"
      "top-width|border-top-color|border-left-style|border-left-width|border-left-color|border-bottom-style|border-"
      "bottom-width|border-bottom-color|border-right-style|border-right-width|border-right-color|margin|margin-top|"
      "margin-left|margin-bottom|margin-right|padding|padding-top|padding-left|padding-bottom|padding-right|position|"
      "top|left|bottom|right|height|width|min-width|max-width|z-index|visibility|overflow|float|clear|display|"
      "whitespace|list-style-type|list-style-image|list-style-position|cursor|font-size-adjust|text-shadow|row-span|"
      "column-span|border-collapse|table-layout|size|marks|page-break-before|page-break-after|page-break-inside|"
      "orphans|widows|print margin|print margin-top|print margin-bottom|print margin-left|print "
      "margin-right|page|outline-color|outline-style|outline-width|content|quotes|counter-reset|counter-increment|font-"
      "stretch|marker-offset|clip|direction|bidi");
  ASSERT_EQ(names.size(), 95u);
  std::vector<std::string> stored;
  std::set<std::string> texts;
  for (const auto& explanation : propertyExplanations()) {
    stored.emplace_back(explanation.name);
    texts.emplace(explanation.text);
    // The palette shows the article as it stands: its sections open on headings of their own.
    const auto lines = "\r\n" + std::string(explanation.text) + "\r\n";
    for (const auto heading : {"What it does", "Possible Values", "Default Values", "Is it inherited?"}) {
      EXPECT_NE(lines.find("\r\n" + std::string(heading) + "\r\n"), std::string::npos)
          << explanation.name << " lacks " << heading;
    }
    EXPECT_TRUE(explanation.text.starts_with("What it does\r\n")) << explanation.name;
    EXPECT_TRUE(breaksAreCrLf(explanation.text)) << explanation.name;
  }
  EXPECT_EQ(stored, names);
  EXPECT_EQ(texts.size(), names.size()) << "two properties share an article";
}

TEST(PropertyExplanations, LookUpsUseThePalettesNames) {
  EXPECT_FALSE(getPropertyExplanation("white-space"));
  EXPECT_FALSE(getPropertyExplanation("Color"));
  EXPECT_FALSE(getPropertyExplanation(""));
  const auto whitespace = getPropertyExplanation("whitespace");
  ASSERT_TRUE(whitespace);
  EXPECT_EQ(whitespace->name, "whitespace");
  EXPECT_NE(whitespace->text.find("nowrap"), std::string::npos);
  const auto marker = getPropertyExplanation("marker-offset");
  ASSERT_TRUE(marker);
  EXPECT_EQ(marker->name, "marker-offset");
  EXPECT_GT(marker->text.size(), 200u);
}

class CompatibilityExport : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("qw-export-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  static std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::filesystem::path folder_;
};

TEST_F(CompatibilityExport, WritesEveryTableBesideTheChosenFileAsItsTextForm) {
  ASSERT_TRUE(exportCompatibility(folder_ / "untitled"));
  const std::vector<std::string> names = {"CSS Property Explanations",    "CSS1 Compatability Warnings",
                                          "CSS2 Compatability Warnings",  "IE3.0 Compatability Problem Properties",
                                          "IE4.0 Compatability Warnings", "IE5 Compatability Warnings",
                                          "NS4.0 Compatability Warnings", "NS6 Compatability Warnings"};
  std::vector<std::string> exported;
  for (const auto& table : compatibilityExport()) exported.push_back(table.name);
  EXPECT_EQ(exported, names);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "untitled"));

  const auto ns4 = StoredValue::fromText(contentsOf(folder_ / "NS4.0 Compatability Warnings")).asList();
  ASSERT_TRUE(ns4);
  ASSERT_EQ(ns4->size(), 99u);
  const auto warnings = compatibilityWarnings("NS4.0");
  for (std::size_t i = 0; i < warnings.size(); ++i) {
    EXPECT_EQ((*ns4)[i].asTextList(), (std::vector<std::string>{warnings[i].subject, warnings[i].text}));
  }
  const auto explanations = StoredValue::fromText(contentsOf(folder_ / "CSS Property Explanations")).asList();
  ASSERT_TRUE(explanations);
  EXPECT_EQ(explanations->size(), 95u);
  for (const auto empty : {"CSS2 Compatability Warnings", "IE3.0 Compatability Problem Properties"}) {
    EXPECT_EQ(StoredValue::fromText(contentsOf(folder_ / empty)).asList(), std::vector<StoredValue>{}) << empty;
  }
}

TEST_F(CompatibilityExport, CancellingTheDialogWritesNothing) {
  EXPECT_TRUE(exportCompatibility(std::nullopt));
  EXPECT_TRUE(std::filesystem::is_empty(folder_));
}

TEST_F(CompatibilityExport, AFolderThatCannotBeWrittenFails) {
  EXPECT_FALSE(exportCompatibility(folder_ / "missing" / "untitled"));
  EXPECT_TRUE(std::filesystem::is_empty(folder_));
}

}  // namespace
}  // namespace qw

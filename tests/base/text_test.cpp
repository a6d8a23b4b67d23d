#include "base/text.h"

#include <gtest/gtest.h>

#include "base/template.h"

namespace qw {
namespace {

TEST(Enquote, KeepsOneCompleteStringAndWrapsEverythingElse) {
  const struct {
    std::string_view in, out;
  } cases[] = {
      {"", ""},
      {"dogs", "\"dogs\""},
      {"\"dogs\"", "\"dogs\""},
      {"'dogs'", "'dogs'"},
      {"dogs'", "\"dogs'\""},
      {"'tis", "\"'tis\""},
      {"a\\", "\"a\\\\\""},
      {"\"a\\\"", "\"\\\"a\\\"\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"\"a\" \"b\"", "\"\\\"a\\\" \\\"b\\\"\""},
      {"\"", "'\"'"},
      {"'", "\"'\""},
      {"caf\xe9", "\"caf\xe9\""},
  };
  for (const auto& c : cases) EXPECT_EQ(enquoteString(c.in), c.out) << c.in;
}

TEST(Dequote, RemovesOneDoubleQuoteAtEachEnd) {
  EXPECT_EQ(dequote("\"a b\""), "a b");
  EXPECT_EQ(dequote("\"open"), "open");
  EXPECT_EQ(dequote("close\""), "close");
  EXPECT_EQ(dequote("'single'"), "'single'");
  EXPECT_EQ(dequote("\""), "");
  EXPECT_EQ(dequote(""), "");
}

TEST(QuoteFontName, AddsOnlyTheMissingQuotes) {
  EXPECT_EQ(quoteFontNameString("Times New Roman"), "\"Times New Roman\"");
  EXPECT_EQ(quoteFontNameString("\"Times New"), "\"Times New\"");
  EXPECT_EQ(quoteFontNameString("Times New\""), "\"Times New\"");
  EXPECT_EQ(quoteFontNameString("\"Times New\""), "\"Times New\"");
  EXPECT_EQ(quoteFontNameString("Arial"), "Arial");
}

TEST(StringToList, KeepsEmptyPiecesAndTakesLongSeparators) {
  using List = std::vector<std::string>;
  EXPECT_EQ(stringToList("a,b,,c,", ","), (List{"a", "b", "", "c", ""}));
  EXPECT_EQ(stringToList("", ","), (List{""}));
  EXPECT_EQ(stringToList("a, b, c", ", "), (List{"a", "b", "c"}));
  EXPECT_EQ(stringToList("abc", ";"), (List{"abc"}));
  EXPECT_EQ(listToString(List{"a", "", "b"}, ", "), "a, , b");
  EXPECT_EQ(listToString(List{}, ", "), "");
}

TEST(TextHelpers, WhitespaceCaseAndReplacement) {
  EXPECT_EQ(collapseWhitespace(" a\t\r\n b  "), " a b ");
  EXPECT_EQ(stripLeadingWhitespace("\t a "), "a ");
  EXPECT_EQ(stripTrailingWhitespace(" a \r\n"), " a");
  EXPECT_EQ(propertyToValue("color:   red"), "red");
  EXPECT_EQ(propertyToValue("a:b:c"), "b:c");
  EXPECT_EQ(propertyToValue("red"), "red");
  EXPECT_EQ(lowercase("ÀBC-\xc9"), "Àbc-\xc9");
  EXPECT_EQ(lowercaseText("Font-Size"), "font-size");
  EXPECT_EQ(lowercaseText(std::nullopt), std::nullopt);
  EXPECT_TRUE(equalsIgnoreCase("URL(", "url("));
  EXPECT_EQ(replaceString("a-b-c", "+", "-"), "a+b+c");
  EXPECT_EQ(replaceString("aaa", "aa", "a"), "aaaaaa");
  for (const auto& [text, count] : std::initializer_list<std::pair<std::string_view, std::size_t>>{
           {"", 0}, {";", 1}, {"a;b;c;d;e;f;g;h;i;", 9}, {";;;;;;;;;;;;;;;;;", 17}, {"\xBB;\x3B\xFF;:;", 4}}) {
    EXPECT_EQ(countByte(text, ';'), count) << text;
  }
  EXPECT_EQ(countByte("\xBB\xBB;\xBB\xBB\xBB\xBB\xBB\xBB\xBB", '\xBB'), 9u);
  // What a change left alone at each end; the end never reaches into the start it shares.
  struct Change {
    std::string_view from, to;
    std::size_t start, end;
  };
  for (const auto& [from, to, start, end] : std::initializer_list<Change>{{"", "", 0, 0},
                                                                          {"color: red", "color: blue", 7, 0},
                                                                          {"a { 10px }", "a { 12px }", 5, 4},
                                                                          {"aa", "aaa", 2, 0},
                                                                          {"abc", "", 0, 0},
                                                                          {"xab", "ab", 0, 2}}) {
    EXPECT_EQ(sameStart(from, to), start) << from << " to " << to;
    EXPECT_EQ(sameEnd(from, to, start), end) << from << " to " << to;
  }
}

TEST(FillTemplate, FillsInOnePass) {
  EXPECT_EQ(fillTemplate("^0 and ^1", {"^1", "x"}), "^1 and x");
  EXPECT_EQ(fillTemplate("^0^2", {"a"}), "a");
  EXPECT_EQ(fillTemplate("100^", {}), "100^");
}

}  // namespace
TEST(PageOfLines, SkipsThePagesAboveAndEndsAfterTheLastLineBreakOfThePage) {
  const std::string text = "one\r\ntwo\r\nthree\r\nfour";
  const struct {
    int skip, count;
    std::string_view page;
  } cases[] = {
      {0, 2, "one\r\ntwo\r\n"}, {2, 2, "three\r\nfour"}, {0, 0, ""}, {3, 5, "four"}, {4, 1, ""}, {9, 1, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(pageOfLines(text, c.skip, c.count), c.page) << c.skip << "," << c.count;
  EXPECT_EQ(pageOfLines(std::string(20000, 'x'), 0, 3).size(), 9999u) << "a last page is cut at 9999 characters";
}

}  // namespace qw

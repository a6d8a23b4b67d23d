#include "base/value_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

namespace qw {

void PrintTo(const StoredValue& value, std::ostream* out) { *out << value.toText(); }

namespace {

StoredValue list(std::initializer_list<StoredValue> items) { return StoredValue(std::vector<StoredValue>(items)); }

TEST(ValueText, WritesEachKind) {
  const struct {
    StoredValue value;
    std::string_view text;
  } cases[] = {
      {StoredValue(), "NULL"},
      {StoredValue(true), "TRUE"},
      {StoredValue(false), "FALSE"},
      {StoredValue::none(), "NONE"},
      {StoredValue::undefined(), "UNDEFINED"},
      {StoredValue(-5), "-5"},
      {StoredValue(3.0), "3.0"},
      {StoredValue(0.1), "0.1"},
      {StoredValue(2.5), "2.5"},
      {StoredValue(-0.0), "-0.0"},
      {StoredValue(1e20), "1e+20"},
      {StoredValue(1.5e-7), "1.5e-07"},
      {StoredValue(123456789012345.0), "1.23456789012e+14"},
      {StoredValue("plain"), "\"plain\""},
      {list({}), "( )"},
      {list({StoredValue("He said \"hi\"")}), "( \"He said \"\"hi\"\"\" )"},
      {list({StoredValue("a"), StoredValue(1), list({StoredValue()})}), "( \"a\" 1 ( NULL ) )"},
      {StoredValue(Point{20, 30}), "{ 20 30 }"},
      {StoredValue(RgbColor{65535, 0, 257}), "{ 65535 0 257 }"},
      {StoredValue(Rect{1, -2, 3, 4}), "{ 1 -2 3 4 }"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.toText(), c.text);
}

TEST(ValueText, ReadsEachForm) {
  const struct {
    std::string_view text;
    StoredValue value;
  } cases[] = {
      {"( )", list({})},
      {"( \"He said \"\"hi\"\"\" )", list({StoredValue("He said \"hi\"")})},
      {"(1(2)\"x\")", list({StoredValue(1), list({StoredValue(2)}), StoredValue("x")})},
      {"{ 20 30 }", StoredValue(Point{20, 30})},
      {"{ 1 2 3 }", StoredValue(RgbColor{1, 2, 3})},
      {"{ 1 2 3 4 }", StoredValue(Rect{1, 2, 3, 4})},
      {"{ 'A' -1 }", StoredValue(Point{65, -1})},
      {"TRUE", StoredValue(true)},
      {"FALSE", StoredValue(false)},
      {"NULL", StoredValue()},
      {"NONE", StoredValue::none()},
      {"UNDEFINED", StoredValue::undefined()},
      {"true", StoredValue("true")},
      {"Current", StoredValue("Current")},
      {"->", StoredValue("->")},
      {" 3 ", StoredValue(3)},
      {"+4", StoredValue(4)},
      {"-5", StoredValue(-5)},
      {"3.0", StoredValue(3.0)},
      {"-.5", StoredValue(-0.5)},
      {"1.", StoredValue(1.0)},
      {"1.e2", StoredValue(100.0)},
      {"0", StoredValue(0)},
      {"1e5", StoredValue(1e5)},
      {"1e+20", StoredValue(1e20)},
      {"16#FF", StoredValue(255)},
      {"-2#1_01", StoredValue(-5)},
      {"1_000", StoredValue(1000)},
      {"'A'", StoredValue(65)},
      {"'AB'", StoredValue(65 * 256 + 66)},
      {"-2147483648", StoredValue(-2147483647 - 1)},
      {"2147483647", StoredValue(2147483647)},
      {"\"\"", StoredValue("")},
  };
  for (const auto& c : cases) EXPECT_EQ(StoredValue::fromText(c.text), c.value) << c.text;
}

// A text that is not exactly one complete form is the text itself.
TEST(ValueText, AnythingElseReadsAsTheTextItself) {
  const std::string_view texts[] = {
      "",
      "   ",
      "All Properties",
      "C:\\Program Files",
      "index.html",
      "12px",
      "{ 1.5 2 }",
      "{ 1 2 3 4 5 }",
      "{ 1 }",
      "{ 1 2 70000 }",
      "{ 1 2",
      "(",
      "( 1 2",
      ")",
      "[",
      "TRUE FALSE",
      "( 1 ) x",
      "\"unclosed",
      "1e999",
      "caf\xff",
      "5#9",
      "16#",
  };
  for (const auto text : texts) EXPECT_EQ(StoredValue::fromText(text), StoredValue(text)) << text;
}

TEST(ValueText, EveryWrittenValueReadsBackEqual) {
  const StoredValue values[] = {
      StoredValue(),
      StoredValue(true),
      StoredValue(-2147483647 - 1),
      StoredValue(7.0),
      StoredValue(1e20),
      StoredValue(-1.25e-300),
      StoredValue(""),
      StoredValue("two words"),
      StoredValue("C:\\Program Files\\caf\xe9\xff.css"),
      StoredValue("\"\""),
      StoredValue("TRUE"),
      StoredValue(RgbColor{65535, 65535, 65535}),
      list({list({StoredValue("Text Palette"), StoredValue(Point{10, -20})}), list({})}),
      list({StoredValue(Point{0, 0}), StoredValue(Point{600, 800})}),
  };
  for (const auto& value : values) EXPECT_EQ(StoredValue::fromText(value.toText()), value) << value.toText();
}

// A path holding byte 255 must not cost the whole list of recent documents.
TEST(ValueText, ByteTwoFiftyFiveInsideQuotesIsKept) {
  const auto value = StoredValue::fromText("( \"C:\\d\xff.css\" \"b.css\" )");
  EXPECT_EQ(value.asTextList(), (std::vector<std::string>{"C:\\d\xff.css", "b.css"}));
}

TEST(ValueText, IntegersOutOfRangeReadAsReals) {
  EXPECT_EQ(StoredValue::fromText("2147483648"), StoredValue(2147483648.0));
  EXPECT_EQ(StoredValue::fromText("-2147483649"), StoredValue(-2147483649.0));
  EXPECT_EQ(StoredValue::fromText("99999999999999999999999"), StoredValue(1e23));
  EXPECT_EQ(StoredValue::fromText("16#FFFFFFFF"), StoredValue(4294967295.0));
  EXPECT_EQ(StoredValue::fromText("'ABCDE'"), StoredValue(280284578885.0));
}

TEST(ValueText, NestingIsBounded) {
  const auto nested = [](int depth) { return std::string(depth, '(') + std::string(depth, ')'); };
  EXPECT_TRUE(StoredValue::fromText(nested(64)).asList());
  const auto deep = nested(100000);
  EXPECT_EQ(StoredValue::fromText(deep), StoredValue(deep));
}

// Reals are written and read with "." whatever the process's locale says.
TEST(ValueText, IgnoresTheLocale) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  const std::string saved = old ? old : "C";
  for (const char* name : {"de_DE.UTF-8", "de_DE", "fr_FR.UTF-8", "German"}) {
    if (std::setlocale(LC_ALL, name)) break;
  }
  EXPECT_EQ(StoredValue(2.5).toText(), "2.5");
  EXPECT_EQ(StoredValue::fromText("2.5"), StoredValue(2.5));
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(ValueText, TypedAccessAnswersOnlyItsOwnKind) {
  const auto point = StoredValue::fromText("{ 1 2 }");
  EXPECT_EQ(point.asPoint(), (Point{1, 2}));
  EXPECT_FALSE(point.asRect());
  EXPECT_FALSE(point.asText());
  EXPECT_FALSE(StoredValue(3).asReal());
  EXPECT_FALSE(StoredValue(3.0).asInteger());
  EXPECT_FALSE(StoredValue(0).asBool());
  EXPECT_FALSE(list({StoredValue("a"), StoredValue(1)}).asTextList());
  EXPECT_TRUE(StoredValue().isNothing());
  EXPECT_FALSE(StoredValue::none().isNothing());
  EXPECT_EQ(StoredValue::fromText("Show Document").asText(), "Show Document");
}

TEST(ValueText, ListToStringWritesTextsBareAndOtherValuesInTheirForm) {
  EXPECT_EQ(listToString({StoredValue("a b"), StoredValue(12), StoredValue(), StoredValue(1.0), list({})}, ", "),
            "a b, 12, NULL, 1.0, ( )");
  EXPECT_EQ(listToString(std::vector<StoredValue>{}, ","), "");
}

}  // namespace
}  // namespace qw

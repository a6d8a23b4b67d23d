#include "properties/value_recognisers.h"

#include <gtest/gtest.h>

#include "properties/css_value.h"

namespace qw {
namespace {

TEST(ReadNumber, TakesOneSignedIntegerOrRealWithBlanksAround) {
  for (const auto* text : {"12", "-3", "+4", "2.5", ".5", "5.", "1e3", "-1.5E-2", " 7 "}) {
    EXPECT_TRUE(readsAsNumber(text)) << text;
  }
  for (const auto* text : {"", "12px", "1 2", ".", "e3", "+", "1e", "--1", "0x1f"}) {
    EXPECT_FALSE(readsAsNumber(text)) << text;
  }
  EXPECT_TRUE(readsAsInteger("-12"));
  EXPECT_FALSE(readsAsInteger("1.0"));
  EXPECT_FALSE(readsAsInteger("1e3"));
  EXPECT_TRUE(isZero("0"));
  EXPECT_TRUE(isZero("-0.0"));
  EXPECT_FALSE(isZero("0px"));
}

TEST(Recognisers, AcceptExactlyTheirLanguage) {
  const struct {
    bool (*test)(std::string_view);
    std::string_view text;
    bool accepted;
  } cases[] = {
      {isHashColor, "#fff", true},
      {isHashColor, "#FFFFFF", true},
      {isHashColor, "#ffff", false},
      {isHashColor, "#ggg", false},
      {isHashColor, "fff", false},
      {isRgbColor, "rgb(255,0,0)", true},
      {isRgbColor, "RGB(255, 0, 0)", true},
      {isRgbColor, "rgb(255,0)", false},
      {isRgbColor, "rgb(255,0,0", false},
      {isRgbColor, "rgb (255,0,0)", false},
      {isRgbColor, "rgb(50%,50%,50%)", true},
      {isRgbColor, "rgb(100%,0%,0%)", true},  // 0% is black, not an error
      {isRgbColor, "rgb(0%,0%,0%)", true},
      {isRgbColor, "rgb(255%,0%,0%)", false},
      {isRgbColor, "rgb(100%,0,0)", false},
      {isRgbColor, "rgb(1.5,2,3)", false},
      {isRgbColor, "rgb(300,-5,0)", true},
      {isColor, "Red", true},
      {isColor, "buttonface", true},
      {isColor, "reddish", false},
      {isNumber, "+4", true},
      {isNumber, "12px", false},
      {isNumber, "", false},
      {isLength, "12px", true},
      {isLength, "1.5em", true},
      {isLength, "-1em", true},
      {isLength, "12PX", true},
      {isLength, "12 px", true},
      {isLength, "0", false},
      {isLength, "em", false},
      {isLength, "12qq", false},
      {isSize, "21cm 29.7cm", true},
      {isSize, "21cm  29.7cm", false},
      {isSize, "21cm", false},
      {isPercentage, "%", true},
      {isPercentage, "", false},
      {isShape, "RECT(auto)", true},
      {isShape, "a rect", false},
      {isUrl, "url(a.gif)", true},
      {isUrl, "URL(a.gif)", true},
      {isUrl, "url", false},
      {isAttr, "attr(", false},
      {isAttr, "attr(title)", true},
      {isCounter, "counter(", true},
      {isCounter, "counters(item)", true},
      {isIdentifier, "my-page", true},
      {isIdentifier, "-x", true},
      {isIdentifier, "2col", false},
      {isIdentifier, "a_b", false},
      {isIdentifier, "", false},
      {isSign, " - ", true},
      {isSign, "+-", false},
      {isUnitSign, " -", false},
      {isSystemFont, "CAPTION", true},
      {isSystemFont, "message-box", false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.test(c.text), c.accepted) << c.text;
}

TEST(StringToUnit, GivesEachTextItsKindAndWrittenForm) {
  const struct {
    std::string_view in;
    ValueKind kind;
    std::string_view out;
  } cases[] = {
      {"12", ValueKind::Text, "12"},
      {"1.5", ValueKind::Text, "1.5"},
      {"", ValueKind::Text, ""},
      {"bold", ValueKind::Text, "bold"},
      {"12px", ValueKind::Length, "12px"},
      {"12PX", ValueKind::Length, "12px"},
      {".5em", ValueKind::Length, ".5em"},
      {"+3mm", ValueKind::Length, "+3mm"},
      {"50%", ValueKind::Percentage, "50%"},
      {"Red", ValueKind::Color, "red"},
      {"#FfF", ValueKind::Color, "#FfF"},
      {"RGB(255, 0, 0)", ValueKind::Color, "RGB(255, 0, 0)"},
      {"url(a%20b.gif)", ValueKind::Url, "url(a%20b.gif)"},
      {"URL(Pics/A.gif)", ValueKind::Url, "url(Pics/A.gif)"},
      {"rect(1px 2px 3px 4px)", ValueKind::Rectangle, "rect(1px 2px 3px 4px)"},
      {"rect(1px, 2px, 3px, 4px)", ValueKind::Rectangle, "rect(1px 2px 3px 4px)"},
      {"rect(0 0 0 0)", ValueKind::Rectangle, "rect(0 0 0 0)"},
      {"rect(1px 2px)", ValueKind::Rectangle, "rect(1px 2px)"},
      {"rect(1px  2px 3px 4px)", ValueKind::Rectangle, "rect(1px 2px 3px)"},
      {"rect(AUTO 5% 1px 1px)", ValueKind::Rectangle, "rect(auto auto 1px 1px)"},
      {"rect()", ValueKind::Rectangle, ""},
      {"210mm 297mm", ValueKind::Size, "210mm 297mm"},
  };
  for (const auto& c : cases) {
    const auto unit = stringToUnit(c.in);
    EXPECT_EQ(unit.kind, c.kind) << c.in;
    EXPECT_EQ(unit.text, c.out) << c.in;
  }
}

TEST(ValueForms, LengthsSizesAndRectanglesReportWhatTheyCouldNotKeep) {
  bool whole = true;
  EXPECT_EQ(lengthText("120", &whole), "1em");
  EXPECT_FALSE(whole);
  EXPECT_EQ(lengthText("12xx"), "12em");
  EXPECT_EQ(lengthText(""), "em");
  whole = true;
  EXPECT_EQ(sizeText("8.5in", &whole), "8.5in 29.7cm");
  EXPECT_FALSE(whole);
  EXPECT_EQ(sizeText("1cm 2cm 3cm"), "1cm 29.7cm");
  whole = true;
  EXPECT_EQ(rectangleText("rect(1px 2px 3px 4px 5px)", &whole), "rect(1px 2px 3px 4px)");
  EXPECT_FALSE(whole);
  whole = true;
  EXPECT_EQ(rectangleText("rect(1px, auto, 0, 4px)", &whole), "rect(1px auto 0 4px)");
  EXPECT_TRUE(whole);
}

TEST(Coerce, KeepsWhatTheSetAllowsAndOtherwiseGivesTheDefault) {
  constexpr std::string_view keywords[] = {"auto", "inherit"};
  const ValueSet lengths{keywords, kindBit(ValueKind::Length)};
  const ValueSet numbers{keywords, 0, true};
  const ValueSet open{{}, 0, false, true};
  const CssUnit fallback{ValueKind::Text, "auto"};
  const auto kept = [&](const ValueSet& set, CssUnit unit) { return coerce(unit, set, fallback); };

  EXPECT_TRUE(kept(lengths, {}).kept);
  EXPECT_EQ(kept(lengths, {ValueKind::Text, "AUTO"}).unit.text, "auto");
  EXPECT_EQ(kept(lengths, {ValueKind::Length, "1px"}).unit.kind, ValueKind::Length);
  EXPECT_FALSE(kept(lengths, {ValueKind::Percentage, "5%"}).kept);
  EXPECT_TRUE(kept(lengths, {ValueKind::Text, "0"}).kept);
  EXPECT_FALSE(kept(lengths, {ValueKind::Text, "2"}).kept);
  EXPECT_TRUE(kept(numbers, {ValueKind::Text, "2.5"}).kept);
  EXPECT_FALSE(kept(numbers, {ValueKind::Text, "12px"}).kept);
  const auto refused = kept(lengths, {ValueKind::Text, "bold"});
  EXPECT_FALSE(refused.kept);
  EXPECT_EQ(refused.unit, fallback);
  EXPECT_TRUE(kept(open, {ValueKind::Text, "anything"}).kept);
}

}  // namespace
}  // namespace qw

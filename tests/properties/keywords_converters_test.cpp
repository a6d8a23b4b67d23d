#include <gtest/gtest.h>

#include <algorithm>

#include "properties/keywords.h"
#include "properties/value_converters.h"

namespace qw {
namespace {

TEST(Keywords, TablesHoldTheirStoredItems) {
  EXPECT_EQ(colorKeywords().size(), 44u);
  EXPECT_EQ(fontWeightKeywords().size(), 13u);
  EXPECT_EQ(css1DisplayPropertyValues().front(), " ");
  EXPECT_EQ(html40Set().size(), 83u);
  EXPECT_EQ(html32Set().size(), 72u);
  EXPECT_EQ(html32Set()[4], "basefont (base font size)");
  EXPECT_EQ(htmlSimpleSet().size(), 53u);
  EXPECT_EQ(htmlTextSet().size(), 32u);
  EXPECT_EQ(htmlFormSet().size(), 10u);
  EXPECT_EQ(htmlTableSet().size(), 10u);
  EXPECT_EQ(htmlTableSet()[3], "table");
  EXPECT_EQ(emptyStyleDeclaration(), " <LINK REL=STYLESHEET TYPE=\"text/css\"\r      HREF=\"qk-preview.css\">");
  const auto fonts = allCurrentFonts();
  EXPECT_EQ(fonts.size(), 39u);
  EXPECT_EQ(fonts.front(), "Abadi MT Condensed Light");
  EXPECT_EQ(fonts.back(), "serif");
  EXPECT_EQ(std::count(fonts.begin(), fonts.end(), "Symbol"), 1);
}

TEST(Keywords, TestsMatchWithoutCaseButNotAroundBlanks) {
  EXPECT_TRUE(isColorKeyword("Red"));
  EXPECT_TRUE(isColorKeyword("buttonface"));
  EXPECT_TRUE(isFontWeightKeyword("bolder"));
  EXPECT_TRUE(isFontWeightKeyword("700"));
  EXPECT_FALSE(isFontWeightKeyword(" bold"));
  EXPECT_TRUE(isBackgroundPositionKeyword("center"));
  EXPECT_TRUE(isContentKeyword("open-quote"));
  EXPECT_FALSE(isContentKeyword("open-quote "));
}

TEST(Keywords, ColoursAreTheCssColours) {
  const struct {
    std::string_view keyword;
    RgbColor color;
  } cases[] = {
      {"transparent", {56797, 56797, 56797}},
      {"teal", {0, 32896, 32896}},
      {"green", {0, 32896, 0}},
      {"lime", {0, 65535, 0}},
      {"fuchsia", {65535, 0, 65535}},
      {"silver", {49344, 49344, 49344}},
      {"gray", {32896, 32896, 32896}},
      {"Navy", {0, 0, 32896}},
      {"maroon", {32896, 0, 0}},
      {"olive", {32896, 32896, 0}},
      {"purple", {32896, 0, 32896}},
      {"buttonface", {65535, 65535, 65535}},
  };
  for (const auto& c : cases) EXPECT_EQ(convertKeywordToColor(c.keyword), c.color) << c.keyword;
}

TEST(Converters, HexDigits) {
  EXPECT_EQ(hexToInteger("ff"), 255);
  EXPECT_EQ(hexToInteger("80"), 128);
  EXPECT_EQ(hexToInteger("FF"), 0);
  EXPECT_EQ(hexToInteger("a"), 10);
  EXPECT_EQ(hexToInteger("fff"), 4095);
  EXPECT_EQ(integerToHex(0), "0");
  EXPECT_EQ(integerToHex(10), "A");
  EXPECT_EQ(integerToHex(16), "10");
  EXPECT_EQ(integerToHex(17), "11");
  EXPECT_EQ(integerToHex(255), "FF");
  EXPECT_EQ(integerToHex(256), "100");
}

TEST(Converters, ColourTexts) {
  const struct {
    std::string_view text;
    RgbColor color;
  } cases[] = {
      {"#FFF", {65535, 65535, 65535}},
      {"fff", {65535, 65535, 65535}},
      {"#f80", {65535, 34952, 0}},
      {"#ffff", {56797, 56797, 56797}},
      {"#zz0000", {0, 0, 0}},
      {"#00f", {0, 0, 65535}},
      {"red", {65535, 0, 0}},
      {"rgb(255,0,0)", {65535, 0, 0}},
      {"RGB(255, 128, 0)", {65535, 32896, 0}},
      {"rgb(50%,100%,200%)", {32750, 65500, 65535}},
      {"rgb(300,-5,0)", {65535, 0, 0}},
      {"rgb(99999999999999999999,0,0)", {65535, 0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(stringToRgbColor(c.text), c.color) << c.text;
  EXPECT_EQ(scaleSrgbToRgbColor("#ff0000"), (RgbColor{65535, 65535, 65535}));
  EXPECT_EQ(scaleRgbToFfColor({0, 0, 0}), "#000000");
  EXPECT_EQ(scaleRgbToFfColor({257, 4112, 65535}), "#0110ff");
  EXPECT_EQ(scaleRgbToFfColor({255, 0, 0}), "#000000");
  EXPECT_EQ(scaleRgbToFfColor(scaleFfToRgbColor("#A0b1C2")), "#a0b1c2");
}

TEST(Converters, UrlsLanguagesAndLengthParts) {
  EXPECT_EQ(stringToUrl("a.gif"), "url(a.gif)");
  EXPECT_EQ(languageCodeToLanguage("de"), "German");
  EXPECT_EQ(languageCodeToLanguage("xx"), "xx");
  EXPECT_EQ(languageToLanguageCode("Greek"), "el");
  EXPECT_EQ(languageToLanguageCode("french"), "french");
  using P = SignValueUnit;
  EXPECT_EQ(lengthStringToSignValueUnit("12px"), (P{" ", "12", "px"}));
  EXPECT_EQ(lengthStringToSignValueUnit("-1.5em"), (P{" -", "1.5", "em"}));
  EXPECT_EQ(lengthStringToSignValueUnit("+3mm"), (P{" +", "3", "mm"}));
  EXPECT_EQ(lengthStringToSignValueUnit(".5in"), (P{" ", ".5", "in"}));
  EXPECT_EQ(lengthStringToSignValueUnit(" 2px"), (P{" ", "2", "px"}));
  EXPECT_EQ(lengthStringToSignValueUnit(""), (P{"", "", ""}));
}

}  // namespace
}  // namespace qw

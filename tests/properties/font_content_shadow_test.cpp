#include <gtest/gtest.h>

#include "properties/content_properties.h"
#include "properties/css_property.h"
#include "properties/font_properties.h"
#include "properties/text_shadow.h"

namespace qw {
namespace {

std::vector<std::string> expandedTexts(std::string_view entry, bool* whole) {
  const auto parsed = parseProperty(entry);
  *whole = parsed->tookWhole;
  std::vector<std::string> texts;
  for (const auto& property : parsed->property->expandProperties()) texts.push_back(property->getValue());
  return texts;
}

// Every part the shorthand sets is written: what it leaves out at its initial value.
TEST(FontShorthand, SetsStyleVariantWeightSizeLineHeightAndOneFamilyList) {
  using List = std::vector<std::string>;
  const struct {
    std::string_view in;
    List out;
    bool whole = true;
  } cases[] = {
      {"font: italic 700 12px/30px Georgia, serif",
       {"font-style: italic", "font-weight: 700", "font-variant: normal", "font-size: 12px", "line-height: 30px",
        "font-family: Georgia, serif"}},
      {"font: 12px Times New Roman, serif",
       {"font-style: normal", "font-variant: normal", "font-weight: normal", "font-size: 12px", "line-height: normal",
        "font-family: \"Times New Roman\", serif"}},
      {"font: 12px 'Times New Roman', serif",
       {"font-style: normal", "font-variant: normal", "font-weight: normal", "font-size: 12px", "line-height: normal",
        "font-family: 'Times New Roman', serif"}},
      {"font: normal 12px serif",
       {"font-style: normal", "font-variant: normal", "font-weight: normal", "font-size: 12px", "line-height: normal",
        "font-family: serif"}},
      {"font: normal italic 12px serif",
       {"font-style: italic", "font-variant: normal", "font-weight: normal", "font-size: 12px", "line-height: normal",
        "font-family: serif"}},
      {"font: bold 12px/1.5 serif",
       {"font-weight: bold", "font-style: normal", "font-variant: normal", "font-size: 12px", "line-height: 1.5",
        "font-family: serif"}},
      {"font: small-caps bolder 80% sans-serif",
       {"font-variant: small-caps", "font-weight: bolder", "font-style: normal", "font-size: 80%",
        "line-height: normal", "font-family: sans-serif"}},
      {"font: larger serif",
       {"font-style: normal", "font-variant: normal", "font-weight: normal", "font-size: larger", "line-height: normal",
        "font-family: serif"}},
      {"font: 12px/normal serif",
       {"font-style: normal", "font-variant: normal", "font-weight: normal", "font-size: 12px", "line-height: normal",
        "font-family: serif"}},
      {"font: 12px / 14px serif",
       {"font-style: normal", "font-variant: normal", "font-weight: normal", "font-size: 12px", "line-height: 14px",
        "font-family: serif"}},
      {"font: 12px /14px serif",
       {"font-style: normal", "font-variant: normal", "font-weight: normal", "font-size: 12px", "line-height: 14px",
        "font-family: serif"}},
      // A system font stands alone, and is written as the shorthand that sets it.
      {"font: caption", {"font: caption"}},
      {"font:  MENU ", {"font: MENU"}},
      // Inherit and what has no size set nothing: the entry stays as written.
      {"font: inherit", {}, false},
      {"font: bold menu", {"font-weight: bold"}, false},
      {"font: 12px",
       {"font-style: normal", "font-variant: normal", "font-weight: normal", "font-size: 12px", "line-height: normal",
        "font-family: "},
       false},
      {"font: 12px/wide serif",
       {"font-style: normal", "font-variant: normal", "font-weight: normal", "font-size: 12px", "line-height: normal",
        "font-family: serif"},
       false},
      {"font: italic oblique 12px serif",
       {"font-style: italic", "font-style: oblique", "font-variant: normal", "font-weight: normal", "font-size: 12px",
        "line-height: normal", "font-family: serif"},
       false},
      // A size that only looks like a percentage is no size.
      {"font: 5%x serif", {}, false},
      {"font:", {"font-family: "}},
  };
  for (const auto& c : cases) {
    bool whole = false;
    EXPECT_EQ(expandedTexts(c.in, &whole), c.out) << c.in;
    EXPECT_EQ(whole, c.whole) << c.in;
  }
  EXPECT_EQ(makeProperty("font: 12px  Arial")->getValue(), "font: 12px  Arial");
}

TEST(FontFamily, CutsAtCommasOutsideStringsAndKeepsQuotedNames) {
  const struct {
    std::string_view in, out;
    bool whole = true;
  } cases[] = {
      {"font-family: Arial,Helvetica", "font-family: Arial, Helvetica"},
      {"font-family: Comic Sans MS", "font-family: \"Comic Sans MS\""},
      {"font-family: 'Times New Roman'", "font-family: 'Times New Roman'"},
      {"font-family: Arial , serif", "font-family: Arial, serif"},
      {"font-family: \"Foo Sans, Bold\"", "font-family: \"Foo Sans, Bold\""},
      {"font-family:", "font-family: "},
      {"font-family: \"a\" b, serif", "font-family: \"a\" b, serif", false},
      {"font-family: 'Times New Roman", "font-family: 'Times New Roman", false},
  };
  for (const auto& c : cases) {
    const auto parsed = parseProperty(c.in);
    EXPECT_EQ(parsed->property->getValue(), c.out) << c.in;
    EXPECT_EQ(parsed->tookWhole, c.whole) << c.in;
  }
  const auto system = std::static_pointer_cast<FontFamilyProperty>(makeProperty("font-family: caption"));
  EXPECT_TRUE(system->isSystemFont());
  EXPECT_FALSE(system->writesShorthand()) << "an older file's font-family stays as it was written";
  system->setSystemFont("menu");
  EXPECT_EQ(system->getValue(), "font: menu");
  EXPECT_TRUE(system->isSystemFont());
  EXPECT_TRUE(system->setValue("Arial, serif"));
  EXPECT_EQ(system->getValue(), "font-family: Arial, serif");
  EXPECT_FALSE(
      std::static_pointer_cast<FontFamilyProperty>(makeProperty("font-family: caption, serif"))->isSystemFont());
}

TEST(Content, StringsAndFunctionsAreTokensKeptAsWritten) {
  using List = std::vector<std::string>;
  const struct {
    std::string_view in;
    List items;
    bool whole = true;
  } cases[] = {
      {"\"Chapter \" counter(chapter) \". \"", {"\"Chapter \"", "counter(chapter)", "\". \""}},
      {"open-quote attr(title) close-quote", {"open-quote", "attr(title)", "close-quote"}},
      {"url(a.png) \"x\"", {"url(a.png)", "\"x\""}},
      {"URL(A.png) Counter(Item) ATTR(Title) No-Close-Quote",
       {"url(A.png)", "counter(Item)", "attr(Title)", "no-close-quote"}},
      {"\"\"", {"\"\""}},
      {"\"see url(x)\"", {"\"see url(x)\""}},
      {"\"url: \"", {"\"url: \""}},
      {"\"'tis\"", {"\"'tis\""}},
      {"'a;b' counter(x, \")\")", {"'a;b'", "counter(x, \")\")"}},
      {"x", {"\"x\""}, false},
      {"none", {"\"none\""}, false},
      {"close-quoted", {"\"close-quoted\""}, false},
      {"counter(x", {"counter(x"}, false},
      {"\"open", {"\"open"}, false},
      {"rotate(1deg)", {"rotate(1deg)"}, false},
  };
  for (const auto& c : cases) {
    bool whole = true;
    EXPECT_EQ(contentStringToList(c.in, &whole), c.items) << c.in;
    EXPECT_EQ(whole, c.whole) << c.in;
  }
  EXPECT_EQ(makeProperty("content: inherit")->getValue(), "content: inherit");
  EXPECT_EQ(makeProperty("content:")->getValue(), "content: ");
  EXPECT_EQ(makeProperty("content: \"a\"  url(B.png)")->getValue(), "content: \"a\" url(B.png)");
}

TEST(Quotes, StringsAreReadAndWrittenAsTokens) {
  const struct {
    std::string_view in, out;
    bool whole = true;
  } cases[] = {
      {"quotes: \"<< \" \" >>\"", "quotes: \"<< \" \" >>\""},
      {"quotes: \"\" \"\"", "quotes: \"\" \"\""},
      {"quotes: \"'\" \"'\"", "quotes: \"'\" \"'\""},
      {"quotes: '\"' '\"' \"<\" \">\"", "quotes: '\"' '\"' \"<\" \">\""},
      {"quotes: none", "quotes: none"},
      {"quotes: NONE", "quotes: none"},
      {"quotes: Inherit", "quotes: inherit"},
      {"quotes: \"a\" \"b\" \"c\"", "quotes: \"a\" \"b\"", false},
      {"quotes: a b", "quotes: \"a\" \"b\"", false},
      {"quotes:", "quotes: "},
  };
  for (const auto& c : cases) {
    const auto parsed = parseProperty(c.in);
    EXPECT_EQ(parsed->property->getValue(), c.out) << c.in;
    EXPECT_EQ(parsed->tookWhole, c.whole) << c.in;
  }
}

TEST(Counters, NamesTakeTheNumberAfterThem) {
  const struct {
    std::string_view in, out;
  } cases[] = {
      {"counter-reset: chapter 1 section", "counter-reset: chapter 1 section "},
      {"counter-increment: chapter section 2", "counter-increment: chapter section 2"},
      {"counter-reset: a  b", "counter-reset: a b "},
      {"counter-reset: none", "counter-reset: none"},
      {"counter-reset: NONE", "counter-reset: none"},
      {"counter-increment: Inherit", "counter-increment: inherit"},
      {"counter-increment: item -1", "counter-increment: item -1"},
  };
  for (const auto& c : cases) EXPECT_EQ(makeProperty(c.in)->getValue(), c.out) << c.in;
  EXPECT_EQ(parseCounterValue("chapter 1 section").entries,
            (std::vector<std::vector<std::string>>{{"chapter", "1"}, {"section", ""}}));
  EXPECT_FALSE(parseCounterValue("inherit").isList());
}

TEST(Ordinals, TeensAlwaysTakeTh) {
  const struct {
    long long n;
    std::string_view text;
  } cases[] = {{0, "0th"},     {1, "1st"},     {2, "2nd"},     {3, "3rd"},       {4, "4th"},   {11, "11th"},
               {12, "12th"},   {13, "13th"},   {21, "21st"},   {22, "22nd"},     {23, "23rd"}, {101, "101st"},
               {111, "111th"}, {112, "112th"}, {113, "113th"}, {1000, "1000th"}, {-1, "-1st"}};
  for (const auto& c : cases) EXPECT_EQ(makeOrdinalNumber(c.n), c.text) << c.n;
}

TEST(ShadowEffect, FindsTheColourFirstThirdOrLastAndTheHorizontalOffsetFirst) {
  const struct {
    std::string_view in, left, top, blur, color, text;
    bool valid;
  } cases[] = {
      {"2px 3px red", "2px", "3px", "", "red", "2px 3px red", true},
      {"red 2px 3px 4px", "2px", "3px", "4px", "red", "2px 3px 4px red", true},
      {"2px 3px red 4px", "2px", "3px", "4px", "red", "2px 3px 4px red", true},
      {"0 1px 2px red", "0", "1px", "2px", "red", "0 1px 2px red", true},
      {"1px 1px rgb(0, 0, 0)", "1px", "1px", "", "rgb(0, 0, 0)", "1px 1px rgb(0, 0, 0)", true},
      {"2px", "2px", "", "", "", "2px", false},
      {"red", "", "", "", "red", "red", false},
  };
  for (const auto& c : cases) {
    const auto effect = ShadowEffect::parse(c.in);
    EXPECT_EQ(effect.left.text, c.left) << c.in;
    EXPECT_EQ(effect.top.text, c.top) << c.in;
    EXPECT_EQ(effect.blur.text, c.blur) << c.in;
    EXPECT_EQ(effect.color.text, c.color) << c.in;
    EXPECT_EQ(effect.text(), c.text) << c.in;
    EXPECT_EQ(effect.isValid(), c.valid) << c.in;
  }
}

TEST(TextShadow, CutsEffectsAtCommasOutsideBrackets) {
  const struct {
    std::string_view in, out;
    bool whole = true;
  } cases[] = {
      {"text-shadow: 2px 2px red, 1px 1px 3px", "text-shadow: 2px 2px red, 1px 1px 3px"},
      {"text-shadow: 1px 1px rgb(0, 0, 0)", "text-shadow: 1px 1px rgb(0, 0, 0)"},
      {"text-shadow: 1px 1px red,2px 2px blue", "text-shadow: 1px 1px red, 2px 2px blue"},
      {"text-shadow: 0 1px 2px red", "text-shadow: 0 1px 2px red"},
      {"text-shadow: none", "text-shadow: none"},
      {"text-shadow: 2px 2px red, red", "text-shadow: 2px 2px red, none", false},
      {"text-shadow: 1px 1px 1px 1px 1px", "text-shadow: 1px 1px 1px", false},
      {"text-shadow:", "text-shadow: "},
  };
  for (const auto& c : cases) {
    const auto parsed = parseProperty(c.in);
    EXPECT_EQ(parsed->property->getValue(), c.out) << c.in;
    EXPECT_EQ(parsed->tookWhole, c.whole) << c.in;
  }
}

TEST(TextShadow, AddChangeAndRemoveOneEffect) {
  TextShadowProperty shadow;
  shadow.addValue("2px 2px red");
  EXPECT_EQ(shadow.getValue(), "text-shadow: 2px 2px red");
  EXPECT_TRUE(shadow.setValue("none"));
  shadow.addValue("1px 1px");
  EXPECT_EQ(shadow.getValue(), "text-shadow: 1px 1px");
  shadow.addValue("red");  // no effect: nothing changes
  shadow.addValue("3px 3px 1px blue");
  EXPECT_EQ(shadow.getValue(), "text-shadow: 1px 1px, 3px 3px 1px blue");
  shadow.changeValue(2, "red 4px 4px");
  EXPECT_EQ(shadow.getValue(), "text-shadow: 1px 1px, 4px 4px red");
  shadow.changeValue(3, "5px 5px");
  shadow.changeValue(1, "bogus");
  shadow.removeValue(0);
  shadow.removeValue(9);
  EXPECT_EQ(shadow.getValue(), "text-shadow: 1px 1px, 4px 4px red");
  shadow.removeValue(1);
  shadow.removeValue(1);
  EXPECT_EQ(shadow.getValue(), "text-shadow: ");
  shadow.removeValue(1);
  EXPECT_EQ(shadow.getValue(), "text-shadow: ");
}

TEST(Robustness, NoValueTextCrashesOrHangs) {
  const std::string_view pieces[] = {"(",    ")",     "\"",       "'",  "\\", ",",   "/",   " ",
                                     "url(", "rect(", "rgb(",     "#",  "%",  "1px", "red", "normal",
                                     "-",    "0",     "counter(", "/*", "*/", ";",   ":",   "\t"};
  std::string text;
  for (int round = 0; round < 400; ++round) {
    text += pieces[(round * 7 + round / 5) % std::size(pieces)];
    for (int i = 0; i < kNamedPropertyCount; ++i) {
      const auto property = newProperty(PropertyId(i));
      (void)property->setValue(text);
      (void)property->getValue();
      for (const auto& part : property->expandProperties()) (void)part->getValue();
    }
  }
  const std::string huge(200000, '(');
  EXPECT_TRUE(makeProperty("content: " + huge));
  EXPECT_TRUE(makeProperty("font: 12px " + huge));
  EXPECT_TRUE(makeProperty("color: rgb(" + std::string(100000, '9') + ",0,0)"));
}

}  // namespace
}  // namespace qw

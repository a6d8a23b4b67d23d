#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "properties/content_properties.h"
#include "properties/css_property.h"
#include "properties/css_value.h"
#include "properties/font_properties.h"
#include "properties/text_shadow.h"
#include "properties/value_converters.h"
#include "properties/value_recognisers.h"

namespace qw {
namespace {

std::string repeated(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// Texts no style sheet should hold, each of a kind that has broken readers before: long,
// deeply or wrongly bracketed, with quotes, comments and escapes left open, with bytes
// beyond ASCII, and empty.
std::vector<std::string> malformedTexts() {
  std::string high;
  for (int c = 128; c < 256; ++c) high += char(c);
  return {
      "",
      " ",
      std::string(1, '\0'),
      std::string(5000, 'a'),
      repeated("1px ", 1000),
      repeated("1px 1px red, ", 400),
      std::string(8000, '('),
      std::string(8000, ')'),
      std::string(4000, '(') + std::string(4000, ']'),
      repeated("url( ", 5000),
      repeated("rect(rgb(", 1000),
      repeated("([{", 1000) + repeated("}])", 1000),
      "\"open",
      "'open",
      "\"a\" 'b",
      repeated("\"", 2001),
      "url(\"a)",
      "counter(x, \")\"",
      "/* open",
      "a\\",
      "\\",
      high,
      high + " " + high + ", " + high,
      "#" + high.substr(0, 6),
      "rgb(" + high.substr(0, 20) + ")",
      "12" + high.substr(0, 2),
      ",,,, ,, ,",
      "/ / / / /",
      "12px/",
      "/",
      "normal normal normal normal",
      "rgb(" + std::string(2000, '9') + "%,0%,0%)",
      "rect(" + repeated("1px,", 1000) + ")",
      "rect",
      "RECT",
      "rect(rect)",
      "rect(1px, rectangle, 3px, 4px)",
      repeated("rect(", 5000),
  };
}

// Every property, made by the factory and set again, keeps a text that reads back as
// itself: its name, a colon and a value, and the empty value once it is given the empty
// text, which is how a page removes a property.
TEST(Robustness, NoValueTextCrashesOrHangsAnyProperty) {
  const auto texts = malformedTexts();
  for (int i = 0; i < int(PropertyId::Generic); ++i) {
    const auto id = PropertyId(i);
    const std::string name(propertyName(id));
    for (const auto& text : texts) {
      const auto made = makeProperty(name + ": " + text);
      ASSERT_TRUE(made) << name;
      for (const auto& property : {made, newProperty(id)}) {
        (void)property->setValue(text);
        const auto written = property->getValue();
        if (!written.empty()) {
          EXPECT_TRUE(written.starts_with(name + ":")) << name << " wrote " << written.substr(0, 80);
        }
        EXPECT_TRUE(makeProperty(written.empty() ? name + ":" : written)) << name;
        for (const auto& part : property->expandProperties()) (void)part->getValue();
        (void)property->clone()->getValue();
        EXPECT_TRUE(property->setValue("")) << name;
        EXPECT_EQ(property->getValueText(), "") << name;
      }
    }
  }
  for (const auto& text : texts) {
    (void)makeProperty(text + ": " + text);
    EXPECT_TRUE(makeProperty("x:" + text));
  }
}

// Brackets left open by the tens of thousands, with other text between them, are read in
// one pass.
TEST(Robustness, DeeplyUnclosedBracketsAreReadInLinearTime) {
  const auto deep = repeated("url( a, ", 40000);
  for (const auto* name : {"background", "border", "content", "font", "font-family", "quotes", "text-shadow"}) {
    EXPECT_TRUE(makeProperty(std::string(name) + ": " + deep)) << name;
  }
}

TEST(Robustness, NoTextCrashesOrHangsTheReadersTheEditorsCall) {
  for (const auto& text : malformedTexts()) {
    (void)stringToUnit(text);
    (void)lengthText(text);
    (void)rectangleText(text);
    (void)sizeText(text);
    (void)contentStringToList(text);
    (void)parseCounterValue(text);
    (void)ShadowEffect::parse(text).text();
    (void)stringToRgbColor(text);
    (void)scaleSrgbToRgbColor(text);
    (void)scaleFfToRgbColor(text);
    (void)lengthStringToSignValueUnit(text);
    (void)languageCodeToLanguage(text);
    (void)languageToLanguageCode(text);
    for (auto* test : {isColor, isLength, isSize, isNumber, isShape, isUrl, isIdentifier, isSign}) (void)test(text);
    TextShadowProperty shadow;
    EXPECT_TRUE(shadow.setValue("1px 1px red, 2px 2px"));
    shadow.addValue(text);
    shadow.changeValue(1, text);
    shadow.changeValue(99, text);
    shadow.removeValue(99);
    EXPECT_TRUE(shadow.getValue().starts_with("text-shadow: "));
  }
}

}  // namespace
}  // namespace qw

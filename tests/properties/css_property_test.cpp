#include "properties/css_property.h"

#include <gtest/gtest.h>

#include "properties/property_table.h"

namespace qw {
namespace {

struct Case {
  std::string_view in;
  std::string_view out;
  bool whole = true;
};

void expectEntries(std::span<const Case> cases) {
  for (const auto& c : cases) {
    const auto parsed = parseProperty(c.in);
    ASSERT_TRUE(parsed) << c.in;
    EXPECT_EQ(parsed->property->getValue(), c.out) << c.in;
    EXPECT_EQ(parsed->tookWhole, c.whole) << c.in;
  }
}

TEST(PropertyTable, EveryRowStandsAtItsIdAndEveryNameComesBack) {
  for (int i = 0; i <= int(PropertyId::Generic); ++i) EXPECT_EQ(int(propertyRow(PropertyId(i)).id), i);
  for (int i = 0; i < kNamedPropertyCount; ++i) {
    const auto id = PropertyId(i);
    EXPECT_EQ(propertyIdOfName(propertyName(id)), id) << propertyName(id);
    EXPECT_EQ(newProperty(id)->id(), id);
  }
  EXPECT_EQ(propertyIdOfName("margin"), PropertyId::Margin);
  EXPECT_FALSE(propertyIdOfName("Color"));
}

TEST(Factory, SplitsAtTheFirstColonAndMatchesTheNameWithoutCase) {
  EXPECT_FALSE(parseProperty("red"));
  EXPECT_FALSE(parseProperty(": red"));
  EXPECT_EQ(makeProperty("  COLOR : \t red  ")->id(), PropertyId::Color);
  EXPECT_EQ(makeProperty("unicode-bidi: embed")->id(), PropertyId::Bidi);
  EXPECT_EQ(makeProperty("marks: crop")->id(), PropertyId::Crop);
  EXPECT_EQ(makeProperty("white-space: pre")->id(), PropertyId::Whitespace);
  const auto generic = makeProperty("Speak: Normal");
  EXPECT_TRUE(generic->isGeneric());
  EXPECT_EQ(generic->name(), "speak");
  expectEntries(std::initializer_list<Case>{
      {"Speak: Normal", "speak: Normal"},
      {"a:b:c", "a: b:c"},
      {" : red", ": red"},
      {"--Main: Red", "--Main: Red"},
      {"-WEBKIT-box: x", "-webkit-box: x"},
      {"width:", "width: "},
      {"color:", "color: "},
  });
}

TEST(SimpleProperties, KeepAllowedValuesAndCoerceTheRest) {
  expectEntries(std::initializer_list<Case>{
      {"width: 12px", "width: 12px"},
      {"width: 25%", "width: 25%"},
      {"width: inherit", "width: inherit"},
      {"width: bold", "width: auto", false},
      {"width: 0", "width: 0"},
      {"width: 12PX", "width: 12px"},
      {"width: AUTO", "width: auto"},
      {"font-size: 0", "font-size: 0"},
      {"font-size: huge", "font-size: normal", false},
      {"margin-top: 0", "margin-top: 0"},
      {"margin-top: .5em", "margin-top: .5em"},
      {"line-height: 1.5", "line-height: 1.5"},
      {"z-index: -1", "z-index: -1"},
      {"font-weight: 700", "font-weight: 700"},
      {"font-weight: 650", "font-weight: 400", false},
      {"display: inline-block", "display: block", false},
      {"visibility: collapse", "visibility: inherit", false},
      {"clear: all", "clear: none", false},
      {"color: Red", "color: red"},
      {"color: #FF0000", "color: #FF0000"},
      {"color: rgb(100%,0%,0%)", "color: rgb(100%,0%,0%)"},
      {"color: red !important", "color: transparent", false},
      {"background-color:", ""},
      {"background-color: blue", "background-color: blue"},
      {"background-image: url(a%20b.gif)", "background-image: url(a%20b.gif)"},
      {"background-image: URL(A.gif)", "background-image: url(A.gif)"},
      {"background-image: url(\"my pic.gif\")", "background-image: url(\"my pic.gif\")"},
      {"background-position: left top", "background-position: left top"},
      {"background-position: 10px 20%", "background-position: 10px 20%"},
      {"background-position: 0 0", "background-position: 0 0"},
      {"text-decoration: underline overline", "text-decoration: underline overline"},
      {"text-decoration: underline wavy", "text-decoration: underline none", false},
      {"text-indent: 2em", "text-indent: 2em"},
      {"clip: rect(1px, 2px, 3px, 4px)", "clip: rect(1px 2px 3px 4px)"},
      {"clip: rect(0 0 0 0)", "clip: rect(0 0 0 0)"},
      {"clip: rect(1px 2px 3px 4px 5px)", "clip: rect(1px 2px 3px 4px)", false},
      {"marks: crop cross", "marks: crop cross"},
      {"marks: crop bogus", "marks: crop ", false},
      {"page: rotated", "page: rotated"},
      {"page: auto", "page: auto"},
      {"page: AUTO", "page: auto"},
      {"page: Inherit", "page: inherit"},
      {"page: Rotated", "page: Rotated"},
      {"page: 2col", "page: auto", false},
      {"word-spacing: wide", "word-spacing: none", false},
      {"size: landscape", "size: landscape"},
      {"size: 210mm 297mm", "size: 210mm 297mm"},
      {"size: 210mm", "size: 210mm"},  // one length: a square page
      {"cursor: w-resize", "cursor: w-resize"},
      {"cursor: hand", "cursor: none", false},
      {"widows: two", "widows: ", false},
      {"table-layout: inherit", "table-layout: ", false},
      {"max-width: none", "max-width: ", false},
      {"direction: sideways", "direction: ltr", false},
      {"border-color: inherit", "border-color: inherit"},
      {"border-color: red", "border-color: red"},
      {"list-style: disc inside", "list-style: disc", false},
      {"outline-width: 2px", "outline-width: 2px"},
  });
}

TEST(SimpleProperties, NewObjectsHoldTheirInitialValue) {
  EXPECT_EQ(newProperty(PropertyId::TextIndent)->getValue(), "text-indent: +0em");
  EXPECT_EQ(newProperty(PropertyId::Direction)->getValue(), "direction: ");
  EXPECT_EQ(newProperty(PropertyId::TextDecoration)->getValue(), "text-decoration: none");
  EXPECT_EQ(newProperty(PropertyId::MarginAll)->getValue(), "margin: auto");
  EXPECT_EQ(newProperty(PropertyId::PaddingAll)->getValue(), "padding: ");
}

TEST(Properties, ClonesShareNothing) {
  const auto original = makeProperty("border-top: 1px solid red");
  const auto copy = original->clone();
  ASSERT_TRUE(copy->asBorderEdge());
  EXPECT_TRUE(copy->asBorderEdge()->setColor("blue"));
  EXPECT_EQ(original->getValue(), "border-top: 1px red solid");
  EXPECT_EQ(copy->getValue(), "border-top: 1px blue solid");
  const auto width = makeProperty("width: 1px");
  const auto widthCopy = width->clone();
  EXPECT_TRUE(widthCopy->setValue("2px"));
  EXPECT_EQ(width->getValue(), "width: 1px");
}

TEST(Properties, ClassTests) {
  EXPECT_TRUE(makeProperty("background-color: red")->isColorProperty());
  EXPECT_FALSE(makeProperty("border-color: red")->isColorProperty());
  for (const auto* entry : {"border: 1px", "border-top: 1px", "border-right: 1px", "border-bottom: 1px",
                            "border-left: 1px", "outline: 1px"}) {
    EXPECT_TRUE(makeProperty(entry)->isBorderEdge()) << entry;
  }
  EXPECT_FALSE(makeProperty("border-width: 1px")->isBorderEdge());
  for (const auto* entry : {"font: 12px serif", "background: red", "margin: 1px", "padding: 1px",
                            "border-top-width: 1px", "border-left-width: 1px"}) {
    EXPECT_TRUE(makeProperty(entry)->isExpandable()) << entry;
  }
  EXPECT_FALSE(makeProperty("border-width: 1px")->isExpandable());
  EXPECT_TRUE(isSameClass(*makeProperty("color: red"), *makeProperty("color: blue")));
  EXPECT_FALSE(isSameClass(*makeProperty("min-height: 1em"), *makeProperty("max-height: 9em")));
  EXPECT_EQ(makeProperty("width: 1px")->getValueText(), "1px");
}

}  // namespace
}  // namespace qw

#include <gtest/gtest.h>

#include "properties/css_property.h"

namespace qw {
namespace {

// The declaration texts of an entry's expansion, and whether the entry was taken whole.
struct Expansion {
  std::vector<std::string> texts;
  bool whole = false;
  friend bool operator==(const Expansion&, const Expansion&) = default;
};

Expansion expand(std::string_view entry) {
  const auto parsed = parseProperty(entry);
  Expansion expansion{{}, parsed->tookWhole};
  for (const auto& property : parsed->property->expandProperties()) expansion.texts.push_back(property->getValue());
  return expansion;
}

void PrintTo(const Expansion& e, std::ostream* os) {
  for (const auto& t : e.texts) *os << "[" << t << "] ";
  *os << (e.whole ? "whole" : "not whole");
}

TEST(BoxShorthands, ExpandToTheOneValuePropertyOrTheFourSides) {
  const struct {
    std::string_view in;
    Expansion out;
  } cases[] = {
      {"margin: 1px", {{"margin: 1px"}, true}},
      {"margin: 1px 2px", {{"margin-top: 1px", "margin-bottom: 1px", "margin-right: 2px", "margin-left: 2px"}, true}},
      {"margin: 1px 2px 3px",
       {{"margin-top: 1px", "margin-bottom: 3px", "margin-right: 2px", "margin-left: 2px"}, true}},
      {"padding: 1px 2px 3px 4px",
       {{"padding-top: 1px", "padding-bottom: 3px", "padding-right: 2px", "padding-left: 4px"}, true}},
      {"margin: 0 auto", {{"margin-top: 0", "margin-bottom: 0", "margin-right: auto", "margin-left: auto"}, true}},
      {"margin: 1px 2px 3px 4px 5px", {{}, false}},
      {"margin: foo", {{"margin: auto"}, false}},
      {"margin:", {{"margin: "}, true}},
      {"margin: -1px 2px",
       {{"margin-top: -1px", "margin-bottom: -1px", "margin-right: 2px", "margin-left: 2px"}, true}},
      {"padding: 100% 9pt -1px",
       {{"padding-top: 100%", "padding-bottom: -1px", "padding-right: 9pt", "padding-left: 9pt"}, false}},
      {"padding: 1px\t 2px",
       {{"padding-top: 1px", "padding-bottom: 1px", "padding-right: 2px", "padding-left: 2px"}, true}},
  };
  for (const auto& c : cases) EXPECT_EQ(expand(c.in), c.out) << c.in;
  EXPECT_EQ(makeProperty("margin: 1px 2px")->getValue(), "margin: 1px 2px");
}

// The parts named come in the order of their words, then those left out at their initial
// values.
TEST(Background, SetsEveryPartOrIsNotTakenWhole) {
  const struct {
    std::string_view in;
    Expansion out;
  } cases[] = {
      {"background: red",
       {{"background-color: red", "background-image: none", "background-repeat: repeat",
         "background-attachment: scroll", "background-position: 0% 0%"},
        true}},
      {"background: none",
       {{"background-image: none", "background-color: transparent", "background-repeat: repeat",
         "background-attachment: scroll", "background-position: 0% 0%"},
        true}},
      {"background: fixed",
       {{"background-attachment: fixed", "background-color: transparent", "background-image: none",
         "background-repeat: repeat", "background-position: 0% 0%"},
        true}},
      {"background: url(\"my pic.gif\") no-repeat rgb(255, 0, 0)",
       {{"background-image: url(\"my pic.gif\")", "background-repeat: no-repeat", "background-color: rgb(255, 0, 0)",
         "background-attachment: scroll", "background-position: 0% 0%"},
        true}},
      {"background: url(a.gif) right bottom",
       {{"background-image: url(a.gif)", "background-position: right bottom", "background-color: transparent",
         "background-repeat: repeat", "background-attachment: scroll"},
        true}},
      {"background: #fff 10px 50%",
       {{"background-color: #fff", "background-position: 10px 50%", "background-image: none",
         "background-repeat: repeat", "background-attachment: scroll"},
        true}},
      {"background: transparent none repeat scroll 0 0",
       {{"background-color: transparent", "background-image: none", "background-repeat: repeat",
         "background-attachment: scroll", "background-position: 0 0"},
        true}},
      // A word that no part takes whole, or a second word for one part: the declaration
      // keeps the entry as written, so only the verdict counts.
      {"background: inherit", {{}, false}},
      {"background: rgb(0 0 0 / 50%)", {{}, false}},
      {"background: red 5%x", {{}, false}},
      {"background: red blue", {{}, false}},
      {"background: red url(a.gif), blue", {{}, false}},
  };
  for (const auto& c : cases) {
    const auto expansion = expand(c.in);
    EXPECT_EQ(expansion.whole, c.out.whole) << c.in;
    if (c.out.whole) {
      EXPECT_EQ(expansion, c.out) << c.in;
    }
  }
  EXPECT_EQ(makeProperty("background: none")->getValue(), "background:none");
}

// A shorthand keeps the parts it made while judging its value for its expansion: a copy,
// a second expansion and a new value each come to parts of their own.
TEST(Shorthands, EachExpansionGivesPartsOfItsOwn) {
  for (std::string_view entry : {"font: bold 12px serif", "background: red url(x.png)"}) {
    const auto shorthand = parseProperty(entry)->property;
    const auto copy = shorthand->clone();
    const auto first = shorthand->expandProperties();
    const auto second = shorthand->expandProperties();
    const auto copied = copy->expandProperties();
    ASSERT_EQ(first.size(), second.size()) << entry;
    ASSERT_EQ(first.size(), copied.size()) << entry;
    for (std::size_t i = 0; i < first.size(); ++i) {
      EXPECT_NE(first[i], second[i]) << entry;
      EXPECT_NE(first[i], copied[i]) << entry;
      EXPECT_EQ(first[i]->getValue(), second[i]->getValue()) << entry;
      EXPECT_EQ(first[i]->getValue(), copied[i]->getValue()) << entry;
    }
  }
  const auto font = parseProperty("font: bold 12px serif")->property;
  ASSERT_TRUE(font->setValue(""));
  EXPECT_EQ(font->expandProperties().front()->getValue(), "font-family: ");
}

TEST(BorderEdges, SortWordsIntoWidthStyleAndColour) {
  const struct {
    std::string_view in, out;
    bool whole = true;
  } cases[] = {
      {"border: solid red thin", "border: thin red solid"},
      {"border: 1px solid", "border: 1px solid"},
      {"border: 2", "border: 2"},
      {"border: 0", "border: 0"},
      {"border: red blue", "border: blue", false},
      {"border: foo", "border:", false},
      {"border: THICK", "border: thick"},
      {"border: 1px solid rgb(255, 0, 0)", "border: 1px rgb(255, 0, 0) solid"},
      {"border:", "border:"},
      {"border-top:", "border-top: "},
      {"border-left: dashed blue thin", "border-left: thin blue dashed"},
      {"outline: transparent medium", "outline: medium transparent"},
      {"border: none", "border: none"},
      {"border: 1px solid red !important", "border: 1px red", false},
  };
  for (const auto& c : cases) {
    const auto parsed = parseProperty(c.in);
    EXPECT_EQ(parsed->property->getValue(), c.out) << c.in;
    EXPECT_EQ(parsed->tookWhole, c.whole) << c.in;
  }
}

TEST(BorderEdges, ASideWidthIsWrittenUnderItsOwnNameUntilItHasStyleOrColour) {
  EXPECT_EQ(expand("border-top-width: 2px"), (Expansion{{"border-top-width: 2px"}, true}));
  EXPECT_EQ(expand("border-bottom-width: thick"), (Expansion{{"border-bottom-width: thick"}, true}));
  EXPECT_EQ(expand("border-left-width: inherit"), (Expansion{{"border-left-width: inherit"}, true}));
  EXPECT_FALSE(parseProperty("border-top-width: wide")->tookWhole);
  const auto side = makeProperty("border-right-width: thin")->expandProperties().front();
  auto* edge = side->asBorderEdge();
  ASSERT_TRUE(edge);
  EXPECT_TRUE(edge->isWidthOnly());
  EXPECT_EQ(edge->getWidthValue(), "thin");
  EXPECT_TRUE(edge->setStyle("dashed"));
  EXPECT_TRUE(edge->setColor("Blue"));
  EXPECT_EQ(side->getValue(), "border-right: thin blue dashed");
  EXPECT_FALSE(edge->setStyle("wavy"));
  EXPECT_EQ(edge->getStyleValue(), "");
  EXPECT_TRUE(side->setValue(""));
  EXPECT_EQ(side->getValueText(), "");
}

}  // namespace
}  // namespace qw

// The texts of generated content items: what a dialog shows of an item and what it writes
// back, and that every item written stays one item when the value is read again.
#include "editors/css2/content_items.h"

#include <gtest/gtest.h>

#include "editors/css2/value_rows.h"
#include "properties/content_properties.h"

namespace qw {
namespace {

TEST(ContentItems, StringEscapesEndWhereTheLineBreakEnds) {
  struct Case {
    const char* plain;
    const char* escaped;
  };
  for (const Case& c : {
           Case{"x\r\nChapter", "x\\A Chapter"},                           // C is a hexadecimal digit
           Case{"x\r\nnext", "x\\Anext"}, Case{"x\r\n yes", "x\\A  yes"},  // the blank after the escape belongs to it
           Case{"end\r\n", "end\\A"}, Case{"say \"hi\"", "say \\\"hi\\\""}, Case{"***", "***"},
           Case{"\\201C", "\\201C"},  // the writer's own escape stays
       }) {
    EXPECT_EQ(escapeCssString(c.plain), c.escaped) << c.plain;
    EXPECT_EQ(unescapeCssString(c.escaped), c.plain) << c.escaped;
  }
  // Read from a sheet: \A9 is the copyright sign, not a line break and a 9.
  EXPECT_EQ(unescapeCssString("\\A9 2026"), "\\A9 2026");
  EXPECT_EQ(unescapeCssString("a\\a b"), "a\r\nb");
  EXPECT_EQ(unescapeCssString("it\\'s"), "it's");
  EXPECT_EQ(unescapeCssString("back\\\\A"), "back\\\\A");  // an escaped backslash, then A
  EXPECT_EQ(escapeCssString("a\nz"), "a\\Az");
}

TEST(ContentItems, AddressesThatWouldBreakTheTokenAreQuotedAndReadBack) {
  struct Case {
    const char* address;
    const char* item;
  };
  for (const Case& c : {
           Case{"img/a.gif", "url(img/a.gif)"},
           Case{"a b.gif", "url(\"a b.gif\")"},
           Case{"a(1).gif", "url(\"a(1).gif\")"},
           Case{"it's.gif", "url(\"it's.gif\")"},
           Case{"a,b.gif", "url(\"a,b.gif\")"},
           Case{"say\"x\".gif", "url(\"say\\\"x\\\".gif\")"},
       }) {
    const auto item = urlItem(c.address);
    EXPECT_EQ(item, c.item);
    EXPECT_EQ(functionArgument(item), c.address) << item;
    EXPECT_EQ(contentStringToList(item), std::vector<std::string>{item}) << item;
  }
  // Cut at the last bracket, not the first.
  EXPECT_EQ(functionArgument("url(a(1).gif)"), "a(1).gif");
  EXPECT_EQ(functionArgument("url('a b.gif')"), "a b.gif");
  EXPECT_EQ(functionArgument("attr(title)"), "title");
  EXPECT_EQ(attrItem("title"), "attr(title)");
  // An address typed as a CSS string keeps its own quotes.
  EXPECT_EQ(urlItem("\"a b.gif\""), "url(\"a b.gif\")");
}

TEST(ContentItems, CounterArgumentsAreCutOutsideQuotesAndWrittenBackWhole) {
  struct Case {
    const char* item;
    bool counters;
    const char* identifier;
    const char* separator;
    const char* style;
    const char* written;
  };
  for (const Case& c : {
           Case{"counter(chapter)", false, "chapter", "", "", "counter(chapter)"},
           Case{"counter(chapter, upper-roman)", false, "chapter", "", "upper-roman", "counter(chapter, upper-roman)"},
           Case{"counter(x,upper-roman)", false, "x", "", "upper-roman", "counter(x, upper-roman)"},
           Case{"counters(item, \", \")", true, "item", ", ", "", "counters(item, \", \")"},
           Case{"counters(item, \")\", lower-roman)", true, "item", ")", "lower-roman",
                "counters(item, \")\", lower-roman)"},
           Case{"counters(item, '.')", true, "item", ".", "", "counters(item, \".\")"},
           Case{"counters(item, \"\")", true, "item", "", "", "counters(item, \"\")"},
           // The forms an empty separator used to give: the string is put back.
           Case{"counters(item)", true, "item", "", "", "counters(item, \"\")"},
           Case{"counters(item, lower-roman)", true, "item", "", "lower-roman", "counters(item, \"\", lower-roman)"},
           Case{"counter(page, fancy-style)", false, "page", "", "fancy-style", "counter(page, fancy-style)"},
       }) {
    const auto counter = CounterItem::parse(c.item);
    EXPECT_EQ(counter.counters, c.counters) << c.item;
    EXPECT_EQ(counter.identifier, c.identifier) << c.item;
    EXPECT_EQ(counter.separator, c.separator) << c.item;
    EXPECT_EQ(counter.style, c.style) << c.item;
    EXPECT_EQ(counter.text(), c.written) << c.item;
    EXPECT_EQ(contentStringToList(counter.text()).size(), 1u) << c.written;
  }
  EXPECT_EQ(CounterItem{}.text(), "");
  EXPECT_EQ((CounterItem{true, "item", "\\\"", "disc"}.text()), "counters(item, \"\\\"\", disc)");
}

TEST(ValueRows, QuotesAreCutIntoCssStringsNotAtBlanks) {
  EXPECT_EQ(quotesRows("\"(\" \")\" \"[\" \"]\""), (ValueRows{"\"(\" \")\"", "\"[\" \"]\""}));
  EXPECT_EQ(quotesRows("\"<< \" \" >>\""), (ValueRows{"\"<< \" \" >>\""}));
  EXPECT_EQ(quotesRows("\"\" \"x\" \"a\""), (ValueRows{"\"\" \"x\"", "\"a\""}));
  EXPECT_EQ(quotesRow("a b", "x"), "\"a b\" \"x\"");
  EXPECT_EQ(quotesRow("\"", "x"), "'\"' \"x\"");
  EXPECT_EQ(quotesRow("'('", "')'"), "'(' ')'");
  EXPECT_EQ(quotesRow("", ">"), "\"\" \">\"");
  EXPECT_EQ(quotesFields("\"<< \" \" >>\""), (std::pair<std::string, std::string>{"<< ", " >>"}));
  EXPECT_EQ(quotesFields("'(' ')'"), (std::pair<std::string, std::string>{"'('", "')'"}));
  EXPECT_EQ(quotesFields("\"\" \"x\""), (std::pair<std::string, std::string>{"", "x"}));
}

TEST(ValueRows, CountersAndShadows) {
  EXPECT_EQ(counterRows("chapter 1 section"), (ValueRows{"chapter 1", "section "}));
  EXPECT_EQ(counterRows("a b 2"), (ValueRows{"a", "b 2"}));
  EXPECT_EQ(counterFields("chapter 1"), (std::pair<std::string, std::string>{"chapter", "1"}));
  EXPECT_EQ(counterFields("chapter "), (std::pair<std::string, std::string>{"chapter", ""}));
  EXPECT_EQ(counterFields("a  1"), (std::pair<std::string, std::string>{"a", ""}));
  EXPECT_EQ(counterRow("chapter", ""), "chapter ");
  EXPECT_EQ(shadowRows("2px 3px rgb(255, 0, 0), 1px 1px 2px"), (ValueRows{"2px 3px rgb(255, 0, 0)", "1px 1px 2px"}));
  EXPECT_EQ(shadowRows(""), ValueRows{});
  EXPECT_EQ(joinRows({"a", "b"}, ", "), "a, b");
}

}  // namespace
}  // namespace qw

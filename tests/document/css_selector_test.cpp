#include "document/css_selector.h"

#include <gtest/gtest.h>

#include "document/css_reader.h"

namespace qw {
namespace {

TEST(CssSelector, ClassifiesEveryKindAndExplainsIt) {
  const struct {
    std::string_view text;
    std::string_view kind;
    std::string_view explanation;
  } cases[] = {
      {"p", "HTML Element Selector", "elements marked up as <p>"},
      {"*", "HTML Element Selector", "any element"},
      {"p.note", "Class Selector", "elements marked up as <p> of the class \"note\""},
      {".note", "Class Selector", "any element of the class \"note\""},
      {"p#main", "ID Selector", "elements marked up as <p> with the ID \"main\""},
      {"#main", "ID Selector", "the element with the ID \"main\""},
      {"h1, h2,h3", "Selector Group",
       "elements marked up as <h1>, elements marked up as <h2> and elements marked up as <h3>"},
      {"ul li", "Contextual Selector", "elements marked up as <li> inside elements marked up as <ul>"},
      {"div > p", "Child Selector", "elements marked up as <p> that are children of elements marked up as <div>"},
      {"h1+p", "Adjacent Selector", "elements marked up as <p> that directly follow elements marked up as <h1>"},
      {"P.note:first-line", "Pseudo Element Selector",
       "the first line of elements marked up as <P> of the class \"note\""},
      {"p::before", "Pseudo Element Selector", "the content generated before elements marked up as <p>"},
      {"li:first-child", "First Child Selector",
       "elements marked up as <li> where they are the first element contained by their parent"},
      {"p:lang(fr)", "Language Pseudo Class Selector", "elements marked up as <p> whose language is \"fr\""},
      {"A.nav:visited", "Link Pseudo Class Selector",
       "elements marked up as <A> of the class \"nav\" that are links already visited"},
      {":link", "Link Pseudo Class Selector", "elements marked up as <A> that are links not yet visited"},
      {"A[href]:link", "Link Pseudo Class Selector",
       "elements marked up as <A> where the value of the attribute \"href\" is set that are links not yet visited"},
      {"p:hover", "Dynamic Pseudo Class Selector", "elements marked up as <p> while the pointer is over them"},
      {"a[href]", "Attribute Selector", "elements marked up as <a> where the value of the attribute \"href\" is set"},
      {"a[rel=\"next\"]", "Attribute Selector",
       "elements marked up as <a> where the value of the attribute \"rel\" is set to \"next\""},
      {"p[class~=x]", "Attribute Selector",
       "elements marked up as <p> where the value of the attribute \"class\" includes \"x\""},
      {"TR:row-odd", "Row and Column Selector", "the odd rows of elements marked up as <TR>"},
      {"TR:row[3]", "Row and Column Selector", "row 3 of elements marked up as <TR>"},
      {"TR:column[3%+1]", "Row and Column Selector",
       "every 3rd column of elements marked up as <TR>, from column 1 on"},
      {"@page :left", "@page Rule", "Applies to left pages"},
      {"@page cover", "@page Rule", "Applies to all pages with the name \"cover\""},
      {"a:not(.b)", "Any Selector", "the elements that the selector \"a:not(.b)\" matches"},
      {"a ~ b", "Any Selector",
       "elements marked up as <b> that come after elements marked up as <a> in the same parent"},
      // Half-typed texts explain nothing, and do not fail.
      {"", "HTML Element Selector", ""},
      {".", "Class Selector", ""},
      {"p.", "Class Selector", ""},
      {"#", "ID Selector", ""},
      {"p:", "Dynamic Pseudo Class Selector", ""},
      {"a[", "Any Selector", "the elements that the selector \"a[\" matches"},
      {"p:lang(", "Any Selector", "the elements that the selector \"p:lang(\" matches"},
      {"ul ", "HTML Element Selector", "elements marked up as <ul>"},
  };
  for (const auto& c : cases) {
    const auto selector = CssSelector::fromText(c.text);
    EXPECT_EQ(selector->kindName(), c.kind) << c.text;
    EXPECT_EQ(selector->explanation(), c.explanation) << c.text;
    EXPECT_EQ(selector->value(), c.text) << "the text stays as written";
  }
}

TEST(CssSelector, PartsAreReadAndTheTextIsWrittenAnewOnlyWhenOneIsSet) {
  auto text = CssSelector::fromText("A.nav:visited");
  auto* pseudo = dynamic_cast<CssPseudoClassSelector*>(text.get());
  ASSERT_TRUE(pseudo);
  EXPECT_EQ(pseudo->element(), "A.nav");
  EXPECT_EQ(pseudo->pseudoClass(), "visited");
  pseudo->setPseudoClass("hover");
  EXPECT_EQ(pseudo->value(), "A.nav:hover");

  auto commented = CssSelector::fromText("p /* lead */ .x");
  EXPECT_EQ(commented->value(), "p /* lead */ .x");
  EXPECT_EQ(commented->kindName(), "Contextual Selector");

  CssAttributeSelector attribute;
  attribute.setElement("a");
  attribute.setAttribute("title");
  attribute.setAttributeValue("\"a \"quote\"");
  EXPECT_EQ(attribute.value(), "a[title=\"a \\\"quote\"]");
  attribute.setAttributeValue("");
  EXPECT_EQ(attribute.value(), "a[title]");

  const struct {
    std::string_view pseudoClass, start;
    std::optional<std::string> every;
    std::string_view text;
  } rows[] = {
      {"row", "1", "1", "TR:row[1%+1]"}, {"row-odd", "1", "2", "TR:row-odd"}, {"row", "3", std::nullopt, "TR:row[3]"},
      {"row", "1", "3", "TR:row[3%+1]"}, {"row", "0", "1", "TR:row[1%]"},     {"row", "", "3", "TR:row[3%]"},
  };
  for (const auto& r : rows) {
    CssRowAndColumnSelector selector;
    selector.setElement("TR");
    selector.setPseudoClass(r.pseudoClass);
    selector.setStartingAt(r.start);
    selector.setEveryNth(r.every);
    EXPECT_EQ(selector.value(), r.text);
    auto read = CssSelector::fromText(r.text);
    EXPECT_EQ(read->kindName(), "Row and Column Selector") << r.text;
  }
}

TEST(CssSelector, PagesAreWrittenTheWayBrowsersReadThem) {
  const struct {
    std::string_view in, page, name, written;
  } cases[] = {
      {"@page cover:left", "left", "cover", "@page cover:left"},
      {"@page:left cover", "left", "cover", "@page cover:left"},
      {"@page :right", "right", "", "@page:right"},
      {"@page", "", "", "@page"},
  };
  for (const auto& c : cases) {
    auto page = CssAtPageSelector::fromText(c.in);
    EXPECT_EQ(page->page(), c.page) << c.in;
    EXPECT_EQ(page->pageName(), c.name) << c.in;
    page->setPage(page->page());
    EXPECT_EQ(page->value(), c.written) << c.in;
  }
}

TEST(CssSelector, StatementsExplainThemselves) {
  EXPECT_EQ(statementExplanation("p"), "elements marked up as <p>");
  EXPECT_EQ(statementExplanation("p { color: red }"), "elements marked up as <p>");
  EXPECT_NE(statementExplanation("/* x */"), "");
  EXPECT_EQ(statementExplanation(""), "");
}

}  // namespace
}  // namespace qw

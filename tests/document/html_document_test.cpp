#include "document/html_document.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "document/selector_markup.h"

namespace qw {
namespace {

TEST(HtmlDocument, FindsTheStyleElementOutsideCommentsAndScripts) {
  const std::string page =
      "<html><head><!-- <style>a{}</style> --><script>x = '<style>b{}</style>'</script>"
      "<style media=\"a>b\">c{}</style></head></html>";
  EXPECT_EQ(styleOfHtmlDocument(page), "c{}");
  EXPECT_FALSE(styleOfHtmlDocument("<html><head><!-- <style>a{}</style> --></head></html>"));
  EXPECT_EQ(styleOfHtmlDocument("<html><head><style>open"), "open");
  // A quote opens an attribute's value only where the value starts.
  EXPECT_EQ(styleOfHtmlDocument("<html lang=e\"n><head><style>h1{}</style></head></html>"), "h1{}");
  EXPECT_EQ(styleOfHtmlDocument("<p title=it's><style>a{}</style><p title='>'>"), "a{}");
}

// A page may leave out its html, head and body tags, and has a doctype or at least one of
// them; a fragment of markup or a sheet is no page.
TEST(HtmlDocument, APageIsKnownByItsDoctypeOrItsHtmlHeadOrBodyTag) {
  const struct {
    const char* text;
    bool page;
  } cases[] = {
      {"<HTML><HEAD></HEAD></HTML>", true},
      {"<!DOCTYPE html><title>t</title><style>a{}</style>", true},
      {"<!doctype HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">", true},
      {"<html><body><style>a{}</style>", true},
      {"<head>\n<style>a{}</style>\n</head>\n<div></div>", true},
      {"<div class=\"nav\"></div>\n<body class=\"x\">", true},
      {"<html><header></header></html>", true},
      {"<header></header><bodyguard><html5>", false},
      {"<div><style>a{}</style></div>", false},
      {"<!-- <!DOCTYPE html><html><head><body> --><p>", false},
      {"<script>'<body>'</script><textarea><html></textarea>", false},
      {"<!ELEMENT html ANY><![CDATA[ x ]]>", false},
      {"h1 { color: red }", false},
      {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isHtmlPage(c.text), c.page) << c.text;
    clearLastError();
    EXPECT_EQ(isHtmlDocument(c.text), c.page) << c.text;
    EXPECT_EQ(lastError().empty(), c.page) << c.text;
  }
}

// What goes into a page stands where a browser reads it as part of the head, on lines of
// its own that end as the page's lines end, and every other byte of the page stays.
TEST(HtmlDocument, AStyleElementGoesWhereTheHeadStartsWithThePagesLineEnds) {
  const struct {
    const char *page, *result;
  } cases[] = {
      {"<html><head>\r\n<title>t</title></head></html>",
       "<html><head>\r\n<STYLE TYPE=\"text/css\">\r\na{}\r\n</STYLE>\r\n<title>t</title></head></html>"},
      {"<html><head>\n<title>t</title></head></html>",
       "<html><head>\n<STYLE TYPE=\"text/css\">\na{}\n</STYLE>\n<title>t</title></head></html>"},
      {"<html><head>\r<title>t</title>\n</head></html>",
       "<html><head>\n<STYLE TYPE=\"text/css\">\na{}\n</STYLE>\r<title>t</title>\n</head></html>"},
      {"<html><head>\r<title>t</title></head></html>",
       "<html><head>\r\n<STYLE TYPE=\"text/css\">\r\na{}\r\n</STYLE>\r<title>t</title></head></html>"},
      {"<html><head><title>t</title></head></html>",
       "<html><head>\r\n<STYLE TYPE=\"text/css\">\r\na{}\r\n</STYLE><title>t</title></head></html>"},
      // Without a head tag: after the html tag, else after the doctype, else at the start.
      {"<!DOCTYPE html>\n<html lang=\"en\">\n<body><pre>x { y }\n</pre></body>\n</html>\n",
       "<!DOCTYPE html>\n<html lang=\"en\">\n<STYLE TYPE=\"text/css\">\na{}\n</STYLE>\n<body><pre>x { y }\n</pre>"
       "</body>\n</html>\n"},
      {"<!-- <head> -->\n<!DOCTYPE html>\n<title>t</title>\n",
       "<!-- <head> -->\n<!DOCTYPE html>\n<STYLE TYPE=\"text/css\">\na{}\n</STYLE>\n<title>t</title>\n"},
      {"<body>\r\n<p>x</p>\r\n</body>",
       "<STYLE TYPE=\"text/css\">\r\na{}\r\n</STYLE>\r\n<body>\r\n<p>x</p>\r\n</body>"},
      {"\xEF\xBB\xBF<div></div>\n<body>", "\xEF\xBB\xBF<STYLE TYPE=\"text/css\">\na{}\n</STYLE>\n<div></div>\n<body>"},
      {"<html>\n<body><head></head>", "<html>\n<STYLE TYPE=\"text/css\">\na{}\n</STYLE>\n<body><head></head>"},
      // The first ">" ends a doctype; a tag left open at the end is none.
      {"<!DOCTYPE html \"x>\n<p title=\"y\">",
       "<!DOCTYPE html \"x>\n<STYLE TYPE=\"text/css\">\na{}\n</STYLE>\n<p title=\"y\">"},
      {"<html lang=\"en\n<p>x</p>", "<STYLE TYPE=\"text/css\">\na{}\n</STYLE>\n<html lang=\"en\n<p>x</p>"},
      {"<html>\n<style media=\"a\nb{}", "<html>\n<STYLE TYPE=\"text/css\">\na{}\n</STYLE>\n<style media=\"a\nb{}"},
      // A style element is filled in place; the line end is the page's, not the old style's.
      {"<html><head><style>old</style></head></html>", "<html><head><style>\r\na{}\r\n</style></head></html>"},
      {"<html>\n<style>\r\nold\r\n</style>\n</html>", "<html>\n<style>\na{}\n</style>\n</html>"},
      {"<body>\n<style>", "<body>\n<style>\na{}\n</STYLE>"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(putStyleIntoHtmlDocument(c.page, "a{}\r\n"), c.result) << c.page;
    EXPECT_EQ(putStyleIntoHtmlDocument(c.result, "a{}\r\n"), c.result) << "put in again: " << c.page;
  }
  EXPECT_FALSE(putStyleIntoHtmlDocument("plain text", "a{}"));
  EXPECT_FALSE(putStyleIntoHtmlDocument("<div></div>", "a{}"));
}

TEST(HtmlDocument, ALinkGoesWhereTheHeadStartsWithThePagesLineEnds) {
  const struct {
    const char *page, *result;
  } cases[] = {
      {"<html><head>\n</head></html>",
       "<html><head>\n<LINK REL=STYLESHEET TYPE=\"text/css\" HREF=\"a.css\">\n</head></html>"},
      {"<!DOCTYPE html>\n<html>\n<body></body></html>\n",
       "<!DOCTYPE html>\n<html>\n<LINK REL=STYLESHEET TYPE=\"text/css\" HREF=\"a.css\">\n<body></body></html>\n"},
      {"<body>\n</body>", "<LINK REL=STYLESHEET TYPE=\"text/css\" HREF=\"a.css\">\n<body>\n</body>"},
      {"<body>\n<link rel=stylesheet href=a.css>", "<body>\n<LINK REL=STYLESHEET TYPE=\"text/css\" HREF=\"a.css\">"},
  };
  for (const auto& c : cases) EXPECT_EQ(linkHtmlDocument(c.page, "a.css"), c.result) << c.page;
  clearLastError();
  EXPECT_FALSE(linkHtmlDocument("<p>x</p>", "a.css"));
  EXPECT_FALSE(lastError().empty());
}

TEST(HtmlDocument, RelativePathsFromAPageToASheet) {
  EXPECT_EQ(relativePath("C:\\site\\page.html", "C:\\site\\css\\a.css"), "css/a.css");
  EXPECT_EQ(relativePath("C:\\site\\docs\\page.html", "c:\\SITE\\a.css"), "../a.css");
  EXPECT_EQ(relativePath("C:\\site\\page.html", "D:\\a.css"), "file:///D:/a.css");
  EXPECT_EQ(linkHtmlDocument("<html><head></head></html>", "a&b.css"),
            "<html><head>\r\n<LINK REL=STYLESHEET TYPE=\"text/css\" HREF=\"a&amp;b.css\"></head></html>");
}

// A browser cuts an address at "#" and reads "%" as an escape: what an address cannot carry
// as it stands is percent-encoded, in the folders climbed into and in the file's name.
TEST(HtmlDocument, RelativePathsAreAddresses) {
  const struct {
    const char *from, *to, *address;
  } cases[] = {
      {"C:\\C# Projects\\page.html", "C:\\C# Projects\\css\\a.css", "css/a.css"},
      {"C:\\site\\page.html", "C:\\site\\C# Projects\\site.css", "C%23%20Projects/site.css"},
      {"C:\\site\\docs\\page.html", "C:\\site\\100%\\a b.css", "../100%25/a%20b.css"},
      {"C:\\site\\page.html", "C:\\site\\caf\xE9\\\xA9.css", "caf%E9/%A9.css"},
      {"C:\\site\\page.html", "D:\\C# \xE9\\a.css", "file:///D:/C%23%20%E9/a.css"},
      {"C:\\site\\page.html", "C:\\site\\a-b_c.~!$&'()+,;=@.css", "a-b_c.~!$&'()+,;=@.css"},
  };
  for (const auto& c : cases) EXPECT_EQ(relativePath(c.from, c.to), c.address) << c.to;

  // A link written before its address was encoded is the same sheet's.
  EXPECT_EQ(linkHtmlDocument("<html><head><link rel=stylesheet href=\"C# Projects/site.css\"></head></html>",
                             relativePath("C:\\site\\page.html", "C:\\site\\C# Projects\\site.css")),
            "<html><head><LINK REL=STYLESHEET TYPE=\"text/css\" HREF=\"C%23%20Projects/site.css\"></head></html>");
}

TEST(SelectorMarkup, BuildsSafeMarkupForEachSimpleSelector) {
  const struct {
    std::string_view selector, opening, closing;
  } cases[] = {
      {"A:visited", "<A HREF=\"\">", "</A>"},
      {"P:first-line", "<P>", "</P>"},
      {":first-letter", "<P>", "</P>"},
      {"p.note", "<p class=\"note\">", "</p>"},
      {".note", "<P class=\"note\">", "</P>"},
      {"div#main", "<div ID=\"main\">", "</div>"},
      {"#x", "<P ID=\"x\">", "</P>"},
      {"a[href]", "<a>", "</a>"},
      {"*", "<P>", "</P>"},
      {"p.a\"><script>", "<p class=\"a\">", "</p>"},
  };
  for (const auto& c : cases) {
    const auto markup = selectorToMarkup(c.selector);
    ASSERT_TRUE(markup) << c.selector;
    EXPECT_EQ(markup->opening, c.opening) << c.selector;
    EXPECT_EQ(markup->closing, c.closing) << c.selector;
  }
  EXPECT_FALSE(selectorToMarkup(">"));
  EXPECT_FALSE(selectorToMarkup("+"));
  const auto chain = selectorChainToMarkup("div > p em, h1");
  EXPECT_EQ(chain.opening, "<div> <p> <em>");
  EXPECT_EQ(chain.closing, "</em> </p> </div>");
  EXPECT_EQ(escapeHtml("<a href=\"x\">&"), "&lt;a href=&quot;x&quot;&gt;&amp;");
}

}  // namespace
}  // namespace qw

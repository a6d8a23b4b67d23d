#include "document/html_document.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "base/text.h"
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

// Each text as it is written, with LF, and as it is written with CR LF, each with and
// without a byte order mark.
std::vector<std::string> inEachForm(std::string_view text) {
  const std::string crlf = replaceString(text, "\r\n", "\n");
  return {std::string(text), crlf, "\xEF\xBB\xBF" + std::string(text), "\xEF\xBB\xBF" + crlf};
}

void expectPage(std::string_view text, bool page) {
  for (const auto& form : inEachForm(text)) {
    EXPECT_EQ(isHtmlPage(form), page) << form;
    clearLastError();
    EXPECT_EQ(isHtmlDocument(form), page) << form;
    EXPECT_EQ(lastError().empty(), page) << form;
  }
}

// A text is a sheet or a page by its first thing past blanks and HTML comments: a sheet's
// comments and strings may name any tag.
TEST(HtmlDocument, ASheetStaysASheetWhateverItsCommentsAndStringsSay) {
  for (const char* sheet : {
           "/* classes attached to <body> */\n.fc-not-allowed,\n.fc-not-allowed .fc-event { cursor: not-allowed; }\n",
           "/* applied to <html> and <body> */\nhtml, body { margin: 0 }\n",
           "/* <!DOCTYPE html> */\nh1 { color: red }\n",
           "p::before { content: \"<body>\" }\n",
           "q::after { content: '<head>' }\n",
           "h1 { color: red }\n/* the end of <html> */\n",
           "@media print {\n  /* <body> */\n  body::after { content: \"<html>\" }\n}\n",
           "@charset \"UTF-8\";\n/* <!doctype html> */\n",
           // CSS lets a sheet stand inside an HTML comment, as in a page's style element.
           "<!--\nh1 { color: red }\n/* <body> */\n-->\n",
           "<!-- <body> -->\n.a { content: '<p>' }\n",
           "\n#nav > li { }\n<body>\n",
           "*, [lang], :link, \\31 a, \xE9t\xE9 { }\n",
           "{ color: red }\n",
           "<!-- only a note -->\n",
           "<!--\nh1 { color: red }\n",
           "h1, a[title='<b>'], a[title=\"</i>\"], /* <p> */ h2 { content: \"<body>\" }\n",
           "@media (400px<width) { a { color: red } }\n",
           "@-moz-document url-prefix() { a { content: '<p>' } }\n",
           "@@x { a { color: red } }\n",
           "h1 { color: red }",
           "",
       })
    expectPage(sheet, false);
}

// A page may leave out its doctype and its html, head and body tags; a partial (an include,
// a template, a fixture) whose first thing is a tag is a page too.
TEST(HtmlDocument, ATextWhoseFirstThingIsATagIsAPage) {
  for (const char* page : {
           "<HTML><HEAD></HEAD></HTML>",
           "<!DOCTYPE html><title>t</title><style>a{}</style>",
           "<!doctype HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">",
           "<html><body><style>a{}</style>",
           "<head>\n<style>a{}</style>\n</head>\n<div></div>",
           "<div class=\"nav\"></div>\n<body class=\"x\">",
           "<html><header></header></html>",
           "<header></header><bodyguard><html5>",
           "<div><style>a{}</style></div>",
           "<!-- <!DOCTYPE html><html><head><body> --><p>",
           "<script>'<body>'</script><textarea><html></textarea>",
           "<!ELEMENT html ANY><![CDATA[ x ]]>",
           "<img src=\"assets/img/large.jpg\" alt=\"large\">\n",
           "<!-- Loads the site's fonts -->\n<meta name=\"viewport\" content=\"width=device-width\">\n"
           "<link rel=\"stylesheet\" href=\"fonts.css\">\n<style>\n  body { margin: 0; }\n</style>\n",
           "</div>\n</main>\n",
           "<?php include 'header.php'; ?>\n<p>x</p>\n",
           "<?xml version=\"1.0\"?>\n<svg><style>rect { fill: red }</style></svg>\n",
           "<!--<html>\n<head>\n<style>p { color: red }</style>\n</head>\n</html>-->\n",
           // Neither a tag nor a sheet at first: text and a template whose markup follows.
           "Hello, <span>{{ person }}</span>",
           "incorrect html\n<div>\n <incorrect html>/incorrect>\n</div>",
           "{% extends \"base.html\" %}\n{% block content %}<p>x</p>{% endblock %}\n",
           "<%@ page contentType=\"text/html\" %>\n<html><body></body></html>\n",
           "{% block pocket %}Hot{% endblock %} Pocket",
           "{{#each items}}{{name}}{{/each}}\n",
           // An "@" without a name: a template's directive when a tag follows before its end.
           "@@include('../../templates/modules/components/DocumentationPageHeader.html')\n<style>\n.a { color: red "
           "}\n</style>\n<div class=\"ms-Grid\"></div>\n",
           "@ <b>x</b>;",
       })
    expectPage(page, true);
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
      // A partial of markup takes a style element at its start, or has its own filled.
      {"<!-- large -->\n<img src=\"large.jpg\">\n",
       "<STYLE TYPE=\"text/css\">\na{}\n</STYLE>\n<!-- large -->\n<img src=\"large.jpg\">\n"},
      {"<div></div>", "<STYLE TYPE=\"text/css\">\r\na{}\r\n</STYLE>\r\n<div></div>"},
      {"<meta charset=\"utf-8\">\n<style>\n  body { margin: 0; }\n</style>\n<!-- <body> -->\n",
       "<meta charset=\"utf-8\">\n<style>\na{}\n</style>\n<!-- <body> -->\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(putStyleIntoHtmlDocument(c.page, "a{}\r\n"), c.result) << c.page;
    EXPECT_EQ(putStyleIntoHtmlDocument(c.result, "a{}\r\n"), c.result) << "put in again: " << c.page;
  }
  EXPECT_FALSE(putStyleIntoHtmlDocument("plain text", "a{}"));
  EXPECT_FALSE(putStyleIntoHtmlDocument("/* <body> */ a {}", "a{}"));
}

// A browser ends a style element at the first "</style", in any case, also inside the
// sheet's strings and comments: in a string it is written so that it does not; anywhere
// else nothing is written, and the reason is given.
TEST(HtmlDocument, NothingInTheSheetEndsItsStyleElement) {
  const std::string page = "<html><head><style>old</style></head><body><p>x</p></body></html>";
  const auto put = [&](std::string_view css) { return putStyleIntoHtmlDocument(page, css); };
  const std::pair<std::string_view, std::string_view> inStrings[] = {
      {"a:after { content: \"</style><b>x</b>\" }", "a:after { content: \"<\\/style><b>x</b>\" }"},
      {"a { content: '</STYLE </style/ </Style>' }", "a { content: '<\\/STYLE <\\/style/ <\\/Style>' }"},
      {"a { content: \"\\\\</style\\\"</style\" }", "a { content: \"\\\\<\\/style\\\"<\\/style\" }"},
      {"a { content: \"</style\nb {}", "a { content: \"<\\/style\nb {}"},
      {"a { content: \"<\\/style>\" } /* <style> */", "a { content: \"<\\/style>\" } /* <style> */"},
  };
  for (const auto& [css, written] : inStrings) {
    const auto result = put(css);
    ASSERT_TRUE(result) << css;
    EXPECT_EQ(*result,
              "<html><head><style>\r\n" + std::string(written) + "</style></head><body><p>x</p></body></html>");
    EXPECT_EQ(styleOfHtmlDocument(*result), "\r\n" + std::string(written));
  }
  for (std::string_view css : {"/* </style> */ a {}", "a { color: red } /* </STYLE", "</style/ {}",
                               "a { background: url(</style>) }", "a\\</style> {}", "a { content: 'x' }</style "}) {
    clearLastError();
    EXPECT_FALSE(put(css)) << css;
    EXPECT_NE(lastError().find("\"</style\" outside a string"), std::string::npos) << css;
    EXPECT_FALSE(putStyleIntoHtmlDocument("<html><head></head></html>", css)) << css;
  }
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
  EXPECT_FALSE(linkHtmlDocument("p { content: \"<body>\" }", "a.css"));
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

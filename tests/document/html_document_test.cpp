#include "document/html_document.h"

#include <gtest/gtest.h>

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

  EXPECT_TRUE(isHtmlDocument("<HTML><HEAD></HEAD></HTML>"));
  EXPECT_FALSE(isHtmlDocument("<html><header></header></html>"));
  EXPECT_FALSE(isHtmlDocument("h1 { color: red }"));

  EXPECT_EQ(putStyleIntoHtmlDocument("<html><head><style>old</style></head></html>", "new\r\n"),
            "<html><head><style>\r\nnew\r\n</style></head></html>");
  EXPECT_EQ(putStyleIntoHtmlDocument("<html><head>\n<title>t</title></head></html>", "a{}\r\n"),
            "<html><head>\r\n<STYLE TYPE=\"text/css\">\r\na{}\r\n</STYLE>\n<title>t</title></head></html>");
  EXPECT_FALSE(putStyleIntoHtmlDocument("plain text", "a{}"));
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

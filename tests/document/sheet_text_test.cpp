#include <gtest/gtest.h>

#include <string>

#include "base/text.h"
#include "document/css_reader.h"
#include "document/css_statement.h"
#include "document/css_text.h"
#include "document/sheet_content.h"
#include "document/sheet_header.h"

namespace qw {
namespace {

const SheetHeader kHeader{{"CSS1"}, {1, 2, 3, 4}};

// The statements of a sheet as the editor writes them, line ends shown as "\n".
std::string resave(std::string_view css) { return writeStatements(readSheet(std::string(css)).statements); }

std::string save(std::string_view css) {
  const auto content = readSheet(std::string(css));
  return writeSheet(content.prefix, content.header.value_or(kHeader), content.statements);
}

TEST(SheetText, WritesTheEditorsLayout) {
  const auto text = save("h1{color:red;font-size:12pt}p{}");
  EXPECT_EQ(text,
            "/* Quillwork style sheet\r\n   Targeted browsers: CSS1\r\n   Window: 1 2 3 4 */\r\n\r\n"
            "h1 {\r\n\tcolor: red;\r\n\tfont-size: 12pt;\r\n}\r\n\r\np {\r\n}\r\n");
  const auto media = save("@media print{h1{color:red}\n/* x */}");
  EXPECT_NE(media.find("@media print {\r\n\th1 {\r\n\t\tcolor: red;\r\n\t}\r\n\r\n\t/* x */\r\n}\r\n"),
            std::string::npos)
      << media;
}

// Each input is read and written; the text written must read back to itself.
TEST(SheetText, KeepsWhatTheAuthorWrote) {
  const struct {
    std::string_view in;
    std::string_view out;
  } cases[] = {
      // Comments, priorities, hacks, escapes and strings stay in place.
      {"a{color:red !important}", "a {|\tcolor: red !important;|}"},
      {"a{*zoom:1;color:red\\9}", "a {|\t*zoom: 1;|\tcolor: red\\9;|}"},
      {"a{/* c */color:red}", "a {|\t/* c */color: red;|}"},
      {"a{color:red;/* end */}", "a {|\tcolor: red;/* end */|}"},
      {"a /* x */ b{}", "a /* x */ b {|}"},
      {"a{background:url(data:image/gif;base64,R0lG)}",
       "a {|\tbackground-image: url(data:image/gif;base64,R0lG);|\tbackground-color: transparent;|"
       "\tbackground-repeat: repeat;|\tbackground-attachment: scroll;|\tbackground-position: 0% 0%;|}"},
      {"a{content:\"a;b  c\"}", "a {|\tcontent: \"a;b  c\";|}"},
      {"a{font-family:\"Times   New\",   serif}", "a {|\tfont-family: \"Times   New\", serif;|}"},
      {"a{background-image:url( my  pic.gif )}", "a {|\tbackground-image: url( my  pic.gif );|}"},
      {"/*a\n  b*/", "/*a\n  b*/"},
      {".\\31  a{}", ".\\31  a {|}"},
      {"p\xE9{}", "p\xE9 {|}"},
      // Unknown selectors, @rules, nested blocks and media queries.
      {"a:not(.b)>c~d{}", "a:not(.b)>c~d {|}"},
      {"@import url(a.css) PRINT,palm;", "@import url(a.css) PRINT, palm;"},
      {"@import \"a.css\";", "@import \"a.css\";"},
      {"@namespace svg url(http://x);", "@namespace svg url(http://x);"},
      {"@keyframes k{from{opacity:0}to{opacity:1}}", "@keyframes k {from{opacity:0}to{opacity:1}}"},
      {"@media screen and (max-width:100px){a{}}", "@media screen and (max-width:100px) {|\ta {|\t}|}"},
      {"@media print{@media screen{a{}}}", "@media print {|\t@media screen {a{}}|}"},
      {"@supports (display:grid){a{b:c}}", "@supports (display:grid) {a{b:c}}"},
      {"@font-face{font-family:X;src:url(x.ttf)}", "@font-face {|\tfont-family: X;|\tsrc: url(x.ttf);|}"},
      {"@page :left{margin:1in}", "@page :left {|\tmargin: 1in;|}"},
      {"<!-- a{} -->", "<!--||a {|}||-->"},
      {"a{b{color:red}}", "a {|\tb{color:red};|}"},
      // A rule nested in another keeps its selector to the byte.
      {"a{body:has(.b) & {color:red}}", "a {|\tbody:has(.b) & {color:red};|}"},
      // Unclosed blocks, strings and comments, and stray braces lose nothing.
      {"a{color:red", "a {|\tcolor: red;|}"},
      {"a{content:\"x\ncolor:red}b{}", "a {|\tcontent: \"x\ncolor:red;|}||b {|}"},
      {"a{color:red}\n/* open", "a {|\tcolor: red;|}||/* open */"},
      {"a{color:red}} b{color:blue}", "a {|\tcolor: red;|}||} b {|\tcolor: blue;|}"},
      // A bracket left open at a block's end: a browser reads it on to its closer or to the
      // end of the sheet, so the entry is written as read and nothing closes it.
      {"a{x:rgba(0;y:1}b{color:red}", "a {|\tx:rgba(0;y:1|}||b {|\tcolor: red;|}"},
      {"a{background: rgb(255, 255, 0\n\n})\n.b{margin:0}",
       "a {|\tbackground: rgb(255, 255, 0|}||) .b {|\tmargin: 0;|}"},
      {"@media x{a{b:c [d}}", "@media x {|\ta {|\t\tb:c [d|\t}|}"},
      {"@page{margin:calc(1px}", "@page {|\tmargin:calc(1px|}"},
      {"@font-face{font-family:X;src:url(a;b}x{color:red}",
       "@font-face {|\tfont-family: X;|\tsrc:url(a;b|}||x {|\tcolor: red;|}"},
      {"a; b{}", "a; b {|}"},
      {"h1", "h1"},
      {"@media print{a{", "@media print {|\ta {|\t}|}"},
      {"@keyframes k{from{", "@keyframes k {from{}}"},
  };
  for (const auto& c : cases) {
    const auto first = resave(c.in);
    EXPECT_EQ(first, replaceString(c.out, "\r\n", "|")) << c.in;
    EXPECT_EQ(save(save(c.in)), save(c.in)) << c.in;
  }
}

// A browser ends a string left open at the very end of the file there, and applies what
// holds it; a string left open at a line end makes it drop the entry, which stays so.
TEST(SheetText, AStringOpenAtTheEndIsClosedThere) {
  const struct {
    std::string_view in;
    std::string_view out;
  } cases[] = {
      {"c { content: \"abc", "c {|\tcontent: \"abc\";|}"},
      {"c{content:'a\\'b  ", "c {|\tcontent: 'a\\'b  ';|}"},
      {"c{content:\"abc\\", "c {|\tcontent: \"abc\";|}"},
      {"c{background:url(\"a.png",
       "c {|\tbackground-image: url(\"a.png\");|\tbackground-color: transparent;|\tbackground-repeat: repeat;|"
       "\tbackground-attachment: scroll;|\tbackground-position: 0% 0%;|}"},
      {"@import \"a.css", "@import \"a.css\";"},
      {"@media print{a{content:'x", "@media print {|\ta {|\t\tcontent: 'x';|\t}|}"},
      {"c { content: \"abc\n", "c {|\tcontent: \"abc|;|}"},
      {"c { content: \"abc\r\n}", "c {|\tcontent: \"abc|;|}"},
      {"c { content: \"abc\ncolor: red }", "c {|\tcontent: \"abc\ncolor: red;|}"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(resave(c.in), replaceString(c.out, "\r\n", "|")) << c.in;
    EXPECT_EQ(save(save(c.in)), save(c.in)) << c.in;
  }
}

// Inputs the fuzzer found: whatever is left open, the second save writes the first again.
TEST(SheetText, ASecondSaveChangesNoByte) {
  for (std::string_view in : {"{\xEF{",
                              "(((\\",
                              "{::./*",
                              "a{content:\"abc",
                              "a{color:red\\",
                              "@import \"a.css",
                              "a{x:rgb(1}b{}",
                              "a{background:rgb(2,1,9",
                              "@media x{a{background:rgb(2,1,9",
                              "@page{margin:calc(1px",
                              "a{font:3% [/*\nh\n",
                              "a[x=\"y{}",
                              "a{b:c\\\n}",
                              "@media x{a{b:\"c",
                              "/*/",
                              "@'\r\r{)",
                              "@media 'x\n{a{}}",
                              "a{>':\n\nv@>v'\n@}",
                              "a{=:\n/*,",
                              "a{X:y/*",
                              "{@o\\)\\\n:vM\n:v@o}",
                              "{url(}}\n-",
                              "a{b:url(x}y\nz)}c{color:red}",
                              "@media print{@font-face{/* a\n b */ src: url(x)}}",
                              "@media x{@font-face{\"\nq}}",
                              "url(c\")",
                              "a{b:url(c\")}\nd{e:f}",
                              "@';;\n{",
                              "@x 'y;\nz{}",
                              "a{b:c}\n@media ';\n{}",
                              "@page 'a;b\n{margin:0}",
                              "@import\"\n \";",
                              "a\">\r\n/* b",
                              "a{b:'c\n/* d */}",
                              "a{content:attr(\n/*",
                              "@font-face{\"\n:",
                              "url(/*'*/",
                              "a{b:url(/*'*/"}) {
    const auto once = save(in);
    EXPECT_EQ(save(once), once) << in;
  }
  // A page holds its sheet with its own line ends, LF among them.
  for (std::string_view in : {"{(\"*/\n}", "a{b:'*/\nc}"}) {
    const auto lf = [](std::string_view text) { return replaceString(text, "\n", "\r\n"); };
    const auto once = lf(save(in));
    EXPECT_EQ(lf(save(once)), once) << in;
  }
}

// A comment after a ";" on its line belongs to the entry in front of it and is written after
// it; one on a line of its own stays on one. Every comment keeps its text from "/*" to "*/".
// Each input is read with LF and with CR LF line ends; a line end inside a comment stays as
// it was read.
TEST(SheetText, CommentsStayWhereTheyWereWritten) {
  const struct {
    std::string_view in;
    std::string_view out;
  } cases[] = {
      {"hr {\n  box-sizing: content-box; /* 1 */\n  height: 0; /* 1 */\n  overflow: visible; /* 2 */\n}",
       "hr {|\tbox-sizing: content-box; /* 1 */|\theight: 0; /* 1 */|\toverflow: visible; /* 2 */|}"},
      {"a {\n  color: red;\n  /* note */\n  margin-top: 0;\n  /* end */\n}",
       "a {|\tcolor: red;|\t/* note */|\tmargin-top: 0;|\t/* end */|}"},
      {"a {\n  /* x */ color: red;/* y */ /* z */\n  b: c /* d */;\n}",
       "a {|\t/* x */ color: red;/* y */ /* z */|\tb: c /* d */;|}"},
      {"button,\ninput { /* 1 */\n  overflow: visible;\n}\na{/* 2 */\n}",
       "button, input { /* 1 */|\toverflow: visible;|}||a {/* 2 */|}"},
      {"h1 {\n  margin: 0.67em 0; /* 1 */\n}",
       "h1 {|\tmargin-top: 0.67em;|\tmargin-bottom: 0.67em;|\tmargin-right: 0;|\tmargin-left: 0; /* 1 */|}"},
      // The entry a later one replaces stays where it was, with its comment.
      {"a {\n  color: red; /* old */\n  color: blue; /* new */\n}",
       "a {|\tcolor: red; /* old */|\tcolor: blue; /* new */|}"},
      {"/*! Bootstrap v3.4.1 */\n/*# sourceMappingURL=b.css.map */",
       "/*! Bootstrap v3.4.1 */||/*# sourceMappingURL=b.css.map */"},
      {"/**\n * 1. Note\n */\nhtml{}", "/**\n * 1. Note\n */||html {|}"},
      {"/*x*/\n/*open", "/*x*/||/*open */"},
      {"/*x*/ /*open", "/*x*/ /*open */"},
      {"@font-face {\n  font-family: X; /* fam */\n  /* own */\n  src: url(x.ttf);\n}",
       "@font-face {|\tfont-family: X; /* fam */|\t/* own */|\tsrc: url(x.ttf);|}"},
      // In a selector, a head or a block kept as written, a line break beside a comment
      // stays one; the statement's row in the list is one line.
      {"a,\n/* x */\nb{}", "a,|/* x */|b {|}"},
      {"@media print /* m */\n and (color)\n{a{}}", "@media print /* m */|and (color) {|\ta {|\t}|}"},
      {"@keyframes k {\n  /* a */\n  from { opacity: 0 } /* b */\n}",
       "@keyframes k {|/* a */|from { opacity: 0 } /* b */|}"},
      // After a statement, on its line.
      {"a{} /* x */\nb{}", "a {|} /* x */||b {|}"},
      {"@media print {\n  a{}/* x */\n  /* y */\n}", "@media print {|\ta {|\t} /* x */||\t/* y */|}"},
  };
  for (const auto& c : cases) {
    for (const std::string_view lineEnd : {"\n", "\r\n"}) {
      const auto in = replaceString(c.in, lineEnd, "\n");
      const auto out = replaceString(c.out, lineEnd == "\n" ? "\n" : "|", "\n");
      EXPECT_EQ(replaceString(resave(in), "|", "\r\n"), out) << in;
      EXPECT_EQ(save(save(in)), save(in)) << in;
      for (const auto& statement : readSheet(in).statements) {
        if (!dynamic_cast<const CssComment*>(statement.get())) {
          EXPECT_EQ(statement->name().find_first_of("\r\n"), std::string::npos) << statement->name();
        }
      }
    }
  }
}

StatementPtr ruleSet(std::string_view selector, std::string_view value = "{}") {
  auto rule = std::make_shared<CssRuleSet>();
  rule->setSelector(CssSelector::fromText(selector));
  rule->setValue(value);
  return rule;
}

template <typename Statement>
StatementPtr typed(std::string_view text) {
  auto statement = std::make_shared<Statement>();
  statement->setValue(text);
  return statement;
}

StatementPtr inMedia(StatementPtr statement) {
  auto media = std::make_shared<CssAtMediaRule>();
  media->statements().push_back(std::move(statement));
  return media;
}

// Text typed into a field can hold what ends a statement. The sheet writes it so that it
// reads back as the same statements, and it keeps every byte that was typed.
TEST(SheetText, WhatIsTypedReadsBackAsItWasSaved) {
  auto import = std::make_shared<CssAtRule>();
  import->setInstruction("\"a.css\"; p {color: red}");
  auto media = std::make_shared<CssAtMediaRule>();
  media->setMedia("print{x;y}, {a,b");
  const struct {
    StatementPtr statement;
    std::string_view saved;
  } cases[] = {
      {ruleSet("BODY@aP*{#;}"), "BODY@aP*\\{#\\;\\} {|}"},
      {ruleSet("a}b"), "a}b {|}"},
      {inMedia(ruleSet("a}b{c")), "@media all {|\ta\\}b\\{c {|\t}|}"},
      {ruleSet("@import x"), "\\@import x {|}"},
      {ruleSet("/* c */ p"), "\\/* c */ p {|}"},
      {ruleSet("<!-- p"), "\\<!-- p {|}"},
      {inMedia(ruleSet("<!-- p")), "@media all {|\t<!-- p {|\t}|}"},
      {ruleSet("@page x;y{"), "@page x\\;y\\{ {|}"},
      {ruleSet("@pages"), "\\@pages {|}"},
      {ruleSet("/*{"), "\\/*\\{ {|}"},
      {ruleSet("p", "{ color: red}/@H }"), "p {|\tcolor: red\\}/@H;|}"},
      {ruleSet("p", "{ content: (a} b }"), "p {|\tcontent: (a\\} b);|}"},
      {ruleSet("p", "{ *}: }"), "p {|\t*\\}:;|}"},
      {typed<CssAtRule>("@import \"a.css\"; p {color:red}"), "@import \"a.css\";||p {|\tcolor: red;|}"},
      {typed<CssAtRule>("p"), "p {|}"},
      {typed<CssRuleSet>("font-family:,/*"), "{|\tfont-family: ,/* */;|}"},
      // Closed as it is written, the colour is whole and the shorthand is read as its parts.
      {typed<CssRuleSet>("color:rgb(1,1,1"), "{|\tcolor: rgb(1,1,1);|}"},
      {typed<CssAtRule>("{color:rgb(1,1,1"), "{|\tcolor: rgb(1,1,1);|}"},
      {typed<CssRuleSet>("url(/*}\n}"), "{|\turl(/*} */);|}"},
      {typed<CssRuleSet>("background:rgb(1,1,1 "),
       "{|\tbackground-color: rgb(1,1,1);|\tbackground-image: none;|\tbackground-repeat: repeat;|"
       "\tbackground-attachment: scroll;|\tbackground-position: 0% 0%;|}"},
      // A comment left open inside a bracket, or after a list that ends in an empty name.
      {typed<CssRuleSet>("font:9% [/*"), "{|\tfont: 9% [/* */];|}"},
      {typed<CssRuleSet>("font:1% ,\n/*"), "{|\tfont: 1% ,|\t/* */;|}"},
      // An escaped "(" opens no url(, whose blanks are kept, and a "/*" in one opens a comment.
      {ruleSet("a{b url(x  y"), "a\\{b url\\(x y {|}"},
      {typed<CssRuleSet>("url(x}/* ) */\nd"), "{|\turl(x\\}/* ) */|\td);|}"},
      {import, "@import \"a.css\"\\; p \\{color: red\\};"},
      {typed<CssAtFontFaceRule>("@font-face {a:b} p {}"), "@font-face {|\ta: b;|}||p {|}"},
      {media, "@media print\\{x\\;y\\}, \\{a\\,b {|}"},
      {typed<CssAtMediaRule>("@media print\n\tcolor,\r\nscreen"), "@media print color, screen {|}"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.statement->name().find_first_of("\r\n"), std::string::npos) << c.statement->name();
    const auto text = writeStatements({c.statement});
    EXPECT_EQ(replaceString(text, "|", "\r\n"), c.saved);
    EXPECT_EQ(writeStatements(readStatements(collapseCssWhitespace(text))), text) << text;
  }
}

// A sheet that ends in a selector keeps it so; once a statement is put after it, at the top or
// in @media, the selector gets a block of its own instead of taking in that statement.
TEST(SheetText, ARuleWithoutItsBlockGetsOneOnceAStatementFollows) {
  for (const auto* in : {"a{} h1", "@media print{a{} h1"}) {
    auto statements = readSheet(in).statements;
    auto& list = statements.size() == 2 ? statements : dynamic_cast<CssAtMediaRule&>(*statements[0]).statements();
    EXPECT_EQ(writeStatements(statements).find("h1 {"), std::string::npos);
    list.push_back(list.front()->clone());
    const auto text = writeStatements(statements);
    EXPECT_NE(text.find("h1 {"), std::string::npos) << text;
    EXPECT_EQ(writeStatements(readStatements(collapseCssWhitespace(text))), text) << text;
  }
}

TEST(SheetText, ReadsTheHeaderBackAndKeepsWhatMustStandFirst) {
  const auto saved = save("\xEF\xBB\xBF@charset \"UTF-8\";a{}");
  EXPECT_TRUE(saved.starts_with("\xEF\xBB\xBF@charset \"UTF-8\";\r\n/* Quillwork style sheet")) << saved;
  const auto content = readSheet(saved);
  ASSERT_TRUE(content.header);
  EXPECT_EQ(content.header->targetedBrowsers, std::vector<std::string>{"CSS1"});
  EXPECT_EQ(content.header->window, (Rect{1, 2, 3, 4}));
  EXPECT_EQ(content.statements.size(), 1u);
  EXPECT_EQ(save(saved), saved);

  const auto full = readSheet(
      "/* Quillwork style sheet\r\n   Targeted browsers: NS4.0 NS6 IE4.0 IE5\r\n   Window: 207 205 663 805 */");
  ASSERT_TRUE(full.header);
  EXPECT_EQ(full.header->targetedBrowsers, (std::vector<std::string>{"NS4.0", "NS6", "IE4.0", "IE5"}));
  EXPECT_EQ(full.header->window, (Rect{207, 205, 663, 805}));

  // A damaged header is an ordinary comment.
  const auto damaged = readSheet("/* Quillwork style sheet\r\n   Targeted browsers: CSS1\r\n   Window: 1 2 x 4 */");
  EXPECT_FALSE(damaged.header);
  EXPECT_EQ(damaged.statements.size(), 1u);
}

TEST(SheetText, AStoredWindowComesBackWithItsCaptionInsideTheSheetArea) {
  constexpr Size kArea{780, 1270}, kMinimum{408, 593}, kBars{17, 17};
  constexpr int kCaption = 30;
  const std::pair<Rect, Rect> cases[] = {
      // Inside already, also with its bottom past the area's and the bar that shows for it.
      {{207, 205, 663, 805}, {207, 205, 663, 805}},
      {{500, 0, 956, 600}, {500, 0, 956, 600}},
      {{500, 653, 956, 1253}, {500, 653, 956, 1253}},
      // Saved maximised by an older editor: above and left of the area, and larger than it.
      {{-23, -4, 838, 1284}, {0, 0, 780, 1270}},
      // Past the right edge; with the caption below the bottom.
      {{100, 900, 556, 1500}, {100, 670, 556, 1270}},
      {{800, 10, 1256, 610}, {324, 10, 780, 610}},
      // Past the left edge by a little.
      {{50, -1, 506, 599}, {50, 0, 506, 600}},
      // Its bottom past the area's, so that the bar beside it would cover its close box.
      {{500, 670, 956, 1270}, {324, 670, 780, 1270}},
      // Its right edge past, so that the bar below would cover its caption.
      {{760, 700, 1216, 1300}, {324, 670, 780, 1270}},
  };
  for (const auto& [stored, opened] : cases)
    EXPECT_EQ(withCaptionInside(stored, kArea, kCaption, kMinimum, kBars), opened) << stored.top << " " << stored.left;
  // An area smaller than the window's smallest size: it stands at the top-left corner.
  EXPECT_EQ(withCaptionInside({10, 10, 466, 610}, {400, 500}, kCaption, kMinimum, kBars), (Rect{0, 0, 408, 593}));
  // No area to speak of, as while the main window is minimised.
  EXPECT_EQ(withCaptionInside({-23, -4, 838, 1284}, {0, 0}, kCaption, kMinimum, kBars), (Rect{-23, -4, 838, 1284}));
}

TEST(SheetText, CollapsesWhitespaceOnlyOutsideStringsUrlsAndComments) {
  const std::pair<std::string, std::string> cases[] = {
      {"a \t\r\n b \"x  y\" url( a  b ) /*  c  */ URL(\"  \")", "a b \"x  y\" url( a  b ) /*  c  */ URL(\"  \")"},
      // The line end that closes an open string stays one.
      {"\"open\n  b", "\"open\n  b"},
      {"\\31\r\n   x", "\\31  x"},
      // Whether a "(" opens url( depends on what stands in front of it once collapsed.
      {"a    url( b  c )", "a url( b  c )"},
      {"\t\turl( a  b )", " url( a  b )"},
      {"x \\31\r\n   url( a  b )", "x \\31  url( a  b )"},
      {"/*x*/url( a  b )", "/*x*/url( a  b )"},
      {"fooURL( a  b )", "fooURL( a b )"},
      {"-url( a  b )", "-url( a b )"},
      {"\\75rl( a  b )", "\\75rl( a b )"},
      {"a\\\r\n  url( x  y )", "a\\\r\n  url( x  y )"},
  };
  for (const auto& [in, collapsed] : cases) {
    EXPECT_EQ(collapseCssWhitespace(in), collapsed) << in;
    // Collapsed in the text's own room, the same, whatever stood in front of it.
    std::string inPlace = in;
    collapseCssWhitespaceInPlace(inPlace);
    EXPECT_EQ(inPlace, collapsed) << in;
    std::string afterPrefix = "@charset \"x\";" + in;
    collapseCssWhitespaceInPlace(afterPrefix, 13);
    EXPECT_EQ(afterPrefix, collapsed) << in;
  }
}

TEST(SheetText, DeepNestingNeedsNoStack) {
  const std::string deep = "a" + std::string(100000, '{') + std::string(100000, '}') + "b{}";
  const auto saved = save(deep);
  EXPECT_EQ(save(saved), saved);
  const std::string open = "@media x{" + std::string(100000, '(');
  EXPECT_EQ(save(save(open)), save(open));
}

// A sheet's pieces are made side by side in large blocks; those kept after the sheet is
// gone (on the clipboard, in an undo step) must stay whole until they are freed, in any
// order, and then give their blocks back (the sanitizer build checks both).
TEST(SheetText, StatementsOutliveTheSheetTheyWereReadInto) {
  std::string css;
  for (int i = 0; i < 3000; ++i) {
    const auto n = std::to_string(i);
    css += ".r" + n + " a:hover, #x" + n + " > p::first-line { margin: 0 " + n + "px; border: 1px solid red; x-" + n +
           ": y; content: \"" + n + "\" }\n";
    if (i % 500 == 0) css += "@media print { h" + n + " { color: blue } }\n";
  }
  StatementList kept;
  std::vector<std::string> written;
  {
    auto content = readSheet(css);
    ASSERT_GT(content.statements.size(), 3000u);
    for (std::size_t i = 0; i < content.statements.size(); i += 7) {
      kept.push_back(content.statements[i]);
      written.push_back(writeStatements({kept.back()}));
    }
  }
  for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(writeStatements({kept[i]}), written[i]);
  // A kept rule's list grows on the heap and leaves its piece.
  auto& rule = dynamic_cast<CssRuleSet&>(*kept[1]);
  auto added = newProperty(PropertyId::Color);
  ASSERT_TRUE(added->setValue("red"));
  rule.declaration().propertyHasChanged(added);
  EXPECT_NE(writeStatements({kept[1]}).find("\tcolor: red;"), std::string::npos);
  for (std::size_t i = kept.size(); i-- > 0;) {
    if (i % 2 == 1) kept.erase(kept.begin() + std::ptrdiff_t(i));
  }
  for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(writeStatements({kept[i]}), written[2 * i]);
}

}  // namespace
}  // namespace qw

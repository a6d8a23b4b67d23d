#include "document/css_style_sheet.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "document/css_reader.h"
#include "document/html_document.h"
#include "sheet_fakes.h"

namespace qw {
namespace {

constexpr std::string_view kHeader =
    "/* Quillwork style sheet\r\n   Targeted browsers: NS4.0 IE5\r\n   Window: 207 205 663 805 */\r\n\r\n";

class SheetTest : public testing::Test, public SheetFixture {
 protected:
  FakeView& view() { return dialogs.view; }
};

TEST_F(SheetTest, OpensAndSavesAFileWithItsHeader) {
  auto sheet = open("/a.css", std::string(kHeader) + "h1 {\r\n\tcolor: red;\r\n}\r\n\r\np {\r\n}\r\n");
  ASSERT_TRUE(sheet);
  EXPECT_TRUE(view().opened);
  EXPECT_EQ(view().title, "a.css");
  EXPECT_EQ(view().rows, (std::vector<std::string>{"h1", "p"}));
  EXPECT_EQ(view().rect, (Rect{207, 205, 663, 805}));
  EXPECT_EQ(view().browsers, (std::vector<std::string>{"NS4.0", "IE5"}));
  EXPECT_FALSE(sheet->isDirty());
  const auto before = files.files["/a.css"];
  ASSERT_TRUE(sheet->save());
  EXPECT_EQ(files.files["/a.css"], before);
  EXPECT_TRUE(dialogs.errors.empty());
}

// A target chosen since the last save goes with the other changes: the file's own comes back
// (the first browser for a file without a header), and a save writes the file as it was.
TEST_F(SheetTest, RevertBringsBackTheTargetOfTheFile) {
  for (const auto& [header, target] : {std::pair{std::string(kHeader), std::vector<std::string>{"NS4.0", "IE5"}},
                                       std::pair{std::string(), std::vector<std::string>{"CSS1"}}}) {
    SCOPED_TRACE(header);
    auto sheet = open("/a.css", header + "h1 {\r\n\tcolor: red;\r\n}\r\n");
    ASSERT_TRUE(sheet);
    const std::string before = sheet->value();
    view().browsers = {"CSS2"};
    sheet->makeDirty();
    ASSERT_TRUE(sheet->revert());
    EXPECT_EQ(view().browsers, target);
    EXPECT_FALSE(sheet->isDirty());
    EXPECT_EQ(sheet->value(), before);
  }
}

// Reading sets the busy cursor and refreshes it after every statement it reads, those inside
// an @media block too, so that the cursor stays busy through a long sheet.
TEST_F(SheetTest, ReadingKeepsTheBusyCursorUpStatementByStatement) {
  auto sheet = open("/a.css", "/* a */ h1 {} @media print { p {} em {} } <!-- -->");
  ASSERT_TRUE(sheet);
  EXPECT_EQ(dialogs.cursor, "Brrrrrrr") << "a comment, h1, p, em, the @media rule and two comment tags";
  dialogs.cursor.clear();
  ASSERT_TRUE(sheet->revert());
  EXPECT_EQ(dialogs.cursor, "Brrrrrrr") << "read again";
}

TEST_F(SheetTest, AFailedOpenAlwaysSaysWhy) {
  auto missing = make();
  missing->setFile("/missing.css");
  files.silent = true;  // a file layer that records no reason of its own
  EXPECT_FALSE(missing->open());
  ASSERT_EQ(dialogs.errors.size(), 1u);
  EXPECT_NE(dialogs.errors[0].find("can't open the style sheet because the file could not be read"), std::string::npos);

  files.silent = false;
  EXPECT_FALSE(open("/u16.css", std::string("\xFF\xFE"
                                            "a\0{\0",
                                            6)));
  ASSERT_EQ(dialogs.errors.size(), 2u);
  EXPECT_NE(dialogs.errors[1].find("not a text file of 8-bit characters"), std::string::npos) << dialogs.errors[1];
  EXPECT_FALSE(open("/nul.css", std::string("a{}\0", 4)));
  EXPECT_EQ(dialogs.errors.size(), 3u);
}

TEST_F(SheetTest, SaveFailsWhenCancelledAndAFailedSaveAsKeepsThePath) {
  auto untitled = make(3);
  untitled->newDocument();
  EXPECT_EQ(view().title, "Untitled-3");
  untitled->makeDirty();
  EXPECT_FALSE(untitled->save());  // the dialog is cancelled
  EXPECT_TRUE(untitled->isDirty());

  auto sheet = open("/a.css", "a{}");
  sheet->makeDirty();
  dialogs.savePath = "/b.css";
  files.readOnly = true;
  EXPECT_FALSE(sheet->saveAs());
  EXPECT_EQ(sheet->file(), "/a.css");
  EXPECT_TRUE(sheet->isDirty());
  ASSERT_FALSE(dialogs.errors.empty());
  EXPECT_NE(dialogs.errors.back().find("can't save"), std::string::npos);
  files.readOnly = false;
  EXPECT_TRUE(sheet->saveAs());
  EXPECT_EQ(sheet->file(), "/b.css");
  EXPECT_EQ(view().title, "b.css");
  EXPECT_FALSE(sheet->isDirty());
}

TEST_F(SheetTest, OnlyAChangeFromOutsideAsksToReadTheFileAgain) {
  auto sheet = open("/a.css", "a{}");
  sheet->makeDirty();
  ASSERT_TRUE(sheet->save());
  sheet->resume();
  EXPECT_TRUE(dialogs.questions.empty());  // our own save is no change from outside

  files.touch("/a.css", "b{}");
  dialogs.answerYes = true;
  sheet->resume();
  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(view().rows, std::vector<std::string>{"b"});
  sheet->resume();
  EXPECT_EQ(dialogs.questions.size(), 1u);
}

// A file that is gone for a while is no change; written again by another program, it is.
TEST_F(SheetTest, AFileWrittenWhileItWasMissingAsksToBeReadAgain) {
  auto sheet = open("/a.css", "a{}");
  files.files.erase("/a.css");
  files.times.erase("/a.css");
  sheet->resume();
  EXPECT_TRUE(dialogs.questions.empty());

  files.touch("/a.css", "b{}");
  dialogs.answerYes = false;
  sheet->resume();
  ASSERT_EQ(dialogs.questions.size(), 1u) << "the next activation asks";
  EXPECT_NE(dialogs.questions.front().find("changed by another program"), std::string::npos);
  sheet->resume();
  EXPECT_EQ(dialogs.questions.size(), 1u) << "once for each change";
}

TEST_F(SheetTest, AnHtmlPageKeepsEveryByteOutsideItsStyleElement) {
  const std::string page =
      "<HTML><HEAD><!-- <style>x{}</style> -->\n<script>var s = '<style>';</script>\n"
      "<STYLE type=\"text/css\">\n<!--\nh1 { color: red }\n-->\n</STYLE></HEAD><BODY>\xE9</BODY></HTML>";
  auto sheet = open("/p.html", page);
  ASSERT_TRUE(sheet);
  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(view().rows, (std::vector<std::string>{"<!--", "h1", "-->"}));
  ASSERT_TRUE(sheet->save());
  const auto& saved = files.files["/p.html"];
  const auto open = saved.find("<STYLE type=\"text/css\">");
  const auto close = saved.find("</STYLE>");
  EXPECT_EQ(saved.substr(0, open), page.substr(0, page.find("<STYLE")));
  EXPECT_EQ(saved.substr(close), page.substr(page.find("</STYLE>")));
  EXPECT_NE(saved.find("h1 {\n\tcolor: red;\n}"), std::string::npos) << "in the page's own line ends";
  EXPECT_EQ(saved.find('\r'), std::string::npos);
  ASSERT_TRUE(sheet->save());
  EXPECT_EQ(files.files["/p.html"], saved);

  // Declining the question opens nothing and reports nothing.
  dialogs.answerYes = false;
  EXPECT_FALSE(this->open("/q.html", page));
  EXPECT_TRUE(dialogs.errors.empty());
}

// A page without a head tag, or without an html tag, is still a page, and so is a partial
// whose first thing is a tag: its style is offered, and a change saved touches nothing outside its style element, which
// takes the page's own line end. A page without one gets one where its head starts.
TEST_F(SheetTest, APageWithoutAHeadTagStaysAPage) {
  const struct {
    std::string page;
    std::size_t newStyleAt;  // for a page without a style element
  } cases[] = {
      {"<!DOCTYPE html><html><body><style>\nh1 { color: red }\n</style>\n<pre>x { y }\n  z</pre>\n"
       "<script>// a note\nvar a = 1;</script></body></html>\n",
       0},
      {"<!DOCTYPE html>\r\n<title>T</title>\r\n<style>h1 { color: red }</style>\r\n<p>a\r\n  b</p>\r\n", 0},
      {"<head>\n<style type=\"text/css\">h1 { color: red }</style>\n</head>\n<div><textarea>a\n b</textarea></div>\n",
       0},
      {"<!doctype html>\n<p>x { y }</p>\n", 15},
      {"<html>\r\n<body>\r\n<pre>\r\n x\r\n</pre>\r\n", 6},
      // Partials: an include's few tags, a template's markup.
      {"<!-- fonts -->\n<meta name=\"viewport\" content=\"width=device-width\">\n<style>\nh1 { color: red "
       "}\n</style>\n",
       0},
      {"<h4>Large</h4>\r\n<img src=\"large.jpg\">\r\n", 0},
  };
  for (const auto& c : cases) {
    dialogs.questions.clear();
    auto sheet = open("/p.html", c.page);
    ASSERT_TRUE(sheet) << c.page;
    EXPECT_EQ(dialogs.questions.size(), 1u) << c.page;
    const auto element = findStyleElement(c.page);
    if (element) {
      ASSERT_EQ(view().rows, (std::vector<std::string>{"h1"})) << c.page;
      view().selected = {1};
      auto color = sheet->selectedProperties()->front();
      ASSERT_TRUE(color->setValue("blue"));
      sheet->propertyHasChanged(color);
    } else {
      EXPECT_TRUE(view().rows.empty()) << c.page;
      sheet->makeDirty();
    }
    ASSERT_TRUE(sheet->save());
    const auto& saved = files.files["/p.html"];
    const auto before = element ? element->contentBegin : c.newStyleAt;
    const auto after = c.page.size() - (element ? element->contentEnd : c.newStyleAt);
    EXPECT_EQ(saved.substr(0, before), c.page.substr(0, before)) << saved;
    EXPECT_EQ(saved.substr(saved.size() - after), c.page.substr(c.page.size() - after)) << saved;
    EXPECT_NE(saved.find("/* Quillwork"), std::string::npos) << saved;
    const auto lineEnd = c.page.find('\r') == std::string::npos ? "\n" : "\r\n";
    EXPECT_EQ(replaceString(saved, "", lineEnd).find_first_of("\r\n"), std::string::npos)
        << "one kind of line end: " << saved;
  }

  // A page whose lines end in CR alone gets CR LF, in which the sheet's header reads back:
  // a second save writes the same bytes.
  auto mac = open("/mac.html", "<body>\r<p>x</p>\r");
  ASSERT_TRUE(mac);
  mac->makeDirty();
  ASSERT_TRUE(mac->save());
  const auto once = files.files["/mac.html"];
  ASSERT_TRUE(mac->revert());
  mac->makeDirty();
  ASSERT_TRUE(mac->save());
  EXPECT_EQ(files.files["/mac.html"], once);

  // A sheet whose comments and strings name tags is read as a sheet, without a question.
  dialogs.questions.clear();
  const std::string sheet = "/* classes attached to <body> */\n.a { content: \"<html>\" }\n";
  auto plain = open("/a.css", sheet);
  ASSERT_TRUE(plain);
  EXPECT_TRUE(dialogs.questions.empty());
  EXPECT_EQ(view().rows, (std::vector<std::string>{"/* classes attached to <body> */", ".a"}));
  plain->makeDirty();
  ASSERT_TRUE(plain->save());
  EXPECT_NE(files.files["/a.css"].find(".a {\r\n\tcontent: \"<html>\";\r\n}"), std::string::npos)
      << files.files["/a.css"];
}

TEST_F(SheetTest, EmbedsAndLinksTouchingOnlyTheirElement) {
  const std::string page =
      "<html><head><!-- <link rel=stylesheet href=\"css/a.css\"> --><title>T</title>"
      "<link rel=stylesheet href=\"other.css\"></head><body></body></html>";
  files.files["/site/page.html"] = page;
  auto sheet = open("/site/css/a.css", "a{color:red}");
  dialogs.pagePath = "/site/page.html";
  ASSERT_TRUE(sheet->linkToStyleSheet());
  auto linked = files.files["/site/page.html"];
  EXPECT_EQ(linked,
            "<html><head>\r\n<LINK REL=STYLESHEET TYPE=\"text/css\" HREF=\"css/a.css\">"
            "<!-- <link rel=stylesheet href=\"css/a.css\"> --><title>T</title>"
            "<link rel=stylesheet href=\"other.css\"></head><body></body></html>");
  ASSERT_TRUE(sheet->linkToStyleSheet());
  EXPECT_EQ(files.files["/site/page.html"], linked);  // the same link is replaced, not added

  ASSERT_TRUE(sheet->embedStyleSheet());
  const auto embedded = files.files["/site/page.html"];
  EXPECT_EQ(embedded.find("<html><head>\r\n<STYLE TYPE=\"text/css\">\r\n/* Quillwork"), 0u);
  EXPECT_NE(embedded.find("a {\r\n\tcolor: red;\r\n}\r\n</STYLE>\r\n<LINK"), std::string::npos);

  files.files["/site/plain.txt"] = "no markup";
  dialogs.pagePath = "/site/plain.txt";
  EXPECT_FALSE(sheet->embedStyleSheet());
  EXPECT_NE(dialogs.errors.back().find("it is not an HTML document"), std::string::npos);

  auto untitled = make();
  untitled->newDocument();
  EXPECT_FALSE(untitled->linkToStyleSheet());
  EXPECT_NE(dialogs.errors.back().find("has not been saved"), std::string::npos);
}

// A sheet whose text would end a page's style element early leaves the page as it was, and
// says why, whether it is embedded or saved into the page it was opened from.
TEST_F(SheetTest, ASheetThatWouldEndItsStyleElementLeavesThePageAsItWas) {
  const std::string page = "<html><head><style>p{}</style></head><body><p>x</p></body></html>";
  files.files["/site/page.html"] = page;
  auto sheet = open("/site/a.css", "a:after { content: \"</style><b>x</b>\" }\n/* </style> */\np { color: red }");
  ASSERT_TRUE(sheet);
  dialogs.pagePath = "/site/page.html";
  EXPECT_FALSE(sheet->embedStyleSheet());
  EXPECT_EQ(files.files["/site/page.html"], page);
  ASSERT_FALSE(dialogs.errors.empty());
  EXPECT_NE(dialogs.errors.back().find("can't embed the style sheet because the style sheet holds \"</style\""),
            std::string::npos)
      << dialogs.errors.back();

  auto embedded = open("/site/page.html", page);
  ASSERT_TRUE(embedded);
  embedded->insertStatement(parseStatement("a:after { content: \"</Style>\" }"));
  ASSERT_TRUE(embedded->save());
  const auto saved = files.files["/site/page.html"];
  EXPECT_NE(saved.find("content: \"<\\/Style>\";"), std::string::npos) << saved;
  EXPECT_EQ(styleOfHtmlDocument(saved)->find("</"), std::string::npos);
  embedded->insertStatement(parseStatement("/* </style> */"));
  const auto errors = dialogs.errors.size();
  EXPECT_FALSE(embedded->save());
  EXPECT_EQ(files.files["/site/page.html"], saved);
  EXPECT_EQ(dialogs.errors.size(), errors + 1);
  EXPECT_TRUE(embedded->isDirty());
}

TEST_F(SheetTest, PropertyChangesAddAndRemoveWithoutRereading) {
  auto sheet = open("/a.css", "a{color:red}");
  view().selected = {1};
  ASSERT_TRUE(sheet->isRuleSelected());
  const auto* properties = sheet->selectedProperties();
  ASSERT_EQ(properties->size(), 1u);
  auto color = properties->front();
  ASSERT_TRUE(color->setValue("blue"));
  sheet->propertyHasChanged(color);
  EXPECT_TRUE(sheet->isDirty());
  EXPECT_NE(sheet->value().find("color: blue;"), std::string::npos);
  (void)color->setValue("");
  sheet->propertyHasChanged(color);
  EXPECT_TRUE(sheet->selectedProperties()->empty());
  auto width = makeProperty("width: 5px");
  sheet->propertyHasChanged(width);
  EXPECT_EQ(sheet->selectedProperties()->size(), 1u);

  // Selecting never dirties.
  auto clean = open("/b.css", "b{}");
  view().selected = {};
  clean->statementSelected();
  view().selected = {1};
  clean->statementSelected();
  EXPECT_FALSE(clean->isDirty());
}

TEST_F(SheetTest, TheValueFieldLosesNoHalfTypedText) {
  auto sheet = open("/a.css", "a{color:red}/* note */@import url(a.css);@font-face{src:url(x)}");
  const struct {
    int row;
    std::string_view typed;
    std::string_view written;
  } cases[] = {
      {1, "{\r\n\tcolor: red;\r\n\tmarg", "a {\r\n\tcolor: red;\r\n\tmarg;\r\n}"},
      {1, "{ color: re", "a {\r\n\tcolor: re;\r\n}"},
      {1, "{ /* half", "a {\r\n\t/* half */\r\n}"},
      {2, "/* note, longer", "/* note, longer */"},
      {3, "@import url(a.css) pri", "@import url(a.css) pri;"},
      {3, "@imp", "@imp;"},
      {4, "@font-face {\r\n\tsrc: url(", "@font-face {\r\n\tsrc: url();\r\n}"},
      // As reading gives it, so that a save and a reopening agree.
      {4, "@font-face {src: url(x.ttf);\r\nfont-family:  X}",
       "@font-face {\r\n\tsrc: url(x.ttf);\r\n\tfont-family: X;\r\n}"},
      {4, "@font-face {}", "@font-face {\r\n}"},
  };
  for (const auto& c : cases) {
    view().selected = {c.row};
    sheet->changeSelectedProperties(c.typed);
    EXPECT_EQ(sheet->statementValue(c.row), c.written) << c.typed;
  }

  // Typed into an @media rule, the text becomes its last statements, key by key.
  auto media = open("/m.css", "@media print{a{}}");
  view().selected = {1};
  media->changeSelectedProperties("b { col");
  media->changeSelectedProperties("b { color: red } c");
  EXPECT_EQ(view().rows, (std::vector<std::string>{"@media print", "a", "b", "c"}));
  EXPECT_EQ(view().selected, std::vector<int>{1});
  media->changeSelectedSelector("@media screen, PRINT");
  EXPECT_EQ(view().rows.size(), 4u);
  EXPECT_EQ(media->statementName(1), "@media screen, PRINT");

  // A typed selector and @font-face rule are held as reading gives them, so that the sheet
  // saves and reopens to the same text.
  auto typed = open("/t.css", "a{color:red}@font-face{src:url(x)}");
  view().selected = {1};
  typed->changeSelectedSelector(" y-   EM ");
  view().selected = {2};
  typed->changeSelectedProperties("@font-face {font-family:  X}");
  EXPECT_EQ(typed->statementName(1), "y- EM");
  const std::string saved = typed->value();
  EXPECT_EQ(open("/u.css", saved)->value(), saved);
}

TEST_F(SheetTest, StatementTasksUndoAndRedo) {
  auto sheet = open("/a.css", "a{}b{}c{}");
  view().selected = {2};
  ASSERT_TRUE(sheet->cutStatement());
  EXPECT_EQ(view().rows, (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(commander.undoItem(), "Undo Cut Statement");
  ASSERT_TRUE(commander.undo());
  EXPECT_EQ(view().rows, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(commander.undoItem(), "Redo Cut Statement");
  ASSERT_TRUE(commander.undo());
  EXPECT_EQ(view().rows, (std::vector<std::string>{"a", "c"}));

  view().selected = {2};
  ASSERT_TRUE(sheet->pasteStatement());
  ASSERT_TRUE(sheet->pasteStatement());
  EXPECT_EQ(view().rows, (std::vector<std::string>{"a", "c", "b", "b"}));
  EXPECT_NE(sheet->statementAt(3), sheet->statementAt(4));  // each paste is a copy of its own

  view().selected = {1};
  ASSERT_TRUE(sheet->duplicateStatement());
  EXPECT_EQ(view().rows, (std::vector<std::string>{"a", "a", "c", "b", "b"}));
  EXPECT_EQ(view().selected, std::vector<int>{2});
  EXPECT_TRUE(sheet->isDirty());

  // Pasting text that another program copied reads it as CSS.
  clipboard.held.clear();
  clipboard.systemText = "x{color:red} y{}";
  view().selected = {5};
  ASSERT_TRUE(sheet->pasteStatement());
  EXPECT_EQ(view().rows.back(), "y");
}

// What was cut stays as it was cut, as a copy does, whatever happens to the sheet afterwards.
TEST_F(SheetTest, CutStatementsAreCopiesOfTheirOwn) {
  auto sheet = open("/a.css", "a{}b{color:red}");
  view().selected = {2};
  ASSERT_TRUE(sheet->cutStatement());
  ASSERT_TRUE(commander.undo());
  view().selected = {2};
  sheet->changeSelectedProperties("{color:blue}");
  ASSERT_TRUE(sheet->pasteStatement());
  EXPECT_EQ(sheet->statementValue(2), "b {\r\n\tcolor: blue;\r\n}");
  EXPECT_EQ(sheet->statementValue(3), "b {\r\n\tcolor: red;\r\n}");
  EXPECT_EQ(clipboard.systemText, "b {\r\n\tcolor: red;\r\n}");
}

TEST_F(SheetTest, AStepThatCannotBeUndoneForgetsTheUndoCommand) {
  auto sheet = open("/a.css", "a{}b{}");
  view().selected = {1};
  ASSERT_TRUE(sheet->removeStatement());
  dialogs.selectorText = "em";
  ASSERT_TRUE(sheet->newNamedStatement("HTML Element Selector"));
  EXPECT_EQ(view().rows, (std::vector<std::string>{"b", "em"}));
  EXPECT_FALSE(commander.undo());  // the removal cannot come back over the new statement
  EXPECT_EQ(view().rows, (std::vector<std::string>{"b", "em"}));

  view().selected = {1};
  ASSERT_TRUE(sheet->cutStatement());
  sheet->close();
  EXPECT_FALSE(commander.hasUndoCommand());
}

TEST_F(SheetTest, ReordersInAndOutOfMediaRules) {
  auto sheet = open("/a.css", "a{}@media print{b{}c{}}d{}");
  EXPECT_EQ(view().rows, (std::vector<std::string>{"a", "@media print", "b", "c", "d"}));
  const struct {
    int from, to;
    std::string_view result;
  } cases[] = {
      {1, 3, "@media print {|\tb {|\t}||\ta {|\t}||\tc {|\t}|}||d {|}"},  // between two inside
      {5, 3, "a {|}||@media print {|\td {|\t}||\tb {|\t}||\tc {|\t}|}"},  // below the head: inside
      {4, 5, "a {|}||@media print {|\tb {|\t}|}||d {|}||c {|}"},          // after the last: outside
      {2, 1, "@media print {|\tb {|\t}||\tc {|\t}|}||a {|}||d {|}"},      // the rule moves whole
      {3, 1, "b {|}||a {|}||@media print {|\tc {|\t}|}||d {|}"},
  };
  for (const auto& c : cases) {
    auto fresh = open("/m.css", "a{}@media print{b{}c{}}d{}");
    fresh->reorderStatement(c.to, c.from);
    auto text = fresh->value();
    text = text.substr(text.find("*/") + 6);
    text = replaceString(text, "|", "\r\n");
    EXPECT_EQ(text, std::string(c.result) + "|") << c.from << " to " << c.to;
    EXPECT_TRUE(fresh->isDirty());
  }
}

// An HTML comment tag is one of the two tags: text typed after one would reopen as a rule.
TEST_F(SheetTest, AnHtmlCommentTagTakesOnlyATag) {
  auto sheet = open("/t.css", "<!--\r\na{}");
  view().selected = {1};
  const std::string before = sheet->value();
  sheet->changeSelectedSelector("<!--*c");
  sheet->changeSelectedProperties("<!-- b{}");
  EXPECT_EQ(sheet->value(), before);
  sheet->changeSelectedSelector(" --> ");
  EXPECT_EQ(sheet->statementName(1), "-->");
}

// Only rule sets and comments may stand inside an @media rule: a browser drops an @rule or
// an HTML comment tag there, and what follows it with it.
TEST_F(SheetTest, OnlyRulesAndCommentsGoIntoAnAtMediaRule) {
  const struct {
    std::string_view kind, head;
    bool inside;
  } cases[] = {
      {"HTML Element Selector", "em {", true}, {"Comment", "/*", true},
      {"@page Rule", "@page", false},          {"@font-face Rule", "@font-face", false},
      {"HTML Comment Tag", "<!--", false},
  };
  auto placed = [](CssStyleSheet& sheet, std::string_view head) {
    const auto text = sheet.value();
    if (text.find("\t" + std::string(head)) != std::string::npos) return "inside";
    return text.find("}\r\n\r\n" + std::string(head)) != std::string::npos ? "after" : "lost";
  };
  for (const auto& c : cases) {
    auto sheet = open("/m.css", "@media print{b{}}c{}");
    view().selected = {2};
    dialogs.selectorText = "em";
    ASSERT_TRUE(sheet->newNamedStatement(c.kind)) << c.kind;
    EXPECT_STREQ(placed(*sheet, c.head), c.inside ? "inside" : "after") << c.kind;
  }

  // Nor do pasting and dragging put them there.
  auto sheet = open("/m.css", "@media print{b{}}c{}");
  clipboard.systemText = "@font-face{font-family:x}";
  view().selected = {2};
  ASSERT_TRUE(sheet->pasteStatement());
  EXPECT_STREQ(placed(*sheet, "@font-face"), "after");
  auto dragged = open("/d.css", "@media print{b{}c{}}<!--");
  dragged->reorderStatement(3, 4);
  EXPECT_STREQ(placed(*dragged, "<!--"), "after");
}

TEST_F(SheetTest, WarnsForTheTargetedBrowsersOnly) {
  auto sheet = open("/a.css", "a{}");
  view().browsers = {"CSS1", "CSS2"};
  EXPECT_TRUE(sheet->browserCompatibilityProblem("First Child Selector"));
  sheet->issueCompatibilityWarning("First Child Selector");
  ASSERT_EQ(view().warnings.size(), 1u);  // CSS2 has no warnings
  EXPECT_EQ(view().warnings[0].subject, "First Child Selector");
  view().browsers = {"CSS2"};
  EXPECT_FALSE(sheet->browserCompatibilityProblem("First Child Selector"));
  sheet->explainProperty("color");
  EXPECT_EQ(view().explained, "color");
}

TEST_F(SheetTest, ChangesAStatementsKindKeepingItsDeclaration) {
  auto sheet = open("/a.css", "p{color:red}/* c */");
  view().selected = {1};
  dialogs.kind = "Class Selector";
  ASSERT_TRUE(sheet->changeStatement());
  const auto* rule = dynamic_cast<CssRuleSet*>(sheet->statementAt(1).get());
  ASSERT_TRUE(rule);
  EXPECT_TRUE(dynamic_cast<CssClassSelector*>(&rule->selector()));
  EXPECT_EQ(rule->declaration().properties().size(), 1u);
  dialogs.cancelEdit = true;
  EXPECT_FALSE(sheet->changeStatement());
}

}  // namespace
}  // namespace qw

// Journeys through HTML pages: a sheet read from a page's style element, a partial's among
// them, and saved back into it; a sheet whose comments name tags opened as a sheet; and a
// sheet embedded in and linked from other pages chosen in the open dialog, written so that
// nothing in it ends the page's style element early.
#include <gtest/gtest.h>

#include "base/text.h"
#include "journey.h"
#include "sheet_steps.h"
#include "shell/style_sheet_window.h"
#include "shell/style_sheet_window_items.h"
#include "support/windows/user_script.h"

namespace qw::testing {
namespace {

const char kPage[] =
    "<html><head><title>T</title>\r\n<style type=\"text/css\">\r\nH1 {color: red}\r\n</style>\r\n</head>"
    "<body><h1>x</h1></body></html>\r\n";
const char kOtherPage[] = "<html><head><title>Other</title></head><body><p>y</p></body></html>\r\n";

// A page opened with its question answered Yes, its one rule's red turned blue on the Value
// page and saved with Ctrl+S: the page as saved. Its first `kept` bytes and every byte from
// the style element's end on must stay as they were.
class PageJourney : public Journey {
 protected:
  std::string turnBlueAndSave(const std::string& name, std::string_view page, std::size_t kept) {
    const std::string path = folder.file(name, std::string(page));
    const auto question = answerNextAlert("Yes");
    start(path);
    EXPECT_TRUE(question->answered) << "the page's sheet is offered";
    EXPECT_NE(question->message.find(name), std::string::npos) << question->message;
    StyleSheetWindow* window = sheetWindow();
    if (window == nullptr) {
      ADD_FAILURE() << "no sheet window";
      return {};
    }
    EXPECT_EQ(listRows(window->statementList().handle()), (std::vector<std::string>{"H1"}));
    window->showPage(Page::Value);
    settle();
    typeOver(window->valueField().handle(), "red", "blue");
    typeChord(VK_CONTROL, 'S');
    settle();

    std::string saved = folder.read(name);
    EXPECT_EQ(saved.substr(0, kept), page.substr(0, kept)) << saved;
    EXPECT_TRUE(saved.ends_with(page.substr(page.find("</style>")))) << saved;
    EXPECT_NE(saved.find("color: blue"), std::string::npos) << saved;
    return saved;
  }
};

TEST_F(PageJourney, APageKeepsAllButItsStyleElement) {
  turnBlueAndSave("page.html", kPage, std::string_view(kPage).find("<style"));
}

// A page may leave out its head tag, and its html tag too; it is a page all the same.
const char kPageWithoutHead[] =
    "<!DOCTYPE html>\n<html lang=\"en\">\n<body>\n<style>\nH1 {color: red}\n</style>\n"
    "<pre>x { y }\n  z</pre>\n<script>// a note\nvar a = 1;</script>\n</body>\n</html>\n";

TEST_F(PageJourney, APageWithoutAHeadTagIsOfferedAndKeptAsItWas) {
  const std::string saved =
      turnBlueAndSave("nohead.html", kPageWithoutHead, std::string_view(kPageWithoutHead).find("<style>") + 7);
  EXPECT_EQ(saved.find('\r'), std::string::npos) << "the page's own line ends: " << saved;
}

// A partial, such as a page's head kept apart to be included: a few tags, an HTML comment
// and a style element, without doctype, html, head or body.
const char kPartial[] =
    "<!-- Loaded into the head of every story -->\n<meta name=\"viewport\" content=\"width=device-width\">\n"
    "<link rel=\"stylesheet\" href=\"fonts.css\">\n<style>\nH1 {color: red}\n</style>\n";

TEST_F(PageJourney, APartialIsAPage) {
  turnBlueAndSave("preview-head.html", kPartial, std::string_view(kPartial).find("<style>") + 7);
}

// A sheet whose first line names a tag in its comment, as the editor writes it: File > Open
// asks no question and shows its rules, and a save puts the header in front of every byte.
const char kSheetNamingTags[] =
    "/* classes attached to <body> */\r\n\r\n.fc-not-allowed, .fc-not-allowed .fc-event {\r\n"
    "\tcursor: not-allowed;\r\n}\r\n\r\n@media print {\r\n\t/* <html> */\r\n\r\n\t.fc-event::before {\r\n"
    "\t\tcontent: \"<head>\";\r\n\t}\r\n}\r\n";

TEST_F(PageJourney, ASheetThatNamesTagsInItsCommentsOpensAsASheet) {
  const std::string path = folder.file("main.css", kSheetNamingTags);
  start();
  auto dialog = answerNextFileDialog(path);
  auto question = thenAnswerAlert("No");
  typeChord(VK_CONTROL, 'O');
  ASSERT_TRUE(waitFor(
      [&] { return question->answered || (sheetWindow() != nullptr && windowText(sheet().handle()) == "main.css"); }));
  stopAnswering();
  ASSERT_TRUE(dialog->answered);
  ASSERT_FALSE(question->answered) << "no question: " << question->message;
  EXPECT_EQ(rows(),
            (std::vector<std::string>{"/* classes attached to <body> */", ".fc-not-allowed, .fc-not-allowed .fc-event",
                                      "@media print", "/* <html> */", ".fc-event::before"}));

  // A change saved and taken back: every byte is as it was, behind the editor's header.
  ASSERT_TRUE(play({selectStatement(".fc-not-allowed, .fc-not-allowed .fc-event"), chooseTab(Page::Value)}));
  typeOver(sheet().valueField().handle(), "not-allowed", "pointer");
  typeChord(VK_CONTROL, 'S');
  settle();
  EXPECT_NE(folder.read("main.css").find("cursor: pointer"), std::string::npos) << folder.read("main.css");
  typeOver(sheet().valueField().handle(), "pointer", "not-allowed");
  typeChord(VK_CONTROL, 'S');
  settle();
  const std::string saved = folder.read("main.css");
  const auto header = saved.find(" */\r\n\r\n");
  ASSERT_TRUE(saved.starts_with("/* Quillwork style sheet\r\n") && header != std::string::npos) << saved;
  EXPECT_EQ(saved.substr(header + 7), kSheetNamingTags);
}

TEST_F(Journey, ASheetIsEmbeddedInAndLinkedFromOtherPages) {
  const std::string sheet = folder.file("a.css", "H1 {color: red}\r\n");
  const std::string embedded = folder.file("embedded.html", kOtherPage);
  const std::string linked = folder.file("linked.html", kOtherPage);
  start(sheet);

  auto dialog = answerNextFileDialog(embedded);
  choose("Embed in");
  ASSERT_TRUE(waitFor([&] { return dialog->answered; }));
  EXPECT_TRUE(waitFor([&] { return containsIgnoreCase(folder.read("embedded.html"), "<style"); }))
      << folder.read("embedded.html");
  EXPECT_NE(folder.read("embedded.html").find("color: red"), std::string::npos) << folder.read("embedded.html");

  dialog = answerNextFileDialog(linked);
  choose("Link to");
  ASSERT_TRUE(waitFor([&] { return dialog->answered; }));
  EXPECT_TRUE(waitFor([&] { return folder.read("linked.html").find("a.css") != std::string::npos; }))
      << folder.read("linked.html");
  EXPECT_NE(folder.read("linked.html").find("<p>y</p>"), std::string::npos) << "the rest of the page stays";
}

// A sheet whose string names "</style>" goes into the page so that its style element ends
// only where the editor ends it; one whose comment names it leaves the page as it was, and
// the editor says why.
TEST_F(Journey, AnEmbeddedSheetEndsThePagesStyleElementOnlyAtItsEnd) {
  const std::string first = folder.file("a.css", "a:after { content: \"</style><b>x</b>\" }\r\np { color: red }\r\n");
  const std::string page = folder.file("page.html", kOtherPage);
  start(first);
  auto dialog = answerNextFileDialog(page);
  choose("Embed in");
  ASSERT_TRUE(waitFor([&] { return dialog->answered; }));
  ASSERT_TRUE(waitFor([&] { return containsIgnoreCase(folder.read("page.html"), "<style"); }));
  const std::string embedded = folder.read("page.html");
  const auto end = findIgnoreCase(embedded, "</style");
  ASSERT_NE(end, std::string::npos) << embedded;
  EXPECT_EQ(embedded.substr(end), "</STYLE><title>Other</title></head><body><p>y</p></body></html>\r\n");
  EXPECT_NE(embedded.find("content: \"<\\/style><b>x</b>\";"), std::string::npos) << embedded;
  EXPECT_NE(embedded.find("p {\r\n\tcolor: red;\r\n}"), std::string::npos) << embedded;

  ASSERT_NE(app().openSheet(folder.file("b.css", "/* p ends at </style> */\r\np { color: blue }\r\n")), nullptr);
  ASSERT_TRUE(waitFor([&] { return windowText(sheet().handle()) == "b.css"; }));
  dialog = answerNextFileDialog(page);
  auto error = thenAnswerAlert("OK");
  choose("Embed in");
  ASSERT_TRUE(waitFor([&] { return error->answered; }));
  stopAnswering();
  EXPECT_NE(error->message.find("can't embed the style sheet because the style sheet holds \"</style\" outside a "
                                "string"),
            std::string::npos)
      << error->message;
  EXPECT_EQ(folder.read("page.html"), embedded);
}

}  // namespace
}  // namespace qw::testing

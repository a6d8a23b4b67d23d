// The generated content page with its dialogs run modally, as the user meets them: items
// added after the selection, edited by a double click, and written into the rule at once.
#include <gtest/gtest.h>

#include "editors/css2/css2_pages.h"
#include "editors/page_fixture.h"
#include "framework/controls/button.h"
#include "framework/controls/drag_scroll_list.h"

namespace qw::testing {
namespace {

class ContentPage : public PageTest {
 protected:
  KvDragScrollList& rows() { return item<KvDragScrollList>("Content Property"); }
  // Clicks the page's button while the user does what the script says in the dialog.
  void addWith(const std::string& button, User& user) {
    whileUser(user, [&] { click(item<PushButton>(button).handle()); });
    EXPECT_TRUE(waitFor([&] { return user.finished(); })) << "stuck at: " << user.stuckAt();
  }
};

TEST_F(ContentPage, ItemsAreMadeInTheirDialogsAndWrittenAtOnce) {
  openPage(makeContentPage("Content Properties"), "h2:before { color: red }\r\nh2 { color: blue }");
  EXPECT_EQ(item<ComboBox>("Content Value Chooser").text(), "list");
  EXPECT_FALSE(enabled(item<PushButton>("Remove Resource")));

  User string;
  string.sees("Edit String...").focus("String").type("Chapter ");
  string.click("OK");
  addWith("Add String", string);
  EXPECT_EQ(rule(), "h2:before {color: red;content: \"Chapter \";}");

  User counter;
  counter.sees("Edit Counter...").check([](Window& w) { EXPECT_FALSE(isActive(w, "OK")); });
  counter.focus("Identifier").type("chapter").until("OK", [](Window& w) { return isActive(w, "OK"); });
  counter.choose("Style", "upper-roman");
  counter.click("OK");
  addWith("Add Counter", counter);

  User attribute;
  attribute.sees("Edit Attribute...").focus("Attribute Name").type("title").key(VK_RETURN);
  addWith("Add Attribute", attribute);
  EXPECT_EQ(rule(), "h2:before {color: red;content: \"Chapter \" counter(chapter, upper-roman) attr(title);}");

  // A double click opens the item's own dialog; Cancel changes nothing.
  User look;
  look.sees("Edit Counter...").check([](Window& w) {
    EXPECT_EQ(textOf(w, "Identifier"), "chapter");
    EXPECT_EQ(textOf(w, "Style"), "upper-roman");
  });
  look.click("Cancel");
  whileUser(look, [&] { clickRow(rows(), 2, true); });
  EXPECT_EQ(rule(), "h2:before {color: red;content: \"Chapter \" counter(chapter, upper-roman) attr(title);}");

  // With row 1 selected a new item goes in after it; an address with a blank is quoted.
  clickRow(rows(), 1);
  User resource;
  resource.sees("Edit Resource...").focus("URL").type("a b.gif");
  resource.click("OK");
  addWith("Add Resource", resource);
  EXPECT_EQ(rows().items(), (Rows{"\"Chapter \"", "url(\"a b.gif\")", "counter(chapter, upper-roman)", "attr(title)"}));

  // A rule that is not :before or :after leaves the page grey.
  select(2);
  EXPECT_FALSE(enabled(item<ComboBox>("Content Value Chooser")));
  EXPECT_FALSE(enabled(item<PushButton>("Add String")));
  EXPECT_TRUE(rows().items().empty());
}

TEST_F(ContentPage, StringsKeepTheirLinesAndTheBlankRemovesTheProperty) {
  openPage(makeContentPage("Content Properties"), "p:after { content: \"x\\A Chapter\" }");
  EXPECT_EQ(rows().items(), Rows{"\"x\\A Chapter\""});
  User edit;
  edit.sees("Edit String...").check([](Window& w) {
    EXPECT_EQ(windowText(w.findItem("String")->handle()), "x\r\nChapter");
  });
  edit.focus("String").key(VK_END).type("s");
  edit.click("OK");
  whileUser(edit, [&] { clickRow(rows(), 1, true); });
  EXPECT_EQ(rule(), "p:after {content: \"x\\A Chapters\";}");

  choose(item<ComboBox>("Content Value Chooser"), " ");
  EXPECT_EQ(rule(), "p:after {}");
  choose(item<ComboBox>("Content Value Chooser"), "list");
  EXPECT_EQ(rule(), "p:after {content: \"x\\A Chapters\";}");
  clickRow(rows(), 1);
  click(item<PushButton>("Remove Resource").handle());
  EXPECT_TRUE(waitFor([&] { return rule() == "p:after {}"; })) << rule();
}

}  // namespace
}  // namespace qw::testing

// The document's previews in browsers: which preview each command asks for, and the page a
// statement preview is made of.
#include <gtest/gtest.h>

#include "base/messages.h"
#include "document/css_style_sheet.h"
#include "sheet_fakes.h"

namespace qw {
namespace {

class FakePreview : public SheetPreview {
 public:
  bool livePreviews() const override { return live; }
  SheetPreviewMode previewMode() const override { return mode; }
  std::string temporaryCssName() const override { return "qk-preview12.css"; }
  void previewDocument(CssStyleSheet&) override { calls.push_back("document"); }
  void previewFragment(CssStyleSheet&, std::string_view html, std::string_view cssText) override {
    calls.push_back("fragment");
    page = std::string(html);
    css = std::string(cssText);
  }

  bool live = false;
  SheetPreviewMode mode = SheetPreviewMode::WholeSheet;
  std::vector<std::string> calls;
  std::string page;
  std::string css;
};

class SheetPreviewTest : public testing::Test, public SheetFixture {
 protected:
  SheetPreviewTest() { SheetFixture::preview = &fake; }
  std::shared_ptr<CssStyleSheet> openSelecting(std::string text, int row) {
    auto sheet = open("C:\\My Sheets\\a.css", std::move(text));
    dialogs.view.selected = {row};
    return sheet;
  }
  FakePreview fake;
};

TEST_F(SheetPreviewTest, LivePreviewsFollowChangesOnlyWhenOn) {
  auto sheet = openSelecting("h1 {color: blue}\r\n\r\np {}\r\n\r\nem {}", 1);
  ASSERT_TRUE(sheet);
  auto color = sheet->selectedProperties()->front();
  ASSERT_TRUE(color->setValue("red"));
  sheet->propertyHasChanged(color);
  sheet->previewInBrowser();
  EXPECT_TRUE(fake.calls.empty());

  fake.live = true;
  sheet->propertyHasChanged(color);
  ASSERT_EQ(fake.calls, (std::vector<std::string>{"fragment"}));
  EXPECT_NE(fake.css.find("color: red;"), std::string::npos) << "the preview shows the change just made";

  // An edit in the statement's editor previews again too; with nothing selected there is
  // nothing to show, and a live preview does not say so.
  fake.calls.clear();
  dialogs.selectorText = "h2";
  ASSERT_TRUE(sheet->editStatement());
  dialogs.view.selected = {};
  sheet->previewInBrowser();
  EXPECT_EQ(fake.calls, (std::vector<std::string>{"fragment"}));
  EXPECT_TRUE(dialogs.errors.empty());
  dialogs.view.selected = {1};

  fake.calls = {"fragment"};
  fake.mode = SheetPreviewMode::Document;
  sheet->previewInBrowser();
  fake.live = false;
  sheet->previewNow();
  EXPECT_EQ(fake.calls, (std::vector<std::string>{"fragment", "document", "document"}));
}

TEST_F(SheetPreviewTest, TheStatementPageShowsTheSelectorsElementsAroundTheNote) {
  auto sheet = openSelecting("div p {color: red}\r\n\r\nh1 {color: blue}", 1);
  sheet->previewNow();
  const std::string expected =
      "<HTML>\r<HEAD>\r   <TITLE>Preview of div p Selector of Style Sheet a.css</TITLE>\r"
      "   <LINK REL=STYLESHEET TYPE=\"text/css\" HREF=\"qk-preview12.css\">\r\r</HEAD>\r\r"
      "<BODY> <div> <p>" +
      getMessage("Browser Preview String") + "</p> </div> </BODY>\r\r</HTML>";
  EXPECT_EQ(fake.page, expected);
  EXPECT_NE(fake.page.find("http://www.example.com/"), std::string::npos);
  // The whole sheet, or the statement alone.
  EXPECT_NE(fake.css.find("h1"), std::string::npos);
  fake.mode = SheetPreviewMode::SelectedStatement;
  sheet->previewNow();
  EXPECT_NE(fake.css.find("div p"), std::string::npos);
  EXPECT_EQ(fake.css.find("h1"), std::string::npos);
}

TEST_F(SheetPreviewTest, PagesOfGroupsBodiesAndOddSelectors) {
  struct Case {
    std::string sheet;
    std::string body;
  };
  const std::string note = getMessage("Browser Preview String");
  const Case cases[] = {
      {"h1, h2 {color: red}", "<BODY> <h1>" + note + "</h1> </BODY>"},
      {"body {color: red}", "<body>" + note + "</body>"},
      {"a:hover {color: red}", "<BODY> <A HREF=\"\">" + note + "</A> </BODY>"},
      {".note {color: red}", "<BODY> <P class=\"note\">" + note + "</P> </BODY>"},
      {"a[title=\"<x>\"] {color: red}", "&lt;x&gt;"},
  };
  for (const auto& c : cases) {
    fake.page.clear();
    auto sheet = openSelecting(c.sheet, 1);
    sheet->previewNow();
    EXPECT_NE(fake.page.find(c.body), std::string::npos) << c.sheet << "\n" << fake.page;
  }
}

TEST_F(SheetPreviewTest, OnlyARuleSetPreviewsAndNoSelectionSaysSo) {
  auto sheet = openSelecting("/* a note */\r\n\r\n@page {margin: 1in}", 1);
  sheet->previewNow();
  EXPECT_TRUE(fake.calls.empty());
  EXPECT_TRUE(dialogs.errors.empty());

  dialogs.view.selected = {2};
  sheet->previewNow();
  EXPECT_EQ(fake.calls, (std::vector<std::string>{"fragment"})) << "an @page rule is a rule set";

  dialogs.view.selected = {};
  sheet->previewNow();
  ASSERT_EQ(dialogs.errors.size(), 1u);
  EXPECT_EQ(dialogs.errors.front(),
            "Quillwork can't preview the current statement because there is no statement selected. Select a "
            "statement to preview, then try again.");
}

}  // namespace
}  // namespace qw

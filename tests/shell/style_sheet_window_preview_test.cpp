// Previews and the text palette, from the window.
#include <gtest/gtest.h>

#include "document/css_style_sheet.h"
#include "sheet_window_fixture.h"
#include "shell/palettes.h"

namespace qw::testing {
namespace {

// Counts the previews the document asks for.
class CountingPreview : public SheetPreview {
 public:
  bool livePreviews() const override { return live; }
  SheetPreviewMode previewMode() const override { return SheetPreviewMode::SelectedStatement; }
  std::string temporaryCssName() const override { return "t.css"; }
  void previewDocument(CssStyleSheet&) override { ++documents; }
  void previewFragment(CssStyleSheet&, std::string_view, std::string_view css) override {
    ++fragments;
    lastCss = std::string(css);
  }
  bool live = false;
  int documents = 0;
  int fragments = 0;
  std::string lastCss;
};

TEST_F(SheetWindowTest, PreviewNowPreviewsAtOnceAndCommandsPreviewAgainOnlyWhenLive) {
  CountingPreview preview;
  files.files[kPath] = kSheet;
  auto sheet = std::make_shared<CssStyleSheet>(
      SheetServices{&dialogs, &files, &clipboard, static_cast<Commander*>(commander()), &preview}, 1);
  sheet->setFile(kPath);
  ASSERT_TRUE(sheet->open());
  window().previewNow();
  EXPECT_EQ(preview.fragments, 1);
  EXPECT_NE(preview.lastCss.find("H1"), std::string::npos) << "the selected statement";

  window().removeStatement();
  EXPECT_EQ(preview.fragments, 1) << "no live previews";
  preview.live = true;
  window().removeStatement();
  EXPECT_EQ(preview.fragments, 2);
  // A statement chosen in the list previews too.
  window().setSelection({1});
  window().clickInStatementList(nullptr);
  EXPECT_EQ(preview.fragments, 3);
}

TEST_F(SheetWindowTest, TheTextPaletteOpensAndClosesWithTheSheetsText) {
  auto sheet = openSheet();
  window().showTextPalette();
  EXPECT_TRUE(isTextPaletteOpen());
  window().showTextPalette();
  EXPECT_FALSE(isTextPaletteOpen());
}

}  // namespace
}  // namespace qw::testing

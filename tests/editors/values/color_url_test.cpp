// The colour and URL editors on real controls: values shown and read back, the swatch's
// colour, typing into a cleared colour editor, and locating an image for the window's sheet.
#include <gtest/gtest.h>

#include <cstdlib>

#include "editor_fixture.h"
#include "editors/values/css_color_editing_view.h"
#include "editors/values/css_url_editing_view.h"
#include "editors/values/css_value_editing_view.h"

namespace qw::testing {
namespace {

class ColorAndUrl : public EditorTest {
 protected:
  CssColorEditingView& color() {
    auto& e = window->view().add<CssColorEditingView>(
        "Background Color Property", {.frame = {10, 10, 31, 240}, .chooser = "Background Color Type Chooser"});
    e.onChange([this](CssEditingView& changed) { told.push_back(changed.text()); });
    return e;
  }
  CssUrlEditingView& url() {
    auto& e = window->view().add<CssUrlEditingView>(
        "Background Image Property",
        {.frame = {40, 10, 61, 240}, .choices = {"none", " ", "url", "locate"}, .initialChoice = " "});
    e.onChange([this](CssEditingView& changed) { told.push_back(changed.text()); });
    return e;
  }
  static std::string form(const CssColorEditingView& e) {
    return e.forms()->isVisible() ? e.forms()->currentView().value_or("?") : "hidden";
  }
  std::vector<std::string> told;
};

TEST_F(ColorAndUrl, AColourShowsInItsFormAndPaintsTheSwatch) {
  auto& e = color();
  openWindow();
  const struct {
    const char* set;
    const char* form;
    const char* field;  // of the form shown
    const char* chosen;
    RgbColor swatch;
    const char* text;
  } cases[] = {
      {"#F00", "# View", "F00", "#", {65535, 0, 0}, "#F00"},
      {"rgb(255,  0, 0)", "rgb View", "255, 0, 0", "rgb", {65535, 0, 0}, "rgb(255, 0, 0)"},
      {"rgb(100%,0%,0%)", "rgb View", "100%,0%,0%", "rgb", {65500, 0, 0}, "rgb(100%,0%,0%)"},
      {"BLUE", "hidden", "", "blue", {0, 0, 65535}, "blue"},
      {"buttonface", "hidden", "", "buttonface", {65535, 65535, 65535}, "buttonface"},
      {"transparent", "hidden", "", "transparent", {56797, 56797, 56797}, "transparent"},
      {"inherit", "hidden", "", "inherit", {56797, 56797, 56797}, "inherit"},
      {"", "rgb View", "", " ", {56797, 56797, 56797}, " "},  // the form stays
  };
  for (const auto& c : cases) {
    e.setText(c.set);
    EXPECT_EQ(form(e), c.form) << c.set;
    if (form(e) == "# View") {
      EXPECT_EQ(e.hexField()->text(), c.field) << c.set;
    } else if (form(e) == "rgb View") {
      EXPECT_EQ(e.rgbField()->text(), c.field) << c.set;
    }
    EXPECT_EQ(e.chooser()->text(), c.chosen) << c.set;
    EXPECT_EQ(e.swatchColor(), c.swatch) << c.set;
    EXPECT_EQ(e.text(), c.text) << c.set;
  }
  EXPECT_TRUE(told.empty());

  // Choosing "#" with the field empty reports the empty value.
  e.chooser()->setText("#");
  e.changeValueType();
  EXPECT_EQ(told, (std::vector<std::string>{""}));

  e.setActive(false);
  for (WindowItem* item :
       {(WindowItem*)e.chooser(), (WindowItem*)e.hexField(), (WindowItem*)e.rgbField(), (WindowItem*)e.keywordField()})
    EXPECT_FALSE(IsWindowEnabled(item->handle())) << item->name();
}

TEST_F(ColorAndUrl, AKeywordLeavesNothingOfTheHiddenFieldOnTheScreen) {
  // On a page, which draws no background of its own either.
  auto& page = window->view().add<View>("Page", {.frame = {0, 0, 100, 250}, .transparent = true});
  auto& e = page.add<CssColorEditingView>("Color Property", {.frame = {10, 10, 31, 240}});
  openWindow();
  e.setText("#ff0000");
  settle();
  UpdateWindow(window->handle());
  RECT forms;
  GetWindowRect(e.forms()->handle(), &forms);
  MapWindowPoints(HWND_DESKTOP, window->view().handle(), reinterpret_cast<POINT*>(&forms), 2);
  const POINT outside{forms.left, forms.bottom + 4};
  ASSERT_GT(pixelsUnlike(window->view().handle(), forms, outside), 0) << "the field shows";
  // A rule with a keyword colour is shown, as a page loads it: the field goes, and the
  // window shows what is behind it.
  e.clearView();
  e.setText("red");
  EXPECT_TRUE(waitFor([&] {
    UpdateWindow(window->handle());
    return pixelsUnlike(window->view().handle(), forms, outside) == 0;
  })) << "the hidden field is still painted";
}

TEST_F(ColorAndUrl, TypingIntoAClearedColourEditorMakesTheFieldTheValue) {
  auto& e = color();
  openWindow();
  e.setText("");
  focus(e.hexField()->handle());
  typeText("ffg0000");
  ASSERT_TRUE(waitFor([&] { return e.text() == "#ff0000"; })) << e.text();
  EXPECT_EQ(e.chooser()->text(), "#");
  EXPECT_EQ(e.swatchColor(), (RgbColor{65535, 0, 0}));
  EXPECT_EQ(told.back(), "#ff0000");
  EXPECT_EQ(told.size(), 6u);
}

TEST_F(ColorAndUrl, AUrlShowsInItsFieldAndKeywordsHideIt) {
  auto& e = url();
  openWindow();
  const struct {
    const char* set;
    const char* field;
    const char* chosen;
    bool fieldShown;
    const char* text;
  } cases[] = {
      {"url(images/a.gif)", "images/a.gif", "url", true, "url(images/a.gif)"},
      {"url(images/a.gif", "images/a.gif", "url", true, "url(images/a.gif)"},
      // The field shows the first address alone; what follows it is kept as written.
      {"url(cursors/zoom.cur), pointer", "cursors/zoom.cur", "url", true, "url(cursors/zoom.cur), pointer"},
      {"url(\"a).cur\"), url(b.cur), auto", "\"a).cur\"", "url", true, "url(\"a).cur\"), url(b.cur), auto"},
      {"URL(a.png), url(b.png)", "a.png", "url", true, "url(a.png), url(b.png)"},
      {"url(\"a b.gif\")", "\"a b.gif\"", "url", true, "url(\"a b.gif\")"},
      {"none", "\"a b.gif\"", "none", false, "none"},
      {" ", "", "url", true, " "},
      {"", "", "url", false, " "},  // not in the list: the choice stays
  };
  for (const auto& c : cases) {
    e.setText(c.set);
    EXPECT_EQ(e.field()->text(), c.field) << c.set;
    EXPECT_EQ(e.chooser()->text(), c.chosen) << c.set;
    EXPECT_EQ(e.field()->isVisible(), c.fieldShown) << c.set;
    EXPECT_EQ(e.label()->isVisible(), c.fieldShown) << c.set;
    EXPECT_EQ(e.text(), c.text) << c.set;
  }
  e.chooser()->setText(" ");
  EXPECT_EQ(e.text(), "");
  EXPECT_TRUE(told.empty());

  // An address typed over keeps the fallback after it; a keyword chosen instead drops it.
  e.setText("url(a.cur), pointer");
  focus(e.field()->handle());
  SendMessageA(e.field()->handle(), EM_SETSEL, 0, -1);
  typeText("b.cur");
  ASSERT_TRUE(waitFor([&] { return e.text() == "url(b.cur), pointer"; })) << e.text();
  EXPECT_EQ(told.back(), "url(b.cur), pointer");
  e.chooser()->setText("none");
  e.changeUrlValue();
  e.chooser()->setText("url");
  e.changeUrlValue();
  EXPECT_EQ(e.text(), "url(b.cur)");
  told.clear();
  e.setText(" ");

  // Choosing "url" takes the keyboard into the field, and what is typed is told.
  e.chooser()->setText("url");
  e.changeUrlValue();
  ASSERT_TRUE(waitFor([&] { return GetFocus() == e.field()->handle(); }));
  typeText("b.png");
  ASSERT_TRUE(waitFor([&] { return e.text() == "url(b.png)"; }));
  EXPECT_EQ(told.front(), " ");
  EXPECT_EQ(told.back(), "url(b.png)");
}

TEST_F(ColorAndUrl, LocatingWritesTheAddressRelativeToTheWindowsSheet) {
  auto& e = url();
  openWindow();
  e.setText("none");
  const auto locate = [&] {
    e.chooser()->setText("locate");
    e.changeUrlValue();
  };

  // An unsaved sheet: the alert, and the editor and the rule stay as they were.
  locate();
  ASSERT_EQ(window->alerts.size(), 1u);
  EXPECT_EQ(window->alerts[0],
            "Locate Image: Quillwork can't locate an external file until you save the style sheet. Save the style "
            "sheet then try again.");
  EXPECT_EQ(e.chooser()->text(), "none");
  EXPECT_TRUE(told.empty());

  // A cancelled dialog changes nothing either.
  window->path = "C:\\site\\css\\main.css";
  locate();
  EXPECT_EQ(window->offered.size(), 4u);
  EXPECT_EQ(window->offered[0].pattern, "*.GIF");
  EXPECT_EQ(e.text(), "none");
  EXPECT_TRUE(told.empty());

  window->chosen = "C:\\site\\img caf\xE9\\my logo (1);#%'.gif";
  locate();
  EXPECT_EQ(e.text(), "url(../img%20caf%E9/my%20logo%20%281%29%3B%23%25%27.gif)");
  EXPECT_EQ(e.chooser()->text(), "url");
  EXPECT_TRUE(e.field()->isVisible());
  EXPECT_EQ(told, (std::vector<std::string>{e.text()}));

  EXPECT_EQ(encodeLocatedPath("file:///D:/a%20b/(c).gif"), "file:///D:/a%20b/%28c%29.gif");
}

// Every editor as a page places them, for a look at the screen (QW_HOLD_MS holds it).
TEST_F(ColorAndUrl, EditorsFitTheirFrames) {
  auto& margin = window->view().add<CssValueEditingView>("Margin Top Property", {.frame = {70, 10, 91, 190}});
  auto& height = window->view().add<CssValueEditingView>(
      "Z Index Property", {.frame = {100, 10, 121, 190}, .units = {"  ", "auto"}, .signs = std::nullopt});
  auto& c = color();
  auto& u = url();
  auto& rgb = window->view().add<CssColorEditingView>("Color Property", {.frame = {130, 10, 151, 240}});
  openWindow();
  rgb.setText("rgb(255, 0, 0)");
  margin.setText("-1.5em");
  height.setText("-1");
  c.setText("#ff0000");
  u.setText("url(images/a.gif)");
  for (WindowItem* item : {(WindowItem*)margin.unit(), (WindowItem*)c.chooser(), (WindowItem*)u.chooser()}) {
    RECT r{};
    GetWindowRect(item->handle(), &r);
    EXPECT_LE(r.bottom - r.top, 24) << item->name() << " is one line high when closed";
  }
  holdForPicture();
}

}  // namespace
}  // namespace qw::testing

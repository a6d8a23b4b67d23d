// The content item dialogs on real windows: what each shows of an item, what it answers
// after OK or Cancel, and which of its controls are active.
#include "editors/css2/content_item_dialogs.h"

#include <gtest/gtest.h>

#include "editors/css2/css_string_edit_text.h"
#include "editors/page_fixture.h"
#include "editors/values/css_notifying_edit_text.h"
#include "framework/controls/button.h"

namespace qw::testing {
namespace {

class Dialogs : public PageTest {
 protected:
  template <typename T>
  T& item(Window& dialog, const char* name) {
    auto* found = dialog.find<T>(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  // Opens the dialog on the starting text, lets the user act, and presses a button.
  std::optional<std::string> run(ContentItemDialog& dialog, std::string_view start, const std::function<void()>& act,
                                 const char* button = "OK") {
    dialog.prepare(start);
    openDialog(dialog);
    act();
    EXPECT_TRUE(clickUntil(item<PushButton>(dialog, button).handle(), [&] { return !dialog.isOpen(); })) << button;
    return dialog.result();
  }
  static bool active(WindowItem& item) { return IsWindowEnabled(item.handle()) != FALSE; }
};

TEST_F(Dialogs, AttributeAnswersAttrOfTheTypedNameAndNothingWhenEmptyOrCancelled) {
  {
    auto dialog = std::make_shared<AttributeDialog>();
    EXPECT_EQ(
        run(*dialog, "", [&] { retype(item<CssNotifyingEditText>(*dialog, "Attribute Name").handle(), "title"); }),
        "attr(title)");
  }
  {
    auto dialog = std::make_shared<AttributeDialog>();
    EXPECT_EQ(
        run(*dialog, "title", [&] { retype(item<CssNotifyingEditText>(*dialog, "Attribute Name").handle(), ""); }),
        std::nullopt);
  }
  {
    auto dialog = std::make_shared<AttributeDialog>();
    EXPECT_EQ(run(
                  *dialog, "title", [] {}, "Cancel"),
              std::nullopt);
    EXPECT_TRUE(dialog->canceled());
  }
}

TEST_F(Dialogs, CounterIsBuiltFromItsControlsAndOkWaitsForAnIdentifier) {
  struct Case {
    const char* start;
    const char* kind;  // chosen by the user; none leaves it
    const char* identifier;
    const char* separator;
    const char* style;
    const char* answer;
  };
  for (const Case& c : {
           Case{"", nullptr, "chapter", nullptr, nullptr, "counter(chapter)"},
           Case{"", nullptr, "chapter", nullptr, "upper-roman", "counter(chapter, upper-roman)"},
           Case{"", "counters", "item", ".", "lower-roman", "counters(item, \".\", lower-roman)"},
           Case{"", "counters", "item", nullptr, nullptr, "counters(item, \"\")"},
           Case{"counters(item, \", \", disc)", "counter", nullptr, nullptr, nullptr, "counter(item, disc)"},
           Case{"counters(item, \", \")", nullptr, nullptr, nullptr, nullptr, "counters(item, \", \")"},
       }) {
    auto dialog = std::make_shared<CounterDialog>();
    auto& ok = item<PushButton>(*dialog, "OK");
    auto& separator = item<CssStringEditText>(*dialog, "String");
    const auto answer = run(*dialog, c.start, [&] {
      EXPECT_EQ(active(ok), *c.start != 0) << "OK waits for an identifier";
      if (c.kind) choose(item<ComboBox>(*dialog, "Counter"), c.kind);
      if (c.identifier) {
        retype(item<CssNotifyingEditText>(*dialog, "Identifier").handle(), c.identifier);
        EXPECT_TRUE(waitFor([&] { return active(ok); }));
      }
      EXPECT_EQ(active(separator), std::string(c.kind ? c.kind : c.start).find("counters") != std::string::npos);
      if (c.separator) retype(separator.handle(), c.separator);
      if (c.style) choose(item<ComboBox>(*dialog, "Style"), c.style);
    });
    EXPECT_EQ(answer, c.answer) << c.answer;
  }
}

TEST_F(Dialogs, CounterShowsAnItemAsItsControlsAndKeepsAStyleItDoesNotList) {
  auto dialog = std::make_shared<CounterDialog>();
  const auto answer = run(*dialog, "counter(chapter, upper-roman)", [&] {
    EXPECT_EQ(item<ComboBox>(*dialog, "Counter").text(), "counter");
    EXPECT_EQ(item<CssNotifyingEditText>(*dialog, "Identifier").text(), "chapter");
    EXPECT_EQ(item<ComboBox>(*dialog, "Style").text(), "upper-roman");
    EXPECT_FALSE(active(item<CssStringEditText>(*dialog, "String")));
  });
  EXPECT_EQ(answer, "counter(chapter, upper-roman)");

  auto quoted = std::make_shared<CounterDialog>();
  const auto same = run(*quoted, "counters(item, \"\\\"\", fancy)", [&] {
    EXPECT_EQ(windowText(item<CssStringEditText>(*quoted, "String").handle()), "\"");
    EXPECT_EQ(item<ComboBox>(*quoted, "Style").text(), "fancy");
  });
  EXPECT_EQ(same, "counters(item, \"\\\"\", fancy)");

  auto cancelled = std::make_shared<CounterDialog>();
  EXPECT_EQ(run(
                *cancelled, "counter(chapter)", [] {}, "Cancel"),
            std::nullopt);
}

TEST_F(Dialogs, KeywordShowsTheKeywordOrOpenQuoteAndCancelAnswersNothing) {
  auto fresh = std::make_shared<KeywordDialog>();
  EXPECT_EQ(run(*fresh, "", [&] { EXPECT_EQ(item<ComboBox>(*fresh, "Keyword").text(), "open-quote"); }), "open-quote");
  auto chosen = std::make_shared<KeywordDialog>();
  EXPECT_EQ(run(*chosen, "no-close-quote", [&] { choose(item<ComboBox>(*chosen, "Keyword"), "close-quote"); }),
            "close-quote");
  auto shown = std::make_shared<KeywordDialog>();
  EXPECT_EQ(run(*shown, "no-close-quote", [] {}), "no-close-quote");
  auto cancelled = std::make_shared<KeywordDialog>();
  EXPECT_EQ(run(
                *cancelled, "no-close-quote", [] {}, "Cancel"),
            std::nullopt);
}

TEST_F(Dialogs, ResourceLocatesRelativeToTheSheetAndQuotesAddressesThatNeedIt) {
  {
    // A sheet never saved has no folder to be relative to.
    auto dialog = std::make_shared<ResourceDialog>(window.get());
    EXPECT_EQ(run(*dialog, "",
                  [&] {
                    EXPECT_FALSE(active(item<PushButton>(*dialog, "Choose URL")));
                    EXPECT_FALSE(active(item<PushButton>(*dialog, "OK")));
                    retype(item<CssNotifyingEditText>(*dialog, "URL").handle(), "a b.gif");
                    EXPECT_TRUE(waitFor([&] { return active(item<PushButton>(*dialog, "OK")); }));
                  }),
              "url(\"a b.gif\")");
  }
  window->path = "C:\\site\\css\\a.css";
  window->chosen = "C:\\site\\C# img\\logo (1).png";
  auto dialog = std::make_shared<ResourceDialog>(window.get());
  const auto answer = run(*dialog, "img/old.gif", [&] {
    auto& locate = item<PushButton>(*dialog, "Choose URL");
    EXPECT_EQ(windowText(locate.handle()), "Locate File...");
    click(locate.handle());
    EXPECT_TRUE(
        waitFor([&] { return item<CssNotifyingEditText>(*dialog, "URL").text() == "../C%23%20img/logo%20(1).png"; }));
  });
  EXPECT_EQ(answer, "url(\"../C%23%20img/logo%20(1).png\")");
  EXPECT_EQ(window->offered.size(), 4u);
  EXPECT_EQ(window->offered.front().pattern, "*.GIF");

  // A cancelled file dialog leaves the address.
  window->chosen.reset();
  auto kept = std::make_shared<ResourceDialog>(window.get());
  EXPECT_EQ(run(*kept, "img/a.gif", [&] { click(item<PushButton>(*kept, "Choose URL").handle()); }), "url(img/a.gif)");
}

TEST_F(Dialogs, StringShowsLinesAndQuotesAndAnswersTheirEscapes) {
  auto dialog = std::make_shared<StringDialog>();
  const auto answer = run(*dialog, "", [&] {
    auto& field = item<CssStringEditText>(*dialog, "String");
    focus(field.handle());
    typeText("Say \"x");
    typeKey(VK_RETURN);
    typeText("Chapter");
    EXPECT_TRUE(waitFor([&] { return windowText(field.handle()) == "Say \"x\r\nChapter"; }));
  });
  EXPECT_EQ(answer, "Say \\\"x\\A Chapter");

  auto again = std::make_shared<StringDialog>();
  EXPECT_EQ(
      run(*again, *answer,
          [&] { EXPECT_EQ(windowText(item<CssStringEditText>(*again, "String").handle()), "Say \"x\r\nChapter"); }),
      answer);
  auto stars = std::make_shared<StringDialog>();
  EXPECT_EQ(run(*stars, "***", [] {}), "***");
  auto emptied = std::make_shared<StringDialog>();
  EXPECT_EQ(run(*emptied, "x", [&] { retype(item<CssStringEditText>(*emptied, "String").handle(), ""); }),
            std::nullopt);
}

// Edits, then Alt+F4 or Escape: the dialog answers nothing. (Under Wine a focused drop-down
// list keeps Alt+F4 to itself, so the keyword is chosen and the keyboard left on OK.)
TEST_F(Dialogs, ClosingADialogAnyWayButOkCancelsIt) {
  struct Case {
    std::function<std::shared_ptr<ContentItemDialog>()> make;
    const char* field;  // typed into; none: the keyword is chosen
  };
  const Case cases[] = {{[] { return std::make_shared<AttributeDialog>(); }, "Attribute Name"},
                        {[] { return std::make_shared<CounterDialog>(); }, "Identifier"},
                        {[] { return std::make_shared<KeywordDialog>(); }, nullptr},
                        {[this] { return std::make_shared<ResourceDialog>(window.get()); }, "URL"},
                        {[] { return std::make_shared<StringDialog>(); }, "String"}};
  for (const bool escape : {false, true}) {
    for (const Case& c : cases) {
      auto dialog = c.make();
      SCOPED_TRACE(dialog->title() + (escape ? " Escape" : " Alt+F4"));
      dialog->prepare("");
      openDialog(*dialog);
      if (c.field) {
        retype(dialog->findItem(c.field)->handle(), "chapter");
      } else {
        choose(item<ComboBox>(*dialog, "Keyword"), "close-quote");
        focus(item<PushButton>(*dialog, "OK").handle());
      }
      if (escape)
        typeKey(VK_ESCAPE);
      else
        typeChord(VK_MENU, VK_F4);
      EXPECT_TRUE(waitFor([&] { return !dialog->isOpen(); }));
      EXPECT_TRUE(dialog->canceled());
      EXPECT_EQ(dialog->result(), std::nullopt);
    }
  }
}

// Each dialog holds its controls without clipping or covering any (QW_HOLD_MS holds them
// on the screen for a picture).
TEST_F(Dialogs, EveryDialogFitsItsControls) {
  std::vector<std::shared_ptr<ContentItemDialog>> all{
      std::make_shared<AttributeDialog>(), std::make_shared<CounterDialog>(), std::make_shared<KeywordDialog>(),
      std::make_shared<ResourceDialog>(window.get()), std::make_shared<StringDialog>()};
  int left = 0;
  for (auto& dialog : all) {
    dialog->prepare("");
    ASSERT_TRUE(dialog->open());
    dialog->setLocation({left < 900 ? 10 : 260, left % 900 + 10});
    left += dialog->size().width + 10;
  }
  settle();
  for (auto& dialog : all) expectFits(dialog->handle());
  holdForPicture();
}

}  // namespace
}  // namespace qw::testing

// The palettes on real windows: where they reopen, what the compatibility and explanation
// palettes show, the text palette's refresh, and their resume while something modal is up.
#include "shell/palettes.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>

#include "editors/picture.h"
#include "framework/controls/edit_text.h"
#include "inhouse/help_window.h"
#include "palette_app.h"

namespace qw {
namespace {

using testing::clipboardText;
using testing::clippedItems;
using testing::PaletteApplication;
using testing::typeChord;
using testing::waitFor;

template <typename T>
std::shared_ptr<T> onlyPalette(const char* name) {
  const auto found = desktop()->findFloaters(name);
  if (found.size() != 1) return nullptr;
  return std::dynamic_pointer_cast<T>(found.front());
}

std::string itemText(Window& window, const char* name) {
  WindowItem* item = window.findItem(name);
  return item ? item->text() : "(missing)";
}

TEST(PalettesTest, WarningsJoinWithAnEmptyLineAndTheLastAspectShows) {
  const std::vector<CompatibilityWarning> three{
      {"text-shadow", "Not in CSS1.", ""}, {"", "", ""}, {"text-shadow", "Not in Navigator 4.", ""}};
  EXPECT_EQ(joinCompatibilityWarnings(three),
            (CompatibilityNotes{"text-shadow", "Not in CSS1.\r\n\r\nNot in Navigator 4."}));
  EXPECT_EQ(joinCompatibilityWarnings({}), CompatibilityNotes{});
}

TEST(PalettesTest, TheCompatibilityPaletteShowsEvenWithNothingToSayAndIsReused) {
  PaletteApplication app;
  showCompatibilityWarnings({{"float", "Floats are unreliable here.", ""}});
  auto palette = onlyPalette<CssCompatibilityWarningPalette>("Browser Compatability");
  ASSERT_TRUE(palette);
  EXPECT_EQ(itemText(*palette, "Compatability Aspect"), "float");
  EXPECT_EQ(itemText(*palette, "Compatability Note"), "Floats are unreliable here.");

  palette->setVisible(false);
  showCompatibilityWarnings({});
  EXPECT_EQ(onlyPalette<CssCompatibilityWarningPalette>("Browser Compatability"), palette);
  EXPECT_TRUE(IsWindowVisible(palette->handle()));
  EXPECT_EQ(itemText(*palette, "Compatability Aspect"), "");
  EXPECT_EQ(itemText(*palette, "Compatability Note"), "");
  EXPECT_EQ(clippedItems(*palette), std::vector<std::string>{});
}

TEST(PalettesTest, AnEmptyPropertyNameLeavesTheExplanationAsItWas) {
  PaletteApplication app;
  showPropertyExplanation("whitespace", "What it does\r\nKeeps or joins blanks.");
  showPropertyExplanation("", "");
  auto palette = onlyPalette<CssPropertyExplanationPalette>("Property Explanation");
  ASSERT_TRUE(palette);
  EXPECT_EQ(palette->title(), "CSS Property Explanation");
  EXPECT_EQ(itemText(*palette, "Property"), "whitespace");
  EXPECT_EQ(itemText(*palette, "Explanation"), "What it does\r\nKeeps or joins blanks.");
  EXPECT_EQ(clippedItems(*palette), std::vector<std::string>{});
}

TEST(PalettesTest, APaletteReopensWhereItWasLeftUnlessThatIsOffTheScreen) {
  PaletteApplication app;
  showPropertyExplanation("color", "The colour of the text.");
  auto palette = onlyPalette<CssPropertyExplanationPalette>("Property Explanation");
  ASSERT_TRUE(palette);
  // Dragged by the system, as the user would.
  SetWindowPos(palette->handle(), nullptr, 321, 123, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(app.preferences().editorLocation("Property Explanation"), (Point{123, 321}));
  ASSERT_TRUE(palette->close());

  showPropertyExplanation("color", "The colour of the text.");
  auto reopened = onlyPalette<CssPropertyExplanationPalette>("Property Explanation");
  ASSERT_TRUE(reopened);
  EXPECT_NE(reopened, palette);
  EXPECT_EQ(reopened->location(), (Point{123, 321}));
  ASSERT_TRUE(reopened->close());

  // A place on no screen, as a monitor taken away leaves it, falls back to the definition's.
  app.preferences().setEditorLocation("Property Explanation", {-5000, -5000});
  showPropertyExplanation("color", "The colour of the text.");
  auto placed = onlyPalette<CssPropertyExplanationPalette>("Property Explanation");
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->location(), (Point{39, 4}));
}

TEST(PalettesTest, TheTextPaletteKeepsSelectionAndScrollAcrossANewText) {
  PaletteApplication app;
  std::string css;
  for (int i = 1; i <= 80; ++i) css += "P" + std::to_string(i) + " {color: red}\r\n";
  bool closed = false;
  ASSERT_TRUE(toggleTextPalette("site.css", css, [&] { closed = true; }));
  EXPECT_TRUE(isTextPaletteOpen());
  auto palette = onlyPalette<CssTextPalette>("Text Palette");
  ASSERT_TRUE(palette);
  EXPECT_EQ(palette->title(), "site.css");
  auto* text = palette->find<ScrollText>("Text");
  ASSERT_NE(text, nullptr);
  text->scrollV(30);
  text->setSelection({40, 52});
  const int top = text->currentScroll().first;
  ASSERT_GT(top, 0);

  updateTextPalette("H1 {color: blue}\r\n" + css);
  EXPECT_EQ(palette->text().substr(0, 16), "H1 {color: blue}");
  EXPECT_EQ(text->currentScroll().first, top);
  EXPECT_EQ(text->selection(), (TextSelection{40, 52}));
  EXPECT_EQ(clippedItems(*palette), std::vector<std::string>{});

  EXPECT_FALSE(toggleTextPalette("site.css", css));
  EXPECT_TRUE(closed);
  EXPECT_FALSE(isTextPaletteOpen());
}

// Whether a refresh gave the control its whole text again: a whole text clears the
// control's modified mark, which a replaced part sets.
bool laidOutWhole(HWND control, const std::function<void()>& refresh, bool markBefore) {
  SendMessageA(control, EM_SETMODIFY, markBefore, 0);
  refresh();
  return SendMessageA(control, EM_GETMODIFY, 0, 0) == 0;
}

TEST(PalettesTest, TheTextPaletteShowsALargeSheetWholeAndLaysOutOnlyWhatChanged) {
  PaletteApplication app;
  // As large as a framework's sheet, whose text every selection and change refreshes.
  std::string css;
  for (int i = 1; i <= 6000; ++i) css += ".rule-" + std::to_string(i) + " > .child {margin: 0 auto}\r\n";
  css += std::string(300, 'A') + " {color: red}\r\n";
  ASSERT_TRUE(toggleTextPalette("large.css", css));
  auto palette = onlyPalette<CssTextPalette>("Text Palette");
  ASSERT_TRUE(palette);
  auto* text = palette->find<ScrollText>("Text");
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(waitFor([&] { return !palette->isFilling(); }));
  EXPECT_EQ(palette->text().size(), css.size()) << "the whole text shows once filled";

  std::string changed = css;
  changed.replace(changed.find(".rule-4000 "), 11, ".rule-4000.new ");
  text->setText(changed);
  text->scrollV(3000);
  text->setSelection({100, 120});
  const auto scroll = text->currentScroll();
  EXPECT_FALSE(laidOutWhole(
      text->handle(), [&] { updateTextPalette(changed); }, true))
      << "a text that did not change is not laid out again";
  // Far from what is shown, at the end of a line wider than the palette.
  changed.replace(changed.rfind(" {color: red}"), 13, " {color: blue}");
  EXPECT_FALSE(laidOutWhole(
      text->handle(), [&] { updateTextPalette(changed); }, false))
      << "a change replaces its part, not the whole text";
  EXPECT_EQ(palette->text(), changed);
  EXPECT_EQ(text->currentScroll(), scroll);
  EXPECT_EQ(text->selection(), (TextSelection{100, 120}));
  EXPECT_FALSE(toggleTextPalette("large.css", css));
}

// A text of 1.5 MB fills in parts while the program answers; meanwhile a change shows where
// it is, the selection and scroll stay, a Copy to the end takes the rest of the text too, and
// the palette can close.
TEST(PalettesTest, ALongTextFillsInPartsAndKeepsWhatTheUserDoesMeanwhile) {
  PaletteApplication app;
  std::string css;
  for (int i = 1; css.size() < (3u << 19); ++i)
    css += ".rule-" + std::to_string(i) + " {\r\n\tmargin: 0 auto;\r\n}\r\n\r\n";
  ASSERT_TRUE(toggleTextPalette("large.css", css));
  auto palette = onlyPalette<CssTextPalette>("Text Palette");
  ASSERT_TRUE(palette);
  auto* text = palette->find<ScrollText>("Text");
  EXPECT_TRUE(palette->isFilling()) << "the first part shows at once";
  EXPECT_GT(palette->text().size(), 0u);
  EXPECT_LT(palette->text().size(), css.size());

  text->scrollV(200);
  text->setSelection({30, 40});
  const int top = text->currentScroll().first;
  std::string changed = css;
  changed.replace(0, 8, ".first-rule-1");
  updateTextPalette(changed);
  EXPECT_EQ(palette->text().substr(0, 13), ".first-rule-1") << "a change in the part shown shows at once";

  if (OpenClipboard(nullptr)) {
    EmptyClipboard();
    CloseClipboard();
  }
  const std::size_t shown = palette->text().size();
  ASSERT_TRUE(palette->isFilling());
  text->setSelection({int(shown) - 5, int(shown)});
  text->copy();
  EXPECT_TRUE(waitFor([&] { return clipboardText().size() == changed.size() - shown + 5; }))
      << "a copy to the end of what is shown takes the rest: " << clipboardText().size();
  text->setSelection({30, 40});

  // A change past what is shown comes with the parts.
  changed.replace(changed.rfind(".rule-"), 6, ".last-");
  updateTextPalette(changed);
  EXPECT_TRUE(waitFor([&] { return !palette->isFilling(); }, 120000));
  EXPECT_TRUE(palette->text() == changed);
  EXPECT_EQ(text->currentScroll().first, top);
  EXPECT_EQ(text->selection(), (TextSelection{30, 40}));

  // Closed while it fills, it stops filling and opens again anew.
  EXPECT_FALSE(toggleTextPalette("large.css", css));
  ASSERT_TRUE(toggleTextPalette("large.css", css));
  palette = onlyPalette<CssTextPalette>("Text Palette");
  ASSERT_TRUE(palette && palette->isFilling());
  EXPECT_FALSE(toggleTextPalette("large.css", css));
  testing::settle();
  EXPECT_FALSE(isTextPaletteOpen());
}

TEST(PalettesTest, ControlCCopiesWhatIsSelectedInTheTextPalette) {
  PaletteApplication app;
  ASSERT_TRUE(toggleTextPalette("site.css", "H1 {color: red}\r\nP {margin: 0}"));
  auto palette = onlyPalette<CssTextPalette>("Text Palette");
  ASSERT_TRUE(palette);
  auto* text = palette->find<ScrollText>("Text");
  if (OpenClipboard(nullptr)) {
    EmptyClipboard();
    CloseClipboard();
  }
  palette->bringToFront();
  ASSERT_TRUE(palette->setTarget(text));
  text->setSelection({4, 15});
  typeChord(VK_CONTROL, 'C');
  EXPECT_TRUE(waitFor([] { return clipboardText() == "color: red}"; })) << clipboardText();
}

TEST(PalettesTest, ResumingWhileSomethingModalIsUpLeavesThePalettesHidden) {
  PaletteApplication app;
  showPropertyExplanation("color", "The colour of the text.");
  showCompatibilityWarnings({});
  auto explanation = onlyPalette<CssPropertyExplanationPalette>("Property Explanation");
  auto compatibility = onlyPalette<CssCompatibilityWarningPalette>("Browser Compatability");
  ASSERT_TRUE(explanation && compatibility);
  desktop()->suspend();
  EXPECT_FALSE(IsWindowVisible(explanation->handle()));

  setShowingContextualHelp(true);
  desktop()->setModal(true);
  desktop()->resume();
  EXPECT_FALSE(IsWindowVisible(explanation->handle()));
  EXPECT_TRUE(showingContextualHelp());
  // The compatibility palette comes back whatever is up.
  EXPECT_TRUE(IsWindowVisible(compatibility->handle()));

  desktop()->setModal(false);
  desktop()->suspend();
  desktop()->resume();
  EXPECT_TRUE(IsWindowVisible(explanation->handle()));
  // Coming back ends contextual help.
  EXPECT_FALSE(showingContextualHelp());
}

}  // namespace
}  // namespace qw
namespace qw {
namespace {

// How a field shows its text: the lines it wraps the text into, and the lines it shows at
// once.
struct Lines {
  int total;
  int visible;
};
Lines linesOf(HWND field) {
  const int total = int(SendMessageA(field, EM_GETLINECOUNT, 0, 0));
  HDC dc = GetDC(field);
  const HGDIOBJ old = SelectObject(dc, HGDIOBJ(SendMessageA(field, WM_GETFONT, 0, 0)));
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(field, dc);
  RECT r{};
  SendMessageA(field, EM_GETRECT, 0, LPARAM(&r));
  return {total, int(r.bottom - r.top) / int(metrics.tmHeight)};
}

// The longest texts the palettes are given: the longest warning of any one browser shows
// whole; the longest explanation wraps to the width and reads on after a little scrolling.
TEST(PalettesTest, TheLongestWarningAndExplanationRead) {
  PaletteApplication app;
  CompatibilityWarning longest;
  for (const char* browser : {"CSS1", "NS4.0", "NS6", "IE4.0", "IE5"})
    for (const CompatibilityWarning& warning : compatibilityWarnings(browser))
      if (warning.text.size() > longest.text.size()) longest = warning;
  PropertyExplanation explanation{};
  for (const PropertyExplanation& e : propertyExplanations())
    if (e.text.size() > explanation.text.size()) explanation = e;

  showCompatibilityWarnings({longest});
  auto warnings = onlyPalette<CssCompatibilityWarningPalette>("Browser Compatability");
  ASSERT_TRUE(warnings);
  HWND note = warnings->findItem("Compatability Note")->handle();
  const Lines one = linesOf(note);
  EXPECT_LE(one.total, one.visible) << longest.subject << " does not show whole";
  testing::settle();
  testing::savePictureIfAsked(warnings->handle(), "longest warning");
  showPropertyExplanation(explanation.name, explanation.text);
  auto article = onlyPalette<CssPropertyExplanationPalette>("Property Explanation");
  ASSERT_TRUE(article);
  HWND text = article->findItem("Explanation")->handle();
  const Lines lines = linesOf(text);
  EXPECT_LE(lines.total, lines.visible * 3 / 2) << explanation.name << " needs more than a little scrolling";
  testing::settle();
  testing::savePictureIfAsked(article->handle(), "longest explanation");
  for (HWND field : {note, text}) {
    const LONG style = GetWindowLongA(field, GWL_STYLE);
    EXPECT_TRUE(style & WS_VSCROLL);
    EXPECT_FALSE(style & (WS_HSCROLL | ES_AUTOHSCROLL)) << "the lines wrap";
  }
  EXPECT_EQ(clippedItems(*warnings), std::vector<std::string>{});
  EXPECT_EQ(clippedItems(*article), std::vector<std::string>{});
}

}  // namespace
}  // namespace qw

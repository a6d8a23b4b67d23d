// Every kind of statement made, edited and cancelled in its dialog, on a real style sheet
// document, with the editors that main.cpp hands the shell.
#include <gtest/gtest.h>

#include <functional>

#include "document/css_reader.h"
#include "editors/css2/at_rule_text.h"
#include "editors/css2/statement_editor_set.h"
#include "editors/reading.h"
#include "editors/selectors/editor_driver.h"
#include "editors/values/css_value_editing_view.h"
#include "framework/controls/list_rows.h"
#include "framework/windows/multiple_view.h"
#include "support/windows/sandbox.h"

namespace qw::testing {
namespace {

// The sheet's dialogs as the shell gives them: the statement editors over the window.
class EditorDialogs : public FakeDialogs {
 public:
  EditorDialogs(StatementEditors& editors, Window& owner) : editors_(editors), owner_(owner) {}
  std::optional<std::string> chooseStatementKind(std::string_view prompt,
                                                 const std::vector<std::string>& kinds) override {
    return editors_.chooseStatementKind(owner_, *sheet, prompt, kinds);
  }
  bool editSelector(CssSelector& selector, bool generic) override {
    return editors_.editSelector(owner_, *sheet, selector, generic);
  }
  bool editNewSelector(CssSelector& selector, std::string_view kind) override {
    return editors_.editNewSelector(owner_, *sheet, selector, kind);
  }
  bool editStatement(CssStatement& statement) override { return editors_.editStatement(owner_, *sheet, statement); }
  CssStyleSheet* sheet = nullptr;

 private:
  StatementEditors& editors_;
  Window& owner_;
};

class StatementEditorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(owner->open());
    sheet = std::make_shared<CssStyleSheet>(SheetServices{&dialogs, &files, &clipboard, &commander}, 1);
    dialogs.sheet = sheet.get();
    owner->sheet = sheet.get();
    sheet->newDocument();
  }
  void TearDown() override { (void)owner->closeWindow(); }

  // Runs a command of the sheet while the user does what the script says.
  bool perform(User& user, const std::function<bool()>& command) {
    user.start();
    const bool done = command();
    EXPECT_TRUE(user.finished()) << "stuck at: " << user.stuckAt();
    return done;
  }
  std::string current() const {
    const auto statement = sheet->currentStatement();
    return statement ? statement->value() : std::string("<none>");
  }

  TestApplication app;
  std::unique_ptr<StatementEditors> editors = makeStatementEditors();
  std::shared_ptr<OwnerWindow> owner = std::make_shared<OwnerWindow>();
  EditorDialogs dialogs{*editors, *owner};
  FakeFiles files;
  FakeClipboard clipboard;
  Commander commander{[] { return Ticks(0); }};
  std::shared_ptr<CssStyleSheet> sheet;
};

struct KindCase {
  const char* kind;
  const char* ok;
  std::function<void(User&)> fill;
  const char* text;
};

void pick(User& user, const char* entry) {
  user.clickRow("Selector List", entry).until("the element", [](Window& w) {
    return !textOf(w, "Current Selector").empty();
  });
}
void addTwo(User& user, const char* first, const char* second) {
  user.clickRow("Selector List", first).click("Add").clickRow("Selector List", second).click("Add");
}

// New, then Edit and OK without a change, then Edit and Cancel, for all 21 kinds.
TEST_F(StatementEditorsTest, EveryKindIsMadeKeptAndCancelled) {
  const std::vector<KindCase> cases{
      {"HTML Element Selector", "Create", [](User& u) { pick(u, "p ("); }, "p {\r\n}"},
      {"Class Selector", "Create",
       [](User& u) {
         pick(u, "p (");
         u.focus("Class Name").type("note");
       },
       "p.note {\r\n}"},
      {"ID Selector", "Create",
       [](User& u) {
         pick(u, "div (");
         u.focus("Identifier").type("main");
       },
       "div#main {\r\n}"},
      {"Contextual Selector", "Create", [](User& u) { addTwo(u, "ul (", "li ("); }, "ul li {\r\n}"},
      {"Link Pseudo Class Selector", "Create", [](User&) {}, "A:link {\r\n}"},
      {"Dynamic Pseudo Class Selector", "Create", [](User& u) { pick(u, "p ("); }, "p:active {\r\n}"},
      {"Language Pseudo Class Selector", "Create", [](User& u) { pick(u, "p ("); }, "p:lang(en) {\r\n}"},
      {"Pseudo Element Selector", "Create", [](User& u) { pick(u, "p ("); }, "p:first-line {\r\n}"},
      {"Selector Group", "Create", [](User& u) { addTwo(u, "h1 (", "h2 ("); }, "h1, h2 {\r\n}"},
      {"Child Selector", "Create", [](User& u) { addTwo(u, "ul (", "li ("); }, "ul>li {\r\n}"},
      {"Adjacent Selector", "Create", [](User& u) { addTwo(u, "h1 (", "p ("); }, "h1+p {\r\n}"},
      {"First Child Selector", "Create", [](User& u) { pick(u, "p ("); }, "p:first-child {\r\n}"},
      {"Attribute Selector", "Create",
       [](User& u) {
         pick(u, "a (");
         u.focus("Attribute Name").type("href");
       },
       "a[href] {\r\n}"},
      {"Row and Column Selector", "Create", [](User& u) { u.focus("Current Selector").type("tr"); },
       "tr:row[1%] {\r\n}"},
      {"Any Selector", "Create", [](User& u) { u.focus("Current Selector").type("h1 ~ p"); }, "h1 ~ p {\r\n}"},
      {"Comment", "OK", [](User& u) { u.focus("Comment").type("Note"); }, "/* Note */"},
      {"HTML Comment Tag", "OK", [](User&) {}, "<!--"},
      {"@import Rule", "OK", [](User& u) { u.focus("@rule Instruction").type("a.css"); }, "@import \"a.css\";"},
      {"@page Rule", "OK", [](User&) {}, "@page {\r\n}"},
      {"@media Rule", "OK", [](User&) {}, "@media all {\r\n}"},
      {"@font-face Rule", "OK", [](User&) {}, "@font-face {\r\n}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const auto before = sheet->statements().size();
    User cancelled;
    cancelled.sees("Choose a Selector Type").choose("Selector Type", c.kind).click("Create");
    cancelled
        .until("its editor",
               [](Window& w) { return w.title() != "Choose a Selector Type" && GetForegroundWindow() == w.handle(); })
        .click("Cancel");
    EXPECT_FALSE(perform(cancelled, [&] { return sheet->newStatement(); }));
    EXPECT_EQ(sheet->statements().size(), before);

    User made;
    made.sees("Choose a Selector Type").choose("Selector Type", c.kind).click("Create");
    made.until("its editor",
               [](Window& w) { return w.title() != "Choose a Selector Type" && GetForegroundWindow() == w.handle(); });
    c.fill(made);
    made.click(c.ok);
    EXPECT_TRUE(perform(made, [&] { return sheet->newStatement(); }));
    ASSERT_EQ(sheet->statements().size(), before + 1);
    EXPECT_EQ(current(), c.text);

    User kept;
    kept.until("its editor", [](Window& w) { return GetForegroundWindow() == w.handle(); }).click(c.ok);
    EXPECT_TRUE(perform(kept, [&] { return sheet->editStatement(); }));
    EXPECT_EQ(current(), c.text);

    User back;
    back.until("its editor", [](Window& w) { return GetForegroundWindow() == w.handle(); }).click("Cancel");
    EXPECT_FALSE(perform(back, [&] { return sheet->editStatement(); }));
    EXPECT_EQ(current(), c.text);
  }
}

}  // namespace
}  // namespace qw::testing

namespace qw::testing {
namespace {

// A kind named without the chooser (the right-click menu's New items) opens its own editor,
// also where two kinds make the same class of selector.
TEST_F(StatementEditorsTest, ANamedKindOpensItsOwnEditor) {
  struct Case {
    const char* kind;
    const char* title;
    const char* text;
  };
  for (const Case& c :
       {Case{"Dynamic Pseudo Class Selector", "Dynamic Pseudo Class Selector Editor", "p:active {\r\n}"},
        Case{"Link Pseudo Class Selector", "Link Pseudo Class Selector", "A:link {\r\n}"},
        Case{"Any Selector", "Any Selector", "h1 ~ p {\r\n}"}}) {
    SCOPED_TRACE(c.kind);
    User user;
    user.sees(c.title);
    if (std::string_view(c.kind).starts_with("Dynamic")) pick(user, "p (");
    if (std::string_view(c.kind).starts_with("Any")) user.focus("Current Selector").type("h1 ~ p");
    user.click("Create");
    EXPECT_TRUE(perform(user, [&] { return sheet->newNamedStatement(c.kind); }));
    EXPECT_EQ(current(), c.text);
  }
}

TEST_F(StatementEditorsTest, ImportAndMediaLists) {
  ASSERT_TRUE(sheet->readText("@import url('b.css');\r\n\r\n@media print {\r\np {color: red}\r\n}", false));
  dialogs.view.selected = {1};
  User user;
  user.sees("@import Rule Editor")
      .check([](Window& w) { EXPECT_EQ(textOf(w, "@rule Instruction"), "'b.css'"); })
      .clickRow("Choose Media", "print")
      .click("Add")
      .clickRow("Choose Media", "tv")
      .click("Add")
      .until("the line", [](Window& w) { return textOf(w, "Media") == "print, tv"; })
      .click("OK");
  EXPECT_TRUE(perform(user, [&] { return sheet->editStatement(); }));
  EXPECT_EQ(current(), "@import 'b.css' print, tv;");

  dialogs.view.selected = {2};
  User media;
  media.sees("@media Rule Editor")
      .clickRow("Current Media", "print")
      .click("Remove")
      .until("no medium", [](Window& w) { return !isActive(w, "OK"); })
      .clickRow("Choose Media", "screen")
      .click("Add")
      .click("OK");
  EXPECT_TRUE(perform(media, [&] { return sheet->editStatement(); }));
  EXPECT_EQ(sheet->statementName(2), "@media screen");

  User cancelled;
  cancelled.sees("@media Rule Editor").clickRow("Choose Media", "tv").click("Add").click("Cancel");
  EXPECT_FALSE(perform(cancelled, [&] { return sheet->editStatement(); }));
  EXPECT_EQ(sheet->statementName(2), "@media screen");
}  // namespace

// With the keyboard alone: a medium chosen in the list, Add pressed with Space. Add then
// turns grey and hands the keyboard on to the next control still active, so that Return
// goes on to press OK.
TEST_F(StatementEditorsTest, TheKeyboardLeavesAddOnceTheMediumIsIn) {
  ASSERT_TRUE(sheet->readText("@import url('b.css');\r\n\r\n@media print {\r\np {color: red}\r\n}", false));
  const struct {
    int statement;
    const char* editor;
    const char* letter;
    const char* name;
  } cases[] = {{1, "@import Rule Editor", "p", "@import 'b.css' print;"},
               {2, "@media Rule Editor", "s", "@media print, screen"}};
  for (const auto& c : cases) {
    dialogs.view.selected = {c.statement};
    User user;
    user.sees(c.editor)
        .focus("Choose Media")
        .type(c.letter)
        .key(VK_SPACE)
        .until("a medium to add", [](Window& w) { return isActive(w, "Add"); })
        .key(VK_TAB)
        .until("Add", [](Window&) { return GetFocus() == User::control("Add"); })
        .key(VK_SPACE)
        .until("Add is grey", [](Window& w) { return !isActive(w, "Add"); })
        .until("the media", [](Window&) { return GetFocus() && GetFocus() == User::control("Current Media"); })
        .key(VK_RETURN)
        .closes();
    EXPECT_TRUE(perform(user, [&] { return sheet->editStatement(); })) << c.editor;
    EXPECT_EQ(sheet->statementName(c.statement), c.name);
  }
}

// Presses Tab `count` times and notes the name of the item that has the keyboard after each.
void tabThrough(User& user, int count, std::vector<std::string>& reached, bool backward = false) {
  for (int i = 0; i < count; ++i)
    user.key(VK_TAB, backward).then("note the keyboard", [&reached] {
      Window* w = frontEditor();
      WindowItem* item = w ? w->view().itemOfHandle(GetFocus()) : nullptr;
      reached.push_back(item ? item->name() : std::string("nothing"));
      return true;
    });
}

// Tab reaches every control of the @font-face editor in the order of the screen, the items
// of the descriptor on show among them (each Remove waits for a chosen line), so that a
// family and a style are added with the keyboard alone.
TEST_F(StatementEditorsTest, TabGoesThroughTheFontFaceEditorInScreenOrder) {
  using Names = std::vector<std::string>;
  Names cycle, along, back, style;
  User user;
  user.sees("@font-face Rule Editor").focus("Local Source");
  tabThrough(user, 11, cycle);
  tabThrough(user, 6, along);
  user.key(VK_DOWN)
      .until("a family", [](Window& w) { return isActive(w, "Add Font"); })
      .key(VK_TAB)
      .key(VK_SPACE)
      .until("the family added",
             [](Window& w) { return w.find<ScrollList>("font-family Descriptor List")->rowCount() == 1; });
  tabThrough(user, 3, back, true);
  user.key(VK_DOWN).until("the font-style view", [](Window& w) {
    return w.find<MultipleView>("Multiple View")->currentView() == "font-style";
  });
  tabThrough(user, 2, style);
  user.key(VK_SPACE).until("the style added",
                           [](Window& w) { return w.find<ScrollList>("font-style Descriptor List")->rowCount() == 1; });
  tabThrough(user, 2, style);
  user.key(VK_RETURN).closes();
  EXPECT_TRUE(perform(user, [&] { return sheet->newNamedStatement("@font-face Rule"); }));
  EXPECT_EQ(cycle, (Names{"Format", "URL Value Chooser", "URL Value", "Descriptor Chooser", "Font Choice Chooser",
                          "Font Families List", "font-family Descriptor List", "Descriptor List", "OK", "Cancel",
                          "Local Source"}));
  EXPECT_EQ(back, (Names{"Font Families List", "Font Choice Chooser", "Descriptor Chooser"}));
  EXPECT_EQ(style, (Names{"font-style Descriptor Chooser", "Add font-style", "font-style Descriptor List",
                          "Descriptor List"}));
  EXPECT_NE(current().find("font-style: normal;\r\n\tfont-family: "), std::string::npos) << current();
}

// The system's open dialog, when it is up in front.
HWND openDialog() {
  HWND front = GetForegroundWindow();
  char name[16] = {};
  if (front) GetClassNameA(front, name, sizeof name);
  return std::string(name) == "#32770" ? front : nullptr;
}

// "Locate File..." puts the address of the file chosen in the open dialog, from the sheet's
// own folder, into the field; a sheet never saved has no folder, and the button waits.
TEST_F(StatementEditorsTest, LocateFileGivesTheAddressFromTheSheetsFolder) {
  const TemporaryFolder temporary;
  const std::string& folder = temporary.path();
  ASSERT_TRUE(CreateDirectoryA((folder + "\\C# css").c_str(), nullptr));
  const std::string chosen = temporary.file("C# css\\100% b.css", "");
  ASSERT_TRUE(sheet->readText("@import 'a.css';", false));
  sheet->setFile(folder + "\\main.css");
  dialogs.view.selected = {1};
  User user;
  user.sees("@import Rule Editor")
      .click("Choose URL")
      .then("the open dialog", [] { return openDialog() != nullptr; })
      .settle()
      .type(chosen)
      .key(VK_RETURN)
      .sees("@import Rule Editor")
      .until("the address", [](Window& w) { return textOf(w, "@rule Instruction") == "C%23%20css/100%25%20b.css"; })
      .click("OK");
  EXPECT_TRUE(perform(user, [&] { return sheet->editStatement(); }));
  EXPECT_EQ(current(), "@import \"C%23%20css/100%25%20b.css\";");

  sheet->setFile("");
  User unsaved;
  unsaved.sees("@import Rule Editor").check([](Window& w) { EXPECT_FALSE(isActive(w, "Choose URL")); }).click("Cancel");
  EXPECT_FALSE(perform(unsaved, [&] { return sheet->editStatement(); }));
}

TEST_F(StatementEditorsTest, FontFaceKeepsWhatItHasNoListFor) {
  ASSERT_TRUE(sheet->readText(
      "@font-face { font-family: \"My Face\"; src: url(Fonts/A.ttf); unicode-range: U+0-7F; font-weight: 700 }",
      false));
  dialogs.view.selected = {1};
  User user;
  user.sees("@font-face Rule Editor")
      .check([](Window& w) {
        EXPECT_EQ(w.find<ScrollList>("Descriptor List")->rowCount(), 3);
        EXPECT_EQ(w.findItem("Source URL View")->text(), "url(Fonts/A.ttf)");
        EXPECT_FALSE(isActive(w, "Remove Font #2")) << "no line chosen";
      })
      .clickRow("Descriptor List", "unicode-range: U+0-7F")
      .until("Remove for the line chosen", [](Window& w) { return isActive(w, "Remove Font #2"); })
      .choose("Descriptor Chooser", "font-weight")
      .choose("font-weight Descriptor Chooser", "400")
      .click("Add font-weight")
      .check([](Window& w) {
        EXPECT_EQ(w.find<ScrollList>("Descriptor List")->items(),
                  (Rows{"font-weight: 700, 400", "font-family: \"My Face\"", "unicode-range: U+0-7F"}));
      })
      .click("OK");
  EXPECT_TRUE(perform(user, [&] { return sheet->editStatement(); }));
  EXPECT_EQ(current(),
            "@font-face {\r\n\tsrc: url(Fonts/A.ttf);\r\n\tfont-weight: 700, 400;\r\n\tfont-family: \"My Face\";\r\n"
            "\tunicode-range: U+0-7F;\r\n}");
}

// The @rule editors' labels, as they read beside their controls.
TEST_F(StatementEditorsTest, TheRuleEditorsLabelsReadAsTheMessagesOfTheirKeys) {
  using Words = std::vector<std::string>;
  const auto line = [](Window& w, const char* item) { return lineOf(w.view(), *w.findItem(item)); };
  User import;
  import.sees("@import Rule Editor")
      .check([line](Window& w) {
        EXPECT_EQ(line(w, "@rule Instruction"), (Words{"import", "URL:", "[@rule Instruction]"}));
  // A line parts the address from the media.
  const WindowItem* separator = w.findItem("Graphic Item");
  ASSERT_NE(separator, nullptr);
  EXPECT_GT(screenRect(*separator).top, screenRect(*w.findItem("Choose URL")).bottom);
  EXPECT_LT(screenRect(*separator).bottom, screenRect(*w.findItem("Choose Media")).top);
})
      .click("Cancel");
EXPECT_FALSE(perform(import, [&] { return sheet->newNamedStatement("@import Rule"); }));
User page;
page.sees("@page Rule Editor")
    .check([line](Window& w) {
      EXPECT_EQ(line(w, "Which Page?"), (Words{"page", "[Which Page?]"}));
      EXPECT_EQ(line(w, "Page Name"), (Words{"Name:", "[Page Name]"}));
    })
    .click("Cancel");
EXPECT_FALSE(perform(page, [&] { return sheet->newNamedStatement("@page Rule"); }));
User fontFace;
fontFace.sees("@font-face Rule Editor")
    .check([](Window& w) {
      const Words labels = labelTexts(w.view());
      EXPECT_NE(std::find(labels.begin(), labels.end(), "@font-face"), labels.end());
    })
    .click("Cancel");
EXPECT_FALSE(perform(fontFace, [&] { return sheet->newNamedStatement("@font-face Rule"); }));
}  // namespace

// What the user types into the @font-face editor stays inside its rule: a quote, a
// semicolon, a brace, an open string or an open bracket in a family name or a whole
// descriptor must neither end the string nor the rule (a string left open ends at its line,
// as a browser ends it), and the saved text reads back as the same two rules.
TEST_F(StatementEditorsTest, FontFaceKeepsWhatIsTypedInsideTheRule) {
  struct Case {
    const char* descriptor;  // the view of "Descriptor Chooser"
    const char* field;
    const char* typed;
    const char* add;
    const char* line;  // the line written for it
  };
  const Case cases[] = {
      {"font-family", "New Font Name", "Odd, \"Fo;nt}", "Add Font", "font-family: Face, \"Odd, \\\"Fo;nt}\""},
      {"other", "other Descriptor Chooser", "unicode-range: U+0-7F } h9 { color: red", "Add Other",
       "unicode-range: U+0-7F \\} h9 \\{ color: red"},
      {"other", "other Descriptor Chooser", "font-display: \"swap", "Add Other", "font-display: \"swap\r\n"},
      {"other", "other Descriptor Chooser", "src: url(a.ttf", "Add Other", "src: url(a.ttf)"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(sheet->readText("@font-face { font-family: Face }\np { color: red }", false));
    dialogs.view.selected = {1};
    User user;
    user.sees("@font-face Rule Editor").choose("Descriptor Chooser", c.descriptor);
    if (std::string(c.field) == "New Font Name") user.choose("Font Choice Chooser", "Other Font");
    user.focus(c.field).type(c.typed).click(c.add).click("OK");
    EXPECT_TRUE(perform(user, [&] { return sheet->editStatement(); }));
    const std::string rule = current();
    EXPECT_NE(rule.find(std::string("\t") + c.line + ";\r\n"), std::string::npos) << rule;
    const std::string saved = sheet->value();
    ASSERT_TRUE(sheet->readText(saved, false));
    ASSERT_EQ(sheet->statements().size(), 2u) << saved;
    EXPECT_EQ(sheet->statements()[0]->value(), rule) << c.typed;
    EXPECT_EQ(sheet->statements()[1]->value(), "p {\r\n\tcolor: red;\r\n}") << c.typed;
  }
}

// The sizes of an @font-face rule: px at first, and "inherit" among the units, which adds
// the keyword itself.
TEST_F(StatementEditorsTest, FontFaceSizesOfferInheritAndStartInPixels) {
  ASSERT_TRUE(sheet->readText("@font-face { font-family: Face }", false));
  dialogs.view.selected = {1};
  User user;
  user.sees("@font-face Rule Editor")
      .choose("Descriptor Chooser", "font-size")
      .check([](Window& w) {
        auto* size = w.find<CssValueEditingView>("font-size Descriptor Chooser");
        ASSERT_NE(size, nullptr);
        EXPECT_EQ(popupEntries(size->unit()->handle()), (Rows{"inherit", "px", "pc", "pt", "in", "cm", "mm"}));
        EXPECT_EQ(size->unit()->text(), "px");
      })
      .choose("Unit", "inherit")
      .click("Add font-size")
      .check([](Window& w) {
        EXPECT_EQ(w.find<ScrollList>("Descriptor List")->items(), (Rows{"font-size: inherit", "font-family: Face"}));
      })
      .click("OK");
  EXPECT_TRUE(perform(user, [&] { return sheet->editStatement(); }));
  EXPECT_NE(current().find("font-size: inherit"), std::string::npos) << current();
}

TEST(AtRuleText, ImportAddresses) {
  struct Case {
    const char* instruction;
    const char* address;
    std::optional<std::string> written;
  };
  for (const Case& c : {Case{"url(a.css)", "a.css", "\"a.css\""}, Case{"url('a.css')", "'a.css'", "'a.css'"},
                        Case{"URL(a.css)", "a.css", "\"a.css\""}, Case{"url( a.css )", "a.css", "\"a.css\""},
                        Case{"\"a.css\"", "\"a.css\"", "\"a.css\""}, Case{"'a.css'", "'a.css'", "'a.css'"},
                        Case{"url(a.css", "a.css", "\"a.css\""}}) {
    EXPECT_EQ(importAddress(c.instruction), c.address) << c.instruction;
    EXPECT_EQ(importInstruction(c.address), c.written) << c.instruction;
  }
  EXPECT_EQ(importInstruction("\"a.css"), "\"a.css\"");
  EXPECT_EQ(importInstruction("a\"b.css"), "\"a\\\"b.css\"");
  EXPECT_EQ(importInstruction("\""), std::nullopt);
  EXPECT_EQ(importInstruction("  "), std::nullopt);
}

TEST(AtRuleText, MediaLists) {
  EXPECT_EQ(addMedia({"all"}, {"print", "tv"}, true), (Rows{"print", "tv"}));
  EXPECT_EQ(addMedia({"all"}, {"tv"}, false), (Rows{"all", "tv"}));
  EXPECT_EQ(addMedia({"screen"}, {"all", "print"}, false), (Rows{"all", "print"}));
  EXPECT_FALSE(canAddMedia({"print"}, {"print", "tv"}));
  EXPECT_FALSE(canAddMedia({"all"}, {}));
  EXPECT_TRUE(canAddMedia({"all"}, {"tv"}));
}

TEST(AtRuleText, FontFaceBlocks) {
  EXPECT_EQ(descriptorLines(" font-family: x;src:url(a;b.ttf) ; ; "), (Rows{"font-family: x", "src:url(a;b.ttf)"}));
  const auto d = readDescriptor(" Font-Family : \"A, B\", serif");
  EXPECT_EQ(d.name, "font-family");
  EXPECT_EQ(d.values, (Rows{"\"A, B\"", "serif"}));

  const auto sources = readSources({"local(\"Times\")", "url(local/a.ttf) format(\"truetype\")", "url(b.ttf)"});
  EXPECT_EQ(sources.local, "Times");
  EXPECT_EQ(sources.url, "url(local/a.ttf)");
  EXPECT_EQ(sources.format, "truetype");
  EXPECT_EQ(sources.others, (Rows{"url(b.ttf)"}));
  EXPECT_EQ(writeSources(sources), (Rows{"local(\"Times\")", "url(local/a.ttf) format(\"truetype\")", "url(b.ttf)"}));
  // The older form, a format as an entry of its own, is read too.
  const auto older = readSources({"url(t.pfr)", "format(truedoc-pfr)"});
  EXPECT_EQ(older.format, "truedoc-pfr");
  EXPECT_EQ(writeSources(older), (Rows{"url(t.pfr) format(\"truedoc-pfr\")"}));
  EXPECT_EQ(writeSources({.local = "", .url = "", .format = "truetype", .others = {}}), Rows{});
}

// A typed address that a blank, a quote, a parenthesis or a backslash would cut short or
// change goes into double quotes, as browsers read it; others stay as they were written.
TEST(AtRuleText, FontFaceAddressesThatNeedQuotes) {
  const struct {
    const char* url;
    const char* written;
  } cases[] = {
      {"url(fonts/my font.ttf)", "url(\"fonts/my font.ttf\")"},
      {"url(a(1).ttf)", "url(\"a(1).ttf\")"},
      {"url(it's.ttf)", "url(\"it's.ttf\")"},
      {"url(a\"b.ttf)", "url(\"a\\\"b.ttf\")"},
      {"url(fonts\\a.ttf)", "url(\"fonts\\\\a.ttf\")"},
      {"url(fonts/a.ttf)", "url(fonts/a.ttf)"},
      {"url(Fonts/My%20Font.ttf)", "url(Fonts/My%20Font.ttf)"},
      {"url(\"my font.ttf\")", "url(\"my font.ttf\")"},
      {"url('my font.ttf')", "url('my font.ttf')"},
      {"URL(a b.ttf)", "URL(\"a b.ttf\")"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(writeSources({.local = "My Font", .url = c.url, .format = "truetype", .others = {}}),
              (Rows{"local(\"My Font\")", std::string(c.written) + " format(\"truetype\")"}))
        << c.url;
}

}  // namespace qw::testing
}  // namespace qw::testing

namespace qw::testing {
namespace {

// A sheet as authors write them: Edit and OK on every statement gives back the same sheet.
TEST_F(StatementEditorsTest, EditAndOkKeepARealSheet) {
  ASSERT_TRUE(
      sheet->readText("<!--\r\n"
                      "/* Site styles */\r\n"
                      "@import \"base.css\" screen;\r\n"
                      "body, td, th {font-family: Verdana, sans-serif}\r\n"
                      "#nav ul li a:hover {color: #c00}\r\n"
                      "a:link, a:visited {text-decoration: none}\r\n"
                      "div.note > p:first-child {margin-top: 0}\r\n"
                      "h1 + p::first-line {font-weight: bold}\r\n"
                      "input[type=\"text\"], textarea {border: 1px solid}\r\n"
                      "tr:row-even, li:nth-child(2n) {background: #eee}\r\n"
                      "@media screen, print {\r\n.ad {display: none}\r\n}\r\n"
                      "@page :first {margin: 1in}\r\n"
                      "*:lang(fr) {quotes: none}\r\n"
                      "-->",
                      false));
  const std::string before = sheet->value();
  const int rows = int(sheet->flatRows().size());
  for (int n = 1; n <= rows; ++n) {
    SCOPED_TRACE(sheet->statementName(n));
    dialogs.view.selected = {n};
    User user;
    user.until("its editor", [](Window& w) { return GetForegroundWindow() == w.handle(); })
        .settle()
        .then("OK",
              [] {
                HWND ok = User::control("Create");
                if (!ok) ok = User::control("OK");
                if (!ok || !IsWindowEnabled(ok)) return false;
                return User::clickOnce(ok, centreOf(ok));
              })
        .settle();
    (void)perform(user, [&] { return sheet->editStatement(); });
  }
  EXPECT_EQ(sheet->value(), before);
}

}  // namespace
}  // namespace qw::testing

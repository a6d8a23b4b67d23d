// The font menus on a real menu bar: their update pass reads the font of the item that has
// the keyboard, and their commands change it and hand it back.
#include "framework/menus/font_menus.h"

#include <gtest/gtest.h>

#include "framework/app/application.h"
#include "framework/controls/ask_window.h"
#include "framework/controls/edit_text.h"
#include "framework/menus/menubar.h"
#include "framework/windows/window.h"
#include "support/windows/test_application.h"

namespace qw::testing {
namespace {

class FontWindow : public Window {
 public:
  explicit FontWindow(bool withField = true)
      : Window({.name = "Main Window",
                .title = "Fonts",
                .location = {40, 40},
                .size = {200, 320},
                .child = false,
                .border = WindowBorder::sizable()}) {
    if (withField)
      field = &view().add<EditText>("Field", {.frame = {10, 10, 32, 300}, .text = "text", .font = Font("Arial", 12)});
  }
  bool isMainWindow() const override { return true; }
  Menubar& bar() { return *dynamic_cast<Menubar*>(menubar()); }

  EditText* field = nullptr;
};

class FontMenus : public ::testing::Test {
 protected:
  void SetUp() override {
    Menubar::install(
        [](std::string_view name) -> std::optional<MenuDefinition> {
          if (name == "Font Size") return fontSizeMenu();
          if (name == "Font Style") return fontStyleMenu();
          return std::nullopt;
        },
        {"Font Size", "Font Style"});
    ASSERT_TRUE(window->open());
    SetForegroundWindow(window->handle());
    ASSERT_TRUE(waitFor([&] { return frontWindow().get() == window.get(); }));
    if (window->field) {
      ASSERT_TRUE(window->setTarget(window->field));
    }
  }
  void TearDown() override {
    (void)window->closeWindow();
    Window::setMenuBarFactory(nullptr);
  }
  void pass() { window->bar().updateMenus(Event()); }
  MenuItem& item(const char* name) { return *window->bar().findMenuItem(name).second; }
  void choose(const char* name) {
    pass();
    SendMessageA(window->handle(), WM_COMMAND, MAKEWPARAM(item(name).id(), 0), 0);
  }
  // Greyed in the menu the system shows.
  bool greyed(const char* name) {
    const UINT state = GetMenuState(window->bar().handle(), UINT(item(name).id()), MF_BYCOMMAND);
    return state != UINT(-1) && (state & MF_GRAYED);
  }
  const Font& font() const { return *window->field->font(); }
  std::vector<std::string> checked(std::initializer_list<const char*> names) {
    std::vector<std::string> on;
    for (const char* name : names)
      if (item(name).isChecked()) on.push_back(name);
    return on;
  }

  TestApplication app;
  std::shared_ptr<FontWindow> window = std::make_shared<FontWindow>();
};

const std::initializer_list<const char*> kSizeItems = {"9 Point",  "10 Point", "12 Point",        "14 Point",
                                                       "18 Point", "24 Point", "Other Point Size"};

TEST(FontSizeInPoints, CharacterHeightsAreConvertedAtTheDisplaysResolution) {
  const struct { int size, points; } cases[] = {{12, 12}, {0, 0}, {-16, 12}, {-14, 10}, {-18, 14}};
  for (const auto& c : cases) EXPECT_EQ(fontSizeInPoints(c.size), c.points) << c.size;
}

TEST_F(FontMenus, TheUpdateChecksTheSizeAndStyleOfTheTargetsFont) {
  pass();
  EXPECT_TRUE(item("Larger Point").isEnabled());
  EXPECT_EQ(checked(kSizeItems), (std::vector<std::string>{"12 Point"}));
  EXPECT_EQ(checked({"Plain", "Bold", "Italic", "Underline", "Left", "Center", "Right"}),
            (std::vector<std::string>{"Plain", "Left"}));

  window->field->setFont(Font("Arial", 11, {.weight = 401, .italic = true}));
  pass();
  EXPECT_EQ(checked(kSizeItems), (std::vector<std::string>{"Other Point Size"}));
  EXPECT_EQ(checked({"Plain", "Bold", "Italic", "Underline"}), (std::vector<std::string>{"Bold", "Italic"}));
}

TEST_F(FontMenus, CommandsChangeTheTargetsFontAndHandItBack) {
  choose("18 Point");
  EXPECT_EQ(font().size(), 18);
  choose("Larger Point");
  EXPECT_EQ(font().size(), 19);
  choose("Smaller Point");
  choose("Smaller Point");
  EXPECT_EQ(font().size(), 17);

  choose("Bold");
  EXPECT_EQ(font().style().weight, kBoldWeight);
  pass();
  EXPECT_TRUE(item("Bold").isChecked());
  choose("Bold");
  EXPECT_EQ(font().style().weight, 0) << "bold again makes it plain, not normal weight";

  choose("Right");
  pass();
  EXPECT_EQ(checked({"Left", "Center", "Right"}), (std::vector<std::string>{"Right"}));
}

class NoFont : public FontMenus {
 protected:
  void SetUp() override {
    (void)window->closeWindow();
    window = std::make_shared<FontWindow>(false);
    FontMenus::SetUp();
  }
};

TEST_F(NoFont, WithoutAFontEveryItemIsGreyed) {
  EXPECT_TRUE(window->fonts().empty());
  pass();
  for (const char* name : kSizeItems) EXPECT_TRUE(greyed(name)) << name;
  for (const char* name : {"Larger Point", "Smaller Point", "Plain", "Bold", "Italic", "Underline", "Left"})
    EXPECT_TRUE(greyed(name)) << name;
}

// A greyed item that is chosen all the same, as a shortcut would choose it, does nothing:
// the field that has the keyboard again keeps its size until a pass enables the item.
TEST_F(FontMenus, AGreyedSizeChangesNothing) {
  ASSERT_TRUE(window->setTarget(nullptr));
  pass();
  ASSERT_TRUE(greyed("24 Point"));
  ASSERT_TRUE(window->setTarget(window->field));
  SendMessageA(window->handle(), WM_COMMAND, MAKEWPARAM(item("24 Point").id(), 0), 0);
  EXPECT_EQ(font().size(), 12);
  choose("24 Point");
  EXPECT_FALSE(greyed("24 Point"));
  EXPECT_EQ(font().size(), 24);
}

// Answers the size question from the modal loop: the text into the field, then OK.
std::string answerText;
void CALLBACK answer(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND question = FindWindowA(nullptr, "Question");
  if (!question) return;
  KillTimer(nullptr, timer);
  HWND field = FindWindowExA(question, nullptr, "Edit", nullptr);
  if (!field) field = FindWindowExA(FindWindowExA(question, nullptr, nullptr, nullptr), nullptr, "Edit", nullptr);
  SetWindowTextA(field, answerText.c_str());
  HWND ok = FindWindowExA(GetParent(field), nullptr, "Button", "OK");
  SendMessageA(ok, BM_CLICK, 0, 0);
}

TEST_F(FontMenus, AnotherSizeIsAskedForAndOnlyAWholeNumberUpTo255IsTaken) {
  const struct {
    const char* typed;
    int size;
  } cases[] = {{"255", 255}, {"256", 255}, {"-1", 255}, {"12.5", 255}, {"big", 255}, {" 30 ", 30}};
  for (const auto& c : cases) {
    answerText = c.typed;
    SetTimer(nullptr, 0, 50, answer);
    choose("Other Point Size");
    EXPECT_EQ(font().size(), c.size) << c.typed;
    ASSERT_TRUE(waitFor([&] { return GetFocus() == window->field->handle(); }));
  }
}

}  // namespace
}  // namespace qw::testing

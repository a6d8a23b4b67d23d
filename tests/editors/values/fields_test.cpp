// The validating fields on real controls with real keys: what each kind refuses, and that
// every change the user makes is told once while a shown text is told to nobody.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "editors/values/css_notifying_edit_text.h"

namespace qw::testing {
namespace {

class Fields : public EditorTest {
 protected:
  CssNotifyingEditText& field(const char* name, FieldCharacters accepts, int top) {
    auto& f = window->view().add<CssNotifyingEditText>(name, {.frame = {top, 10, top + 21, 150}, .accepts = accepts});
    f.onChange([this, &f] { told.push_back(f.text()); });
    return f;
  }
  std::vector<std::string> told;
};

TEST_F(Fields, EachKindRefusesWhatItDoesNotTake) {
  auto& hex = field("# Color Value", FieldCharacters::Hex, 10);
  auto& rgb = field("RGB Color Value", FieldCharacters::Rgb, 40);
  auto& id = field("Identifier", FieldCharacters::Identifier, 70);
  auto& value = field("Attribute Value", FieldCharacters::String, 100);
  openWindow();

  focus(hex.handle());
  typeText("f0g0A");
  ASSERT_TRUE(waitFor([&] { return hex.text() == "f00A"; })) << hex.text();
  focus(rgb.handle());
  typeText("1 0,5.%");
  ASSERT_TRUE(waitFor([&] { return rgb.text() == "10,5%"; })) << rgb.text();

  // Typed at normal speed, a digit after the first letter goes in; a digit first does not.
  focus(id.handle());
  typeText("1h1-");
  ASSERT_TRUE(waitFor([&] { return id.text() == "h1-"; })) << id.text();
  SendMessageA(id.handle(), EM_SETSEL, 0, 0);
  typeText("2");
  settle();
  EXPECT_EQ(id.text(), "h1-");
  EXPECT_EQ(told,
            (std::vector<std::string>{"f", "f0", "f00", "f00A", "1", "10", "10,", "10,5", "10,5%", "h", "h1", "h1-"}));

  // The inside of a quoted string takes all but what would end or escape it.
  focus(value.handle());
  typeText("_blank a.html\\ text/css\"#[]:*'~");
  ASSERT_TRUE(waitFor([&] { return value.text() == "_blank a.html text/css#[]:*'~"; })) << value.text();
}

TEST_F(Fields, EveryChangeOfTheUserIsToldOnceAndAShownTextNever) {
  auto& f = field("Margin Top Property", FieldCharacters::Any, 10);
  openWindow();
  f.setText("12px");
  EXPECT_TRUE(told.empty());

  focus(f.handle());
  SendMessageA(f.handle(), EM_SETSEL, 0, 2);
  typeKey(VK_DELETE);
  ASSERT_TRUE(waitFor([&] { return f.text() == "px"; }));
  settle();
  EXPECT_EQ(told, (std::vector<std::string>{"px"}));
  typeKey(VK_BACK);  // at the start: nothing changes
  typeKey(VK_END);
  typeKey(VK_BACK);
  ASSERT_TRUE(waitFor([&] { return f.text() == "p"; }));
  settle();
  EXPECT_EQ(told, (std::vector<std::string>{"px", "p"}));

  // The Edit menu's commands and their undo.
  f.setText("p");
  told.clear();
  f.selectAll();
  f.cut();
  EXPECT_EQ(f.text(), "");
  ASSERT_TRUE(undo());
  EXPECT_EQ(f.text(), "p");
  f.selectAll();
  f.clear();
  EXPECT_EQ(told, (std::vector<std::string>{"", "p", ""}));
}

TEST_F(Fields, APasteGoesInWholeOrNotAtAllOnceForCtrlVAndTheMenu) {
  auto& id = field("Identifier", FieldCharacters::Identifier, 10);
  openWindow();
  focus(id.handle());

  setClipboardText("2item");
  typeChord(VK_CONTROL, 'V');
  settle();
  EXPECT_EQ(id.text(), "") << "a digit would come first";
  setClipboardText("item 2");
  typeChord(VK_CONTROL, 'V');
  settle();
  EXPECT_EQ(id.text(), "") << "a blank is no identifier character";
  setClipboardText("item2");
  typeChord(VK_CONTROL, 'V');
  ASSERT_TRUE(waitFor([&] { return id.text() == "item2"; }));
  settle();
  EXPECT_EQ(told, (std::vector<std::string>{"item2"})) << "pasted once, told once";

  // The menu's shortcut leaves the paste to the key's character, which follows it: one paste.
  setClipboardText("3");
  {
    const ShortcutScope shortcut;
    id.paste();
  }
  EXPECT_EQ(id.text(), "item2");
  id.paste();
  EXPECT_EQ(id.text(), "item23") << "the digit is not first";
  EXPECT_EQ(told.size(), 2u);
}

}  // namespace
}  // namespace qw::testing

// Typing the start of a row's text into the list, with real keys.
#include "inhouse/type_ahead_scroll_list.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "framework/app/desktop.h"
#include "framework/windows/window.h"
#include "support/windows/input.h"
#include "support/windows/test_application.h"

namespace qw {
namespace {

using testing::TestApplication;

void type(const std::string& keys) { testing::typeText(keys); }

class ListWindow : public Window {
 public:
  ListWindow()
      : Window({.name = "List Window",
                .title = "Elements",
                .location = {60, 60},
                .size = {260, 300},
                .child = false,
                .hasMenubar = false}) {
    list = &view().add<TypeAheadScrollList>(
        "Elements", {.frame = {10, 10, 200, 250},
                     .items = {"A (Anchor)", "ABBR (Abbreviated Form)", "ADDRESS (Information on Author)", "B (Bold)",
                               "H1 (Heading 1)", "H2 (Heading 2)"}});
  }
  TypeAheadScrollList* list;
};

TEST(TypeAheadScrollListTest, TypedLettersSelectTheFirstRowThatBeginsWithThemWhateverTheCase) {
  TestApplication app(testing::recordingOptions());
  auto window = std::make_shared<ListWindow>();
  ASSERT_TRUE(window->open());
  SetForegroundWindow(window->handle());
  SetFocus(window->list->handle());
  window->list->enter();
  TypeAheadScrollList& list = *window->list;

  struct Case {
    const char* typed;
    RowNumbers selected;
  };
  // Each case is typed at once and then left until the buffer has been emptied.
  const Case cases[] = {
      {"a", {1}}, {"ab", {2}}, {"b", {4}}, {"H", {5}}, {"h2", {6}}, {"zz", {6}}, {"ADD", {3}},
  };
  for (const Case& c : cases) {
    type(c.typed);
    EXPECT_TRUE(testing::waitFor([&] { return list.typeAheadBuffer() == c.typed; })) << "one search for " << c.typed;
    EXPECT_EQ(list.selection(), c.selected) << c.typed;
    EXPECT_TRUE(testing::waitFor([&] { return list.typeAheadBuffer().empty(); })) << "emptied when idle";
  }
  EXPECT_TRUE(window->closeWindow());
}

}  // namespace
}  // namespace qw

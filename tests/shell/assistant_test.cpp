// The assistant: its texts, how it follows the window in front, and its check box.
#include "shell/assistant.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/value_text.h"
#include "document/css_reader.h"
#include "framework/controls/button.h"
#include "palette_app.h"
#include "preferences/preferences_storage.h"
#include "shell_fixture.h"

namespace qw {
namespace {

using testing::clippedItems;
using testing::PaletteApplication;

// A window of some kind, as the editors are.
class TopicWindow : public Window {
 public:
  explicit TopicWindow(AssistantTopic topic) : Window({.name = "Editor", .child = false}), topic_(topic) {}
  AssistantTopic assistantTopic() const override { return topic_; }

 private:
  AssistantTopic topic_;
};

std::shared_ptr<CssAssistantWindow> theAssistant() {
  const auto found = desktop()->findFloaters("Assistant");
  return found.size() == 1 ? std::dynamic_pointer_cast<CssAssistantWindow>(found.front()) : nullptr;
}

TEST(AssistantTest, EveryTopicHasItsOwnText) {
  std::set<std::string> seen;
  for (int n = 0; n <= static_cast<int>(AssistantTopic::BasicSelector); ++n) {
    const auto topic = static_cast<AssistantTopic>(n);
    const std::string text = assistantMessage(topic);
    EXPECT_FALSE(assistantTopicName(topic).empty()) << n;
    EXPECT_GE(text.size(), 120u) << assistantTopicName(topic);
    EXPECT_LE(text.size(), 520u) << assistantTopicName(topic);
    EXPECT_TRUE(seen.insert(text).second) << assistantTopicName(topic);
  }
  EXPECT_EQ(seen.size(), 24u);
  // Paragraphs stand apart, a blank at a line's end stays.
  EXPECT_EQ(assistantMessage(AssistantTopic::NoWindow),
            "To create a new style sheet, choose New from the File menu.\r\n\r\n"
            "To open an existing style sheet, choose Open... from the File menu.");
  EXPECT_EQ(assistantMessage(AssistantTopic::SelectorTypeChooser).substr(0, 60),
            "A statement comprises a selector and a set of properties. \r\n");
}

TEST(AssistantTest, OpeningTwiceBringsUpTheOneAssistantWithTheFrontWindowsText) {
  PaletteApplication app;
  openAssistant();
  auto assistant = theAssistant();
  ASSERT_TRUE(assistant);
  EXPECT_EQ(assistant->message(), assistantMessage(AssistantTopic::NoWindow));
  EXPECT_EQ(clippedItems(*assistant), std::vector<std::string>{});

  auto editor = std::make_shared<TopicWindow>(AssistantTopic::Child);
  editor->setModal(true);
  ASSERT_TRUE(editor->open());
  openAssistant();
  EXPECT_EQ(theAssistant(), assistant);
  EXPECT_EQ(assistant->message(), assistantMessage(AssistantTopic::Child));

  // The text follows the window it is told of, and stays until told again.
  const TopicWindow comment(AssistantTopic::Comment);
  EXPECT_TRUE(showAssistantMessage(&comment));
  EXPECT_EQ(assistant->message(), assistantMessage(AssistantTopic::Comment));
  EXPECT_TRUE(showAssistantMessage(nullptr));
  EXPECT_EQ(assistant->message(), assistantMessage(AssistantTopic::NoWindow));
  (void)editor->closeWindow();

  ASSERT_TRUE(assistant->close());
  EXPECT_FALSE(showAssistantMessage(&comment));
}

TEST(AssistantTest, TheCheckBoxKeepsTheAssistantFromOpeningAtStart) {
  PaletteApplication app;
  app.preferences().setShowAssistant(true);
  openAssistant();
  auto assistant = theAssistant();
  ASSERT_TRUE(assistant);
  auto* box = assistant->find<CheckBox>("Radio Button");
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->isChecked());

  // Clicked as the user does.
  SendMessageA(box->handle(), BM_CLICK, 0, 0);
  EXPECT_TRUE(testing::waitFor([&] { return !app.preferences().showAssistant(); }));
  ASSERT_TRUE(assistant->close());

  openAssistant();
  ASSERT_TRUE(theAssistant());
  EXPECT_TRUE(theAssistant()->find<CheckBox>("Radio Button")->isChecked());
}

using testing::ShellTest;

TEST_F(ShellTest, TheAssistantOpensAtStartOnlyWhenThePreferencesSaySo) {
  start();
  EXPECT_EQ(theAssistant(), nullptr) << "a first start opens no assistant";
  app->close();
  app.reset();

  ASSERT_TRUE(settings->write(settingKeyPath("Show Assistant?"), "Show Assistant?", StoredValue(true).toText()));
  start();
  auto assistant = theAssistant();
  ASSERT_TRUE(assistant);
  EXPECT_FALSE(assistant->find<CheckBox>("Radio Button")->isChecked());
  // The untitled sheet's window is in front, with no statement selected.
  EXPECT_EQ(assistant->message(), assistantMessage(AssistantTopic::StyleSheet));

  updatePass();
  bar().chooseItem("Open Assistant");
  EXPECT_EQ(theAssistant(), assistant) << "the Help menu brings up the one assistant";
}

// The text is chosen when the window comes to the front; selecting a statement in it later
// does not change it.
TEST_F(ShellTest, SelectingAStatementLeavesTheAssistantsText) {
  ASSERT_TRUE(settings->write(settingKeyPath("Show Assistant?"), "Show Assistant?", StoredValue(true).toText()));
  start();
  auto assistant = theAssistant();
  ASSERT_TRUE(assistant);
  auto window = sheetWindow(0);
  ASSERT_TRUE(window);
  // The program in front, as the user sees it.
  ASSERT_TRUE(testing::bringToFront(app->mainWindow()->handle()));
  EXPECT_EQ(assistant->message(), assistantMessage(AssistantTopic::StyleSheet));

  CssStyleSheet& sheet = *window->styleSheet();
  for (const auto& statement : readStatements("p {color: red} h1 {}")) sheet.insertStatement(statement);
  ASSERT_EQ(testing::listRows(window->statementList().handle()).size(), 2u);
  EXPECT_EQ(assistant->message(), assistantMessage(AssistantTopic::StyleSheet));
  // The palette floats over the list; out of the way, it leaves the rows to the mouse.
  SetWindowPos(assistant->handle(), nullptr, 900, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  testing::clickAt(window->statementList().handle(), testing::rowCentre(window->statementList().handle(), 1));
  ASSERT_TRUE(
      testing::waitFor([&] { return sheet.currentStatement() && sheet.currentStatement()->value().starts_with("p"); }));
  EXPECT_EQ(assistant->message(), assistantMessage(AssistantTopic::StyleSheet));

  // Told of the window again, it chooses anew.
  EXPECT_TRUE(showAssistantMessage(window.get()));
  EXPECT_EQ(assistant->message(), assistantMessage(AssistantTopic::StyleSheetSelected));
}

}  // namespace
}  // namespace qw

// The assistant palette speaks of the statement editor or selector type chooser in front.
#include <gtest/gtest.h>

#include "editors/selectors/editor_fixture.h"
#include "shell/assistant.h"

namespace qw::testing {
namespace {

using AssistantText = EditorFixture;

TEST_F(AssistantText, FollowsTheEditorInFront) {
  openAssistant();
  std::shared_ptr<CssAssistantWindow> assistant;
  for (const auto& each : desktop()->findFloaters("Assistant"))
    assistant = std::dynamic_pointer_cast<CssAssistantWindow>(each);
  ASSERT_TRUE(assistant);
  std::vector<std::string> shown;
  const auto note = [&](Window&) { shown.push_back(assistant->message()); };

  CssComment comment;
  User user;
  user.sees("Comment Editor").settle().check(note).key(VK_ESCAPE);
  EXPECT_FALSE(editStatement(comment, user));

  User chooser;
  chooser.sees("Choose a Selector Type").settle().check(note).key(VK_ESCAPE);
  chooser.start();
  EXPECT_FALSE(table.chooseKind(*owner, sheet.get(), "Change selector to", {}));
  EXPECT_TRUE(chooser.finished()) << "stuck at: " << chooser.stuckAt();

  EXPECT_EQ(shown, (std::vector<std::string>{assistantMessage(AssistantTopic::Comment),
                                             assistantMessage(AssistantTopic::SelectorTypeChooser)}));
  (void)assistant->close();
}

}  // namespace
}  // namespace qw::testing

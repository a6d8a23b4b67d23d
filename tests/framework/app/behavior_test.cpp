// Behaviours performed through the commander: the context they are opened and posted with,
// receivers that are gone, and disabled behaviours.
#include "framework/app/behavior.h"

#include <gtest/gtest.h>

#include "support/windows/test_application.h"

namespace qw {
namespace {

using testing::TestApplication;

class Item : public Responder {
 public:
  explicit Item(DesktopWindow& window) : window_(window) {}
  DesktopWindow* ownerWindow() override { return &window_; }
  void selectAll() override { ++selections; }
  int selections = 0;

 private:
  DesktopWindow& window_;
};

TEST(Behavior, ResolvesItsWindowItemAndEventWhenPerformed) {
  TestApplication app(testing::recordingOptions());
  auto window = app.openWindow({.name = "Editor"});
  auto item = std::make_shared<Item>(*window);
  BehaviorContext seen;
  auto behavior = std::make_shared<WindowItemBehavior>([&](const BehaviorContext& context) { seen = context; });
  behavior->open(*item);
  Event click(window->handle(), WM_LBUTTONDOWN, 0, 0);
  ASSERT_TRUE(behavior->postWith(click, 3));
  EXPECT_EQ(seen.window, window);
  EXPECT_EQ(seen.item, item);
  EXPECT_EQ(seen.event, &click);
  EXPECT_EQ(seen.part, 3);

  // Posted again later, it forgets the event of the earlier post.
  ASSERT_TRUE(behavior->post());
  EXPECT_EQ(seen.event, nullptr);
}

TEST(Behavior, AGoneReceiverIsNullAndTheBehaviourStillSucceeds) {
  TestApplication app(testing::recordingOptions());
  auto behavior = std::make_shared<WindowItemBehavior>([](const BehaviorContext& context) {
    if (context.window) context.window->mouseDown(*context.event);
  });
  {
    auto window = app.openWindow({.name = "Gone"});
    auto item = std::make_shared<Item>(*window);
    behavior->open(*item);
    window->dismiss();
  }
  Event event;
  EXPECT_TRUE(behavior->postWith(event));
  // One that nothing was bound to does nothing either.
  EXPECT_TRUE(std::make_shared<Behavior>()->post());
}

TEST(Behavior, ADisabledBehaviourIsNotPerformed) {
  TestApplication app(testing::recordingOptions());
  int performed = 0;
  auto behavior = std::make_shared<Behavior>([&](const BehaviorContext&) { ++performed; });
  behavior->setEnabled(false);
  EXPECT_FALSE(behavior->post());
  EXPECT_EQ(performed, 0);
  behavior->setEnabled(true);
  EXPECT_TRUE(behavior->post());
  EXPECT_EQ(performed, 1);
}

TEST(Behavior, TheInitialCommandRunsBeforeTheFirstMessage) {
  testing::TestApplication app(testing::recordingOptions(false));
  std::vector<std::string> order;
  app.setInitialCommand(std::make_shared<Behavior>([&](const BehaviorContext&) {
    order.push_back("initial");
    PostQuitMessage(0);
  }));
  app.initial();
  EXPECT_EQ(order, std::vector<std::string>{"initial"});
  EXPECT_EQ(app.quits, 1) << "the quit message ended the run";
  EXPECT_EQ(application(), nullptr);
}

TEST(Behavior, UndoOnTheEnablerUndoesTheCommandersCommand) {
  TestApplication app(testing::recordingOptions());
  struct Counting : Task {
    Counting() : Task("Typing", true) {}
    void undo(Commander&) override { ++undone; }
    void redo(Commander&) override { ++redone; }
    int undone = 0, redone = 0;
  };
  auto typing = std::make_shared<Counting>();
  ASSERT_TRUE(typing->post());
  // What the menu item would hold after an update in which the commander enabled it.
  struct MenuItemBehavior : Behavior {
    using Behavior::Behavior;
    std::weak_ptr<Responder> enabler;
    BehaviorContext context() const override {
      BehaviorContext context;
      context.enabler = enabler.lock();
      return context;
    }
  };
  auto menuItem = std::make_shared<MenuItemBehavior>([](const BehaviorContext& context) {
    if (context.enabler) context.enabler->undo();
  });
  menuItem->enabler = app.commander()->weak();
  ASSERT_TRUE(menuItem->post());
  ASSERT_TRUE(menuItem->post());
  EXPECT_EQ(typing->undone, 1);
  EXPECT_EQ(typing->redone, 1);
}

}  // namespace
}  // namespace qw

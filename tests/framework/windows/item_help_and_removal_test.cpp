// An item's help and "What's This?", the target that refuses to let go, and controls taken
// out of an open view, on real native windows.
#include <gtest/gtest.h>

#include "framework/windows/view.h"
#include "framework/windows/window.h"
#include "support/windows/test_application.h"
#include "test_items.h"

namespace qw::testing {
namespace {

// A field whose text can be refused, so that it keeps the keyboard.
class RefusingField : public TestField {
 public:
  using TestField::TestField;
  bool exit(bool flag) override {
    (void)TestField::exit(flag);
    return !refuse;
  }
  bool refuse = false;
};

// A control of a class of its own, whose procedure counts the messages of its destruction.
int destroyedSeen = 0;
LRESULT CALLBACK probeProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCDESTROY) ++destroyedSeen;
  return DefWindowProcA(window, message, wParam, lParam);
}

class Probe : public NativeItem {
 public:
  struct Options {
    Rect frame{};
  };
  Probe(std::string name, const Options& options) : NativeItem(std::move(name)) { applyOptions(options); }
  void open(Container& owner) override {
    static const ATOM registered = [] {
      WNDCLASSA probe{};
      probe.lpfnWndProc = probeProcedure;
      probe.hInstance = GetModuleHandleA(nullptr);
      probe.lpszClassName = "QwProbe";
      return RegisterClassA(&probe);
    }();
    (void)registered;
    NativeItem::open(owner);
    create("QwProbe", true);
  }
};

const BalloonHelp::Messages kNotes{HelpNote{"default"}, HelpNote{"disabled"}, HelpNote{"selected"}, HelpNote{"on"}};

const std::string* noteOf(const WindowItem& item) {
  const HelpMessage* message = item.balloonHelp()->chooseMessage();
  const HelpNote* note = message ? std::get_if<HelpNote>(message) : nullptr;
  return note ? &note->content : nullptr;
}

class Form : public Window {
 public:
  Form()
      : Window({.name = "Form",
                .title = "Form",
                .location = {80, 80},
                .size = {220, 260},
                .child = false,
                .hasMenubar = false,
                .border = WindowBorder::dialog()}) {
    first = &view().add<RefusingField>("First", {.frame = {10, 10, 32, 150}, .text = "one"});
    second = &view().add<RefusingField>("Second", {.frame = {40, 10, 62, 150}, .text = "two"});
    inner = &view().add<View>("Inner", {.frame = {80, 10, 160, 200}});
    label = &inner->add<TestLabel>("Label", {.frame = {10, 10, 30, 120}, .text = "label"});
    probe = &inner->add<Probe>("Probe", {.frame = {40, 10, 60, 120}});
  }
  RefusingField* first;
  RefusingField* second;
  View* inner;
  TestLabel* label;
  Probe* probe;
};

class ItemsInAForm : public ::testing::Test {
 protected:
  void SetUp() override {
    WindowItem::setHelpWindowCloser([this] { ++helpWindowClosed; });
    ASSERT_TRUE(form->open());
  }
  void TearDown() override { WindowItem::setHelpWindowCloser(nullptr); }
  TestApplication app;
  std::shared_ptr<Form> form = std::make_shared<Form>();
  int helpWindowClosed = 0;
};

TEST_F(ItemsInAForm, HelpFollowsTheItemsStateAndWhatsThisFindsTheItemUnderThePoint) {
  form->first->setBalloonHelp(BalloonHelp(BalloonHelp::Kind::Target, kNotes));
  form->label->setBalloonHelp(BalloonHelp(BalloonHelp::Kind::Item, kNotes));
  ASSERT_TRUE(form->second->target());
  EXPECT_EQ(*noteOf(*form->first), "default");
  ASSERT_TRUE(form->first->target());
  EXPECT_EQ(*noteOf(*form->first), "selected") << "the open item is the target";
  form->label->setActive(false);
  EXPECT_EQ(*noteOf(*form->label), "disabled");
  form->label->setActive(true);
  EXPECT_EQ(*noteOf(*form->label), "default");

  // Points in the window's client area: the label lies in the nested view at (80, 10).
  const struct {
    Point where;
    int closes;  // the help window is closed where no item has help of its own
  } cases[] = {
      {{85 + 10, 20 + 10}, 0},  // the label's help: a note, which shows nothing
      {{85 + 40, 20 + 10}, 1},  // the probe has no help
      {{5, 200}, 1},            // no item: the top view, without help
      {{20 + 10, 20 + 10}, 0},  // the first field's help
  };
  for (const auto& c : cases) {
    helpWindowClosed = 0;
    form->view().whatsThis(c.where);
    EXPECT_EQ(helpWindowClosed, c.closes) << c.where.v << "," << c.where.h;
  }
  form->inner->setBalloonHelp(BalloonHelp(BalloonHelp::Kind::Plain, {HelpNote{"inner"}, {}, {}, {}}));
  helpWindowClosed = 0;
  form->view().whatsThis({85 + 40, 20 + 10});
  EXPECT_EQ(helpWindowClosed, 0) << "a view with help of its own answers for the items in it";

  ASSERT_TRUE(form->closeWindow());
  EXPECT_EQ(*noteOf(*form->label), "disabled") << "closed, the help has no item and counts it inactive";
}

TEST_F(ItemsInAForm, TakingTheTargetFailsWhileTheOldOneRefusesToLetGo) {
  ASSERT_TRUE(form->first->target());
  form->first->refuse = true;
  EXPECT_FALSE(form->second->target());
  EXPECT_EQ(app.targetAs<WindowItem>(), form->first);
  form->first->refuse = false;
  EXPECT_TRUE(form->second->target());
  EXPECT_EQ(app.targetAs<WindowItem>(), form->second);
}

TEST_F(ItemsInAForm, AControlTakenOutOfAnOpenViewIsDestroyedThroughItsOwnProcedure) {
  const HWND probeWindow = form->probe->handle();
  ASSERT_TRUE(IsWindow(probeWindow));
  destroyedSeen = 0;
  const auto pinned = form->probe->pointer();
  form->inner->remove(*form->probe);
  EXPECT_EQ(destroyedSeen, 1) << "the control's own procedure saw its end";
  EXPECT_FALSE(IsWindow(probeWindow));
  EXPECT_EQ(form->inner->positionOf(*pinned), 0);
  EXPECT_EQ(form->inner->content().size(), 1u);
  EXPECT_FALSE(pinned->isOpen());
}

}  // namespace
}  // namespace qw::testing

// Text filters, balloon help, error texts, the colour dialog and cursors.
#include <gtest/gtest.h>

#include "framework/app/balloon_help.h"
#include "framework/app/behavior.h"
#include "framework/app/color_choice.h"
#include "framework/app/cursors.h"
#include "framework/app/text_filter.h"
#include "framework/media/error_names.h"
#include "support/windows/test_application.h"

namespace qw {
namespace {

using testing::TestApplication;

class Field : public Responder, public HelpOwner {
 public:
  void selectAll() override { ++selections; }
  bool isActive() const override { return active; }
  bool isOn() const override { return on; }
  const Responder* asTarget() const override { return this; }
  int selections = 0;
  bool active = true;
  bool on = false;
};

TEST(TextFilter, IntegerFilterAcceptsWholeNumbersOnly) {
  const IntegerFilter filter;
  for (const char* text : {"", "42", "-3", "+4", " 7 "}) EXPECT_TRUE(filter.accepts(text)) << text;
  for (const char* text : {"4.2", "42px", "word", "-", "1 2"}) EXPECT_FALSE(filter.accepts(text)) << text;
  EXPECT_TRUE(TextFilter().accepts("anything"));
}

TEST(TextFilter, ARefusedTextPostsTheBehaviourOrSelectsTheText) {
  TestApplication app(testing::recordingOptions());
  auto field = std::make_shared<Field>();
  IntegerFilter selecting;
  EXPECT_FALSE(selecting.check("4.2", *field));
  EXPECT_EQ(field->selections, 1);
  EXPECT_TRUE(selecting.check("42", *field));
  EXPECT_EQ(field->selections, 1);

  int alerts = 0;
  IntegerFilter alerting(std::make_shared<WindowItemBehavior>([&](const BehaviorContext& c) {
    if (c.item) ++alerts;
  }));
  alerting.open(*field);
  EXPECT_FALSE(alerting.check("x", *field));
  EXPECT_EQ(alerts, 1);
  EXPECT_EQ(field->selections, 1) << "the behaviour takes over from selecting";
  alerting.close();
}

TEST(BalloonHelp, TheItemsStateChoosesTheMessage) {
  TestApplication app(testing::recordingOptions());
  auto field = std::make_shared<Field>();
  const BalloonHelp::Messages all{HelpNote{"default"}, HelpNote{"disabled"}, HelpNote{"selected"}, HelpNote{"on"}};
  auto chosen = [](const BalloonHelp& help) {
    const HelpMessage* message = help.chooseMessage();
    return message ? std::get<HelpNote>(*message).content : std::string("none");
  };
  BalloonHelp item(BalloonHelp::Kind::Item, all);
  BalloonHelp targetHelp(BalloonHelp::Kind::Target, all);
  BalloonHelp toggle(BalloonHelp::Kind::Toggle, all);
  item.open(*field);
  targetHelp.open(*field);
  toggle.open(*field);

  EXPECT_EQ(chosen(item), "default");
  EXPECT_EQ(chosen(targetHelp), "default") << "not the target";
  EXPECT_EQ(chosen(toggle), "default");
  field->on = true;
  EXPECT_EQ(chosen(toggle), "on");
  ASSERT_TRUE(app.setTarget(field.get()));
  EXPECT_EQ(chosen(targetHelp), "selected");
  field->active = false;
  EXPECT_EQ(chosen(item), "disabled");
  EXPECT_EQ(chosen(targetHelp), "disabled") << "an inactive target is disabled first";
  EXPECT_EQ(chosen(toggle), "disabled");

  BalloonHelp withoutDisabled(BalloonHelp::Kind::Item, {HelpNote{"default"}, {}, {}, {}});
  withoutDisabled.open(*field);
  EXPECT_EQ(chosen(withoutDisabled), "default");
  BalloonHelp empty(BalloonHelp::Kind::Plain, {});
  EXPECT_EQ(empty.chooseMessage(), nullptr);
  empty.show();  // shows nothing
  item.show();   // a help note shows nothing either
}

TEST(ErrorNames, SystemTextsThenNamesThenTheNumber) {
  EXPECT_NE(numberToError(ERROR_FILE_NOT_FOUND).find("not"), std::string::npos) << numberToError(2);
  // A text with an insert (%1) comes back as the system wrote it.
  EXPECT_FALSE(numberToError(ERROR_BAD_EXE_FORMAT).empty());
  EXPECT_EQ(numberToError(-1), "LZERROR_BADINHANDLE");
  EXPECT_EQ(numberToError(-8), "LZERROR_UNKNOWNALG");
  EXPECT_EQ(numberToError(-12345), "Unknown # -12345");
  EXPECT_EQ(errorName(0), "NO_ERROR");
  EXPECT_NE(numberToError(0), "NO_ERROR") << "the system has a text for success";
  EXPECT_EQ(errorName(6118), "ERROR_NO_BROWSER_SERVERS_FOUND");
  EXPECT_EQ(errorName(1441), "ERROR_HWNDS_HAVE_DIFFERENT_PARENT");
  EXPECT_EQ(errorName(77777), std::nullopt);
}

// Answers the colour dialog of this thread when it appears.
UINT_PTR dialogTimer = 0;
int dialogAnswer = IDOK;
std::vector<COLORREF> customSeen;

BOOL CALLBACK answerDialog(HWND window, LPARAM) {
  char className[16] = {};
  GetClassNameA(window, className, sizeof className);
  if (std::string(className) != "#32770") return TRUE;
  PostMessageA(window, WM_COMMAND, MAKEWPARAM(dialogAnswer, BN_CLICKED), 0);
  KillTimer(nullptr, dialogTimer);
  return FALSE;
}

void CALLBACK lookForDialog(HWND, UINT, UINT_PTR, DWORD) { EnumThreadWindows(GetCurrentThreadId(), answerDialog, 0); }

TEST(ColorChoice, TheDialogAnswersTheColourOrNothing) {
  EXPECT_EQ(makeColorRef({255, 128, 0}), RGB(255, 128, 0));
  dialogAnswer = IDOK;
  dialogTimer = SetTimer(nullptr, 0, 50, lookForDialog);
  const std::optional<RgbColor> chosen = chooseColor(nullptr, {0xFF00, 0x8000, 0});
  ASSERT_TRUE(chosen);
  EXPECT_EQ(*chosen, (RgbColor{0xFFFF, 0x80FF, 0})) << "OK answers the initial colour, each byte widened";

  dialogAnswer = IDCANCEL;
  dialogTimer = SetTimer(nullptr, 0, 50, lookForDialog);
  std::vector<RgbColor> many(20, RgbColor{1, 2, 3});
  EXPECT_EQ(chooseColor(nullptr, {}, many), std::nullopt) << "more than sixteen custom colours are cut, not overrun";
}

TEST(Cursors, FramesCycleAndShowingCountsOnce) {
  TestApplication app(testing::recordingOptions());
  Cursors& cursors = app.cursors();
  cursors.setType(std::vector<CursorItem>{32512, 32514});
  EXPECT_EQ(cursors.currentFrame(), 1u) << "setting shows the first frame at once";
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
  cursors.refresh();
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_WAIT));
  cursors.refresh();
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
  cursors.setBusyWatch();
  EXPECT_EQ(cursors.currentFrame(), 0u);
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_WAIT));
  cursors.setType(CursorItem{std::string("No Such Cursor")});
  EXPECT_EQ(GetCursor(), nullptr) << "a cursor that cannot be loaded leaves none";
  simpleArrowCursor();
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));

  cursors.setVisible(false);
  cursors.setVisible(false);
  EXPECT_FALSE(cursors.isVisible());
  cursors.setVisible(true);
  EXPECT_TRUE(cursors.isVisible());
  const int count = ShowCursor(TRUE);
  ShowCursor(FALSE);
  cursors.setVisible(false);
  EXPECT_EQ(ShowCursor(TRUE), count - 1) << "two hides move the count once";
  ShowCursor(FALSE);
  cursors.setVisible(true);
}

}  // namespace
}  // namespace qw

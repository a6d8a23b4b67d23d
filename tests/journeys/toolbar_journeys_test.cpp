// The toolbar's customise dialog, opened with a double click as a user opens it and worked at
// random for a minute: whatever is clicked and typed in it, the editor goes on with its sheet.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "journey.h"
#include "support/windows/customise_dialog.h"
#include "support/windows/user_script.h"

namespace qw::testing {
namespace {

const char kSheet[] = "H1 {color: red}\r\n\r\nP {font-family: serif}\r\n";

TEST_F(Journey, TheCustomiseDialogWorkedAtRandomLeavesTheEditorRunning) {
  start(folder.file("a.css", kSheet));
  ASSERT_NE(sheetWindow(), nullptr);
  const HWND main = mainWindow().handle();
  const HWND bar = mainWindow().toolbar()->handle();
  auto buttons = [bar] { return static_cast<int>(SendMessageA(bar, TB_BUTTONCOUNT, 0, 0)); };
  std::mt19937 random(20260117);
  auto pick = [&random](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
  const int kButtons[] = {CustomiseDialog::kAdd, CustomiseDialog::kRemove, CustomiseDialog::kMoveUp,
                          CustomiseDialog::kMoveDown};
  const WORD kKeys[] = {VK_UP, VK_DOWN, VK_HOME, VK_END, VK_PRIOR, VK_NEXT, VK_TAB, VK_SPACE};
  int opened = 0, actions = 0, broken = 0;
  const DWORD started = GetTickCount();
  // One action a turn once the one before is handled; a dialog that a key or Close ended is
  // opened again.
  Step randomly = [&] {
    const std::optional<CustomiseDialog> custom = CustomiseDialog::find(main);
    if (GetTickCount() - started > 60000) {
      if (!custom) return true;
      (void)clickWhenReady(custom->item(CustomiseDialog::kClose), centreOf(custom->item(CustomiseDialog::kClose)));
      return false;
    }
    if (!custom) {
      if (IsWindowEnabled(main) && clickWhenReady(bar, CustomiseDialog::emptyPlace(bar), true)) ++opened;
      return false;
    }
    // Every entry of the toolbar list stands for a button, and one placeholder closes it.
    if (custom->entries() != buttons() + 1 && broken++ == 0)
      ADD_FAILURE() << "after " << actions << " actions the list holds " << custom->entries() << " entries for "
                    << buttons() << " buttons";
    // Mostly what a user tries: the buttons that are enabled, the rows of the lists, the
    // keys of a list; now and then a grey button, Reset or Help, or a key that ends it.
    const int roll = pick(100);
    bool acted = true;
    std::vector<HWND> enabled, grey;
    for (int id : kButtons) (custom->enabled(id) ? enabled : grey).push_back(custom->item(id));
    auto anyOf = [&](const std::vector<HWND>& windows) {
      return windows.empty() ? nullptr : windows[static_cast<std::size_t>(pick(static_cast<int>(windows.size())))];
    };
    if (roll < 50 && !enabled.empty()) {
      const HWND button = anyOf(enabled);
      acted = clickWhenReady(button, centreOf(button));
    } else if (roll < 80) {
      const HWND list = custom->item(pick(3) == 0 ? CustomiseDialog::kAvailable : CustomiseDialog::kOnToolbar);
      RECT r{};
      GetClientRect(list, &r);
      acted = clickWhenReady(list, {1 + pick(r.right - 2), 1 + pick(r.bottom - 2)}, pick(12) == 0);
    } else if (roll < 95) {
      typeKey(kKeys[pick(static_cast<int>(std::size(kKeys)))], pick(8) == 0);
    } else if (roll < 98) {
      const HWND button =
          pick(3) == 0 ? anyOf(grey) : custom->item(pick(2) ? CustomiseDialog::kReset : CustomiseDialog::kHelp);
      acted = button && clickWhenReady(button, centreOf(button));
    } else {
      typeKey(pick(2) == 0 ? VK_ESCAPE : VK_RETURN);
    }
    if (acted) ++actions;
    return false;
  };
  ASSERT_TRUE(play({randomly}, 90000));
  EXPECT_EQ(broken, 0);
  EXPECT_GT(opened, 0);
  EXPECT_GT(actions, 100) << "opened " << opened << " times";
  RecordProperty("dialog_opened", opened);
  RecordProperty("dialog_actions", actions);

  // The editor goes on: its sheet is there, the frame takes input, and a menu command works.
  EXPECT_TRUE(app().isActive());
  EXPECT_TRUE(IsWindowEnabled(main));
  ASSERT_NE(sheetWindow(), nullptr);
  EXPECT_EQ(windowText(sheetWindow()->handle()), "a.css");
  choose("New");
  EXPECT_TRUE(waitFor([&] { return frontSheetWindow() && windowText(frontSheetWindow()->handle()) == "Untitled-1"; }));
}

}  // namespace
}  // namespace qw::testing

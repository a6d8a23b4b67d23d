// What an alert or file dialog does to the palettes and the modal flag while it is up, and
// the text file's open dialog, answered with Cancel.
#include "inhouse/modal_scope.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "inhouse/text_file.h"
#include "support/windows/test_application.h"

namespace qw {
namespace {

using testing::TestApplication;
using testing::TestWindow;
using testing::WindowOptions;

struct Palettes {
  explicit Palettes(TestApplication& app) {
    for (auto* palette : {&first, &second, &hidden}) {
      *palette = app.openWindow(WindowOptions{.name = "Palette", .floating = true});
      app.desktop()->addFloating(*palette);
    }
    ShowWindow(hidden->handle(), SW_HIDE);
  }
  // Which of the three show, in order.
  std::vector<bool> visible() const {
    return {IsWindowVisible(first->handle()) != 0, IsWindowVisible(second->handle()) != 0,
            IsWindowVisible(hidden->handle()) != 0};
  }
  std::shared_ptr<TestWindow> first, second, hidden;
};

TEST(ModalScopeTest, HidesTheShowingPalettesAndRestoresTheEarlierFlag) {
  TestApplication app(testing::recordingOptions());
  Palettes palettes(app);
  {
    const ModalScope scope(app.desktop());
    EXPECT_TRUE(app.desktop()->isModal());
    EXPECT_EQ(palettes.visible(), (std::vector<bool>{false, false, false}));
  }
  EXPECT_FALSE(app.desktop()->isModal());
  EXPECT_EQ(palettes.visible(), (std::vector<bool>{true, true, false}));

  // An alert over a modal editor leaves the editor's flag set.
  app.desktop()->setModal(true);
  { const ModalScope scope(app.desktop()); }
  EXPECT_TRUE(app.desktop()->isModal());

  // A palette closed while the scope lives is not brought back.
  app.desktop()->setModal(false);
  {
    const ModalScope scope(app.desktop());
    (void)app.desktop()->removeFloating(*palettes.second);
    palettes.second->dismiss();
    palettes.second.reset();
  }
  EXPECT_TRUE(IsWindowVisible(palettes.first->handle()));
}

// What the dialog saw while it was up, then Cancel.
bool sawModal = false;
bool sawPaletteVisible = true;
Desktop* dialogDesktop = nullptr;
HWND dialogPalette = nullptr;

BOOL CALLBACK findDialog(HWND window, LPARAM found) {
  char name[16] = {};
  GetClassNameA(window, name, sizeof name);
  if (std::string(name) != "#32770" || !IsWindowVisible(window)) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

void CALLBACK cancelDialog(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND dialog = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), findDialog, reinterpret_cast<LPARAM>(&dialog));
  if (dialog == nullptr) return;
  KillTimer(nullptr, timer);
  sawModal = dialogDesktop->isModal();
  sawPaletteVisible = IsWindowVisible(dialogPalette) != 0;
  PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
}

TEST(TextFileTest, TheOpenDialogKeepsPalettesAwayAndCancelChangesNothing) {
  TestApplication app(testing::recordingOptions());
  Palettes palettes(app);
  dialogDesktop = app.desktop();
  dialogPalette = palettes.first->handle();
  TextFile file("C:\\Site\\a.css");
  EXPECT_FALSE(file.reportsErrors());
  SetTimer(nullptr, 0, 100, cancelDialog);
  EXPECT_FALSE(file.chooseFile(File::textFilters()));
  EXPECT_TRUE(sawModal);
  EXPECT_FALSE(sawPaletteVisible);
  EXPECT_EQ(file.specification(), "C:\\Site\\a.css");
  EXPECT_FALSE(app.desktop()->isModal());
  EXPECT_EQ(palettes.visible(), (std::vector<bool>{true, true, false}));
}

TEST(TextFileTest, AReferenceGivesAFileOfItsPath) {
  const TextFile file(FileReference("C:\\Sheets\\site.css"));
  EXPECT_EQ(file.specification(), "C:\\Sheets\\site.css");
  EXPECT_EQ(file.kind(), FileKind::Text);
}

}  // namespace
}  // namespace qw

// The browser and document list editors on real windows, run modally as the Preview menu
// runs them and driven with real input: keys in the list, clicks on the buttons.
#include "preview/list_editor.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "framework/controls/scroll_list.h"
#include "support/windows/test_application.h"

namespace qw::testing {
namespace {

using References = std::vector<FileReference>;

References references(std::initializer_list<const char*> paths) {
  References list;
  for (const char* path : paths) list.emplace_back(path);
  return list;
}

// What the user does while an editor runs: steps taken from a timer of its loop, each once
// the input of the one before has been handled; a step answers false to be tried again at
// the next tick. An editor still open after about ten seconds is closed, so that a fault
// cannot hang the run.
std::vector<std::function<bool()>> script;
std::weak_ptr<Window> running;
int ticks = 0;
void CALLBACK onTick(HWND, UINT, UINT_PTR, DWORD) {
  if (++ticks > 200)
    if (auto editor = running.lock()) (void)editor->closeWindow();
  if (script.empty() || HIWORD(GetQueueStatus(QS_INPUT)) != 0) return;
  if (script.front()()) script.erase(script.begin());
}

class ListEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program is the active one before the editor opens, as it is when a menu runs it.
    ASSERT_TRUE(main->open());
    ASSERT_TRUE(palette->open());
    SetForegroundWindow(main->handle());
    ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == main->handle(); }));
    ASSERT_TRUE(waitFor([] { return application()->isForeground(); }));
    timer = SetTimer(nullptr, 0, 50, onTick);
  }
  void TearDown() override {
    KillTimer(nullptr, timer);
    script.clear();
    (void)palette->closeWindow();
    (void)main->closeWindow();
  }

  std::shared_ptr<ListEditor> makeEditor(const ListEditorKind& kind, References entries) {
    auto editor = std::make_shared<ListEditor>(kind, std::move(entries), [this](Window&, const FileFilters& filters) {
      offered = filters;
      std::optional<std::string> next;
      if (!chosen.empty()) {
        next = chosen.front();
        chosen.erase(chosen.begin());
      }
      return next;
    });
    running = editor;
    ticks = 0;
    return editor;
  }
  static std::function<bool()> click(Window& editor, const std::string& button) {
    return [&editor, button] {
      HWND control = editor.findItem(button)->handle();
      clickAt(control, centreOf(control));
      return true;
    };
  }
  static std::function<bool()> key(WORD vk) {
    return [vk] {
      typeKey(vk);
      return true;
    };
  }
  // Waits for the editor to show, then looks at it.
  static std::function<bool()> whenOpen(Window& editor, std::function<void()> look) {
    return [&editor, look] {
      if (!editor.isOpen() || GetForegroundWindow() != editor.handle()) return false;
      look();
      return true;
    };
  }
  static std::function<bool()> check(std::function<void()> look) {
    return [look] {
      look();
      return true;
    };
  }
  // Keeps the editor on the screen for a picture when QW_HOLD_MS is set.
  static std::function<bool()> hold() {
    return [until = DWORD(0)]() mutable {
      const char* milliseconds = std::getenv("QW_HOLD_MS");
      if (!milliseconds) return true;
      if (until == 0) until = GetTickCount() + std::strtoul(milliseconds, nullptr, 10);
      return GetTickCount() > until;
    };
  }
  static bool enabled(Window& editor, const std::string& button) {
    return IsWindowEnabled(editor.findItem(button)->handle());
  }

  TestApplication app;
  std::shared_ptr<Window> main =
      std::make_shared<Window>(Window::Options{.name = "Main", .location = {20, 20}, .child = false});
  std::shared_ptr<Window> palette = std::make_shared<Window>(
      Window::Options{.name = "Palette", .location = {500, 700}, .floating = true, .child = false});
  UINT_PTR timer = 0;
  std::vector<std::optional<std::string>> chosen;
  FileFilters offered;
};

TEST_F(ListEditorTest, AddsAndRemovesEntriesAndOkGivesTheList) {
  auto editor = makeEditor(browserListKind(), references({"C:\\A\\first.exe", "C:\\B\\second.exe"}));
  auto* list = editor->find<ScrollList>("Browser List");
  chosen = {std::nullopt, "C:\\Tools\\viewer.exe", "C:\\Tools\\viewer.exe"};
  bool paletteHidden = false;
  script = {
      whenOpen(*editor,
               [&] {
                 paletteHidden = !IsWindowVisible(palette->handle());
                 EXPECT_EQ(editor->title(), "Edit Browser List");
                 EXPECT_EQ(list->items(), (Rows{"first", "second"}));
                 EXPECT_EQ(list->selection(), (RowNumbers{2})) << "the last entry is selected";
                 EXPECT_TRUE(enabled(*editor, "Remove Browser"));
                 SetFocus(list->handle());
               }),
      key(VK_UP),
      click(*editor, "Remove Browser"),
      check([&] {
        EXPECT_EQ(editor->entries(), references({"C:\\B\\second.exe"}));
        EXPECT_EQ(list->items(), (Rows{"second"}));
        EXPECT_TRUE(list->selection().empty());
        EXPECT_FALSE(enabled(*editor, "Remove Browser"));
      }),
      // A cancelled open dialog adds nothing; the same program may be listed twice.
      click(*editor, "Add Browser"),
      check([&] { EXPECT_EQ(list->rowCount(), 1); }),
      click(*editor, "Add Browser"),
      click(*editor, "Add Browser"),
      check([&] {
        EXPECT_EQ(list->items(), (Rows{"second", "viewer", "viewer"}));
        EXPECT_EQ(list->selection(), (RowNumbers{3}));
        EXPECT_TRUE(enabled(*editor, "Remove Browser"));
      }),
      hold(),
      click(*editor, "OK"),
  };
  const auto edited = editor->edit();
  EXPECT_TRUE(script.empty()) << "the editor closed before the user was done";
  EXPECT_TRUE(paletteHidden);
  EXPECT_TRUE(IsWindowVisible(palette->handle())) << "the palette is back";
  EXPECT_EQ(offered, (FileFilters{{"Applications", "*.exe"}, {"All Files", "*.*"}}));
  ASSERT_TRUE(edited);
  EXPECT_EQ(*edited, references({"C:\\B\\second.exe", "C:\\Tools\\viewer.exe", "C:\\Tools\\viewer.exe"}));
}

TEST_F(ListEditorTest, AnEmptyListOffersNothingToRemoveAndCancelGivesNothing) {
  auto editor = makeEditor(documentListKind(), {});
  chosen = {"C:\\Site\\page.html"};
  script = {
      whenOpen(*editor,
               [&] {
                 EXPECT_EQ(editor->title(), "Edit Document List");
                 EXPECT_FALSE(enabled(*editor, "Remove Document"));
               }),
      click(*editor, "Add Document"),
      check([&] {
        EXPECT_EQ(editor->find<ScrollList>("Document List")->items(), (Rows{"page"}));
        EXPECT_TRUE(enabled(*editor, "Remove Document"));
      }),
      click(*editor, "Cancel"),
  };
  EXPECT_FALSE(editor->edit());
  EXPECT_TRUE(script.empty());
  EXPECT_TRUE(editor->canceled());
  EXPECT_EQ(offered, (FileFilters{{"HTML  Files", "*.HTML;*.HTM;*.ASP"}, {"All Files", "*.*"}}));
}

TEST_F(ListEditorTest, ClosingAnEditorAnyWayButOkCancelsIt) {
  for (const bool escape : {false, true}) {
    for (const ListEditorKind* kind : {&browserListKind(), &documentListKind()}) {
      SCOPED_TRACE(kind->title + (escape ? " Escape" : " Alt+F4"));
      auto editor = makeEditor(*kind, references({"C:\\A\\first.exe"}));
      chosen = {"C:\\Tools\\viewer.exe"};
      script = {
          whenOpen(*editor, [] {}),
          click(*editor, kind->addButton),
          check([&] { EXPECT_EQ(editor->entries().size(), 2u); }),
          [escape] {
            if (escape)
              typeKey(VK_ESCAPE);
            else
              typeChord(VK_MENU, VK_F4);
            return true;
          },
      };
      EXPECT_FALSE(editor->edit());
      EXPECT_TRUE(script.empty());
      EXPECT_LT(ticks, 200) << "the key did not close the editor";
      EXPECT_TRUE(editor->canceled());
    }
  }
}

}  // namespace
}  // namespace qw::testing

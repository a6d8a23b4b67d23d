// The system's open and save dialogs, answered the way a user would: a name typed into the
// dialog's name field and OK pressed, or Cancel.
#include "framework/media/file_dialogs.h"

#include <windows.h>

#include <commdlg.h>
#include <dlgs.h>
#include <gtest/gtest.h>

#include <string>

#include "base/text.h"

namespace qw {
namespace {

// What the dialog is to be answered with once it shows; an empty name means Cancel.
std::string answer;
bool answered = false;
// Whether the dialog answered last offered its "Open as read-only" check box.
bool offeredReadOnly = false;

BOOL CALLBACK findDialog(HWND window, LPARAM found) {
  char name[16] = {};
  GetClassNameA(window, name, sizeof name);
  if (std::string(name) != "#32770" || !IsWindowVisible(window)) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

void CALLBACK answerDialog(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND dialog = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), findDialog, reinterpret_cast<LPARAM>(&dialog));
  if (!dialog || answered) return;
  answered = true;
  KillTimer(nullptr, timer);
  const HWND readOnly = GetDlgItem(dialog, chx1);
  offeredReadOnly = readOnly && IsWindowVisible(readOnly);
  if (answer.empty()) {
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    return;
  }
  // The name field is an edit of its own, or the edit inside a combo box.
  HWND field = GetDlgItem(dialog, edt1);
  if (!field) field = GetDlgItem(dialog, cmb13);
  ASSERT_NE(field, nullptr);
  SetWindowTextA(field, answer.c_str());
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
}

void answerWith(std::string name) {
  answer = std::move(name);
  answered = false;
  SetTimer(nullptr, 0, 100, answerDialog);
}

class FileDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    folder_ = std::string(temp) + "qw-dialog-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(folder_.c_str(), nullptr);
    existing_ = folder_ + "\\there.css";
    HANDLE h = CreateFileA(existing_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    CloseHandle(h);
  }
  void TearDown() override {
    DeleteFileA(existing_.c_str());
    RemoveDirectoryA(folder_.c_str());
  }
  std::string folder_, existing_;
};

const FileFilters kStyleSheets{{"Style Sheets", "*.CSS"}, {"All Files", "*.*"}};

TEST_F(FileDialogTest, OpenGivesTheChosenPath) {
  answerWith(existing_);
  EXPECT_EQ(chooseFileToOpen(nullptr, kStyleSheets), existing_);
  // A file is opened to be edited and saved: a choice to open it read-only would be ignored.
  EXPECT_FALSE(offeredReadOnly);
  answerWith("");
  EXPECT_EQ(chooseFileToOpen(nullptr, kStyleSheets), std::nullopt);

  // A file takes the path only when the user confirms.
  File file(existing_);
  answerWith("");
  EXPECT_FALSE(file.getFile(nullptr, kStyleSheets));
  answerWith("");
  EXPECT_FALSE(file.putFile(nullptr, "untitled.css"));
  EXPECT_EQ(file.specification(), existing_);
  answerWith(folder_ + "\\other.css");
  EXPECT_TRUE(file.putFile(nullptr, "untitled.css"));
  EXPECT_EQ(file.specification(), folder_ + "\\other.css");
}

TEST_F(FileDialogTest, SaveAddsTheDefaultExtensionAndTakesLongInitialNames) {
  answerWith(folder_ + "\\new");
  const auto saved = chooseFileToSave(nullptr, "untitled", kStyleSheets);
  ASSERT_TRUE(saved);
  EXPECT_TRUE(equalsIgnoreCase(*saved, folder_ + "\\new.CSS")) << *saved;  // the system may fold the case
  // A starting name longer than the classic buffer is handed over whole, and Cancel answers nothing.
  answerWith("");
  EXPECT_EQ(chooseFileToSave(nullptr, std::string(600, 'a') + ".css", kStyleSheets), std::nullopt);
}

}  // namespace
}  // namespace qw

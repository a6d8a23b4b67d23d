// Starting the editor: the first start in the journey's process, and the shipped executable
// started as a user starts it, once and then again while it runs.
#include <gtest/gtest.h>

#include "base/messages.h"
#include "journey.h"

namespace qw::testing {
namespace {

TEST_F(Journey, FirstStart) {
  start();
  EXPECT_EQ(windowText(mainWindow().handle()), "Quillwork 1.8 Pro");
  EXPECT_TRUE(IsZoomed(mainWindow().handle()));
  std::vector<std::string> titles;
  const HMENU menus = GetMenu(mainWindow().handle());
  for (int i = 0; i < GetMenuItemCount(menus); ++i) {
    char title[64] = {};
    GetMenuStringA(menus, static_cast<UINT>(i), title, sizeof title, MF_BYPOSITION);
    titles.emplace_back(title);
  }
  EXPECT_EQ(titles,
            (std::vector<std::string>{"&File", "&Edit", "&Statement", "&Properties", "P&review", "&Windows", "&Help"}));
  for (const char* item : {"New", "Open", "Quit"}) EXPECT_TRUE(enabled(item)) << item;
  for (const char* item : {"Save", "Revert", "Link to", "Embed in", "Page Setup", "Print", "Edit Statement\xC9"})
    EXPECT_FALSE(enabled(item)) << item;
  EXPECT_TRUE(shown.empty() && launched.empty()) << "nothing is started";
  PostMessageA(mainWindow().handle(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(waitFor([&] { return !app().isActive(); })) << "closing the main window quits";
}

// The shipped program, started with a command line in a folder; its process.
PROCESS_INFORMATION startProgram(const std::string& arguments, const std::string& folder) {
  std::string commandLine = "\"" + programPath() + "\"" + (arguments.empty() ? "" : " " + arguments);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                      &process))
    ADD_FAILURE() << "the program did not start: " << GetLastError();
  return process;
}

// The visible top-level windows of a process.
std::vector<HWND> windowsOf(DWORD process) {
  std::vector<HWND> found;
  for (HWND window : topLevelWindows()) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == process && IsWindowVisible(window)) found.push_back(window);
  }
  return found;
}

// Waits for a condition without an application of the test's own.
bool poll(const std::function<bool()>& condition, DWORD milliseconds = 30000) {
  const DWORD start = GetTickCount();
  while (!condition()) {
    if (GetTickCount() - start > milliseconds) return false;
    Sleep(20);
  }
  return true;
}

bool endsWithin(const PROCESS_INFORMATION& process, DWORD milliseconds, DWORD* exitCode = nullptr) {
  if (WaitForSingleObject(process.hProcess, milliseconds) != WAIT_OBJECT_0) return false;
  if (exitCode) GetExitCodeProcess(process.hProcess, exitCode);
  return true;
}

void release(PROCESS_INFORMATION& process) {
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

TEST(ShippedProgramJourney, ASecondCopyHandsOverAndEnds) {
  TemporaryFolder folder;
  PROCESS_INFORMATION first = startProgram("", folder.path());
  HWND main = nullptr;
  ASSERT_TRUE(poll([&] {
    main = FindWindowA("Quillwork 1.8MainWindow", nullptr);
    return main != nullptr && IsWindowVisible(main);
  })) << "the editor's main window comes up";
  EXPECT_EQ(windowText(main), "Quillwork 1.8 Pro");
  EXPECT_TRUE(IsZoomed(main));

  folder.file("b.css", "P {font-family: serif}\r\n");
  PROCESS_INFORMATION second = startProgram("b.css", folder.path());
  DWORD code = 1;
  EXPECT_TRUE(endsWithin(second, 30000, &code)) << "the second copy ends at once";
  EXPECT_EQ(code, 0u);
  EXPECT_TRUE(windowsOf(second.dwProcessId).empty());
  release(second);

  // A path that no global atom can hold is not handed over; the user is told.
  PROCESS_INFORMATION third = startProgram(std::string(300, 'x') + ".css", folder.path());
  HWND box = nullptr;
  ASSERT_TRUE(poll([&] {
    const auto shown = windowsOf(third.dwProcessId);
    box = shown.empty() ? nullptr : shown.front();
    return box != nullptr;
  }));
  std::string message;
  for (HWND child : childWindows(box))
    if (windowText(child).size() > message.size()) message = windowText(child);
  EXPECT_NE(message.find("can't open the style sheet"), std::string::npos) << message;
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(endsWithin(third, 30000, &code));
  EXPECT_EQ(code, 1u);
  release(third);

  EXPECT_TRUE(IsZoomed(main)) << "the running copy stays maximised";
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_TRUE(endsWithin(first, 30000)) << "closing the main window quits";
  release(first);
}

}  // namespace
}  // namespace qw::testing

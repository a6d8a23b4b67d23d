// The handles of the programs the editor starts.
#include <gtest/gtest.h>

#include <string>

#include "framework/app/environment.h"

namespace qw {
namespace {

bool isOpen(HANDLE handle) {
  DWORD flags = 0;
  return GetHandleInformation(handle, &flags) != FALSE;
}

HANDLE duplicate(HANDLE handle) {
  HANDLE copy = nullptr;
  DuplicateHandle(GetCurrentProcess(), handle, GetCurrentProcess(), &copy, 0, FALSE, DUPLICATE_SAME_ACCESS);
  return copy;
}

TEST(StartedProcess, ClosesTheHandlesOfTheProcessStartedAndNoOther) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  std::string line = "cmd.exe /c exit";
  ASSERT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started));
  releaseStartedProcess(started);
  EXPECT_FALSE(isOpen(started.hProcess));
  EXPECT_FALSE(isOpen(started.hThread));

  // What a start of a program of the host reports: values from elsewhere, which may name
  // handles of this process, even a process and a thread, with identities of no such.
  const HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  const HANDLE process = duplicate(GetCurrentProcess()), thread = duplicate(GetCurrentThread());
  const PROCESS_INFORMATION kReported[] = {
      {event, event, 0, 0},
      {event, event, 7618776, 7618768},
      {process, thread, 0, 0},
      {process, thread, GetCurrentProcessId() + 4, GetCurrentThreadId() + 4},
      {nullptr, thread, 0, GetCurrentThreadId() + 4},
  };
  for (const PROCESS_INFORMATION& reported : kReported) {
    releaseStartedProcess(reported);
    EXPECT_TRUE(isOpen(event) && isOpen(process) && isOpen(thread))
        << reported.dwProcessId << " " << reported.dwThreadId;
  }
  for (const HANDLE handle : {event, process, thread}) CloseHandle(handle);
}

}  // namespace
}  // namespace qw

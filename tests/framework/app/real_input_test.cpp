// Real keys, sent through the system's input queue, reach a real edit control.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Pumps messages until the condition holds or about ten seconds have passed.
template <typename Condition>
bool waitFor(Condition condition) {
  const DWORD start = GetTickCount();
  while (!condition()) {
    if (GetTickCount() - start > 10000) return false;
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
  return true;
}

std::string textOf(HWND window) {
  char buffer[256] = {};
  GetWindowTextA(window, buffer, sizeof buffer);
  return buffer;
}

void typeKey(WORD key) {
  INPUT inputs[2] = {};
  inputs[0].type = INPUT_KEYBOARD;
  inputs[0].ki.wVk = key;
  inputs[1] = inputs[0];
  inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
  ASSERT_EQ(SendInput(2, inputs, sizeof(INPUT)), 2u);
}

TEST(RealInput, TypedKeysReachAnEditControl) {
  HWND frame = CreateWindowExA(0, "STATIC", "Input", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 120, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(frame, nullptr);
  HWND edit = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "", WS_CHILD | WS_VISIBLE, 10, 10, 200, 24, frame, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(edit, nullptr);
  SetForegroundWindow(frame);
  SetFocus(edit);
  ASSERT_TRUE(waitFor([&] { return GetFocus() == edit; }));

  for (WORD key : {WORD('C'), WORD('S'), WORD('S')}) typeKey(key);
  EXPECT_TRUE(waitFor([&] { return textOf(edit) == "css"; })) << "the control holds \"" << textOf(edit) << '"';
  DestroyWindow(frame);
}

}  // namespace

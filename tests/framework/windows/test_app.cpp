#include "test_app.h"

#include <cstdlib>
#include <vector>

namespace qw::testing {

namespace {
Environment testEnvironment() {
  Environment environment;
  environment.idleMilliseconds = 10;
  return environment;
}
}  // namespace

TestApplication::TestApplication() : Application("Quillwork Tests", testEnvironment()) { open(); }

TestApplication::~TestApplication() { close(); }

int TestApplication::nextId() {
  const int id = desktop()->uniqueId().value_or(0);
  desktop()->releaseId(id);
  return id;
}

bool waitFor(const std::function<bool()>& condition) {
  const DWORD start = GetTickCount();
  while (!condition()) {
    if (GetTickCount() - start > 10000) return false;
    if (Application* app = application(); !app || !app->run()) return condition();
  }
  return true;
}

namespace {
void addKey(std::vector<INPUT>& inputs, WORD vk, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = vk;
  input.ki.dwFlags = flags;
  inputs.push_back(input);
}
}  // namespace

void typeKey(WORD key, bool shift) {
  if (shift) return typeChord(VK_SHIFT, key);
  std::vector<INPUT> inputs;
  addKey(inputs, key, 0);
  addKey(inputs, key, KEYEVENTF_KEYUP);
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void typeChord(WORD modifier, WORD key) {
  std::vector<INPUT> inputs;
  addKey(inputs, modifier, 0);
  addKey(inputs, key, 0);
  addKey(inputs, key, KEYEVENTF_KEYUP);
  addKey(inputs, modifier, KEYEVENTF_KEYUP);
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void clickAt(HWND window, POINT client, bool twice) {
  ClientToScreen(window, &client);
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  std::vector<INPUT> inputs(twice ? 5 : 3);
  for (auto& input : inputs) {
    input.type = INPUT_MOUSE;
    input.mi.dx = client.x * 65536 / width + 1;
    input.mi.dy = client.y * 65536 / height + 1;
    input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE;
  }
  inputs[0].mi.dwFlags |= MOUSEEVENTF_MOVE;
  for (std::size_t i = 1; i < inputs.size(); ++i)
    inputs[i].mi.dwFlags |= i % 2 == 1 ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

std::string windowText(HWND window) {
  char buffer[512] = {};
  GetWindowTextA(window, buffer, sizeof buffer);
  return buffer;
}

void holdForPicture() {
  if (const char* hold = std::getenv("QW_HOLD_MS")) {
    const DWORD until = GetTickCount() + std::strtoul(hold, nullptr, 10);
    waitFor([&] { return GetTickCount() > until; });
  }
}

}  // namespace qw::testing

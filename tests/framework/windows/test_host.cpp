#include "test_host.h"

#include <algorithm>

namespace qw::testing {

namespace {
TestHost* current = nullptr;

// The code and kind with which a key message reaches the target.
std::optional<Key> checkKey(const Event& event) {
  if (event.message() == WM_CHAR) {
    if (event.wParam() == '\t') return std::nullopt;
    return Key{static_cast<int>(event.wParam()), KeyKind::Character};
  }
  static const std::pair<WPARAM, int> table[] = {
      {VK_CLEAR, Key::kClear},  {VK_ESCAPE, Key::kEscape}, {VK_RETURN, Key::kReturn}, {VK_LEFT, Key::kLeft},
      {VK_RIGHT, Key::kRight},  {VK_UP, Key::kUp},         {VK_DOWN, Key::kDown},     {VK_BACK, Key::kBackspace},
      {VK_TAB, Key::kTab},      {VK_DELETE, Key::kDelete}, {VK_PRIOR, Key::kPageUp},  {VK_NEXT, Key::kPageDown},
      {VK_HELP, Key::kHelp},    {VK_HOME, Key::kHome},     {VK_END, Key::kEnd},       {VK_F1, Key::kF1},
      {VK_INSERT, Key::kInsert}};
  for (const auto& [vk, code] : table)
    if (event.wParam() == vk) return Key{code, KeyKind::Special};
  return Key{0, KeyKind::Special};
}
}  // namespace

TestHost::TestHost() {
  current = this;
  setWindowHost(this);
  WNDCLASSA windowClass{};
  windowClass.style = CS_DBLCLKS | CS_OWNDC;
  windowClass.lpfnWndProc = &procedure;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = className();
  RegisterClassA(&windowClass);
}

TestHost::~TestHost() {
  for (const auto& window : std::vector(windows_)) (void)window->closeMainWindow();
  UnregisterClassA(className(), GetModuleHandleA(nullptr));
  setWindowHost(nullptr);
  current = nullptr;
}

void TestHost::addWindow(const std::shared_ptr<Window>& window) { windows_.push_back(window); }

void TestHost::removeWindow(Window& window) {
  std::erase_if(windows_, [&](const auto& w) { return w.get() == &window; });
  if (targetWindow_ == &window) targetWindow_ = nullptr, targetItem_ = nullptr;
}

void TestHost::removeFloating(Window& window) { std::erase(floating_, &window); }

Window* TestHost::mainWindow() const {
  for (const auto& w : windows_)
    if (w->isMainWindowClass()) return w.get();
  return nullptr;
}

Window* TestHost::frontWindow() const {
  for (HWND h = GetTopWindow(nullptr); h; h = GetWindow(h, GW_HWNDNEXT))
    for (const auto& w : windows_)
      if (w->handle() == h && !w->isFloating()) return w.get();
  for (const auto& w : windows_)
    if (!w->isFloating()) return w.get();
  return nullptr;
}

Window* TestHost::windowOf(HWND handle) const {
  for (HWND h = handle; h; h = GetParent(h))
    for (const auto& w : windows_)
      if (w->handle() == h) return w.get();
  return nullptr;
}

void TestHost::setTarget(Window* window, WindowItem* item) {
  targetWindow_ = window;
  targetItem_ = item;
}

void TestHost::keyDown(Event& event) {
  auto key = checkKey(event);
  if (!key) return;
  if (targetItem_) {
    auto pin = targetItem_->shared_from_this();
    targetItem_->keyDown(*key, event);
  } else if (targetWindow_) {
    auto pin = targetWindow_->shared_from_this();
    targetWindow_->keyDown(*key, event);
  }
}

void TestHost::doNextCommand() {
  MSG message;
  if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    return;
  }
  if (message.message == WM_QUIT) {
    running_ = false;
    return;
  }
  if (Window* w = windowOf(message.hwnd)) {
    auto pin = w->shared_from_this();
    if (w->pretranslate(message)) return;
  }
  TranslateMessage(&message);
  DispatchMessageA(&message);
}

LRESULT CALLBACK TestHost::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    void* object = create->lpCreateParams;
    if (create->dwExStyle & WS_EX_MDICHILD)
      object = reinterpret_cast<void*>(reinterpret_cast<MDICREATESTRUCTA*>(create->lpCreateParams)->lParam);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
  }
  return current ? current->route(window, message, wParam, lParam) : DefWindowProcA(window, message, wParam, lParam);
}

LRESULT TestHost::route(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Event event(handle, message, wParam, lParam);
  Window* w = windowOf(handle);
  if (!w) {
    // Still being created: the object bound at WM_NCCREATE gives the default procedure.
    if (auto* bound = reinterpret_cast<Window*>(GetWindowLongPtrA(handle, GWLP_USERDATA)))
      return bound->defaultProcedure(event);
    return DefWindowProcA(handle, message, wParam, lParam);
  }
  auto pin = w->shared_from_this();
  if ((message == WM_KEYDOWN || message == WM_CHAR) && wParam != 0x2C) {
    keyDown(event);
    return event.result();
  }
  if (message == WM_MDIACTIVATE) {
    if (Window* activated = windowOf(reinterpret_cast<HWND>(lParam)); activated && activated->handle() == handle)
      activated->hilite(true);
  }
  if (w->handleEvent(event)) return event.result();
  if (handle != w->handle())
    if (WindowItem* item = w->itemOfHandle(handle); item && item->originalProc())
      return CallWindowProcA(item->originalProc(), handle, message, wParam, lParam);
  if (handle != w->handle()) return DefWindowProcA(handle, message, wParam, lParam);
  return w->defaultProcedure(event);
}

bool waitFor(const std::function<bool()>& condition) {
  const DWORD start = GetTickCount();
  while (!condition()) {
    if (GetTickCount() - start > 10000) return false;
    windowHost().doNextCommand();
  }
  return true;
}

void typeKey(WORD key, bool shift) {
  std::vector<INPUT> inputs;
  auto add = [&](WORD vk, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.dwFlags = flags;
    inputs.push_back(input);
  };
  if (shift) add(VK_SHIFT, 0);
  add(key, 0);
  add(key, KEYEVENTF_KEYUP);
  if (shift) add(VK_SHIFT, KEYEVENTF_KEYUP);
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void clickAt(HWND window, POINT client) {
  ClientToScreen(window, &client);
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  INPUT inputs[3] = {};
  for (auto& input : inputs) {
    input.type = INPUT_MOUSE;
    input.mi.dx = client.x * 65536 / width + 1;
    input.mi.dy = client.y * 65536 / height + 1;
  }
  inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
  inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
  SendInput(3, inputs, sizeof(INPUT));
}

std::string windowText(HWND window) {
  char buffer[512] = {};
  GetWindowTextA(window, buffer, sizeof buffer);
  return buffer;
}

}  // namespace qw::testing

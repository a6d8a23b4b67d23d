#include "support/windows/input.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "framework/app/application.h"
#include "framework/app/environment.h"

namespace qw::testing {

namespace {

void addKey(std::vector<INPUT>& inputs, WORD vk, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = vk;
  input.ki.dwFlags = flags;
  inputs.push_back(input);
}

void send(std::vector<INPUT>& inputs) { SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)); }

// Every event carries its point, presses and releases too. The display moves the pointer
// behind the program's back now and then, back to where an earlier event left it; a press
// without a point of its own would land there, on another control or row.
INPUT mouseAt(POINT screen, DWORD buttons) {
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = screen.x * 65536 / width + 1;
  input.mi.dy = screen.y * 65536 / height + 1;
  input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | buttons;
  return input;
}

POINT onScreen(HWND window, POINT client) {
  ClientToScreen(window, &client);
  return client;
}

}  // namespace

bool waitFor(const std::function<bool()>& condition, DWORD milliseconds) {
  const DWORD start = GetTickCount();
  while (!condition()) {
    if (GetTickCount() - start > milliseconds) return false;
    Application* app = application();
    if (app == nullptr || !app->run()) return condition();
  }
  return true;
}

bool poll(const std::function<bool()>& condition, DWORD milliseconds) {
  const DWORD start = GetTickCount();
  while (!condition()) {
    if (GetTickCount() - start > milliseconds) return false;
    Sleep(5);
  }
  return true;
}

void settle() {
  (void)waitFor([] { return HIWORD(GetQueueStatus(QS_ALLINPUT)) == 0 && !(GetAsyncKeyState(VK_LBUTTON) & 0x8000); });
}

void typeKey(WORD key, bool shift) {
  if (shift) return typeChord(VK_SHIFT, key);
  std::vector<INPUT> inputs;
  addKey(inputs, key, 0);
  addKey(inputs, key, KEYEVENTF_KEYUP);
  send(inputs);
}

void typeChord(WORD modifier, WORD key) {
  std::vector<INPUT> inputs;
  addKey(inputs, modifier, 0);
  addKey(inputs, key, 0);
  addKey(inputs, key, KEYEVENTF_KEYUP);
  addKey(inputs, modifier, KEYEVENTF_KEYUP);
  send(inputs);
}

void typeText(std::string_view text) {
  for (const char c : text) {
    const SHORT scan = VkKeyScanA(c);
    if (scan != -1) {
      typeKey(LOBYTE(scan), (HIBYTE(scan) & 1) != 0);
      continue;
    }
    std::vector<INPUT> inputs(2);
    for (INPUT& input : inputs) {
      input.type = INPUT_KEYBOARD;
      input.ki.wScan = static_cast<unsigned char>(c);
      input.ki.dwFlags = KEYEVENTF_UNICODE;
    }
    inputs[1].ki.dwFlags |= KEYEVENTF_KEYUP;
    send(inputs);
  }
}

void focus(HWND control) {
  settle();
  SetFocus(control);
  EXPECT_TRUE(waitFor([&] { return GetFocus() == control; })) << "the control has the keyboard";
  settle();
}

void typeInto(HWND control, std::string_view text) {
  focus(control);
  typeText(text);
  settle();
}

void clickAt(HWND window, POINT client, bool twice) {
  const POINT at = onScreen(window, client);
  std::vector<INPUT> inputs{mouseAt(at, 0)};
  for (int i = 0; i < (twice ? 2 : 1); ++i) {
    inputs.push_back(mouseAt(at, MOUSEEVENTF_LEFTDOWN));
    inputs.push_back(mouseAt(at, MOUSEEVENTF_LEFTUP));
  }
  send(inputs);
}

void clickHolding(WORD key, HWND window, POINT client) {
  const POINT at = onScreen(window, client);
  std::vector<INPUT> inputs;
  addKey(inputs, key, 0);
  inputs.push_back(mouseAt(at, 0));
  inputs.push_back(mouseAt(at, MOUSEEVENTF_LEFTDOWN));
  inputs.push_back(mouseAt(at, MOUSEEVENTF_LEFTUP));
  addKey(inputs, key, KEYEVENTF_KEYUP);
  send(inputs);
}

void rightClickAt(HWND window, POINT client) {
  const POINT at = onScreen(window, client);
  std::vector<INPUT> inputs{mouseAt(at, 0), mouseAt(at, MOUSEEVENTF_RIGHTDOWN), mouseAt(at, MOUSEEVENTF_RIGHTUP)};
  send(inputs);
}

void mouseEvent(HWND window, POINT client, DWORD buttons) {
  std::vector<INPUT> inputs{mouseAt(onScreen(window, client), buttons)};
  send(inputs);
}

bool moveUntil(HWND window, POINT client, const std::function<bool()>& condition, DWORD milliseconds) {
  const DWORD start = GetTickCount();
  do {
    mouseEvent(window, client, 0);
    if (waitFor(condition, 1000)) return true;
  } while (GetTickCount() - start < milliseconds);
  return false;
}

POINT centreOf(HWND control) {
  RECT r{};
  GetClientRect(control, &r);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

POINT rowCentre(HWND list, int row) {
  RECT r{};
  SendMessageA(list, LB_GETITEMRECT, WPARAM(row - 1), reinterpret_cast<LPARAM>(&r));
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

std::vector<std::string> popupEntries(HWND box) {
  std::vector<std::string> entries;
  const LRESULT count = SendMessageA(box, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    std::string text(static_cast<std::size_t>(SendMessageA(box, CB_GETLBTEXTLEN, WPARAM(i), 0)) + 1, '\0');
    text.resize(
        static_cast<std::size_t>(SendMessageA(box, CB_GETLBTEXT, WPARAM(i), reinterpret_cast<LPARAM>(text.data()))));
    entries.push_back(std::move(text));
  }
  return entries;
}

bool chooseEntry(HWND box, std::string_view entry) {
  const std::vector<std::string> entries = popupEntries(box);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i] != entry) continue;
    SendMessageA(box, CB_SETCURSEL, WPARAM(i), 0);
    SendMessageA(GetParent(box), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(box), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(box));
    return true;
  }
  return false;
}

std::thread startDrag(HWND window, POINT from, POINT to, std::atomic<bool>& done) {
  ClientToScreen(window, &from);
  ClientToScreen(window, &to);
  std::vector<INPUT> press{mouseAt(from, 0), mouseAt(from, MOUSEEVENTF_LEFTDOWN)};
  send(press);
  done = false;
  // A list follows a drag in a loop of its own until the button is let go, so the moves and
  // the release come from a hand of their own, each once the pointer reached the last point.
  return std::thread([from, to, &done] {
    auto reach = [](POINT at) {
      for (int tries = 0; tries < 500; ++tries) {
        POINT now{};
        GetCursorPos(&now);
        if (now.x == at.x && now.y == at.y) return;
        Sleep(4);
      }
    };
    reach(from);
    constexpr int kSteps = 8;
    for (int step = 1; step <= kSteps; ++step) {
      const POINT at{from.x + (to.x - from.x) * step / kSteps, from.y + (to.y - from.y) * step / kSteps};
      std::vector<INPUT> move{mouseAt(at, 0)};
      send(move);
      reach(at);
    }
    std::vector<INPUT> release{mouseAt(to, MOUSEEVENTF_LEFTUP)};
    send(release);
    done = true;
  });
}

void dragFromTo(HWND window, POINT from, POINT to) {
  std::atomic<bool> done = false;
  std::thread hand = startDrag(window, from, to, done);
  (void)waitFor([&] { return done.load(); });
  hand.join();
  settle();
}

void moveMouseAway() {
  std::vector<INPUT> move{mouseAt({GetSystemMetrics(SM_CXSCREEN) - 2, GetSystemMetrics(SM_CYSCREEN) - 2}, 0)};
  send(move);
  settle();
}

bool startHostProgram(const char* program, std::string line) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(program, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return false;
  releaseStartedProcess(process);
  return true;
}

namespace {
// Starts the display's input tool with the arguments; false when it could not start.
bool startDisplayTool(const std::string& arguments) {
  return startHostProgram("Z:\\usr\\bin\\xdotool", "/usr/bin/xdotool " + arguments);
}
}  // namespace

bool clickOnDisplay(POINT screen, bool twice) {
  return startDisplayTool("mousemove " + std::to_string(screen.x) + " " + std::to_string(screen.y) +
                          (twice ? " click --repeat 2 --delay 80 1" : " click 1"));
}

bool dragOnDisplay(POINT from, POINT to) {
  const auto at = [](POINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
  // A hand's drag: pressed, moved in steps while held, let go where it ends.
  std::string moves = "mousemove " + at(from) + " mousedown 1";
  for (int step = 1; step <= 8; ++step)
    moves += " sleep 0.05 mousemove " + at({from.x + (to.x - from.x) * step / 8, from.y + (to.y - from.y) * step / 8});
  return startDisplayTool(moves + " sleep 0.1 mouseup 1");
}

bool keysOnDisplay(std::string_view keys) { return startDisplayTool("key --delay 100 " + std::string(keys)); }

bool keysOnDisplayAndWait(std::string_view keys, DWORD milliseconds) {
  // The host's shell marks the end with a file, since Wine does not tell when a host program ends.
  static int sent = 0;
  const std::string marker = "/tmp/qw-keys-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++sent);
  std::string windowsMarker = "Z:" + marker;
  std::replace(windowsMarker.begin(), windowsMarker.end(), '/', '\\');
  if (!startHostProgram("Z:\\bin\\sh", "/bin/sh -c \"/usr/bin/xdotool key --delay 100 " + std::string(keys) +
                                           "; touch " + marker + "\""))
    return false;
  if (!poll([&] { return GetFileAttributesA(windowsMarker.c_str()) != INVALID_FILE_ATTRIBUTES; }, milliseconds))
    return false;
  DeleteFileA(windowsMarker.c_str());
  return true;
}

std::string windowText(HWND window) {
  const int length = GetWindowTextLengthA(window);
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  text.resize(static_cast<std::size_t>(GetWindowTextA(window, text.data(), length + 1)));
  return text;
}

int pixelsUnlike(HWND window, const RECT& area, POINT outside) {
  HDC dc = GetDC(window);
  const COLORREF background = GetPixel(dc, outside.x, outside.y);
  int unlike = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) unlike += GetPixel(dc, x, y) != background;
  ReleaseDC(window, dc);
  return unlike;
}

namespace {
// The pixels of a rectangle of a device, row by row.
std::vector<COLORREF> pixelsOf(HDC source, const RECT& area) {
  const int width = area.right - area.left, height = area.bottom - area.top;
  HDC memory = CreateCompatibleDC(source);
  HBITMAP bitmap = CreateCompatibleBitmap(source, width, height);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, source, area.left, area.top, SRCCOPY);
  SelectObject(memory, old);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  std::vector<COLORREF> pixels(std::size_t(width) * height);
  GetDIBits(memory, bitmap, 0, height, pixels.data(), &info, DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  return pixels;
}
}  // namespace

bool shownOnScreen(HWND window, const RECT& area) {
  HDC own = GetDC(window);
  const std::vector<COLORREF> drawn = pixelsOf(own, area);
  ReleaseDC(window, own);
  RECT onScreen = area;
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&onScreen), 2);
  HDC screen = GetDC(nullptr);
  const std::vector<COLORREF> seen = pixelsOf(screen, onScreen);
  ReleaseDC(nullptr, screen);
  std::size_t unlike = 0;
  for (std::size_t i = 0; i < drawn.size(); ++i) unlike += drawn[i] != seen[i];
  return !drawn.empty() && unlike * 50 <= drawn.size();
}

std::string clipboardText() {
  std::string text;
  if (!OpenClipboard(nullptr)) return text;
  if (HANDLE data = GetClipboardData(CF_TEXT)) {
    if (const char* bytes = static_cast<const char*>(GlobalLock(data))) text = bytes;
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

void setClipboardText(std::string_view text) {
  if (!OpenClipboard(nullptr)) {
    ADD_FAILURE() << "the clipboard is held";
    return;
  }
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  auto* bytes = static_cast<char*>(GlobalLock(block));
  std::memcpy(bytes, text.data(), text.size());
  bytes[text.size()] = '\0';
  GlobalUnlock(block);
  SetClipboardData(CF_TEXT, block);
  CloseClipboard();
}

bool bringToFront(HWND window) {
  const HWND top = GetAncestor(window, GA_ROOT);
  SetForegroundWindow(top);
  return waitFor([top] { return GetForegroundWindow() == top; });
}

std::vector<std::string> listRows(HWND list) {
  std::vector<std::string> rows;
  const LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    std::string row(static_cast<std::size_t>(SendMessageA(list, LB_GETTEXTLEN, i, 0)) + 1, '\0');
    row.resize(static_cast<std::size_t>(SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(row.data()))));
    rows.push_back(row);
  }
  return rows;
}

namespace {

BOOL CALLBACK collect(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

}  // namespace

std::vector<HWND> childWindows(HWND window) {
  std::vector<HWND> found;
  EnumChildWindows(window, collect, reinterpret_cast<LPARAM>(&found));
  return found;
}

std::vector<HWND> topLevelWindows() {
  std::vector<HWND> found;
  EnumWindows(collect, reinterpret_cast<LPARAM>(&found));
  return found;
}

std::vector<HWND> threadWindows() {
  std::vector<HWND> found;
  EnumThreadWindows(GetCurrentThreadId(), collect, reinterpret_cast<LPARAM>(&found));
  return found;
}

HWND findChild(HWND parent, std::string_view className, std::string_view title) {
  for (HWND child : childWindows(parent)) {
    char name[64] = {};
    GetClassNameA(child, name, sizeof name);
    if (lstrcmpiA(name, std::string(className).c_str()) == 0 && windowText(child) == title) return child;
  }
  return nullptr;
}

void holdForPicture() {
  if (const char* hold = std::getenv("QW_HOLD_MS")) {
    const DWORD until = GetTickCount() + std::strtoul(hold, nullptr, 10);
    (void)waitFor([&] { return GetTickCount() > until; }, 600000);
  }
}

}  // namespace qw::testing

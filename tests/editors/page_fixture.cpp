#include "editors/page_fixture.h"

#include "framework/commands/commander.h"
#include "framework/controls/button.h"

namespace qw::testing {

namespace {

std::string classOf(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

std::vector<HWND> visibleChildren(HWND parent) {
  std::vector<HWND> children;
  for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
    if (IsWindowVisible(c)) children.push_back(c);
  return children;
}

RECT inParent(HWND child, HWND parent) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// An item shown on a page, where it is in the page's coordinates: a native control where
// its window is (a popup one line high), an item drawn by its view where its frame is.
struct Placed {
  const WindowItem* item;
  RECT where;
};

void shownItems(const View& view, HWND page, std::vector<Placed>& out) {
  for (const auto& item : view.content()) {
    if (!item->isVisible()) continue;
    if (const View* inner = const_cast<WindowItem&>(*item).asView()) {
      shownItems(*inner, page, out);
    } else if (item->handle()) {
      out.push_back({item.get(), inParent(item->handle(), page)});
    } else if (!dynamic_cast<const GroupBoxFake*>(item.get())) {
      // A frame drawn around others holds them; any other drawn item stands on its own.
      const Rect f = item->frame();
      RECT r{f.left, f.top, f.right, f.bottom};
      MapWindowPoints(view.handle(), page, reinterpret_cast<POINT*>(&r), 2);
      out.push_back({item.get(), r});
    }
  }
}

// A help text whose message is missing shows its bare key, which has no blank.
void expectHelpTexts(const View& view) {
  for (const auto& item : view.content()) {
    if (const View* inner = const_cast<WindowItem&>(*item).asView()) expectHelpTexts(*inner);
    if (!item->balloonHelp()) continue;
    const HelpMessage* message = item->balloonHelp()->chooseMessage();
    const auto* text = message ? std::get_if<std::string>(message) : nullptr;
    EXPECT_TRUE(text && text->find(' ') != std::string::npos) << item->name() << " has no help text";
  }
}

}  // namespace

namespace {

// Moves the mouse to a point of the screen and waits until it is there.
void moveMouse(POINT screen) {
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  INPUT move{};
  move.type = INPUT_MOUSE;
  move.mi.dx = screen.x * 65536 / width + 1;
  move.mi.dy = screen.y * 65536 / height + 1;
  move.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
  SendInput(1, &move, sizeof move);
  EXPECT_TRUE(waitFor([&] {
    POINT at;
    GetCursorPos(&at);
    return at.x == screen.x && at.y == screen.y;
  }));
}

}  // namespace

void PageTest::clickHere(HWND window, POINT client, bool twice) {
  // Away first: a press that the display places where the mouse was lands on nothing.
  moveMouse({1, 1});
  settle();
  POINT screen = client;
  ClientToScreen(window, &screen);
  moveMouse(screen);
  settle();
  // Each press carries the point too, so that it lands there even if the display moved the
  // mouse back meanwhile.
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  std::vector<INPUT> presses(twice ? 4 : 2);
  for (std::size_t i = 0; i < presses.size(); ++i) {
    presses[i].type = INPUT_MOUSE;
    presses[i].mi.dx = screen.x * 65536 / width + 1;
    presses[i].mi.dy = screen.y * 65536 / height + 1;
    presses[i].mi.dwFlags =
        MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | (i % 2 == 0 ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP);
  }
  SendInput(UINT(presses.size()), presses.data(), sizeof(INPUT));
  settle();
}

void PageTest::expectPageLaidOut() {
  EXPECT_EQ(page().frame().size(), kPageSize);
  std::vector<Placed> shown;
  shownItems(page(), page().handle(), shown);
  ASSERT_FALSE(shown.empty());
  std::vector<int> infoRights;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const RECT& r = shown[i].where;
    const std::string& name = shown[i].item->name();
    EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= kPageSize.width && r.bottom <= kPageSize.height)
        << name << " at " << r.left << "," << r.top << "-" << r.right << "," << r.bottom << " leaves the page";
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      RECT both;
      if (IntersectRect(&both, &r, &shown[j].where)) ADD_FAILURE() << name << " overlaps " << shown[j].item->name();
    }
    if (name.ends_with(" Info")) infoRights.push_back(r.right);
  }
  EXPECT_FALSE(infoRights.empty());
  for (int right : infoRights) EXPECT_EQ(right, infoRights.front()) << "a question button out of its column";
  expectHelpTexts(page());
}

void PageTest::clickIn(User& user, const std::string& item) {
  auto target = std::make_shared<POINT>();
  const auto input = [target](DWORD flags) {
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dx = target->x * 65536 / width + 1;
    in.mi.dy = target->y * 65536 / height + 1;
    in.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | flags;
    return in;
  };
  user.then("move to " + item, [item, target, input] {
    HWND h = User::control(item);
    if (!h || !IsWindowEnabled(h) || !IsWindowVisible(h)) return false;
    RECT r;
    GetClientRect(h, &r);
    *target = {r.right / 2, r.bottom / 2};
    ClientToScreen(h, target.get());
    INPUT move = input(0);
    SendInput(1, &move, sizeof move);
    return true;
  });
  user.then("click " + item, [target, input] {
    POINT at;
    GetCursorPos(&at);
    if (at.x != target->x || at.y != target->y) return false;
    INPUT presses[2] = {input(MOUSEEVENTF_LEFTDOWN), input(MOUSEEVENTF_LEFTUP)};
    SendInput(2, presses, sizeof(INPUT));
    return true;
  });
  user.settle();
}

bool PageTest::clickUntil(HWND item, const std::function<bool()>& effect) {
  for (int tries = 0; tries < 3; ++tries) {
    click(item);
    const DWORD start = GetTickCount();
    while (!effect() && GetTickCount() - start < 3000)
      if (Application* running = application(); !running || !running->run()) break;
    if (effect()) return true;
  }
  return false;
}

void PageTest::clickRow(ScrollList& list, int n, bool control, bool twice) {
  RECT r;
  SendMessageA(list.handle(), LB_GETITEMRECT, WPARAM(n - 1), reinterpret_cast<LPARAM>(&r));
  INPUT key{};
  key.type = INPUT_KEYBOARD;
  key.ki.wVk = VK_CONTROL;
  if (control) SendInput(1, &key, sizeof key);
  clickHere(list.handle(), {(r.left + r.right) / 2, (r.top + r.bottom) / 2}, twice);
  key.ki.dwFlags = KEYEVENTF_KEYUP;
  if (control) SendInput(1, &key, sizeof key);
  // The list is done with the press once the row is selected, the button is up and what
  // the click posted has run.
  EXPECT_TRUE(waitFor([&] {
    const RowNumbers rows = list.selection();
    const Commander* commander = Commander::current();
    return std::find(rows.begin(), rows.end(), n) != rows.end() && !(GetAsyncKeyState(VK_LBUTTON) & 0x8000) &&
           !(commander && commander->hasDeferredCommands());
  }));
  settle();
}

void PageTest::expectFits(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  const auto children = visibleChildren(window);
  for (std::size_t i = 0; i < children.size(); ++i) {
    const RECT r = inParent(children[i], window);
    const std::string name = classOf(children[i]) + " \"" + windowText(children[i]) + "\"";
    EXPECT_TRUE(r.left >= client.left && r.top >= client.top && r.right <= client.right && r.bottom <= client.bottom)
        << name << " at " << r.left << "," << r.top << "-" << r.right << "," << r.bottom << " outside " << client.right
        << "x" << client.bottom;
    for (std::size_t j = i + 1; j < children.size(); ++j) {
      const RECT o = inParent(children[j], window);
      RECT both;
      // A frame drawn around others may hold them.
      const bool frame = (GetWindowLongA(children[i], GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX ||
                         (GetWindowLongA(children[j], GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
      if (!frame && IntersectRect(&both, &r, &o))
        ADD_FAILURE() << name << " overlaps " << classOf(children[j]) << " \"" << windowText(children[j]) << "\"";
    }
    if (classOf(children[i]) != "ComboBox" && classOf(children[i]) != "Edit" && classOf(children[i]) != "ListBox")
      expectFits(children[i]);
  }
}

}  // namespace qw::testing

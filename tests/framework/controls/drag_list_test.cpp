// Rows dragged to a new place with the real mouse, and where a drop puts them.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "framework/app/application.h"
#include "framework/controls/drag_scroll_list.h"
#include "framework/windows/window.h"
#include "support/windows/test_application.h"

namespace qw::testing {
namespace {

class ListWindow : public Window {
 public:
  ListWindow()
      : Window({.name = "Rows",
                .title = "Rows",
                .location = {60, 60},
                .size = {260, 220},
                .child = false,
                .hasMenubar = false,
                .border = WindowBorder::dialog()}) {
    list = &view().add<KvDragScrollList>(
        "Group List", {.frame = {10, 10, 200, 180}, .items = {"a", "b", "c", "d", "e"}, .multiple = false});
    list->onMove([this] { moves.push_back(list->items()); });
  }
  KvDragScrollList* list;
  std::vector<Rows> moves;
};

class DragList : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window->open());
    ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == window->handle(); }));
  }
  void TearDown() override { (void)window->closeWindow(); }

  POINT rowCentre(int row) const { return qw::testing::rowCentre(window->list->handle(), row); }
  // Presses on one row and lets go over another point, the way a hand would: the list's
  // own loop follows the mouse while the button is held, so the moves come from another
  // thread once the press has been taken (the list holds the mouse then).
  void drag(POINT from, POINT to) {
    std::atomic<bool> letGo = false;
    HWND list = window->list->handle();
    const DWORD listThread = GetCurrentThreadId();
    std::thread hand([&, list, listThread] {
      const auto pressed = [&] {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        return GetGUIThreadInfo(listThread, &info) && info.hwndCapture == list;
      };
      for (int tries = 0; tries < 5000 && !pressed(); ++tries) Sleep(1);
      for (int step = 1; step <= 8; ++step) {
        mouseEvent(list, {from.x + (to.x - from.x) * step / 8, from.y + (to.y - from.y) * step / 8}, 0);
        Sleep(10);
      }
      mouseEvent(list, to, MOUSEEVENTF_LEFTUP);
      letGo = true;
    });
    mouseEvent(list, from, 0);
    mouseEvent(list, from, MOUSEEVENTF_LEFTDOWN);
    const bool done = waitFor([&] { return !(GetAsyncKeyState(VK_LBUTTON) & 0x8000) && letGo; });
    hand.join();
    settle();
    EXPECT_TRUE(done);
  }

  TestApplication app;
  std::shared_ptr<ListWindow> window = std::make_shared<ListWindow>();
};

TEST_F(DragList, WhileARowIsHeldTheWindowAnswersOtherThreads) {
  // Held for as long as the answer takes: a hand that holds the button for seconds must not
  // make the program look hung.
  HWND list = window->list->handle();
  const HWND frame = window->handle();
  const POINT row = rowCentre(2);
  const DWORD listThread = GetCurrentThreadId();
  std::atomic<bool> letGo = false, answered = false;
  std::thread hand([&] {
    const auto pressed = [&] {
      GUITHREADINFO info{};
      info.cbSize = sizeof info;
      return GetGUIThreadInfo(listThread, &info) && info.hwndCapture == list;
    };
    for (int tries = 0; tries < 5000 && !pressed(); ++tries) Sleep(1);
    DWORD_PTR result = 0;
    answered = SendMessageTimeoutA(frame, WM_NULL, 0, 0, SMTO_NORMAL, 2000, &result) != 0;
    mouseEvent(list, row, MOUSEEVENTF_LEFTUP);
    letGo = true;
  });
  mouseEvent(list, row, 0);
  mouseEvent(list, row, MOUSEEVENTF_LEFTDOWN);
  EXPECT_TRUE(waitFor([&] { return !(GetAsyncKeyState(VK_LBUTTON) & 0x8000) && letGo; }));
  hand.join();
  settle();
  EXPECT_TRUE(answered) << "the window answered while the button was held";
  EXPECT_EQ(window->list->items(), (Rows{"a", "b", "c", "d", "e"})) << "a press let go where it was moves nothing";
}

TEST_F(DragList, ADraggedRowLandsBelowTheRowUnderTheMouse) {
  drag(rowCentre(2), rowCentre(4));
  ASSERT_EQ(window->moves.size(), 1u) << "the move behaviour runs once";
  EXPECT_EQ(window->list->items(), (Rows{"a", "c", "d", "b", "e"}));
  EXPECT_EQ(window->list->selection(), (RowNumbers{4}));

  drag(rowCentre(4), rowCentre(2));
  EXPECT_EQ(window->list->items(), (Rows{"a", "c", "b", "d", "e"}));
  EXPECT_EQ(window->list->selection(), (RowNumbers{3}));

  // Just above the first row: the dragged row becomes the first.
  const POINT top = rowCentre(1);
  drag(rowCentre(3), {top.x, top.y - 10});
  EXPECT_EQ(window->list->items(), (Rows{"b", "a", "c", "d", "e"}));
  EXPECT_EQ(window->list->selection(), (RowNumbers{1}));
}

TEST_F(DragList, TheRowsAreInTheSystemFont) {
  HWND list = window->list->handle();
  EXPECT_EQ(SendMessageA(list, WM_GETFONT, 0, 0), 0) << "no font of its own";
  const HDC dc = GetDC(list);
  const HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
  TEXTMETRICA system{};
  GetTextMetricsA(dc, &system);
  SelectObject(dc, old);
  ReleaseDC(list, dc);
  EXPECT_EQ(window->list->rowHeight(), system.tmHeight);
}

TEST_F(DragList, SmallMovesAndTheScrollBarsBandMoveNothing) {
  const POINT second = rowCentre(2);
  drag(second, {second.x, second.y + 2});
  EXPECT_TRUE(window->moves.empty());
  EXPECT_EQ(window->list->items(), (Rows{"a", "b", "c", "d", "e"}));

  // The band along the right edge where a scroll bar would be: the press is the list's own
  // and drags no row, however far the mouse goes.
  RECT client{};
  GetClientRect(window->list->handle(), &client);
  const POINT third = rowCentre(3);
  drag({client.right - 6, third.y}, rowCentre(5));
  EXPECT_TRUE(window->moves.empty());
  EXPECT_EQ(window->list->items(), (Rows{"a", "b", "c", "d", "e"}));

  EXPECT_EQ(window->list->whichItem({-5, 4}), 0) << "above the rows";
  EXPECT_EQ(window->list->whichItem({1000, 4}), 5) << "below the rows";
  window->list->setItems({});
  EXPECT_EQ(window->list->whichItem({5, 4}), 0) << "an empty list";
}

// The thumb dragged to the bottom of a list of more rows than a 16-bit number counts shows
// the last rows, while dragging and once let go; so does a drag back to the middle.
TEST_F(DragList, TheThumbReachesEveryRowOfALongList) {
  Rows rows;
  for (int i = 1; i <= 100000; ++i) rows.push_back("row " + std::to_string(i));
  window->list->setItems(rows);
  const HWND list = window->list->handle();
  RECT client{};
  GetClientRect(list, &client);
  const int visible = int(client.bottom / SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
  const int bar = client.right + GetSystemMetrics(SM_CXVSCROLL) / 2;
  const int arrow = GetSystemMetrics(SM_CYVSCROLL);
  const auto top = [&] { return int(SendMessageA(list, LB_GETTOPINDEX, 0, 0)) + 1; };
  drag({bar, arrow + 3}, {bar, client.bottom - 2});
  EXPECT_GE(top(), 100000 - visible) << "the last rows show";
  EXPECT_TRUE(window->moves.empty());
  drag({bar, client.bottom - arrow - 3}, {bar, client.bottom / 2});
  EXPECT_GT(top(), 40000);
  EXPECT_LT(top(), 60000);
}

// While a row is dragged the list's owner hears nothing: the press reports itself once it
// has ended, as a click after a small move or a quick click, and a drop through the move.
TEST_F(DragList, ThePressReportsOnlyOnceTheButtonIsUp) {
  std::vector<bool> heldAtClick;
  window->list->onClick([&] { heldAtClick.push_back((GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0); });
  drag(rowCentre(2), rowCentre(4));
  EXPECT_EQ(window->list->items(), (Rows{"a", "c", "d", "b", "e"}));
  for (const bool held : heldAtClick) EXPECT_FALSE(held) << "a click during the drag";
  ASSERT_EQ(window->moves.size(), 1u);

  heldAtClick.clear();
  const POINT first = rowCentre(1);
  drag(first, {first.x, first.y + 2});
  EXPECT_EQ(window->list->selection(), (RowNumbers{1}));
  EXPECT_FALSE(heldAtClick.empty()) << "a small move is a click";
  for (const bool held : heldAtClick) EXPECT_FALSE(held) << "a click while the button was held";
  EXPECT_EQ(window->moves.size(), 1u);
}

}  // namespace
}  // namespace qw::testing

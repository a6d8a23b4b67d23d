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

RECT drawnAt(const WindowItem& item, const View& view, HWND page) {
  const Rect f = item.frame();
  RECT r{f.left, f.top, f.right, f.bottom};
  MapWindowPoints(view.handle(), page, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

void shownItems(const View& view, HWND page, std::vector<Placed>& out) {
  for (const auto& item : view.content()) {
    if (!item->isVisible()) continue;
    if (const View* inner = const_cast<WindowItem&>(*item).asView()) {
      shownItems(*inner, page, out);
    } else if (item->handle()) {
      out.push_back({item.get(), inParent(item->handle(), page)});
    } else if (!dynamic_cast<const GroupBoxFake*>(item.get())) {
      // A frame drawn around others holds them; any other drawn item stands on its own.
      out.push_back({item.get(), drawnAt(*item, view, page)});
    }
  }
}

// The frames drawn around groups of rows, in the page's coordinates.
void shownFrames(const View& view, HWND page, std::vector<RECT>& out) {
  for (const auto& item : view.content()) {
    if (!item->isVisible()) continue;
    if (const View* inner = const_cast<WindowItem&>(*item).asView())
      shownFrames(*inner, page, out);
    else if (dynamic_cast<const GroupBoxFake*>(item.get()))
      out.push_back(drawnAt(*item, view, page));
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

void PageTest::expectPageLaidOut() {
  EXPECT_EQ(page().frame().size(), kPageSize);
  std::vector<Placed> shown;
  shownItems(page(), page().handle(), shown);
  ASSERT_FALSE(shown.empty());
  std::vector<RECT> frames;
  shownFrames(page(), page().handle(), frames);
  // How far each question button stands from the right side of the frame that holds it, or
  // of the page for a row in no frame: the same on every row.
  std::vector<int> infoRights;
  const auto fromTheRight = [&](const RECT& button) {
    LONG side = kPageSize.width - kPageMargin;
    LONG narrowest = LONG_MAX;
    for (const RECT& f : frames)
      if (button.left >= f.left && button.right <= f.right && button.top >= f.top && button.bottom <= f.bottom &&
          f.right - f.left < narrowest) {
        narrowest = f.right - f.left;
        side = f.right;
      }
    return int(side - button.right);
  };
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const RECT& r = shown[i].where;
    const std::string& name = shown[i].item->name();
    EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= kPageSize.width && r.bottom <= kPageSize.height)
        << name << " at " << r.left << "," << r.top << "-" << r.right << "," << r.bottom << " leaves the page";
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      RECT both;
      if (IntersectRect(&both, &r, &shown[j].where)) ADD_FAILURE() << name << " overlaps " << shown[j].item->name();
    }
    if (name.ends_with(" Info")) infoRights.push_back(fromTheRight(r));
  }
  EXPECT_FALSE(infoRights.empty());
  for (int right : infoRights) EXPECT_EQ(right, infoRights.front()) << "a question button out of its column";
  expectHelpTexts(page());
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

void PageTest::clickRow(ScrollList& list, int n, bool twice) {
  settle();
  clickAt(list.handle(), rowCentre(list.handle(), n), twice);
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

void expectFits(HWND window) {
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

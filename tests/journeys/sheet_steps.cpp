#include "sheet_steps.h"

#include <commctrl.h>

#include <memory>

#include "base/text.h"
#include "editors/values/css_color_editing_view.h"
#include "editors/values/css_value_editing_view.h"
#include "framework/app/application.h"
#include "framework/app/desktop.h"
#include "framework/controls/tab_control.h"
#include "shell/style_sheet_window.h"
#include "shell/style_sheet_window_items.h"
#include "support/windows/input.h"
#include "support/windows/user_script.h"

namespace qw::testing {

Locator onPage(std::string item) {
  return [item]() -> WindowItem* {
    auto* window = dynamic_cast<StyleSheetWindow*>(documentWindow().get());
    auto* page = window ? dynamic_cast<View*>(window->currentEditingView()) : nullptr;
    return page && IsWindowVisible(page->handle()) ? page->findItem(item) : nullptr;
  };
}

Locator numberOf(Locator editor) {
  return partOf(std::move(editor), [](WindowItem& e) -> WindowItem* {
    auto* value = dynamic_cast<CssValueEditingView*>(&e);
    return value ? value->number() : nullptr;
  });
}
Locator chooserOf(Locator editor) {
  return partOf(std::move(editor), [](WindowItem& e) -> WindowItem* {
    auto* color = dynamic_cast<CssColorEditingView*>(&e);
    return color ? color->chooser() : nullptr;
  });
}

Step chooseTab(Page page) {
  auto clickedAt = std::make_shared<DWORD>(0);
  return [page, clickedAt] {
    auto* window = dynamic_cast<StyleSheetWindow*>(documentWindow().get());
    if (!window) return waitingFor("a style sheet window in front");
    const HWND tabs = window->tabs().handle();
    const LRESULT wanted = LRESULT(page) - 1, current = SendMessageA(tabs, TCM_GETCURSEL, 0, 0);
    if (GetFocus() != tabs) {
      // A click on the chosen tab when it is in sight, else on the first one that is; one
      // that the loaded machine lost is given again.
      if (*clickedAt != 0 && GetTickCount() - *clickedAt < 1000) return waitingFor("the keyboard in the tabs");
      // Wine's tab control may keep the keyboard where it was after a click on the chosen tab.
      if (*clickedAt != 0) {
        SetFocus(tabs);
        return false;
      }
      RECT shown{}, r{};
      GetClientRect(tabs, &shown);
      const LRESULT count = SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0);
      for (LRESULT tab = -1; tab < count; ++tab) {
        TabCtrl_GetItemRect(tabs, tab < 0 ? current : tab, &r);
        if (r.left >= shown.left && r.right <= shown.right && r.right > r.left) break;
      }
      clickAt(tabs, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
      *clickedAt = GetTickCount();
      return false;
    }
    if (current == wanted) {
      WindowItem* shown = window->currentEditingView();
      return (shown && IsWindowVisible(shown->handle())) || waitingFor("the page in sight");
    }
    typeKey(current < wanted ? VK_RIGHT : VK_LEFT);
    return false;
  };
}

Step chooseInFileMenu(std::string entry) {
  // The entry lit when the last key went, so that the next waits until the menu took it.
  auto lit = std::make_shared<int>(-2);
  return [entry = std::move(entry), lit] {
    const std::shared_ptr<DesktopWindow> main = desktop()->mainWindow();
    const HMENU file = main ? GetSubMenu(GetMenu(main->handle()), 0) : nullptr;
    if (file == nullptr) return waitingFor("the File menu");
    if (*lit == -2) {
      typeChord(VK_MENU, 'F');
      *lit = -1;
      return false;
    }
    int now = -1;
    for (int item = 0; item < GetMenuItemCount(file); ++item)
      if (GetMenuState(file, item, MF_BYPOSITION) & MF_HILITE) now = item;
    if (now == -1 || now == *lit) return waitingFor("the File menu's next entry lit");
    char title[64] = "";
    GetMenuStringA(file, now, title, sizeof title, MF_BYPOSITION);
    const std::string_view shown(title);
    if (shown.substr(0, shown.find('\t')) == entry) {
      typeKey(VK_RETURN);
      return true;
    }
    typeKey(VK_DOWN);
    *lit = now;
    return false;
  };
}

Step opens(Locator button, std::string dialog) {
  return clickFor(std::move(button), [dialog] { return frontWindow(dialog) != nullptr; });
}
Step closes(std::string dialog, std::string button) {
  return clickFor(inDialog(dialog, button), [dialog] { return frontWindow(dialog) == nullptr; });
}

Step clickRow(Locator list, int row, bool twice) {
  return [list = std::move(list), row, twice] {
    WindowItem* found = list();
    if (!isActive(found) || SendMessageA(found->handle(), LB_GETCOUNT, 0, 0) < row) return false;
    clickAt(found->handle(), rowCentre(found->handle(), row), twice);
    return true;
  };
}

Step selectStatement(std::string row) {
  auto click = clickRowOf(
      []() -> WindowItem* {
        auto* window = dynamic_cast<StyleSheetWindow*>(documentWindow().get());
        return window ? &window->statementList() : nullptr;
      },
      row);
  auto clickedAt = std::make_shared<DWORD>(0);
  return [row, click, clickedAt] {
    auto* window = dynamic_cast<StyleSheetWindow*>(documentWindow().get());
    if (window && windowText(window->nameField().handle()) == row) return true;
    if (*clickedAt != 0 && GetTickCount() - *clickedAt < 2000) return waitingFor(row + " to be selected");
    if (click()) *clickedAt = GetTickCount();
    return false;
  };
}

std::string valueText(WindowItem* editor) {
  auto* value = dynamic_cast<CssEditingView*>(editor);
  return value ? value->text() : "";
}

bool pageIsBlankAndGrey() {
  auto* window = dynamic_cast<StyleSheetWindow*>(documentWindow().get());
  auto* page = window ? window->currentEditingView() : nullptr;
  if (!page || !IsWindowVisible(page->handle())) return false;
  bool any = false;
  for (HWND child : childWindows(page->handle())) {
    char kind[32] = {};
    GetClassNameA(child, kind, sizeof kind);
    const bool field = lstrcmpiA(kind, "Edit") == 0, popup = lstrcmpiA(kind, "ComboBox") == 0;
    if (!field && !popup && lstrcmpiA(kind, "Button") != 0) continue;
    if (!IsWindowVisible(child)) continue;
    any = true;
    if (IsWindowEnabled(child)) return waitingFor(std::string(kind) + " \"" + windowText(child) + "\" to be grey");
    if (field && !trim(windowText(child)).empty())
      return waitingFor(std::string(kind) + " \"" + windowText(child) + "\" to be blank");
  }
  return any || waitingFor("a page with controls");
}

}  // namespace qw::testing

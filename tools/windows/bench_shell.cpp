// bench-shell: how the editor's window keeps up with a large style sheet, run by hand under
// Wine. It runs the whole editor in its own process and measures, for a sheet of 50 and of
// 5,000 rules: opening the sheet into its window, selecting a statement, one keystroke in the
// Value field, and cutting a statement until the window has painted; and, as the yardstick
// for opening, filling a bare list box with the same rows plus opening an empty sheet. Then,
// in the sheet of 5,000 rules whose first two rules set something on every page, for each of
// the 18 tabs: switching to it from the Value tab, and selecting a statement while it shows,
// each until the window has painted. Each figure is the best of a few runs, in milliseconds.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "framework/app/application_commander.h"
#include "framework/controls/tab_control.h"
#include "program.h"
#include "shell/css_main_window.h"
#include "shell/style_sheet_window.h"
#include "shell/style_sheet_window_items.h"
#include "shell/style_sheet_window_pages.h"

namespace {

using Clock = std::chrono::steady_clock;

double milliseconds(const std::function<void()>& work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double best(int runs, const std::function<double()>& measure) {
  double fastest = 1e300;
  for (int i = 0; i < runs; ++i) fastest = std::min(fastest, measure());
  return fastest;
}

std::string rules(int count) {
  std::string css;
  for (int i = 0; i < count; ++i)
    css += "H" + std::to_string(i) + ".c" + std::to_string(i) + " {color: red; margin-top: 1em}\r\n\r\n";
  return css;
}

// A rule that gives every property page something to show.
std::string fullRule(std::string_view selector) {
  return std::string(selector) +
         " {font-family: Arial, \"Times New Roman\", serif; font-size: 12pt; font-weight: bold; color: #336699;"
         " text-decoration: underline; text-transform: uppercase; text-align: center; line-height: 1.5;"
         " letter-spacing: 1px; background: #ffffcc url(paper.png) repeat-x; border: 2px solid navy;"
         " margin: 1em 2em; padding: 4px; display: block; white-space: pre; position: relative; top: 3px;"
         " width: 50%; float: left; text-shadow: 1px 1px 2px gray; page-break-before: always;"
         " cursor: pointer; content: \"[\" counter(item) \"] \"; quotes: \"<\" \">\";"
         " counter-increment: item; counter-reset: section 2}\r\n\r\n";
}

// Lets the windows paint and the deferred work run.
void drain() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

struct Figures {
  double open = 0, select = 0, keystroke = 0, cut = 0, bareList = 0;
};

void closeAll(qw::CssApplication& app) {
  for (const auto& window : app.styleSheetWindows()) (void)window->Window::dismiss(false);
  drain();
}

qw::StyleSheetWindow& openInWindow(qw::CssApplication& app, const std::string& path) {
  closeAll(app);
  (void)app.openSheet(path);
  drain();
  return dynamic_cast<qw::StyleSheetWindow&>(*app.styleSheetWindows().front());
}

// Selects row 1 or row 2 of the statement list, as a click does.
void selectRow(qw::StyleSheetWindow& window, int row) {
  const HWND list = window.statementList().handle();
  SendMessageA(list, LB_SETSEL, FALSE, -1);
  SendMessageA(list, LB_SETSEL, TRUE, row - 1);
  window.clickInStatementList(nullptr);
}

Figures measure(qw::CssApplication& app, const std::string& folder, int count) {
  const std::string path = folder + "\\bench" + std::to_string(count) + ".css";
  std::ofstream(path, std::ios::binary) << rules(count);
  const std::string empty = folder + "\\empty.css";
  std::ofstream(empty, std::ios::binary) << "";
  Figures f;

  f.open = best(3, [&] {
    closeAll(app);
    const double ms = milliseconds([&] { (void)app.openSheet(path); });
    drain();
    return ms;
  });

  f.bareList = best(3, [&] {
    closeAll(app);
    HWND list = CreateWindowExA(0, "LISTBOX", "", WS_CHILD | WS_VISIBLE | LBS_EXTENDEDSEL, 0, 0, 200, 400,
                                app.mainWindow()->handle(), nullptr, GetModuleHandleA(nullptr), nullptr);
    const double ms = milliseconds([&] {
      for (int i = 0; i < count; ++i) {
        const std::string row = "H" + std::to_string(i) + ".c" + std::to_string(i);
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
      }
      (void)app.openSheet(empty);
    });
    DestroyWindow(list);
    drain();
    return ms;
  });

  auto& window = openInWindow(app, path);
  int row = 1;
  f.select = best(5, [&] {
    row = row == 1 ? 2 : 1;
    const double ms = milliseconds([&] { selectRow(window, row); });
    drain();
    return ms;
  });

  window.showPage(qw::Page::Value);
  drain();
  const HWND value = window.valueField().handle();
  SetFocus(value);
  SendMessageA(value, EM_SETSEL, 1, 1);
  f.keystroke = best(5, [&] {
    const double ms = milliseconds([&] { SendMessageA(value, WM_CHAR, ' ', 0); });
    drain();
    return ms;
  });

  // Each cut is undone before the next, so that every run cuts from the whole sheet.
  f.cut = best(3, [&] {
    selectRow(window, 2);
    drain();
    const double ms = milliseconds([&] {
      window.cutStatement();
      drain();
    });
    app.commander()->undo();
    drain();
    return ms;
  });
  closeAll(app);
  return f;
}

struct PageFigures {
  std::string_view title;
  double show = 0, select = 0;
};

std::vector<PageFigures> measurePages(qw::CssApplication& app, const std::string& folder, int count) {
  const std::string path = folder + "\\pages" + std::to_string(count) + ".css";
  std::ofstream(path, std::ios::binary) << fullRule("P.first") << fullRule("P.second") << rules(count);
  auto& window = openInWindow(app, path);
  selectRow(window, 1);
  drain();
  std::vector<PageFigures> figures;
  for (const auto& tab : qw::pageTabs()) {
    PageFigures page{tab.title};
    page.show = best(5, [&] {
      window.showPage(qw::Page::Value);
      drain();
      return milliseconds([&] {
        window.showPage(tab.page);
        drain();
      });
    });
    int row = 1;
    page.select = best(5, [&] {
      row = row == 1 ? 2 : 1;
      return milliseconds([&] {
        selectRow(window, row);
        drain();
      });
    });
    figures.push_back(page);
  }
  closeAll(app);
  return figures;
}

}  // namespace

int main() {
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  const std::string folder = std::string(temp) + "qw-bench-shell-" + std::to_string(GetCurrentProcessId());
  std::filesystem::create_directories(folder);

  qw::CssApplication::Options options = qw::programOptions();
  options.splash = false;
  // Settings go to a memory store: the benchmark leaves the registry alone.
  options.settings = std::make_shared<qw::MemorySettingStore>();
  auto app = std::make_shared<qw::CssApplication>(std::move(options));
  app->open();
  drain();

  const Figures small = measure(*app, folder, 50);
  const Figures large = measure(*app, folder, 5000);
  std::printf("%-34s %10s %10s\n", "", "50 rules", "5000 rules");
  std::printf("%-34s %10.2f %10.2f\n", "open the sheet (ms)", small.open, large.open);
  std::printf("%-34s %10.2f %10.2f\n", "bare list box + empty sheet (ms)", small.bareList, large.bareList);
  std::printf("%-34s %10.2f %10.2f\n", "select a statement (ms)", small.select, large.select);
  std::printf("%-34s %10.2f %10.2f\n", "one keystroke in Value (ms)", small.keystroke, large.keystroke);
  std::printf("%-34s %10.2f %10.2f\n", "cut a statement (ms)", small.cut, large.cut);
  std::printf("open / yardstick at 5000: %.2f (at most 3)\n", large.open / large.bareList);
  std::printf("select 5000 / 50: %.2f, keystroke 5000 / 50: %.2f (each at most 2)\n", large.select / small.select,
              large.keystroke / small.keystroke);

  const auto pages = measurePages(*app, folder, 5000);
  std::printf("\n%-20s %12s %12s\n", "5000 rules, tab", "switch (ms)", "select (ms)");
  double slowestShow = 0, slowestSelect = 0;
  for (const auto& page : pages) {
    std::printf("%-20.*s %12.2f %12.2f\n", int(page.title.size()), page.title.data(), page.show, page.select);
    slowestShow = std::max(slowestShow, page.show);
    slowestSelect = std::max(slowestSelect, page.select);
  }
  std::printf("slowest: switch %.2f, select %.2f (each at most 100, felt as immediate)\n", slowestShow, slowestSelect);

  closeAll(*app);
  app->close();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return 0;
}

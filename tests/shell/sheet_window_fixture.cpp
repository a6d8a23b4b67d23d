#include "sheet_window_fixture.h"

#include "base/text.h"
#include "framework/app/application.h"

namespace qw::testing {

namespace {

StyleSheetWindow* sheetWindow(MenuChoice& choice) { return dynamic_cast<StyleSheetWindow*>(choice.enabler.get()); }

MenuItemDefinition onWindow(std::string name, void (*act)(StyleSheetWindow&), std::string key = {}) {
  MenuItemDefinition item{.name = name, .title = name, .action = [act](MenuChoice& c) {
                            if (StyleSheetWindow* w = sheetWindow(c)) act(*w);
                          }};
  if (!key.empty()) item.shortcut = ctrl(key);
  return item;
}

MenuItemDefinition onTarget(std::string name, void (Responder::*act)(), std::string key = {}) {
  MenuItemDefinition item{.name = name, .title = name, .action = [act](MenuChoice&) {
                            if (auto responder = target()) ((*responder).*act)();
                          }};
  if (!key.empty()) item.shortcut = ctrl(key);
  return item;
}

}  // namespace

std::optional<MenuDefinition> sheetTestMenu(std::string_view name) {
  if (name == "File")
    return MenuDefinition{.name = "File",
                          .title = "File",
                          .items = {onWindow(
                                        "Close", [](StyleSheetWindow& w) { (void)w.close(); }, "W"),
                                    onWindow(
                                        "Save", [](StyleSheetWindow& w) { w.save(); }, "S"),
                                    onWindow("Save As", [](StyleSheetWindow& w) { w.saveAs(); }),
                                    onWindow("Revert", [](StyleSheetWindow& w) { w.revert(); }),
                                    onWindow("Link to", [](StyleSheetWindow& w) { w.linkToStyleSheet(); }),
                                    onWindow("Embed in", [](StyleSheetWindow& w) { w.embedStyleSheet(); })}};
  if (name == "Edit")
    return MenuDefinition{.name = "Edit",
                          .title = "Edit",
                          .items = {{.name = "Undo",
                                     .title = "Undo",
                                     .shortcut = ctrl("Z"),
                                     .action = [](MenuChoice&) { (void)static_cast<Commander&>(*commander()).undo(); }},
                                    onTarget("Cut", &Responder::cut, "X"),
                                    onTarget("Copy", &Responder::copy, "C"),
                                    onTarget("Paste", &Responder::paste, "V"),
                                    onTarget("Clear", &Responder::clear),
                                    onTarget("Duplicate", &Responder::duplicate, "D"),
                                    onTarget("Select All", &Responder::selectAll)}};
  if (name == "Statement")
    return MenuDefinition{
        .name = "Statement",
        .title = "Statement",
        .items = {onWindow(
                      "New Statement\xC9", [](StyleSheetWindow& w) { w.newStatement(); }, "M"),
                  onWindow(
                      "Edit Statement\xC9", [](StyleSheetWindow& w) { w.editStatement(); }, "E"),
                  onWindow(
                      "Remove Statement", [](StyleSheetWindow& w) { w.removeStatement(); }, "R"),
                  separator(), onWindow("Change Statement\xC9", [](StyleSheetWindow& w) { w.changeStatement(); })}};
  if (name == "Properties") return propertiesMenu();
  if (name == "Preview")
    return MenuDefinition{.name = "Preview",
                          .title = "Preview",
                          .items = {onWindow("Preview Style", [](StyleSheetWindow& w) { w.previewStyle(); })}};
  return std::nullopt;
}

void SheetWindowTest::SetUp() {
  Menubar::install(sheetTestMenu, {"File", "Edit", "Statement", "Properties", "Preview"});
  app.setMdi(true);
  main = std::make_shared<MainToolbarWindow>([] {
    auto options = MainToolbarWindow::defaults();
    options.location = {0, 0};
    options.size = {760, 1000};
    return options;
  }());
  // No key or button is left down by a test before.
  INPUT ups[4] = {};
  const WORD keys[3] = {VK_CONTROL, VK_SHIFT, VK_MENU};
  for (int i = 0; i < 3; ++i) {
    ups[i].type = INPUT_KEYBOARD;
    ups[i].ki.wVk = keys[i];
    ups[i].ki.dwFlags = KEYEVENTF_KEYUP;
  }
  ups[3].type = INPUT_MOUSE;
  ups[3].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(4, ups, sizeof(INPUT));
  ASSERT_TRUE(main->open());
  // Input goes to the foreground window's thread.
  SetForegroundWindow(main->handle());
  ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == main->handle(); }));
  for (Page p : {Page::Preview, Page::Font, Page::TextStyle, Page::Margin})
    dialogs.parts.pages[p] = [](std::string name) { return std::make_shared<RecordingPage>(std::move(name)); };
}

void SheetWindowTest::TearDown() {
  // An answer that nothing asked for must not answer the next test's alert.
  stopAnswering();
  // Closed without the save question.
  for (const auto& window : dialogs.windows)
    if (window->isOpen()) (void)static_cast<Window&>(*window).closeWindow();
  (void)main->closeWindow();
  Window::setMenuBarFactory(nullptr);
}

std::shared_ptr<CssStyleSheet> SheetWindowTest::openSheet(std::string text, std::string path) {
  files.files[path] = std::move(text);
  auto sheet = std::make_shared<CssStyleSheet>(
      SheetServices{&dialogs, &files, &clipboard, static_cast<Commander*>(commander())}, int(sheets.size()) + 1);
  sheet->setFile(path);
  if (!sheet->open()) return nullptr;
  sheets.push_back(sheet);
  waitFor([&] { return frontWindow() == dialogs.window; });
  return sheet;
}

RecordingPage* SheetWindowTest::page(Page which) { return window().tabs().find<RecordingPage>(pageTab(which).item); }

bool SheetWindowTest::menuEnabled(std::string_view item) {
  auto* bar = dynamic_cast<Menubar*>(main->menubar());
  bar->updateMenus(Event());
  return bar->itemEnabled(item).value_or(false);
}

void SheetWindowTest::chooseMenu(std::string_view item) {
  auto* bar = dynamic_cast<Menubar*>(main->menubar());
  bar->updateMenus(Event());
  bar->chooseItem(item);
}

void SheetWindowTest::typeOver(EditText& field, std::string_view old, const std::string& text) {
  const std::string shown = field.text();
  const auto at = shown.find(old);
  ASSERT_NE(at, std::string::npos) << shown;
  field.setSelection({int(at), int(at + old.size())});
  typeText(text);
  settle();
  waitFor([&] { return field.text().find(text) != std::string::npos; });
}

POINT SheetWindowTest::centreOf(const WindowItem& item) {
  RECT r;
  GetWindowRect(item.handle(), &r);
  POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ScreenToClient(window().handle(), &p);
  return p;
}

void SheetWindowTest::clickRow(int row, bool twice) {
  RECT r{};
  SendMessageA(window().statementList().handle(), LB_GETITEMRECT, WPARAM(row - 1), LPARAM(&r));
  const POINT at{r.left + 10, (r.top + r.bottom) / 2};
  if (twice) {
    clickAt(window().statementList().handle(), at, true);
  } else {
    // Done when the fields show the row's statement.
    (void)clickUntil([&] { clickAt(window().statementList().handle(), at); },
                     [&] { return selected() == std::vector<int>{row} && selector() == rows()[std::size_t(row - 1)]; });
  }
  settle();
}

void SheetWindowTest::clickWithControl(HWND control, POINT client) { clickHolding(VK_CONTROL, control, client); }

bool SheetWindowTest::clickUntil(const std::function<void()>& click, const std::function<bool()>& done) {
  // A busy display may drop a click now and then; the user would click again.
  for (int attempt = 0; attempt < 3; ++attempt) {
    click();
    if (waitFor(done)) return true;
  }
  return false;
}

}  // namespace qw::testing

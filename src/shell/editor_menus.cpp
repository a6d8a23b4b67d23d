#include "shell/editor_menus.h"

#include "framework/app/application.h"
#include "framework/app/desktop.h"
#include "framework/menus/menu_text.h"
#include "framework/menus/menubar.h"
#include "framework/menus/standard_menus.h"
#include "framework/windows/window.h"
#include "shell/css_application.h"
#include "shell/palettes.h"
#include "shell/sheet_window_commands.h"
#include "shell/style_sheet_window.h"
#include "shell/style_sheet_window_pages.h"

namespace qw {

namespace {

const std::string kNewStatement = "New Statement\xC9";
const std::string kEditStatement = "Edit Statement\xC9";
const std::string kChangeStatement = "Change Statement\xC9";

// The File menu's own entries, separators included; the recent documents follow them.
constexpr std::size_t kFileStandardEntries = 15;
// The Windows menu's own entries; the window list follows them.
constexpr std::size_t kWindowsStandardEntries = 6;
// The one entry of each Preview submenu below its list.
constexpr std::size_t kSubmenuStandardEntries = 1;

SheetWindowCommands* frontSheetWindow() { return dynamic_cast<SheetWindowCommands*>(qw::documentWindow().get()); }

MenuAction onFront(void (SheetWindowCommands::*command)()) {
  return [command](MenuChoice&) {
    if (SheetWindowCommands* front = frontSheetWindow()) (front->*command)();
  };
}

MenuAction onTarget(void (Responder::*command)()) {
  return [command](MenuChoice&) {
    if (const std::shared_ptr<Responder> current = qw::target()) ((*current).*command)();
  };
}

MenuAction onApplication(void (*act)(CssApplication&)) {
  return [act](MenuChoice&) {
    if (CssApplication* app = cssApplication()) act(*app);
  };
}

// The preferences' Preview commands, with the application as their host.
MenuAction onPreferences(std::function<void(Preferences&, CssApplication&)> act) {
  return [act = std::move(act)](MenuChoice&) {
    if (CssApplication* app = cssApplication()) act(app->preferences(), *app);
  };
}

// Deletes the entries at positions [first, last], counted from 1, from the last backwards.
void deleteEntries(Menu& menu, std::size_t first, std::size_t last) {
  for (std::size_t position = last; position >= first && position > 0; --position)
    menu.deleteItem(static_cast<int>(position));
}

MenuDefinition fileMenu() {
  return {
      .name = "File",
      .title = "File",
      .character = "F",
      .items =
          {
              {.name = "New",
               .title = "New",
               .character = "N",
               .shortcut = ctrl("N"),
               .action = onApplication([](CssApplication& app) { (void)app.newDocument(); })},
              {.name = "Open", .title = "Open", .shortcut = ctrl("O"), .action = onApplication([](CssApplication& app) {
                                                                         (void)app.openStyleSheet();
                                                                       })},
              separator(),
              {.name = "Close",
               .title = "Close",
               .character = "W",
               .shortcut = ctrl("W"),
               .action = onFront(&SheetWindowCommands::closeWindow)},
              {.name = "Save", .title = "Save", .shortcut = ctrl("S"), .action = onFront(&SheetWindowCommands::save)},
              {.name = "Save As",
               .title = "Save As",
               .character = "A",
               .action = onFront(&SheetWindowCommands::saveAs)},
              {.name = "Revert", .title = "Revert", .action = onFront(&SheetWindowCommands::revert)},
              separator(),
              {.name = "Link to", .title = "Link To...", .action = onFront(&SheetWindowCommands::linkToStyleSheet)},
              {.name = "Embed in", .title = "Embed In...", .action = onFront(&SheetWindowCommands::embedStyleSheet)},
              separator(),
              // Nothing prints: these stay grey.
              {.name = "Page Setup", .title = "Page Setup"},
              {.name = "Print", .title = "Print"},
              separator(),
              {.name = "Quit", .title = "Exit", .character = "x", .action = onApplication([](CssApplication& app) {
                                                                    (void)app.quit();
                                                                  })},
          },
      .update = [](Menu& menu, MenuBar&, const Event&, bool modal) {
        if (modal) return;
        const auto& entries = menu.entries();
        for (std::size_t i = kFileStandardEntries; i < entries.size(); ++i)
          if (entries[i]) entries[i]->claim(true);
      }};
}

MenuDefinition editMenu() {
  return {
      .name = "Edit",
      .title = "Edit",
      .character = "E",
      .items = {
          {.name = "Undo",
           .title = "Undo",
           .shortcut = ctrl("Z"),
           .action =
               [](MenuChoice& choice) {
                 if (choice.enabler) choice.enabler->undo();
               }},
          separator(),
          {.name = "Cut", .title = "Cut", .shortcut = ctrl("X"), .action = onTarget(&Responder::cut)},
          {.name = "Copy",
           .title = "Copy",
           .character = "C",
           .shortcut = ctrl("C"),
           .action = onTarget(&Responder::copy)},
          {.name = "Paste",
           .title = "Paste",
           .character = "P",
           .shortcut = ctrl("V"),
           .action = onTarget(&Responder::paste)},
          {.name = "Clear", .title = "Clear", .action = onTarget(&Responder::clear)},
          separator(),
          {.name = "Duplicate", .title = "Duplicate", .shortcut = ctrl("D"), .action = onTarget(&Responder::duplicate)},
          {.name = "Select All", .title = "Select All", .character = "l", .action = onTarget(&Responder::selectAll)},
          separator(),
          // Kept for their place in the menu; nothing enables them.
          {.name = "Font", .title = "Font"},
          {.name = "Font Size", .title = "Font Size"},
          {.name = "Font Style", .title = "Font Style"},
      }};
}

MenuDefinition statementMenu() {
  return {.name = "Statement",
          .title = "Statement",
          .character = "S",
          .items = {
              {.name = kNewStatement,
               .title = "New Statement...",
               .shortcut = ctrl("M"),
               .action = onFront(&SheetWindowCommands::newStatement)},
              {.name = kEditStatement,
               .title = "Edit Statement...",
               .shortcut = ctrl("E"),
               .action = onFront(&SheetWindowCommands::editStatement)},
              {.name = "Remove Statement",
               .title = "Remove Statement",
               .shortcut = ctrl("R"),
               .action = onFront(&SheetWindowCommands::removeStatement)},
              separator(),
              {.name = kChangeStatement,
               .title = "Change Statement...",
               .action = onFront(&SheetWindowCommands::changeStatement)},
          }};
}

// The dynamic items of a Preview menu come first and are enabled while a style sheet window
// is in front.
void updatePreviewList(Menu& menu, bool modal) {
  if (modal) return;
  const bool sheetInFront = frontSheetWindow() != nullptr;
  const auto& entries = menu.entries();
  for (std::size_t i = 0; i + kSubmenuStandardEntries < entries.size(); ++i)
    if (entries[i]) entries[i]->claim(sheetInFront);
}

MenuDefinition previewBrowsersMenu() {
  return {.name = "Preview Browsers",
          .items = {{.name = "Edit Preview Browser List",
                     .title = "Edit Preview Browser List",
                     .action = onPreferences([](Preferences& p, CssApplication& app) { p.editBrowserList(app); })}},
          .update = [](Menu& menu, MenuBar&, const Event&, bool modal) { updatePreviewList(menu, modal); }};
}

MenuDefinition previewDocumentsMenu() {
  return {
      .name = "Preview Documents",
      .items = {{.name = "Edit Preview Document List",
                 .title = "Edit Preview Document List",
                 .action = onPreferences([](Preferences& p, CssApplication& app) { p.editPreviewDocumentList(app); })}},
      .update = [](Menu& menu, MenuBar&, const Event&, bool modal) { updatePreviewList(menu, modal); }};
}

MenuAction changeMode(std::string mode) {
  return onPreferences(
      [mode = std::move(mode)](Preferences& p, CssApplication& app) { p.changePreviewMode(mode, app); });
}

MenuDefinition previewMenu() {
  return {
      .name = "Preview",
      .title = "Preview",
      .character = "r",
      .items = {
          {.name = "Preview Style", .title = "Preview Style", .action = onFront(&SheetWindowCommands::previewStyle)},
          {.name = "Preview in Browser", .title = "Preview in Browser", .submenu = previewBrowsersMenu},
          separator(),
          {.name = "Current Properties", .title = "Current Properties", .action = changeMode("Current Properties")},
          {.name = "All Properties", .title = "All Properties", .action = changeMode("All Properties")},
          {.name = "Preview Using Document", .title = "Preview Using Document", .submenu = previewDocumentsMenu},
          separator(),
          {.name = "Preview Now", .title = "Preview Now", .action = onFront(&SheetWindowCommands::previewNow)},
      }};
}

MenuDefinition windowsMenu() {
  MenuDefinition menu = standardWindowsMenu();
  // The standard menu's Cascade is shown as "Tidy Windows", after the text palette's item.
  for (MenuItemDefinition& item : menu.items)
    if (item.name == "Cascade") item.title = "Tidy Windows";
  menu.items.insert(menu.items.begin(), {{.name = "Show Text Palette",
                                          .title = "Style Sheet Text",
                                          .action = onFront(&SheetWindowCommands::showTextPalette)},
                                         separator()});
  menu.update = [](Menu& menu, MenuBar& bar, const Event&, bool modal) {
    if (modal) return;
    deleteEntries(menu, kWindowsStandardEntries + 1, menu.entries().size());
    const CssApplication* app = cssApplication();
    if (app != nullptr) {
      for (const std::shared_ptr<Window>& window : app->styleSheetWindows()) {
        if (window->title().empty()) continue;
        if (menu.entries().size() == kWindowsStandardEntries)
          menu.insertItem(std::nullopt, static_cast<int>(menu.entries().size()));
        // Each item brings up its own window, whatever the others are called.
        std::weak_ptr<Window> weak = window;
        menu.insertItem(MenuItemDefinition{.name = std::string(window->name()),
                                           .title = escapeAmpersands(window->title()),
                                           .action =
                                               [weak](MenuChoice&) {
                                                 if (const auto shown = weak.lock()) shown->bringToFront();
                                               }},
                        static_cast<int>(menu.entries().size()));
      }
    }
    const auto& entries = menu.entries();
    for (std::size_t i = kWindowsStandardEntries; i < entries.size(); ++i)
      if (entries[i]) entries[i]->claim(true);
    updateStandardWindowsMenu(menu, bar);
  };
  return menu;
}

MenuAction helpPage(std::string (HelpLocations::*folder)() const, std::string page) {
  return [folder, page = std::move(page)](MenuChoice&) {
    if (CssApplication* app = cssApplication()) app->showHelp((app->helpLocations().*folder)() + page);
  };
}

MenuDefinition helpMenu() {
  const auto manual = &HelpLocations::helpFolder;
  return {.name = "Help",
          .title = "Help",
          .character = "H",
          .items = {
              {.name = "Open Assistant",
               .title = "Style Sheets Assistant",
               .action = onApplication([](CssApplication& app) { app.openAssistant(); })},
              separator(),
              {.name = "Contents",
               .title = "Manual Contents",
               .character = "C",
               .action = helpPage(manual, "Welcome.html")},
              separator(),
              {.name = "Overview",
               .title = "Quillwork Overview",
               .action = helpPage(manual, "Intoduction_to_Quillwork.html")},
              {.name = "Creating Style Sheets",
               .title = "Creating Style Sheets",
               .action = helpPage(manual, "Creating_and_Opening_Style.html")},
              {.name = "Editing Selectors",
               .title = "Editing Selectors",
               .action = helpPage(manual, "Working_with_Selectors.html")},
              {.name = "Editing Properties",
               .title = "Editing Properties",
               .action = helpPage(manual, "Working_with_Properties.html")},
              {.name = "Previewing", .title = "Previewing", .action = helpPage(manual, "Previewing.html")},
              {.name = "Linking", .title = "Linking", .action = helpPage(manual, "Linking_and_Embedding.html")},
              separator(),
              {.name = "Tutorial Contents",
               .title = "Tutorial Contents",
               .action = helpPage(&HelpLocations::tutorialFolder, "index.html")},
              separator(),
              {.name = "About",
               .title = "About Quillwork",
               .character = "A",
               .action =
                   [](MenuChoice&) {
                     if (Application* app = application()) app->about();
                   }},
          }};
}

}  // namespace

const std::vector<std::string>& editorMenuNames() {
  static const std::vector<std::string> kNames{"File", "Edit", "Statement", "Properties", "Preview", "Windows", "Help"};
  return kNames;
}

std::optional<MenuDefinition> editorMenu(std::string_view name) {
  if (name == "File") return fileMenu();
  if (name == "Edit") return editMenu();
  if (name == "Statement") return statementMenu();
  if (name == "Properties") return propertiesMenu();
  if (name == "Preview") return previewMenu();
  if (name == "Windows") return windowsMenu();
  if (name == "Help") return helpMenu();
  return std::nullopt;
}

void rebuildRecentDocuments(Menubar& bar, const std::vector<FileReference>& documents) {
  Menu* menu = bar.findMenu("File");
  if (menu == nullptr) return;
  deleteEntries(*menu, kFileStandardEntries + 1, menu->entries().size());
  for (const FileReference& document : documents) {
    const std::string title = document.userName();
    if (title.empty()) continue;
    if (menu->entries().size() == kFileStandardEntries)
      menu->insertItem(std::nullopt, static_cast<int>(menu->entries().size()));
    const std::string path = document.location();
    menu->insertItem(MenuItemDefinition{.name = path,
                                        .title = escapeAmpersands(title),
                                        .action =
                                            [path](MenuChoice&) {
                                              if (CssApplication* app = cssApplication()) (void)app->openSheet(path);
                                            }},
                     static_cast<int>(menu->entries().size()));
  }
}

void rebuildPreviewMenu(Menubar& bar, const Preferences& preferences) {
  auto [modeMenu, current] = bar.findMenuItem("Current Properties");
  auto [allMenu, all] = bar.findMenuItem("All Properties");
  if (current != nullptr && all != nullptr) {
    current->setChecked(false);
    all->setChecked(false);
    if (preferences.previewModeName() == current->name()) current->setChecked(true);
    if (preferences.previewModeName() == all->name()) all->setChecked(true);
  }
  if (Menu* documents = bar.findMenu("Preview Documents")) {
    deleteEntries(*documents, 1, documents->entries().size() - kSubmenuStandardEntries);
    for (const FileReference& document : preferences.previewDocuments()) {
      const std::string title = document.userName();
      if (title.empty()) continue;
      const std::string name = preferences.previewDocumentName(document);
      documents->insertItem(MenuItemDefinition{.name = name,
                                               .title = escapeAmpersands(title),
                                               .action = onPreferences([name](Preferences& p, CssApplication& app) {
                                                 p.selectPreviewDocument(name, app);
                                               })},
                            0);
    }
    if (preferences.previewMode() == PreviewMode::ShowDocument)
      if (MenuItem* chosen = documents->findItem(preferences.currentPreviewDocumentName())) chosen->setChecked(true);
  }
  if (Menu* browsers = bar.findMenu("Preview Browsers")) {
    deleteEntries(*browsers, 1, browsers->entries().size() - kSubmenuStandardEntries);
    for (const BrowserRecord& browser : preferences.previewBrowsers()) {
      const std::string name = browser.userName();
      if (name.empty()) continue;
      browsers->insertItem(MenuItemDefinition{.name = name,
                                              .title = escapeAmpersands(name),
                                              .action = onPreferences([name](Preferences& p, CssApplication& app) {
                                                p.selectPreviewBrowser(name, app);
                                              })},
                           0);
    }
    // Several browsers may be checked at once.
    for (const std::string& name : preferences.currentPreviewBrowserNames())
      if (MenuItem* chosen = browsers->findItem(name)) chosen->setChecked(true);
  }
}

}  // namespace qw

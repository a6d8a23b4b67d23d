#include "framework/menus/standard_menus.h"

#include "framework/app/application.h"
#include "framework/app/desktop.h"
#include "framework/windows/mdi_view.h"
#include "framework/windows/window.h"

namespace qw {

namespace {

MdiView* mdiView() {
  Desktop* theDesktop = desktop();
  auto* main = theDesktop ? dynamic_cast<Window*>(theDesktop->mainWindow().get()) : nullptr;
  return main ? dynamic_cast<MdiView*>(&main->view()) : nullptr;
}

MenuAction onMdi(void (*act)(MdiView&)) {
  return [act](MenuChoice&) {
    if (MdiView* view = mdiView()) act(*view);
  };
}

}  // namespace

MenuDefinition standardWindowsMenu() {
  return {
      .name = "Windows",
      .title = "Windows",
      .character = "W",
      .items =
          {
              {.name = "Cascade", .title = "Cascade", .character = "C", .action = onMdi([](MdiView& v) {
                                                                          v.cascade(true);
                                                                        })},
              {.name = "Tile Horizontal", .title = "Tile Horizontal", .character = "H", .action = onMdi([](MdiView& v) {
                                                                                          v.tile(false, true);
                                                                                        })},
              {.name = "Tile Vertical", .title = "Tile Vertical", .character = "T", .action = onMdi([](MdiView& v) {
                                                                                      v.tile(true, true);
                                                                                    })},
              {.name = "Close All", .title = "Close All", .character = "L", .action = onMdi([](MdiView& v) {
                                                                              v.closeAll();
                                                                            })},
          },
      .update = [](Menu& menu, MenuBar& bar, const Event&, bool) { updateStandardWindowsMenu(menu, bar); },
  };
}

MenuDefinition standardHelpMenu(std::string helpFile) {
  auto engine = [helpFile = std::move(helpFile)](UINT command, ULONG_PTR data) -> MenuAction {
    return [helpFile, command, data](MenuChoice& choice) {
      (void)WinHelpA(choice.menu.window(), helpFile.c_str(), command, data);
    };
  };
  // The search opens on an empty keyword.
  static const char kNoKeyword[] = "";
  return {
      .name = "Help",
      .title = "Help",
      .character = "H",
      .items =
          {
              {.name = "Contents", .title = "Contents", .character = "C", .action = engine(HELP_CONTENTS, 0)},
              {.name = "Search For Help On",
               .title = "Search For Help On...",
               .character = "S",
               .action = engine(HELP_PARTIALKEY, reinterpret_cast<ULONG_PTR>(kNoKeyword))},
              {.name = "How To Use Help",
               .title = "How To Use Help",
               .character = "H",
               .action = engine(HELP_HELPONHELP, 0)},
              separator(),
              {.name = "About",
               .title = "About",
               .character = "A",
               .action =
                   [](MenuChoice&) {
                     if (Application* app = application()) app->about();
                   }},
          },
  };
}

std::shared_ptr<Window> frontDocument() {
  std::shared_ptr<DesktopWindow> front;
  if (isMdi()) {
    if (Desktop* theDesktop = desktop())
      if (const auto main = theDesktop->mainWindow()) front = main->activeChild();
  } else {
    front = frontWindow();
  }
  const auto* window = dynamic_cast<Window*>(front.get());
  return window ? window->owningWindow() : nullptr;
}

namespace {

MenuAction onDocument(void (FileMenuDocument::*act)()) {
  return [act](MenuChoice&) {
    const std::shared_ptr<Window> document = frontDocument();
    if (auto* file = dynamic_cast<FileMenuDocument*>(document.get())) (file->*act)();
  };
}

}  // namespace

MenuDefinition documentFileMenu() {
  return {
      .name = "File",
      .title = "File",
      .items =
          {
              {.name = "New",
               .title = "New",
               .action =
                   [](MenuChoice&) {
                     if (Application* app = application()) (void)app->newDocument();
                   }},
              {.name = "Open",
               .title = "Open",
               .action =
                   [](MenuChoice&) {
                     if (Application* app = application()) (void)app->openOneDocument();
                   }},
              separator(),
              {.name = "Close",
               .title = "Close",
               .action =
                   [](MenuChoice&) {
                     if (const auto front = frontWindow()) (void)front->close();
                   }},
              {.name = "Save", .title = "Save", .action = onDocument(&FileMenuDocument::save), .enabled = false},
              {.name = "Save As", .title = "Save As...", .action = onDocument(&FileMenuDocument::saveAs)},
              {.name = "Revert", .title = "Revert", .action = onDocument(&FileMenuDocument::revert)},
              separator(),
              // Printing is not offered here: the items stay grey until a program enables them.
              {.name = "Page Setup", .title = "Page Setup"},
              {.name = "Print", .title = "Print"},
              separator(),
              {.name = "Exit",
               .title = "Exit",
               .action =
                   [](MenuChoice&) {
                     if (Application* app = application()) (void)app->quit();
                   }},
          },
  };
}

void updateStandardWindowsMenu(Menu& menu, MenuBar& bar) {
  MdiView* view = mdiView();
  const bool documents = view && view->handle() && GetWindow(view->handle(), GW_CHILD);
  (void)bar;
  for (const char* item : {"Close All", "Cascade", "Tile Horizontal", "Tile Vertical"}) {
    if (MenuItem* entry = menu.findItem(item)) entry->claim(documents);
  }
}

}  // namespace qw

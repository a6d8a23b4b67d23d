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

void updateStandardWindowsMenu(Menu& menu, MenuBar& bar) {
  MdiView* view = mdiView();
  const bool documents = view && view->handle() && GetWindow(view->handle(), GW_CHILD);
  (void)bar;
  for (const char* item : {"Close All", "Cascade", "Tile Horizontal", "Tile Vertical"}) {
    if (MenuItem* entry = menu.findItem(item)) entry->claim(documents);
  }
}

}  // namespace qw

#include "framework/menus/font_menus.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

#include "base/messages.h"
#include "base/text.h"
#include "framework/app/application.h"
#include "framework/controls/ask_window.h"
#include "framework/media/handle.h"
#include "framework/windows/window.h"

namespace qw {

namespace {

using Fonts = std::vector<std::shared_ptr<Font>>;

Window* frontEditor() { return dynamic_cast<Window*>(frontWindow().get()); }

// Applies the change to each font of the front window's target, then hands them back so
// that the target shows them.
void changeFonts(const std::function<void(Font&)>& change) {
  Window* window = frontEditor();
  if (!window) return;
  Fonts fonts = window->fonts();
  for (const auto& font : fonts) change(*font);
  window->setFonts(fonts);
}

std::shared_ptr<Font> firstFont() {
  Window* window = frontEditor();
  if (!window) return nullptr;
  Fonts fonts = window->fonts();
  return fonts.empty() ? nullptr : fonts.front();
}

void setFontSize(int size) {
  changeFonts([size](Font& font) { font.setFontSize(size); });
}

void askFontSize() {
  Window* window = frontEditor();
  if (!window) return;
  // The answer goes to the item asked about: while the question is up and until its window
  // is in front again, the keyboard is elsewhere.
  WindowItem* target = window->target();
  if (!target || !target->hasFont()) return;
  const auto pin = target->pointer();
  const Fonts fonts = target->fonts();
  const int current = fonts.size() == 1 ? fonts.front()->size() : 12;
  const auto question = std::make_shared<AskWindow>();
  const std::optional<std::string> answer = question->ask(getNamedString("New Size"), std::to_string(current));
  if (!answer) return;
  const std::string text(trim(*answer));
  char* end = nullptr;
  const long size = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || size < 0 || size > 255) return;
  for (const auto& font : fonts) font->setFontSize(static_cast<int>(size));
  target->setFonts(fonts);
}

MenuItemDefinition sizeItem(int points) {
  const std::string name = std::to_string(points) + " Point";
  return {.name = name, .title = name, .action = [points](MenuChoice&) { setFontSize(points); }};
}

constexpr int kSizes[] = {9, 10, 12, 14, 18, 24};

void updateSizeMenu(Menu& menu, MenuBar&, const Event&, bool) {
  const auto font = firstFont();
  if (!font) return;
  const int points = fontSizeInPoints(font->size());
  bool listed = false;
  for (const auto& entry : menu.entries())
    if (entry) entry->claim(true);
  for (int size : kSizes) {
    const bool checked = size == points;
    listed = listed || checked;
    if (MenuItem* item = menu.findItem(std::to_string(size) + " Point")) item->setChecked(checked);
  }
  if (MenuItem* other = menu.findItem("Other Point Size")) other->setChecked(!listed);
}

MenuItemDefinition styleItem(const char* name, FontStyleCode code) {
  return {.name = name, .title = name, .action = [code](MenuChoice&) {
            changeFonts([code](Font& font) { font.changeFontStyle(code); });
          }};
}

MenuItemDefinition justificationItem(const char* name, const char* character, int value) {
  return {.name = name, .title = name, .character = character, .action = [value](MenuChoice&) {
            changeFonts([value](Font& font) { font.setJustification(value); });
          }};
}

void updateStyleMenu(Menu& menu, MenuBar&, const Event&, bool) {
  const auto font = firstFont();
  if (!font) return;
  const FontStyle style = font->fontStyle();
  const bool bold = style.weight > 400;
  const bool plain = !bold && !style.italic && !style.underline;
  const TextJustification justification = font->justification();
  const std::pair<const char*, bool> marks[] = {
      {"Plain", plain},
      {"Bold", bold},
      {"Italic", style.italic},
      {"Underline", style.underline},
      {"Left", justification == TextJustification::Left},
      {"Center", justification == TextJustification::Centered},
      {"Right", justification == TextJustification::Right},
  };
  for (const auto& [name, checked] : marks)
    if (MenuItem* item = menu.findItem(name)) item->claim(true);
  for (const auto& [name, checked] : marks)
    if (MenuItem* item = menu.findItem(name)) item->setChecked(checked);
}

}  // namespace

int fontSizeInPoints(int size) {
  if (size >= 0) return size;
  int pixelsPerInch = 96;
  if (HDC display = CreateDCA("DISPLAY", nullptr, nullptr, nullptr)) {
    pixelsPerInch = GetDeviceCaps(display, LOGPIXELSY);
    DeleteDC(display);
  }
  if (pixelsPerInch <= 0) return 0;
  return static_cast<int>(std::nearbyint(std::abs(size) * 72.0 / pixelsPerInch));
}

MenuDefinition fontMenu(const std::vector<std::string>& faces) {
  MenuDefinition menu{.name = "Font", .title = "Font"};
  for (const std::string& face : faces)
    menu.items.push_back({.name = face, .title = face, .action = [face](MenuChoice&) {
                            changeFonts([&face](Font& font) { font.setFace(face); });
                          }});
  return menu;
}

MenuDefinition fontSizeMenu() {
  MenuDefinition menu{.name = "Font Size", .title = "Font Size", .update = updateSizeMenu};
  for (int size : kSizes) menu.items.push_back(sizeItem(size));
  menu.items.push_back(separator());
  menu.items.push_back({.name = "Smaller Point", .title = "Smaller Point", .action = [](MenuChoice&) {
                          changeFonts([](Font& font) { font.setFontSmaller(); });
                        }});
  menu.items.push_back({.name = "Larger Point", .title = "Larger Point", .action = [](MenuChoice&) {
                          changeFonts([](Font& font) { font.setFontLarger(); });
                        }});
  menu.items.push_back(separator());
  menu.items.push_back(
      {.name = "Other Point Size", .title = "Other Point Size...", .action = [](MenuChoice&) { askFontSize(); }});
  return menu;
}

MenuDefinition fontStyleMenu() {
  return {.name = "Font Style",
          .title = "Font Style",
          .items = {styleItem("Plain", FontStyleCode::Plain), styleItem("Bold", FontStyleCode::Bold),
                    styleItem("Italic", FontStyleCode::Italic), styleItem("Underline", FontStyleCode::Underline),
                    separator(), justificationItem("Left", "", 0), justificationItem("Center", "c", 1),
                    justificationItem("Right", "r", -1)},
          .update = updateStyleMenu};
}

}  // namespace qw

#include "framework/menus/menu_text.h"

#include <gtest/gtest.h>

namespace qw {
namespace {

TEST(MenuText, MarksTheFirstAccessCharacterWithCase) {
  const struct {
    std::string_view title, character, shortcut, text;
  } cases[] = {
      {"New", "N", "Ctrl+N", "&New\tCtrl+N"},
      {"Close", "W", "Ctrl+W", "Close\tCtrl+W"},
      {"Close All", "L", "", "Close All"},
      {"Preview", "r", "", "P&review"},
      {"Tile Horizontal", "H", "", "Tile &Horizontal"},
      {"Cascade", "a", "", "C&ascade"},
      {"Font", "", "", "Font"},
      {"R&D", "", "", "R&D"},
  };
  for (const auto& c : cases) EXPECT_EQ(entryText(c.title, c.character, c.shortcut), c.text) << c.title;
}

TEST(MenuText, TitlesFromOutsideKeepTheirAmpersands) {
  EXPECT_EQ(escapeAmpersands("R&D.css"), "R&&D.css");
  EXPECT_EQ(escapeAmpersands("&&"), "&&&&");
  EXPECT_EQ(escapeAmpersands("plain \xe9"), "plain \xe9");
}

}  // namespace
}  // namespace qw

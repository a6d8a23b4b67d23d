#include "editors/properties/font_family_list.h"

#include <algorithm>
#include <array>

#include "base/css_split.h"
#include "base/text.h"
#include "properties/keywords.h"
#include "properties/value_recognisers.h"

namespace qw {

namespace {

constexpr std::array kGroups{
    FontGroupEntry{FontGroup::Families, "Font Families", "Font Family View", "Font Families List"},
    FontGroupEntry{FontGroup::AllFonts, "All Fonts", "Current Fonts View", "Current Fonts List"},
    FontGroupEntry{FontGroup::WebFonts, "Web Fonts", "Web Fonts View", "Web Fonts List"},
    FontGroupEntry{FontGroup::MacintoshFonts, "Macintosh Fonts", "Mac Fonts View", "Mac Fonts List"},
    FontGroupEntry{FontGroup::WindowsFonts, "Windows Fonts", "Windows Fonts View", "Windows Fonts List"},
    FontGroupEntry{FontGroup::OtherFont, "Other Font", "Other Font View", ""},
};

Rows rowsOf(KeywordList list) { return Rows(list.begin(), list.end()); }

// One family of the list: quoted where it holds whitespace, and made one whole string, its
// own quotes escaped, where a quote, a semicolon or a brace would otherwise end the string,
// the declaration or the rule.
std::string familyEntry(std::string_view name) {
  if (isOneCssString(name)) return std::string(name);
  std::string entry = quoteFontNameString(name);
  if (isOneCssString(entry) || entry.find_first_of("\"';{}") == std::string::npos) return entry;
  return enquoteString(name);
}

// A family as a browser names it: a string without its quotes.
std::string_view plainFamily(std::string_view name) {
  return isOneCssString(name) ? name.substr(1, name.size() - 2) : name;
}

}  // namespace

std::span<const FontGroupEntry> fontGroups() { return kGroups; }

Rows fontsOf(FontGroup group) {
  switch (group) {
    case FontGroup::Families:
      return rowsOf(genericFontFamilies());
    case FontGroup::AllFonts:
      return allCurrentFonts();
    case FontGroup::WebFonts:
      return rowsOf(webFonts());
    case FontGroup::MacintoshFonts:
      return rowsOf(macFonts());
    case FontGroup::WindowsFonts:
      return rowsOf(windowsFonts());
    case FontGroup::OtherFont:
      break;
  }
  return {};
}

Rows familyRows(std::string_view value) {
  Rows rows;
  if (trim(value).empty()) return rows;
  for (const auto name : splitCss(value, ',')) rows.emplace_back(trim(name));
  return rows;
}

std::string familyValue(const Rows& rows) { return listToString(rows, ", "); }

bool isAmongFamilies(std::string_view name, const Rows& rows) {
  const std::string_view plain = plainFamily(name);
  return std::any_of(rows.begin(), rows.end(), [&](const auto& row) { return plainFamily(row) == plain; });
}

Rows offeredFonts(const Rows& candidates, const Rows& rows) {
  Rows offered;
  for (const auto& font : candidates) {
    if (!isAmongFamilies(font, rows)) offered.push_back(font);
  }
  return offered;
}

Rows namesToAdd(const Rows& picked) {
  Rows names;
  for (const auto& name : picked) {
    if (!trim(name).empty()) names.push_back(familyEntry(name));
  }
  return names;
}

std::string systemFontChoice(std::string_view value) { return isSystemFont(value) ? lowercase(value) : " "; }

}  // namespace qw

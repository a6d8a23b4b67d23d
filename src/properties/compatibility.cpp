#include "properties/compatibility.h"

#include <algorithm>
#include <cstdint>

namespace qw {

namespace {

// Most warnings are their subject followed by one of a few sentences. Rows with an empty
// text of their own have no note yet.
enum class Tail : std::uint8_t {
  Own,
  Css1Part,
  Css1Property,
  Ie4Spaced,
  Ie4Css2,
  Ie4,
  Ie5,
  Ie5Css2,
  Ie5Windows,
  Ns4Spaced,
  Ns4,
  Ns4Css2,
  Ns6Spaced,
  Ns6,
  Ns6Css2,
  Ns6Buggy,
};

struct WarningRow {
  std::string_view subject;
  Tail tail;
  std::string_view text = {};
};

std::string_view tailText(Tail tail) {
  switch (tail) {
    case Tail::Css1Part:
      return " is part of the CSS2 recommendation, and is not part of CSS1.";
    case Tail::Css1Property:
      return " is a CSS2 property. It is not part of the CSS1 recommendation.";
    case Tail::Ie4Spaced:
      return " is not supported  by Internet Explorer 4 and 4.5 for Macintosh and 4 for Windows.";
    case Tail::Ie4Css2:
      return " is part of the CSS2 recommendation, and is not supported by Internet Explorer 4 and 4.5 for Macintosh "
             "and 4 for Windows.";
    case Tail::Ie4:
      return " is not supported by Internet Explorer 4 and 4.5 for Macintosh and 4 for Windows.";
    case Tail::Ie5:
      return " is not supported by Internet Explorer 5 for Macintosh and 5 and 5.5 Windows.";
    case Tail::Ie5Css2:
      return " is part of the CSS2 recommendation, and is not supported by Internet Explorer 5 for Macintosh or 5 or "
             "5.5 Windows.";
    case Tail::Ie5Windows:
      return " is not supported by Internet Explorer 5 or 5.5 for Windows. It is supported by Internet Explorer 5 for "
             "Macintosh.";
    case Tail::Ns4Spaced:
      return " is not supported  by Navigator 4 (all versions) for Macintosh and Windows.";
    case Tail::Ns4:
      return " is not supported by Navigator 4 (all versions) for Macintosh and Windows.";
    case Tail::Ns4Css2:
      return " is part of the CSS2 recommendation, and is not supported by Navigator 4 (all versions) for Macintosh "
             "and Windows.";
    case Tail::Ns6Spaced:
      return " is not supported  by Navigator 6 (all versions) for Macintosh and Windows.";
    case Tail::Ns6:
      return " is not supported by Navigator 6 (all versions) for Macintosh and Windows.";
    case Tail::Ns6Css2:
      return " is part of the CSS2 recommendation, and is not supported by Navigator 6 (all versions) for Macintosh "
             "and Windows.";
    case Tail::Ns6Buggy:
      return " has buggy support in Navigator 6 (all versions) for Macintosh and Windows.";
    case Tail::Own:
      break;
  }
  return {};
}

const WarningRow kCss1[] = {
    {"Pseudo Class Selector", Tail::Own, "hover is a CSS2 selector. It is not part of the CSS1 recommendation."},
    {"Dynamic Pseudo Class Selector", Tail::Own,
     "Dynamic pseudo class selectors are part of the CSS2 recommendation. They are not part of the CSS1 "
     "recommendation."},
    {"Language Pseudo Class Selector", Tail::Own,
     "Language pseudo class selectors are part of the CSS2 recommendation. They are not part of the CSS1 "
     "recommendation."},
    {"Pseudo Element Selector", Tail::Own,
     "The values of 'before' and 'after' are CSS2 values, and are not part of CSS1. Values of 'first-line' and "
     "'first-letter' are part of the CSS1 recommendation."},
    {"First Child Selector", Tail::Own,
     "The first child selector is part of the CSS2 recommendation. It is not part of CSS1."},
    {"Adjacent Selector", Tail::Own,
     "The adjacent selector is part of the CSS2 recommendation. It is not part of CSS1."},
    {"Child Selector", Tail::Own, "The child selector is part of the CSS2 recommendation. It is not part of CSS1."},
    {"Row and Column Selector", Tail::Own,
     "Row and column selectors are part of the CSS2 recommendation. They are not part of CSS1."},
    {"Attribute Selector", Tail::Own,
     "The attribute selector is part of the CSS2 recommendation. It is not part of CSS1."},
    {"@media Rule", Tail::Own, "@media rules are part of the CSS2 recommendation. They are not part of CSS1."},
    {"@import Rule CSS2", Tail::Own,
     "CSS2 extended @import rules to allow for importing style sheets based on media. The media aspect of @import "
     "rules is not part of CSS1"},
    {"@page Rule", Tail::Own, "@page rules are part of the CSS2 recommendation. They are not part of CSS1."},
    {"@font-face Rule", Tail::Own, "@font-face rules are part of the CSS2 recommendation. They are not part of CSS1."},
    {"font-size-adjust", Tail::Css1Part},
    {"cursor", Tail::Css1Part},
    {"display", Tail::Own,
     "Table values for display are part of the CSS2 recommendation, and are not part of CSS1. These values include:  "
     "marker, run-in, compact, as well as the table values: table, inline-table, table-column-group, table-column, "
     "table-row-group, table-header-group, table-footer-group, table-row, table-cell, and table-caption"},
    {"font-family", Tail::Own,
     "System font values for the font-family property were added with the CSS2 recommendation. The values of caption, "
     "icon, menu, messagebox, smallcaption, and statusbar are not supported in CSS1."},
    {"row-span", Tail::Css1Part},
    {"column-span", Tail::Css1Part},
    {"border-collapse", Tail::Css1Part},
    {"table-layout", Tail::Css1Part},
    {"text-shadow", Tail::Css1Property},
    {"page-break-before", Tail::Css1Part},
    {"page-break-after", Tail::Css1Part},
    {"page-break-inside", Tail::Css1Part},
    {"widows", Tail::Css1Part},
    {"orphans", Tail::Css1Part},
    {"page", Tail::Css1Part},
    {"outline-style", Tail::Css1Part},
    {"outline-width", Tail::Css1Part},
    {"outline-color", Tail::Css1Part},
    {"content", Tail::Css1Part},
    {"quotes", Tail::Css1Part},
    {"counter-reset", Tail::Css1Part},
    {"counter-increment", Tail::Css1Part},
    {"font-stretch", Tail::Css1Part},
    {"marker-left", Tail::Css1Part},
    {"min-width", Tail::Css1Part},
    {"max-width", Tail::Css1Part},
    {"bidi", Tail::Css1Part},
    {"direction", Tail::Css1Part},
    {"size", Tail::Css1Part},
    {"marks", Tail::Css1Part},
    {"print margin-right", Tail::Own,
     "print-margin-right is part of the CSS2 recommendation, and is not part of CSS1."},
    {"print margin-left", Tail::Css1Part},
    {"print margin-bottom", Tail::Css1Part},
    {"print margin-top", Tail::Css1Part},
    {"print margin", Tail::Css1Part},
};
const WarningRow kIe4[] = {
    {"@import Rule CSS2", Tail::Own, ""},
    {"@import", Tail::Own, ""},
    {"@page Rule", Tail::Own, ""},
    {"@font-face Rule", Tail::Own, ""},
    {"Pseudo Element Selector", Tail::Own, ""},
    {"Dynamic Pseudo Class Selector", Tail::Own, ""},
    {"Language Pseudo Class Selector", Tail::Own, ""},
    {"font-family", Tail::Own, ""},
    {"font-variant", Tail::Own, ""},
    {"font-weight", Tail::Own, ""},
    {"font-size", Tail::Own, ""},
    {"background-repeat", Tail::Own, ""},
    {"word-spacing", Tail::Own, ""},
    {"letter-spacing", Tail::Own, ""},
    {"text-decoration", Tail::Own, ""},
    {"vertical-align", Tail::Own, ""},
    {"text-align", Tail::Own, ""},
    {"text-indent", Tail::Own, ""},
    {"margin", Tail::Own, ""},
    {"margin-top", Tail::Own, ""},
    {"margin-right", Tail::Own, ""},
    {"margin-bottom", Tail::Own, ""},
    {"margin-left", Tail::Own, ""},
    {"padding", Tail::Own, ""},
    {"padding-top", Tail::Own, ""},
    {"padding-right", Tail::Own, ""},
    {"padding-bottom", Tail::Own, ""},
    {"padding-left", Tail::Own, ""},
    {"border", Tail::Own, ""},
    {"border-top-width", Tail::Own, ""},
    {"border-right-width", Tail::Own, ""},
    {"border-bottom-width", Tail::Own, ""},
    {"border-left-width", Tail::Own, ""},
    {"border-style", Tail::Own, ""},
    {"width", Tail::Own, ""},
    {"float", Tail::Own, ""},
    {"clear", Tail::Own, ""},
    {"display", Tail::Own, ""},
    {"white-space", Tail::Own, ""},
    {"@media Rule", Tail::Own, ""},
    {"font-size-adjust", Tail::Ie4Css2},
    {"row-span", Tail::Ie4Css2},
    {"column-span", Tail::Ie4Css2},
    {"border-collapse", Tail::Ie4Css2},
    {"table-layout", Tail::Ie4Css2},
    {"First Child Selector", Tail::Own, ""},
    {"Adjacent Selector", Tail::Own, ""},
    {"Attribute Selector", Tail::Own, ""},
    {"Row and Column Selector", Tail::Own, ""},
    {"Child Selector", Tail::Own, ""},
    {"text-shadow", Tail::Own, ""},
    {"page-break-before", Tail::Ie4},
    {"page-break-after", Tail::Ie4},
    {"page-break-inside", Tail::Ie4Css2},
    {"widows", Tail::Ie4Css2},
    {"orphans", Tail::Ie4Css2},
    {"page", Tail::Ie4Css2},
    {"outline-style", Tail::Ie4Spaced},
    {"outline-width", Tail::Ie4Spaced},
    {"outline-color", Tail::Ie4Spaced},
    {"content", Tail::Ie4Spaced},
    {"quotes", Tail::Ie4Spaced},
    {"counter-reset", Tail::Ie4Spaced},
    {"counter-increment", Tail::Ie4Spaced},
    {"font-stretch", Tail::Ie4Spaced},
    {"marker-offset", Tail::Ie4Spaced},
    {"clip", Tail::Ie4Spaced},
    {"min-width", Tail::Ie4Spaced},
    {"max-width", Tail::Ie4Spaced},
    {"bidi", Tail::Ie4Spaced},
    {"direction", Tail::Ie4Spaced},
    {"size", Tail::Ie4Spaced},
    {"marks", Tail::Ie4Spaced},
    {"print margin-right", Tail::Ie4Spaced},
    {"print margin-left", Tail::Ie4Spaced},
    {"print margin-bottom", Tail::Ie4Spaced},
    {"print margin-top", Tail::Ie4Spaced},
    {"print margin", Tail::Ie4Spaced},
    {"HTML Element Selector", Tail::Own, ""},
    {"height", Tail::Own, ""},
    {"overflow", Tail::Ie4},
    {"right", Tail::Ie4},
    {"bottom", Tail::Ie4},
    {"position", Tail::Own, ""},
};
const WarningRow kIe5[] = {
    {"@import Rule CSS2", Tail::Own, ""},
    {"@page Rule", Tail::Own, ""},
    {"@font-face Rule", Tail::Own, ""},
    {"Pseudo Element Selector", Tail::Own, ""},
    {"Dynamic Pseudo Class Selector", Tail::Own, ""},
    {"Language Pseudo Class Selector", Tail::Own, ""},
    {"font-family", Tail::Own, ""},
    {"word-spacing", Tail::Own, ""},
    {"text-indent", Tail::Own, ""},
    {"padding-top", Tail::Own, ""},
    {"padding-right", Tail::Own, ""},
    {"border", Tail::Own, ""},
    {"border-top-width", Tail::Own, ""},
    {"border-right-width", Tail::Own, ""},
    {"border-bottom-width", Tail::Own, ""},
    {"border-left-width", Tail::Own, ""},
    {"@media Rule", Tail::Own, ""},
    {"font-size-adjust", Tail::Ie5Css2},
    {"display", Tail::Own, ""},
    {"border-collapse", Tail::Ie5Css2},
    {"row-span", Tail::Ie5Css2},
    {"column-span", Tail::Ie5Css2},
    {"table-layout", Tail::Own, ""},
    {"First Child Selector", Tail::Own, ""},
    {"Adjacent Selector", Tail::Own, ""},
    {"Attribute Selector", Tail::Own, ""},
    {"Row and Column Selector", Tail::Own, ""},
    {"Child Selector", Tail::Own, ""},
    {"text-shadow", Tail::Own, ""},
    {"page-break-before", Tail::Own, ""},
    {"page-break-after", Tail::Own, ""},
    {"page-break-inside", Tail::Ie5Css2},
    {"widows", Tail::Ie5Css2},
    {"orphans", Tail::Ie5Css2},
    {"page", Tail::Ie5Css2},
    {"outline-style", Tail::Ie5Windows},
    {"outline-width", Tail::Ie5Windows},
    {"outline-color", Tail::Ie5Windows},
    {"content", Tail::Own, ""},
    {"quotes", Tail::Own, ""},
    {"counter-reset", Tail::Own, ""},
    {"counter-increment", Tail::Own, ""},
    {"font-stretch", Tail::Ie5},
    {"marker-offset", Tail::Ie5Windows},
    {"clip", Tail::Own, ""},
    {"min-width", Tail::Ie5},
    {"max-width", Tail::Ie5},
    {"bidi", Tail::Ie5},
    {"size", Tail::Ie5},
    {"marks", Tail::Ie5},
    {"print margin-right", Tail::Ie5},
    {"print margin-left", Tail::Ie5},
    {"print margin-bottom", Tail::Ie5},
    {"print margin-top", Tail::Ie5},
    {"print margin", Tail::Ie5},
    {"vertical-align", Tail::Own, ""},
    {"direction", Tail::Own, ""},
    {"overflow", Tail::Own, ""},
    {"position", Tail::Own, ""},
    {"height", Tail::Own, ""},
};
const WarningRow kNs4[] = {
    {"@import", Tail::Own, ""},
    {"@media Rule", Tail::Own, ""},
    {"@font-face Rule", Tail::Own, ""},
    {"@page Rule", Tail::Own, ""},
    {"@import Rule CSS2", Tail::Own, ""},
    {"inheritance", Tail::Own, ""},
    {"ID Selector", Tail::Own, ""},
    {"Contextual Selector", Tail::Own, ""},
    {"Pseudo Class Selector", Tail::Own, ""},
    {"Pseudo Element Selector", Tail::Own, ""},
    {"Dynamic Pseudo Class Selector", Tail::Own, ""},
    {"Language Pseudo Class Selector", Tail::Own, ""},
    {"font-family", Tail::Own, ""},
    {"font-style", Tail::Own, ""},
    {"font-variant", Tail::Own, ""},
    {"font-weight", Tail::Own, ""},
    {"font-size", Tail::Own, ""},
    {"background-color", Tail::Own, ""},
    {"background-image", Tail::Own, ""},
    {"background-repeat", Tail::Own, ""},
    {"background-attachment", Tail::Own, ""},
    {"background-position", Tail::Own, ""},
    {"word-spacing", Tail::Own, ""},
    {"letter-spacing", Tail::Own, ""},
    {"text-decoration", Tail::Own, ""},
    {"vertical-align", Tail::Own, ""},
    {"text-transform", Tail::Own, ""},
    {"text-indent", Tail::Own, ""},
    {"margin", Tail::Own, ""},
    {"margin-top", Tail::Own, ""},
    {"margin-right", Tail::Own, ""},
    {"margin-bottom", Tail::Own, ""},
    {"margin-left", Tail::Own, ""},
    {"padding", Tail::Own, ""},
    {"padding-top", Tail::Own, ""},
    {"padding-right", Tail::Own, ""},
    {"padding-bottom", Tail::Own, ""},
    {"padding-left", Tail::Own, ""},
    {"border", Tail::Own, ""},
    {"border-width", Tail::Own, ""},
    {"border-bottom-width", Tail::Own, ""},
    {"border-color", Tail::Own, ""},
    {"border-style", Tail::Own, ""},
    {"width", Tail::Own, ""},
    {"height", Tail::Own, ""},
    {"float", Tail::Own, ""},
    {"clear", Tail::Own, ""},
    {"clip", Tail::Ns4},
    {"display", Tail::Own, ""},
    {"white-space", Tail::Own, ""},
    {"list-style-type", Tail::Own, ""},
    {"list-style-image", Tail::Own, ""},
    {"list-style-position", Tail::Own, ""},
    {"Pseudo Element Selector", Tail::Own, ""},
    {"@media Rule", Tail::Own, ""},
    {"font-size-adjust", Tail::Ns4Css2},
    {"display", Tail::Own, ""},
    {"row-span", Tail::Own, ""},
    {"column-span", Tail::Ns4Css2},
    {"border-collapse", Tail::Ns4Css2},
    {"table-layout", Tail::Ns4Css2},
    {"First Child Selector", Tail::Own, ""},
    {"Adjacent Selector", Tail::Own, ""},
    {"Attribute Selector", Tail::Own, ""},
    {"Row and Column Selector", Tail::Own, ""},
    {"Child Selector", Tail::Own, ""},
    {"text-shadow", Tail::Own, ""},
    {"page-break-before", Tail::Ns4},
    {"page-break-after", Tail::Ns4},
    {"page-break-inside", Tail::Ns4},
    {"widows", Tail::Ns4},
    {"orphans", Tail::Ns4},
    {"page", Tail::Ns4},
    {"outline-style", Tail::Ns4Spaced},
    {"outline-width", Tail::Ns4Spaced},
    {"outline-color", Tail::Ns4Spaced},
    {"cursor", Tail::Ns4Spaced},
    {"content", Tail::Ns4Spaced},
    {"quotes", Tail::Ns4Spaced},
    {"counter-reset", Tail::Ns4Spaced},
    {"counter-increment", Tail::Ns4Spaced},
    {"font-stretch", Tail::Ns4Spaced},
    {"marker-left", Tail::Ns4Spaced},
    {"min-width", Tail::Ns4Spaced},
    {"max-width", Tail::Ns4Spaced},
    {"bidi", Tail::Ns4Spaced},
    {"direction", Tail::Ns4Spaced},
    {"size", Tail::Ns4Spaced},
    {"marks", Tail::Ns4Spaced},
    {"print margin-right", Tail::Ns4Spaced},
    {"print margin-left", Tail::Ns4Spaced},
    {"print margin-bottom", Tail::Ns4Spaced},
    {"print margin-top", Tail::Ns4Spaced},
    {"print margin", Tail::Ns4Spaced},
    {"HTML Element Selector", Tail::Own, ""},
    {"position", Tail::Own, ""},
    {"bottom", Tail::Ns4},
    {"right", Tail::Ns4},
    {"overflow", Tail::Ns4},
};
const WarningRow kNs6[] = {
    {"@font-face Rule", Tail::Own,
     "@font-face rules are part of the CSS2 recommendation. They are not supported by Navigator 6 (all versions) for "
     "Macintosh and Windows."},
    {"@page Rule", Tail::Own,
     "@page rules are part of the CSS2 recommendation. They are not supported by Navigator 6 (all versions) for "
     "Macintosh and Windows."},
    {"font-family", Tail::Own,
     "Navigator 6 (all versions) for Macintosh and Windows: use of fantasy and cursive is best avoided, as there seems "
     "to be little agreement among browsers as to what is and isn't a fantasy or cursive font.\r\nSystem font values "
     "for the font-family property were added with the CSS2 recommendation. The values of caption, icon, menu, "
     "messagebox, smallcaption, and statusbar are not supported by Navigator 6 (all versions) for Macintosh and "
     "Windows."},
    {"clip", Tail::Own, "Navigator 6 (all versions) for Macintosh and Windows draws clipped elements incorrectly."},
    {"font-size-adjust", Tail::Ns6Css2},
    {"display", Tail::Own,
     "CSS2 display values run-in and compact are not supported by Navigator 6 (all versions) for Macintosh and "
     "Windows."},
    {"row-span", Tail::Own,
     "row span is part of the CSS2 recommendation, and is not supported by Navigator 6 (all versions) for Macintosh "
     "and Windows."},
    {"column-span", Tail::Ns6Css2},
    {"border-collapse", Tail::Ns6Css2},
    {"Row and Column Selector", Tail::Own,
     "Row and column selectors are part of the CSS2 recommendation. They are not supported by Navigator 6 (all "
     "versions) for Macintosh and Windows."},
    {"text-shadow", Tail::Own,
     "text-shadow is a CSS2 property. It is not supported by Navigator 6 (all versions) for Macintosh and Windows."},
    {"page-break-before", Tail::Ns6},
    {"page-break-after", Tail::Ns6},
    {"page-break-inside", Tail::Ns6},
    {"widows", Tail::Ns6},
    {"orphans", Tail::Ns6},
    {"page", Tail::Ns6},
    {"outline-color", Tail::Own,
     "outline-color is supported  by Navigator 6 (all versions) for Macintosh and Windows, except for the invert "
     "value."},
    {"quotes", Tail::Ns6Spaced},
    {"counter-reset", Tail::Ns6Spaced},
    {"counter-increment", Tail::Ns6Spaced},
    {"font-stretch", Tail::Ns6Spaced},
    {"marker-left", Tail::Ns6Spaced},
    {"bidi", Tail::Ns6Spaced},
    {"size", Tail::Ns6Spaced},
    {"marks", Tail::Ns6Spaced},
    {"print margin-right", Tail::Ns6Spaced},
    {"print margin-left", Tail::Ns6Spaced},
    {"print margin-bottom", Tail::Ns6Spaced},
    {"print margin-top", Tail::Ns6Spaced},
    {"print margin", Tail::Ns6Spaced},
    {"right", Tail::Ns6Buggy},
    {"overflow", Tail::Own,
     "Navigator 6 (all versions) for Macintosh and Windows treats overflow: auto the same as hidden. It adds "
     "scrollbars when a value of scroll is set, but this support is buggy because when scroll is set, content no "
     "longer wraps inside the element."},
    {"bottom", Tail::Ns6Buggy},
};

const PropertyExplanation kExplanations[] = {
    {"color", ""},
    {"font-style", ""},
    {"font-weight", ""},
    {"font-variant", ""},
    {"font-size", ""},
    {"text-decoration", ""},
    {"text-transform", ""},
    {"font-family", ""},
    {"letter-spacing", ""},
    {"word-spacing", ""},
    {"line-height", ""},
    {"vertical-align", ""},
    {"text-indent", ""},
    {"text-align", ""},
    {"background-color", ""},
    {"background-image", ""},
    {"background-repeat", ""},
    {"background-attachment", ""},
    {"background-position", ""},
    {"border-width", ""},
    {"border-style", ""},
    {"border-color", ""},
    {"border-top-style", ""},
    {"border-top-width", ""},
    {"border-top-color", ""},
    {"border-left-style", ""},
    {"border-left-width", ""},
    {"border-left-color", ""},
    {"border-bottom-style", ""},
    {"border-bottom-width", ""},
    {"border-bottom-color", ""},
    {"border-right-style", ""},
    {"border-right-width", ""},
    {"border-right-color", ""},
    {"margin", ""},
    {"margin-top", ""},
    {"margin-left", ""},
    {"margin-bottom", ""},
    {"margin-right", ""},
    {"padding", ""},
    {"padding-top", ""},
    {"padding-left", ""},
    {"padding-bottom", ""},
    {"padding-right", ""},
    {"position", ""},
    {"top", ""},
    {"left", ""},
    {"bottom", ""},
    {"right", ""},
    {"height", ""},
    {"width", ""},
    {"min-width", ""},
    {"max-width", ""},
    {"z-index", ""},
    {"visibility", ""},
    {"overflow", ""},
    {"float", ""},
    {"clear", ""},
    {"display", ""},
    {"whitespace", ""},
    {"list-style-type", ""},
    {"list-style-image", ""},
    {"list-style-position", ""},
    {"cursor", ""},
    {"font-size-adjust", ""},
    {"text-shadow", ""},
    {"row-span", ""},
    {"column-span", ""},
    {"border-collapse", ""},
    {"table-layout", ""},
    {"size", ""},
    {"marks", ""},
    {"page-break-before", ""},
    {"page-break-after", ""},
    {"page-break-inside", ""},
    {"orphans", ""},
    {"widows", ""},
    {"print margin", ""},
    {"print margin-top", ""},
    {"print margin-bottom", ""},
    {"print margin-left", ""},
    {"print margin-right", ""},
    {"page", ""},
    {"outline-color", ""},
    {"outline-style", ""},
    {"outline-width", ""},
    {"content", ""},
    {"quotes", ""},
    {"counter-reset", ""},
    {"counter-increment", ""},
    {"font-stretch", ""},
    {"marker-offset", "marker-offset"},
    {"clip", ""},
    {"direction", ""},
    {"bidi", ""},
};

std::span<const WarningRow> tableOf(std::string_view browser) {
  if (browser == "NS6") return kNs6;
  if (browser == "NS4.0") return kNs4;
  if (browser == "IE5") return kIe5;
  if (browser == "IE4.0") return kIe4;
  if (browser == "CSS1") return kCss1;
  return {};
}

CompatibilityWarning warningOf(const WarningRow& row) {
  std::string text =
      row.tail == Tail::Own ? std::string(row.text) : std::string(row.subject) + std::string(tailText(row.tail));
  return {std::string(row.subject), std::move(text), {}};
}

}  // namespace

std::optional<CompatibilityWarning> getCompatibilityWarning(std::string_view browser, std::string_view subject) {
  const auto table = tableOf(browser);
  const auto row = std::find_if(table.begin(), table.end(), [&](const WarningRow& r) { return r.subject == subject; });
  if (row == table.end()) return std::nullopt;
  return warningOf(*row);
}

std::vector<CompatibilityWarning> compatibilityWarnings(std::string_view browser) {
  std::vector<CompatibilityWarning> warnings;
  for (const auto& row : tableOf(browser)) warnings.push_back(warningOf(row));
  return warnings;
}

std::vector<std::string_view> compatibilityProblemProperties(std::string_view browser) {
  std::vector<std::string_view> subjects;
  for (const auto& row : tableOf(browser)) subjects.push_back(row.subject);
  return subjects;
}

bool isCompatibilityProblem(std::span<const std::string> targetedBrowsers, std::string_view subject) {
  return std::any_of(targetedBrowsers.begin(), targetedBrowsers.end(), [&](const std::string& browser) {
    const auto table = tableOf(browser);
    return std::any_of(table.begin(), table.end(), [&](const WarningRow& row) { return row.subject == subject; });
  });
}

std::optional<PropertyExplanation> getPropertyExplanation(std::string_view name) {
  const auto entry = std::find_if(std::begin(kExplanations), std::end(kExplanations),
                                  [&](const PropertyExplanation& e) { return e.name == name; });
  if (entry == std::end(kExplanations)) return std::nullopt;
  return *entry;
}

std::span<const PropertyExplanation> propertyExplanations() { return kExplanations; }

}  // namespace qw

#include "properties/keywords.h"

#include <algorithm>

#include "base/text.h"

namespace qw {

namespace {

constexpr std::string_view kBackgroundAttachment[] = {"scroll", "fixed"};
constexpr std::string_view kBackgroundPosition[] = {"top", "center", "bottom", "left", "center", "right"};
constexpr std::string_view kBackgroundRepeat[] = {"repeat", "repeat-x", "repeat-y", "no-repeat"};
constexpr std::string_view kCss1Display[] = {" ", "none", "inline", "block", "list-item"};
constexpr std::string_view kColorKeywords[] = {
    "transparent",
    "aqua",
    "black",
    "blue",
    "fuchsia",
    "gray",
    "green",
    "lime",
    "maroon",
    "navy",
    "olive",
    "purple",
    "red",
    "silver",
    "teal",
    "white",
    "yellow",
    "activeborder",
    "activecaption",
    "appworkspace",
    "background",
    "buttonface",
    "buttonhighlight",
    "buttontext",
    "captiontext",
    "graytext",
    "highlight",
    "highlighttext",
    "inactiveborder",
    "inactivecaption",
    "inactivecaptiontext",
    "infobackground",
    "infotext",
    "menu",
    "menutext",
    "scrollbar",
    "threeddarkshadow",
    "threedface",
    "threedhighlight",
    "threedlightshadow",
    "threedshadow",
    "window",
    "windowframe",
    "windowtext",
};
constexpr std::string_view kContent[] = {"no-open-quote", "no-close-quote", "open-quote", "close-quote"};
constexpr std::string_view kFontSize[] = {"xx-small", "x-small", "small", "medium", "large", "x-large", "xx-large"};
constexpr std::string_view kFontStyle[] = {"normal", "italic", "oblique"};
constexpr std::string_view kFontVariant[] = {"normal", "small-caps"};
constexpr std::string_view kFontWeight[] = {"normal", "bold", "bolder", "lighter", "100", "200", "300",
                                            "400",    "500",  "600",    "700",     "800", "900"};
constexpr std::string_view kGenericFamilies[] = {"serif", "sans-serif", "cursive", "fantasy", "monospace"};
constexpr std::string_view kSystemFonts[] = {"caption", "icon", "menu", "messagebox", "smallcaption", "statusbar"};
constexpr std::string_view kMacFonts[] = {"Charcoal", "Chicago",  "Courier",  "Geneva", "Helvetica",
                                          "Monaco",   "New York", "Palatino", "Times",  "Symbol"};
constexpr std::string_view kWindowsFonts[] = {"Arial",
                                              "Courier New",
                                              "Times New Roman",
                                              "Wingdings",
                                              "Symbol",
                                              "Marlett",
                                              "Book Antiqua",
                                              "Comic Sans MS",
                                              "News Gothic MT",
                                              "OCR A Extended",
                                              "Abadi MT Condensed Light",
                                              "Calisto MT",
                                              "Copperplate Gothic Bold",
                                              "Copperplate Gothic Light",
                                              "Lucida Sans Unicode",
                                              "Lucida Handwriting Italic",
                                              "Lucida Console"};
constexpr std::string_view kWebFonts[] = {"Arial Black",  "Comic Sans MS", "Impact",      "Verdana",   "Webdings",
                                          "Trebuchet MS", "Georgia",       "Inkwell.com", "Minion Web"};
constexpr std::string_view kLengthUnits[] = {"em", "ex", "px", "pc", "pt", "in", "cm", "mm"};
constexpr std::string_view kMediaTypes[] = {"all",   "aural",      "braille", "embossed", "handheld",
                                            "print", "projection", "screen",  "tty",      "tv"};
constexpr std::string_view kLanguageCodes[] = {"fr (French)",   "en (English)", "de (German)",  "it (Italian)",
                                               "nl (Dutch)",    "el (Greek)",   "es (Spanish)", "pt (Portuguese)",
                                               "ar (Arabic)",   "he (Hebrew)",  "ru (Russian)", "zh (Chinese)",
                                               "ja (Japanese)", "hi (Hindi)",   "ur (Urdu)",    "sa (Sanskrit)"};

constexpr std::uint16_t c8(unsigned v) { return std::uint16_t(v * 257); }

// The basic colours as CSS defines them; "transparent" shows as a light grey.
constexpr KeywordColor kKeywordColors[] = {
    {"transparent", {56797, 56797, 56797}}, {"aqua", {c8(0), c8(255), c8(255)}},
    {"black", {c8(0), c8(0), c8(0)}},       {"blue", {c8(0), c8(0), c8(255)}},
    {"fuchsia", {c8(255), c8(0), c8(255)}}, {"gray", {c8(128), c8(128), c8(128)}},
    {"green", {c8(0), c8(128), c8(0)}},     {"lime", {c8(0), c8(255), c8(0)}},
    {"maroon", {c8(128), c8(0), c8(0)}},    {"navy", {c8(0), c8(0), c8(128)}},
    {"olive", {c8(128), c8(128), c8(0)}},   {"purple", {c8(128), c8(0), c8(128)}},
    {"red", {c8(255), c8(0), c8(0)}},       {"silver", {c8(192), c8(192), c8(192)}},
    {"teal", {c8(0), c8(128), c8(128)}},    {"white", {c8(255), c8(255), c8(255)}},
    {"yellow", {c8(255), c8(255), c8(0)}},
};

constexpr std::string_view kHtml40[] = {
    "a (anchor)",
    "abbr (abbreviated form)",
    "address (information on author)",
    "area (client-side image map area)",
    "b (bold text style)",
    "big (large text style)",
    "blockquote (long quotation)",
    "body (document body)",
    "br (forced line break)",
    "button (push button)",
    "caption (table caption)",
    "center (shorthand for div align=center)",
    "cite (citation)",
    "code (computer code fragment)",
    "col (table column)",
    "colgroup (table column group)",
    "dd (definition description)",
    "del (deleted text)",
    "dfn (instance definition)",
    "dir (directory list)",
    "div (generic language/style container)",
    "dl (definition list)",
    "dt (definition term)",
    "em (emphasis)",
    "fieldset (form control group)",
    "font (local change to font)",
    "form (interactive form)",
    "frame (subwindow)",
    "frameset (window subdivision)",
    "h1 (heading)",
    "h2 (heading)",
    "h3 (heading)",
    "h4 (heading)",
    "h5 (heading)",
    "h6 (heading)",
    "hr (horizontal rule)",
    "html (document root element)",
    "i (italic text style)",
    "iframe (inline subwindow)",
    "img (embedded image)",
    "input (form control)",
    "ins (inserted text)",
    "isindex (single line prompt)",
    "kbd (text to be entered by the user)",
    "label (form field label text)",
    "legend (fieldset legend)",
    "li (list item)",
    "map (client-side image map)",
    "menu (menu list)",
    "noframes (alternate content container for non frame-based rendering)",
    "noscript (alternate content container for non script-based rendering)",
    "object (generic embedded object)",
    "ol (ordered list)",
    "optgroup (option group)",
    "option (selectable choice)",
    "p (paragraph)",
    "param (named property value)",
    "pre (preformatted text)",
    "q (short inline quotation)",
    "s (strike-through text style)",
    "samp (sample program output, scripts, etc.)",
    "script (script statements)",
    "select (option selector)",
    "small (small text style)",
    "span (generic language/style container)",
    "strike (strike-through text)",
    "strong (strong emphasis)",
    "style (style info)",
    "sub (subscript)",
    "sup (superscript)",
    "table",
    "tbody (table body)",
    "td (table data cell)",
    "textarea (multi-line text field)",
    "tfoot (table footer)",
    "th (table header cell)",
    "thead (table header)",
    "title (document title)",
    "tr (table row)",
    "tt (teletype or monospaced text style)",
    "u (underlined text style)",
    "ul (unordered list)",
    "var (instance of a variable or program argument)",
};
constexpr std::string_view kHtml32[] = {
    "a (anchor)",
    "abbr (abbreviated form)",
    "address (information on author)",
    "b (bold text style)",
    "basefont (base font size)",
    "big (large text style)",
    "blockquote (long quotation)",
    "body (document body)",
    "br (forced line break)",
    "button (push button)",
    "caption (table caption)",
    "center (shorthand for div align=center)",
    "cite (citation)",
    "code (computer code fragment)",
    "dd (definition description)",
    "del (deleted text)",
    "dfn (instance definition)",
    "dir (directory list)",
    "div (generic language/style container)",
    "dl (definition list)",
    "dt (definition term)",
    "em (emphasis)",
    "fieldset (form control group)",
    "font (local change to font)",
    "form (interactive form)",
    "frame (subwindow)",
    "frameset (window subdivision)",
    "h1 (heading)",
    "h2 (heading)",
    "h3 (heading)",
    "h4 (heading)",
    "h5 (heading)",
    "h6 (heading)",
    "hr (horizontal rule)",
    "i (italic text style)",
    "iframe (inline subwindow)",
    "img (embedded image)",
    "input (form control)",
    "ins (inserted text)",
    "kbd (text to be entered by the user)",
    "label (form field label text)",
    "li (list item)",
    "map (client-side image map)",
    "menu (menu list)",
    "noframes (alternate content container for non frame-based rendering)",
    "ol (ordered list)",
    "option (selectable choice)",
    "p (paragraph)",
    "pre (preformatted text)",
    "q (short inline quotation)",
    "s (strike-through text style)",
    "samp (sample program output, scripts, etc.)",
    "script (script statements)",
    "select (option selector)",
    "small (small text style)",
    "span (generic language/style container)",
    "strike (strike-through text)",
    "strong (strong emphasis)",
    "sub (subscript)",
    "sup (superscript)",
    "table",
    "tbody (table body)",
    "td (table data cell)",
    "textarea (multi-line text field)",
    "tfoot (table footer)",
    "th (table header cell)",
    "thead (table header)",
    "tr (table row)",
    "tt (teletype or monospaced text style)",
    "u (underlined text style)",
    "ul (unordered list)",
    "var (instance of a variable or program argument)",
};
constexpr std::string_view kHtmlSimple[] = {
    "a (anchor)",
    "blockquote (long quotation)",
    "body (document body)",
    "br (forced line break)",
    "button (push button)",
    "caption (table caption)",
    "cite (citation)",
    "code (computer code fragment)",
    "dd (definition description)",
    "del (deleted text)",
    "dfn (instance definition)",
    "div (generic language/style container)",
    "dl (definition list)",
    "dt (definition term)",
    "em (emphasis)",
    "form (interactive form)",
    "h1 (heading)",
    "h2 (heading)",
    "h3 (heading)",
    "h4 (heading)",
    "h5 (heading)",
    "h6 (heading)",
    "hr (horizontal rule)",
    "img (embedded image)",
    "input (form control)",
    "ins (inserted text)",
    "isindex (single line prompt)",
    "kbd (text to be entered by the user)",
    "label (form field label text)",
    "legend (fieldset legend)",
    "li (list item)",
    "noframes (alternate content container for non frame-based rendering)",
    "noscript (alternate content container for non script-based rendering)",
    "object (generic embedded object)",
    "ol (ordered list)",
    "optgroup (option group)",
    "option (selectable choice)",
    "p (paragraph)",
    "q (short inline quotation)",
    "samp (sample program output, scripts, etc.)",
    "select (option selector)",
    "span (generic language/style container)",
    "strong (strong emphasis)",
    "table",
    "tbody (table body)",
    "td (table data cell)",
    "textarea (multi-line text field)",
    "tfoot (table footer)",
    "th (table header cell)",
    "thead (table header)",
    "tr (table row)",
    "ul (unordered list)",
    "var (instance of a variable or program argument)",
};
constexpr std::string_view kHtmlText[] = {
    "a (anchor)",
    "blockquote (long quotation)",
    "body (document body)",
    "br (forced line break)",
    "cite (citation)",
    "code (computer code fragment)",
    "dd (definition description)",
    "del (deleted text)",
    "dfn (instance definition)",
    "div (generic language/style container)",
    "dl (definition list)",
    "dt (definition term)",
    "em (emphasis)",
    "h1 (heading)",
    "h2 (heading)",
    "h3 (heading)",
    "h4 (heading)",
    "h5 (heading)",
    "h6 (heading)",
    "hr (horizontal rule)",
    "img (embedded image)",
    "ins (inserted text)",
    "li (list item)",
    "object (generic embedded object)",
    "ol (ordered list)",
    "p (paragraph)",
    "q (short inline quotation)",
    "samp (sample program output, scripts, etc.)",
    "span (generic language/style container)",
    "strong (strong emphasis)",
    "ul (unordered list)",
    "var (instance of a variable or program argument)",
};
constexpr std::string_view kHtmlForm[] = {
    "button (push button)",
    "form (interactive form)",
    "input (form control)",
    "isindex (single line prompt)",
    "kbd (text to be entered by the user)",
    "label (form field label text)",
    "optgroup (option group)",
    "option (selectable choice)",
    "select (option selector)",
    "textarea (multi-line text field)",
};
constexpr std::string_view kHtmlTable[] = {
    "caption (table caption)", "col (table column)",   "colgroup (table column group)", "table",
    "tbody (table body)",      "td (table data cell)", "tfoot (table footer)",          "th (table header cell)",
    "thead (table header)",    "tr (table row)",
};

}  // namespace

bool isKeywordIn(KeywordList list, std::string_view text) {
  // The length and the first letter rule out nearly every keyword before a whole comparison.
  const char first = text.empty() ? '\0' : toLowerAscii(text.front());
  return std::any_of(list.begin(), list.end(), [&](std::string_view item) {
    return item.size() == text.size() && (item.empty() || toLowerAscii(item.front()) == first) &&
           equalsIgnoreCase(item, text);
  });
}

KeywordList css1DisplayPropertyValues() { return kCss1Display; }
KeywordList colorKeywords() { return kColorKeywords; }
KeywordList fontSizeKeywords() { return kFontSize; }
KeywordList fontWeightKeywords() { return kFontWeight; }
KeywordList genericFontFamilies() { return kGenericFamilies; }
KeywordList systemFonts() { return kSystemFonts; }
KeywordList macFonts() { return kMacFonts; }
KeywordList windowsFonts() { return kWindowsFonts; }
KeywordList webFonts() { return kWebFonts; }
KeywordList lengthUnits() { return kLengthUnits; }
KeywordList mediaTypes() { return kMediaTypes; }
KeywordList languageCodes() { return kLanguageCodes; }
KeywordList html40Set() { return kHtml40; }
KeywordList html32Set() { return kHtml32; }
KeywordList htmlSimpleSet() { return kHtmlSimple; }
KeywordList htmlTextSet() { return kHtmlText; }
KeywordList htmlFormSet() { return kHtmlForm; }
KeywordList htmlTableSet() { return kHtmlTable; }

std::string_view emptyStyleDeclaration() {
  return " <LINK REL=STYLESHEET TYPE=\"text/css\"\r      HREF=\"qk-preview.css\">";
}

std::vector<std::string> allCurrentFonts() {
  std::vector<std::string> fonts;
  for (const KeywordList list : {macFonts(), genericFontFamilies(), windowsFonts(), webFonts()}) {
    fonts.insert(fonts.end(), list.begin(), list.end());
  }
  std::sort(fonts.begin(), fonts.end());
  fonts.erase(std::unique(fonts.begin(), fonts.end()), fonts.end());
  return fonts;
}

RgbColor convertKeywordToColor(std::string_view keyword) {
  for (const auto& pair : kKeywordColors) {
    if (equalsIgnoreCase(pair.keyword, keyword)) return pair.color;
  }
  return {65535, 65535, 65535};
}

std::string_view capitalize(std::string_view text) { return text; }

bool isBackgroundAttachmentKeyword(std::string_view text) { return isKeywordIn(kBackgroundAttachment, text); }
bool isBackgroundPositionKeyword(std::string_view text) { return isKeywordIn(kBackgroundPosition, text); }
bool isBackgroundRepeatKeyword(std::string_view text) { return isKeywordIn(kBackgroundRepeat, text); }
bool isColorKeyword(std::string_view text) { return isKeywordIn(kColorKeywords, text); }
bool isContentKeyword(std::string_view text) { return isKeywordIn(kContent, text); }
bool isFontSizeKeyword(std::string_view text) { return isKeywordIn(kFontSize, text); }
bool isFontStyleKeyword(std::string_view text) { return isKeywordIn(kFontStyle, text); }
bool isFontVariantKeyword(std::string_view text) { return isKeywordIn(kFontVariant, text); }
bool isFontWeightKeyword(std::string_view text) { return isKeywordIn(kFontWeight, text); }

}  // namespace qw

// The CSS vocabulary the editor offers and recognises: keyword lists, colour keywords and
// their colours, font families, length units, media types, language codes and the HTML
// element sets of the selector editors. Lists keep their stored order, which is the order
// popups show.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/geometry.h"

namespace qw {

using KeywordList = std::span<const std::string_view>;

// Whether the list holds the text, without regard to ASCII case.
bool isKeywordIn(KeywordList list, std::string_view text);

// Begins with the one-blank item " ".
KeywordList css1DisplayPropertyValues();
// "transparent", the sixteen basic colours and the 27 system colours.
KeywordList colorKeywords();
KeywordList fontSizeKeywords();
KeywordList fontWeightKeywords();
KeywordList genericFontFamilies();
KeywordList systemFonts();
KeywordList macFonts();
KeywordList windowsFonts();
KeywordList webFonts();
KeywordList lengthUnits();
KeywordList mediaTypes();
// "fr (French)": a two-letter code, a blank and the language in parentheses.
KeywordList languageCodes();
KeywordList html40Set();
KeywordList html32Set();
KeywordList htmlSimpleSet();
KeywordList htmlTextSet();
KeywordList htmlFormSet();
KeywordList htmlTableSet();

struct KeywordColor {
  std::string_view keyword;
  RgbColor color;
};

// The link element that points a preview document at its temporary style sheet.
std::string_view emptyStyleDeclaration();

// The Mac, generic, Windows and web families in one list, sorted by character code, each
// name once.
std::vector<std::string> allCurrentFonts();

// The colour of a keyword; white for a system colour or any other text.
RgbColor convertKeywordToColor(std::string_view keyword);

// The sample text the preview shows for text-transform: capitalize, unchanged.
std::string_view capitalize(std::string_view text);

// Whether a text is one of a list's keywords, without regard to case.
bool isBackgroundAttachmentKeyword(std::string_view text);
bool isBackgroundPositionKeyword(std::string_view text);
bool isBackgroundRepeatKeyword(std::string_view text);
bool isColorKeyword(std::string_view text);
bool isContentKeyword(std::string_view text);
bool isFontSizeKeyword(std::string_view text);
bool isFontStyleKeyword(std::string_view text);
bool isFontVariantKeyword(std::string_view text);
bool isFontWeightKeyword(std::string_view text);

}  // namespace qw

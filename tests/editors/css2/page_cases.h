// Every property page with a rule that shows its fullest state, for the tests that try each
// page in turn.
#pragma once

#include <string>
#include <vector>

#include "editors/css2/css2_pages.h"
#include "editors/properties/box_pages.h"
#include "editors/properties/text_pages.h"
#include "shell/style_sheet_window_pages.h"

namespace qw::testing {

struct PageCase {
  Page page;
  PageFactory make;
  const char* css;
  // The page's item name, as the style sheet window gives it.
  std::string name() const { return std::string(pageTab(page).item); }
};

inline const std::vector<PageCase>& everyPage() {
  static const std::vector<PageCase> pages{
      {Page::Font, makeFontPage, "p { font-family: Arial, serif }"},
      {Page::TextStyle, makeTextStylePage, "p { color: red; font-size-adjust: 0.5 }"},
      {Page::TextLayout, makeTextLayoutPage, "p { line-height: 2 }"},
      {Page::Background, makeBackgroundPage, "p { background-image: url(a.gif); background-position: 50% -2px }"},
      {Page::Border, makeBorderPage, "p { border: solid red 2px }"},
      {Page::Margin, makeMarginPage, "p { margin-left: -1.5em }"},
      {Page::Padding, makePaddingPage, "p { padding: 2px }"},
      {Page::Display, makeDisplayPage, "p { display: list-item }"},
      {Page::Layout, makeLayoutPage, "p { position: relative; top: -1em }"},
      {Page::TextShadow, makeTextShadowPage, "h1 { text-shadow: 2px 3px red, 1px 1px 2px }"},
      {Page::Printing, makePrintingPage, "@page :left { size: 21cm 30cm; margin-top: 2cm }"},
      {Page::PageBreak, makePageBreakPage, "h1 { page-break-before: always; widows: 3 }"},
      {Page::Interface, makeInterfacePage, "a { outline: thin red solid; cursor: crosshair }"},
      {Page::Content, makeContentPage, "h2:before { content: \"Chapter \" counter(chapter) }"},
      {Page::Quotes, makeQuotesPage, "q { quotes: \"(\" \")\" \"[\" \"]\" }"},
      {Page::Counters, makeCountersPage, "h1 { counter-reset: chapter 1 section; counter-increment: a }"},
  };
  return pages;
}

// The page's name without blanks, as a test's name.
inline std::string testNameOf(const PageCase& c) {
  std::string name = c.name();
  std::erase(name, ' ');
  return name;
}

}  // namespace qw::testing

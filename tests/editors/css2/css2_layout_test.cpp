// Every CSS2 page fits the area below the tabs: nothing sticks out or is covered, and the
// question buttons of all lines stand in one column. QW_HOLD_MS holds each page on the
// screen for a picture.
#include <gtest/gtest.h>

#include <functional>

#include "editors/css2/css2_pages.h"
#include "editors/page_fixture.h"

namespace qw::testing {
namespace {

struct PageCase {
  const char* name;
  std::function<std::shared_ptr<PropertyPage>(std::string)> make;
  const char* css;
};

class EveryCss2Page : public PageTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(EveryCss2Page, FitsItsAreaWithoutOverlaps) {
  openPage(GetParam().make(GetParam().name), GetParam().css);
  expectPageLaidOut();
  holdForPicture();
}

INSTANTIATE_TEST_SUITE_P(
    Pages, EveryCss2Page,
    ::testing::Values(
        PageCase{"Print Properties", makePrintingPage, "@page :left { size: 21cm 30cm; margin-top: 2cm }"},
        PageCase{"Content Properties", makeContentPage, "h2:before { content: \"Chapter \" counter(chapter) }"},
        PageCase{"Page Properties", makePageBreakPage, "h1 { page-break-before: always; widows: 3 }"},
        PageCase{"Text Shadow Property", makeTextShadowPage, "h1 { text-shadow: 2px 3px red, 1px 1px 2px }"},
        PageCase{"UI Properties", makeInterfacePage, "a { outline: thin red solid; cursor: crosshair }"},
        PageCase{"Counter Properties", makeCountersPage,
                 "h1 { counter-reset: chapter 1 section; counter-increment: a }"},
        PageCase{"Quotes Properties", makeQuotesPage, "q { quotes: \"(\" \")\" \"[\" \"]\" }"}),
    [](const auto& info) {
      std::string name = info.param.name;
      std::erase(name, ' ');
      return name;
    });

}  // namespace
}  // namespace qw::testing

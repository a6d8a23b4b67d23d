// The pages of the CSS2 properties: printing (the page of an @page rule), generated content,
// page breaks, text shadow, the user interface, counters and quotes. Each is made under its
// item name, for the shell's list of pages:
//
//   pages[Page::Quotes] = makeQuotesPage;
#pragma once

#include <memory>
#include <string>

#include "shell/property_page.h"

namespace qw {

std::shared_ptr<PropertyPage> makePrintingPage(std::string name);
std::shared_ptr<PropertyPage> makeContentPage(std::string name);
std::shared_ptr<PropertyPage> makePageBreakPage(std::string name);
std::shared_ptr<PropertyPage> makeTextShadowPage(std::string name);
std::shared_ptr<PropertyPage> makeInterfacePage(std::string name);
std::shared_ptr<PropertyPage> makeCountersPage(std::string name);
std::shared_ptr<PropertyPage> makeQuotesPage(std::string name);

}  // namespace qw

// The pages of the box an element draws: its margin, padding, background, border, size and
// position. Each is made under its item name, for the shell's list of pages:
//
//   pages[Page::Margin] = makeMarginPage;
#pragma once

#include <memory>
#include <string>

#include "shell/property_page.h"

namespace qw {

std::shared_ptr<PropertyPage> makeMarginPage(std::string name);
std::shared_ptr<PropertyPage> makePaddingPage(std::string name);
std::shared_ptr<PropertyPage> makeBackgroundPage(std::string name);
std::shared_ptr<PropertyPage> makeBorderPage(std::string name);
std::shared_ptr<PropertyPage> makeLayoutPage(std::string name);

}  // namespace qw

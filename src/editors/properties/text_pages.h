// The makers of the font, text style, text layout and display pages, as main.cpp lists them
// for the style sheet window's tabs.
#pragma once

#include <memory>
#include <string>

#include "shell/property_page.h"

namespace qw {

std::shared_ptr<PropertyPage> makeFontPage(std::string name);
std::shared_ptr<PropertyPage> makeTextStylePage(std::string name);
std::shared_ptr<PropertyPage> makeTextLayoutPage(std::string name);
std::shared_ptr<PropertyPage> makeDisplayPage(std::string name);

}  // namespace qw

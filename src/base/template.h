// "^0" templates: the placeholders ^0 to ^9 are filled from the arguments in one pass, so
// an argument that itself holds "^1" is never filled again.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace qw {

// A placeholder without an argument becomes the empty text.
std::string fillTemplate(std::string_view pattern, std::initializer_list<std::string_view> arguments);

}  // namespace qw

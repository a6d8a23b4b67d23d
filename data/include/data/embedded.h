// The texts of data/, compiled in. Each function returns one file's bytes as they stand.
#pragma once

#include <string_view>

namespace qw::data {

std::string_view messages();
std::string_view warnings();
std::string_view explanations();
std::string_view assistant();

}  // namespace qw::data

#include "base/template.h"

#include "base/text.h"

namespace qw {

std::string fillTemplate(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  std::string result;
  result.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '^' && i + 1 < pattern.size() && isAsciiDigit(static_cast<unsigned char>(pattern[i + 1]))) {
      const auto index = static_cast<std::size_t>(pattern[i + 1] - '0');
      if (index < arguments.size()) result += *(arguments.begin() + index);
      ++i;
    } else {
      result += pattern[i];
    }
  }
  return result;
}

}  // namespace qw

#include "framework/app/text_filter.h"

#include <algorithm>

#include "base/text.h"
#include "framework/app/behavior.h"
#include "framework/app/responder.h"

namespace qw {

bool TextFilter::check(std::string_view text, Responder& item) {
  if (accepts(text)) return true;
  if (behavior_) {
    (void)behavior_->post();
  } else {
    item.selectAll();
  }
  return false;
}

void TextFilter::open(Responder& owner) {
  if (behavior_) behavior_->open(owner);
}

void TextFilter::close() {
  if (behavior_) behavior_->close();
}

bool IntegerFilter::accepts(std::string_view text) const {
  if (text.empty()) return true;
  std::string_view number = trim(text);
  if (!number.empty() && (number.front() == '+' || number.front() == '-')) number.remove_prefix(1);
  return !number.empty() && std::all_of(number.begin(), number.end(), [](char c) { return isAsciiDigit(c); });
}

}  // namespace qw

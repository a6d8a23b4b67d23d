#include "framework/controls/text_filter.h"

#include "base/text.h"
#include "framework/controls/edit_text.h"

namespace qw {

bool TextFilter::accepts(std::string_view text) const {
  if (kind_ == Kind::Any) return true;
  text = trim(text);
  if (text.empty()) return true;
  if (text.front() == '-' || text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  for (char c : text) {
    if (!isAsciiDigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

bool TextFilter::check(std::string_view text, EditText& field) const {
  if (accepts(text)) return true;
  if (onRefuse_) {
    onRefuse_.post({field.window(), &field});
  } else {
    field.selectAll();
  }
  return false;
}

}  // namespace qw

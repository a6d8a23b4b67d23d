// The comment that opens every style sheet the editor writes: the browsers it targets and
// where its window stood. It is read back into the document and is not a statement.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"

namespace qw {

struct SheetHeader {
  std::vector<std::string> targetedBrowsers;
  Rect window;
};

// The header as it is written, with CR LF line ends and no line end after it.
std::string writeSheetHeader(const SheetHeader& header);

// The header a comment's inner text holds; nullopt for any other comment, a damaged
// header among them.
std::optional<SheetHeader> readSheetHeader(std::string_view comment);

}  // namespace qw

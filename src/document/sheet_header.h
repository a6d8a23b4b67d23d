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

// Where a window stored at `window` opens in the sheet area, `area` large with its top-left
// corner at (0, 0), so that its caption, the `caption` pixels at its top, can be reached. A
// window that stands past the bottom or right edge makes the area show a scroll bar there,
// `scrollBars` wide, which takes that much room from the other edge. A window whose caption
// lies inside, beside such bars, stays as it is; any other comes wholly inside, made smaller
// where it is larger than the area, though not below `minimum`. While the area is empty
// nothing moves.
Rect withCaptionInside(Rect window, Size area, int caption, Size minimum, Size scrollBars);

}  // namespace qw

// The HTML that a selector selects, for previews: an element that the selector matches,
// opened and closed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qw {

struct Markup {
  std::string opening;
  std::string closing;
};

// The markup of one simple selector: "<A HREF="">" for a link state, "<P class="note">" for
// P.note, "<P ID="main">" for #main, the element alone otherwise (P when there is none).
// Class and ID are escaped. The combinators ">" and "+" and "~" give nullopt.
std::optional<Markup> selectorToMarkup(std::string_view selector);

// The markup of a rule's selector: the first of a group, or each of a chain's simple
// selectors nested in order, closed in the reverse order.
Markup selectorChainToMarkup(std::string_view selector);

}  // namespace qw

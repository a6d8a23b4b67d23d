// The texts of the items of generated content, as the content page lists them and its
// dialogs edit them: strings, url(), attr(), counter() and counters(). Reading an item
// back gives what its dialog shows, and writing what the dialog holds gives the item, so
// that opening an item and pressing OK writes it unchanged.
#pragma once

#include <string>
#include <string_view>

namespace qw {

// The plain text of a string field (line breaks as CR LF) in the escape form used inside a
// CSS string: each line break becomes \A, followed by a blank where a hexadecimal digit or
// a blank comes next, so that the escape ends where the line break does; each double quote
// gets a backslash. Other backslashes are the writer's own escapes and stay.
std::string escapeCssString(std::string_view plain);
// The other way: \A (or \a) not followed by another hexadecimal digit is a line break, and
// one blank after it belongs to the escape; \" and \' are the quote. Every other escape
// pair stays as written.
std::string unescapeCssString(std::string_view escaped);

// What a string item holds without its surrounding double quotes.
std::string_view stringItemText(std::string_view item);

// url() of an address, as the user typed or located it. An address with blanks, brackets,
// quotes or commas is written as a CSS string so that the item stays one CSS token; one
// typed as a CSS string keeps its quotes.
std::string urlItem(std::string_view address);
// attr() of an attribute name.
std::string attrItem(std::string_view name);
// What url() or attr() holds: the text after the first "(" up to the last ")", a CSS
// string without its quotes and escapes of quotes.
std::string functionArgument(std::string_view item);

// A counter() or counters() item taken apart.
struct CounterItem {
  bool counters = false;   // counters(), which nests and has a separator
  std::string identifier;  // the counter's name
  std::string separator;   // the separator in escape form, without its quotes
  std::string style;       // the list style; empty for none

  // The arguments are cut at commas outside strings and brackets, and trimmed.
  static CounterItem parse(std::string_view item);
  // counter(chapter), counter(chapter, upper-roman), counters(item, ".", lower-roman);
  // empty without an identifier. counters() always has its separator, "" when empty.
  std::string text() const;
};

}  // namespace qw

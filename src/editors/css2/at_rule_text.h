// The text work of the @rule editors, apart from their windows: the address of an @import
// and the instruction written for it, the media lists, and the block of an @font-face rule
// read into its sources and descriptors and written back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qw {

// ---- @import
// The address an instruction shows: without url( and ) in any case, trimmed, a string
// keeping its quotes.
std::string importAddress(std::string_view instruction);
// The instruction written for a typed address: one string, in either kind of quotes, as it
// is; anything else in double quotes with its inner ones escaped. None for an empty address
// or a lone quote.
std::optional<std::string> importInstruction(std::string_view address);

// ---- media
// The media after adding the chosen ones: "all" among them replaces the list; otherwise
// they are appended, and with `dropAll` an "all" already there goes.
std::vector<std::string> addMedia(std::vector<std::string> current, const std::vector<std::string>& chosen,
                                  bool dropAll);
// Whether adding is offered: something chosen, none of it there yet.
bool canAddMedia(const std::vector<std::string>& current, const std::vector<std::string>& chosen);

// ---- @font-face
// The descriptor lines of a block: cut at ";" outside strings and brackets, trimmed.
std::vector<std::string> descriptorLines(std::string_view block);
struct Descriptor {
  std::string name;  // lower case
  std::vector<std::string> values;
};
// A line's name and values; the values are cut at commas outside strings and brackets.
Descriptor readDescriptor(std::string_view line);

// The sources of a src descriptor: the first local name, the first address with its format
// (written after it, or as an entry of its own in the older form), and the rest as written.
struct FontSources {
  std::string local;   // the font name, unquoted
  std::string url;     // url(...) as written
  std::string format;  // the format name, unquoted
  std::vector<std::string> others;
};
FontSources readSources(const std::vector<std::string>& values);
// The entries of a src descriptor for what the editor shows, the other sources after them.
// A format goes only with an address; an address that a blank, a quote, a parenthesis or a
// backslash would cut short goes into double quotes.
std::vector<std::string> writeSources(const FontSources& sources);

}  // namespace qw

// Messages by key. The texts live in data/messages/*.txt, compiled in; a key is reduced to
// its letters, digits and "-" before it is looked up, so "Save Changes" finds SaveChanges.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qw {

// Drops everything before the first letter, then every byte that is not a letter, a digit
// or "-".
std::string reduceKey(std::string_view key);

// The message of the reduced key; a key without a message gives the reduced key.
std::string getMessage(std::string_view key);

// The message stored under exactly this key; a key without a message gives the key itself.
std::string getNamedString(std::string_view key);

// The text itself when there is one; "Untitled" otherwise, as for a file never named.
std::string getString(std::optional<std::string_view> text);

// A message filled with its arguments in one pass.
std::string formatMessage(std::string_view key, std::initializer_list<std::string_view> arguments);

enum class ResourceKind { None = 0, String = 1, Icon = 16, Bitmap = 32 };

struct NamedResource {
  int number = 0;
  ResourceKind kind = ResourceKind::None;
};

// The exact-name look-up of the name table: the resource number and kind of a message,
// icon or bitmap; number 0 and kind None for a name that is not there.
NamedResource lookUpName(std::string_view name);

}  // namespace qw

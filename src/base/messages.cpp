#include "base/messages.h"

#include <map>

#include "base/template.h"
#include "base/text.h"
#include "data/embedded.h"

namespace qw {

namespace {

struct NameTable {
  std::map<std::string, std::string, std::less<>> texts;
  std::map<std::string, NamedResource, std::less<>> resources;
};

// "\n" in a message stands for a line break and "\\" for a backslash.
std::string unescape(std::string_view text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      const char next = text[++i];
      result += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    } else {
      result += text[i];
    }
  }
  return result;
}

// Lines of the form "Key = text" ("#" starts a comment line). Lines "@icon Name = N" and
// "@bitmap Name = N" give resource numbers; strings are numbered in their order.
NameTable readTable(std::string_view source) {
  NameTable table;
  int nextString = 1000;
  for (const auto& rawLine : stringToList(source, "\n")) {
    const auto line = trim(rawLine);
    if (line.empty() || line.front() == '#') continue;
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    auto key = trim(line.substr(0, equals));
    const auto text = trim(line.substr(equals + 1));
    auto kind = ResourceKind::String;
    if (key.starts_with("@icon ")) {
      kind = ResourceKind::Icon;
      key = trim(key.substr(6));
    } else if (key.starts_with("@bitmap ")) {
      kind = ResourceKind::Bitmap;
      key = trim(key.substr(8));
    }
    if (kind == ResourceKind::String) {
      table.texts.emplace(std::string(key), unescape(text));
      table.resources.emplace(std::string(key), NamedResource{nextString++, kind});
    } else {
      table.resources.emplace(std::string(key), NamedResource{std::stoi(std::string(text)), kind});
    }
  }
  return table;
}

const NameTable& nameTable() {
  static const NameTable table = readTable(data::messages());
  return table;
}

}  // namespace

std::string reduceKey(std::string_view key) {
  std::size_t first = 0;
  while (first < key.size() && !((key[first] >= 'a' && key[first] <= 'z') || (key[first] >= 'A' && key[first] <= 'Z')))
    ++first;
  std::string reduced;
  for (char c : key.substr(first)) {
    if (isAsciiLetterOrHyphen(static_cast<unsigned char>(c)) || isAsciiDigit(static_cast<unsigned char>(c)))
      reduced += c;
  }
  return reduced;
}

std::string getMessage(std::string_view key) {
  auto reduced = reduceKey(key);
  const auto& texts = nameTable().texts;
  if (const auto it = texts.find(reduced); it != texts.end()) return it->second;
  return reduced;
}

std::string getNamedString(std::string_view key) {
  const auto& texts = nameTable().texts;
  if (const auto it = texts.find(key); it != texts.end()) return it->second;
  return std::string(key);
}

std::string getString(std::optional<std::string_view> text) { return std::string(text.value_or("Untitled")); }

std::string formatMessage(std::string_view key, std::initializer_list<std::string_view> arguments) {
  return fillTemplate(getMessage(key), arguments);
}

NamedResource lookUpName(std::string_view name) {
  const auto& resources = nameTable().resources;
  if (const auto it = resources.find(name); it != resources.end()) return it->second;
  return {};
}

}  // namespace qw

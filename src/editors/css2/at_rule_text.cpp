#include "editors/css2/at_rule_text.h"

#include <algorithm>

#include "base/css_split.h"
#include "base/text.h"

namespace qw {

namespace {

bool contains(const std::vector<std::string>& list, const std::string& text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

// The inside of "name(...)", trimmed and unquoted; the text itself for anything else.
std::string functionArgument(std::string_view text, std::string_view name) {
  text = trim(text);
  if (startsWithIgnoreCase(text, name) && text.size() > name.size() && text[name.size()] == '(') {
    text.remove_prefix(name.size() + 1);
    if (text.ends_with(")")) text.remove_suffix(1);
    text = trim(text);
  }
  if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front()) {
    text = text.substr(1, text.size() - 2);
  }
  return std::string(text);
}

// An address written url( ) without quotes ends at a blank, a quote or a parenthesis for a
// browser, and a backslash in it escapes what follows: such an address goes into double
// quotes, its double quotes and backslashes escaped. Every other entry stays as written.
std::string quotedAddress(std::string_view url) {
  if (!startsWithIgnoreCase(url, "url(") || !url.ends_with(")")) return std::string(url);
  const std::string_view address = trim(url.substr(4, url.size() - 5));
  if (address.empty() || isOneCssString(address) || address.find_first_of(" \t\"'()\\") == std::string_view::npos)
    return std::string(url);
  std::string quoted = std::string(url.substr(0, 4)) + '"';
  for (char c : address) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\")";
}

}  // namespace

std::string importAddress(std::string_view instruction) {
  std::string_view address = trim(instruction);
  if (startsWithIgnoreCase(address, "url(")) {
    address.remove_prefix(4);
    if (address.ends_with(")")) address.remove_suffix(1);
  }
  return std::string(trim(address));
}

std::optional<std::string> importInstruction(std::string_view address) {
  address = trim(address);
  if (address.empty() || address == "\"" || address == "'") return std::nullopt;
  if (isOneCssString(address)) return std::string(address);
  // A quote typed at one end only belongs to the string being written.
  if (address.front() == '"') address.remove_prefix(1);
  if (!address.empty() && address.back() == '"' && (address.size() < 2 || address[address.size() - 2] != '\\'))
    address.remove_suffix(1);
  if (address.empty()) return std::nullopt;
  return enquoteString(address);
}

std::vector<std::string> addMedia(std::vector<std::string> current, const std::vector<std::string>& chosen,
                                  bool dropAll) {
  if (contains(chosen, "all")) return chosen;
  if (dropAll) std::erase(current, std::string("all"));
  current.insert(current.end(), chosen.begin(), chosen.end());
  return current;
}

bool canAddMedia(const std::vector<std::string>& current, const std::vector<std::string>& chosen) {
  if (chosen.empty()) return false;
  return std::none_of(chosen.begin(), chosen.end(), [&](const std::string& name) { return contains(current, name); });
}

std::vector<std::string> descriptorLines(std::string_view block) {
  std::vector<std::string> lines;
  for (std::string_view piece : splitCss(block, ';')) {
    piece = trim(piece);
    if (!piece.empty()) lines.emplace_back(piece);
  }
  return lines;
}

Descriptor readDescriptor(std::string_view line) {
  Descriptor descriptor;
  const auto colon = findCss(line, ':');
  descriptor.name = lowercase(trim(line.substr(0, colon)));
  if (colon == std::string_view::npos) return descriptor;
  for (std::string_view value : splitCss(line.substr(colon + 1), ',')) {
    value = trim(value);
    if (!value.empty()) descriptor.values.emplace_back(value);
  }
  return descriptor;
}

FontSources readSources(const std::vector<std::string>& values) {
  FontSources sources;
  bool haveLocal = false;
  bool haveUrl = false;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::string_view value = values[i];
    if (!haveLocal && startsWithIgnoreCase(value, "local(")) {
      sources.local = functionArgument(value, "local");
      haveLocal = true;
      continue;
    }
    if (!haveUrl && startsWithIgnoreCase(value, "url(")) {
      const auto end = skipCssUnit(value, 3);
      sources.url = std::string(value.substr(0, end));
      std::string_view rest = trim(value.substr(end));
      if (startsWithIgnoreCase(rest, "format(")) {
        sources.format = functionArgument(rest, "format");
      } else if (!rest.empty()) {
        // Something this editor does not show follows the address: keep the source whole.
        sources.url.clear();
        sources.others.emplace_back(value);
        continue;
      } else if (i + 1 < values.size() && startsWithIgnoreCase(values[i + 1], "format(")) {
        sources.format = functionArgument(values[++i], "format");
      }
      haveUrl = true;
      continue;
    }
    sources.others.emplace_back(value);
  }
  return sources;
}

std::vector<std::string> writeSources(const FontSources& sources) {
  std::vector<std::string> entries;
  if (!sources.local.empty()) entries.push_back("local(" + enquoteString(sources.local) + ")");
  if (!sources.url.empty()) {
    std::string entry = quotedAddress(sources.url);
    if (!sources.format.empty()) entry += " format(" + enquoteString(sources.format) + ")";
    entries.push_back(entry);
  }
  entries.insert(entries.end(), sources.others.begin(), sources.others.end());
  return entries;
}

}  // namespace qw

#include "shell/launching.h"

#include "base/messages.h"
#include "base/text.h"
#include "framework/app/environment.h"
#include "inhouse/text_file.h"

namespace qw {

namespace {

// The characters that would end or change a file name inside a URL.
std::string percentEncode(std::string_view text, std::string_view characters) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    if (characters.find(c) == std::string_view::npos) {
      encoded += c;
      continue;
    }
    const auto byte = static_cast<unsigned char>(c);
    encoded += '%';
    encoded += kHex[byte >> 4];
    encoded += kHex[byte & 0xF];
  }
  return encoded;
}

// How many leading components name the drive ("C:") or the share ("", "", server, share);
// 0 for a path that names neither.
std::size_t rootLength(const std::vector<std::string>& components) {
  if (components.size() >= 4 && components[0].empty() && components[1].empty() && !components[2].empty()) return 4;
  if (!components.empty() && components[0].size() == 2 && components[0][1] == ':' &&
      isAsciiLetter(static_cast<unsigned char>(components[0][0])))
    return 1;
  return 0;
}

bool startWith(const Environment& environment, const std::string& program, const std::string& commandLine,
               const FailureReport& report) {
  if (environment.startProgram(program, commandLine)) return true;
  if (report) report(formatMessage("Can't Start Browser", {program}));
  return false;
}

bool isExistingFile(const std::string& path) {
  TextFile file(path);
  return file.exists();
}

}  // namespace

std::string quoteArgument(std::string_view argument) {
  if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string_view::npos) return std::string(argument);
  std::string quoted = "\"";
  std::size_t backslashes = 0;
  for (const char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes count only before a quote: there each is doubled and the quote escaped.
    quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, '\\');
  quoted += '"';
  return quoted;
}

std::string browserPageArgument(std::string_view page) { return "file://" + percentEncode(page, "%#"); }

std::string browserCommandLine(std::string_view page) { return "open " + quoteArgument(browserPageArgument(page)); }

std::string fileUrl(std::string_view path) {
  const std::string forward = percentEncode(replaceString(path, "/", "\\"), "%# ");
  // A network path already starts with the two slashes that precede the server.
  if (forward.starts_with("//")) return "file:" + forward;
  return forward.starts_with('/') ? "file://" + forward : "file:///" + forward;
}

std::string relativePath(std::string_view from, std::string_view to) {
  const std::vector<std::string> fromParts = stringToList(from, "\\");
  const std::vector<std::string> toParts = stringToList(to, "\\");
  const std::size_t root = rootLength(toParts);
  if (root > 0) {
    bool sameRoot = rootLength(fromParts) == root;
    for (std::size_t i = 0; sameRoot && i < root; ++i) sameRoot = equalsIgnoreCase(fromParts[i], toParts[i]);
    if (!sameRoot) return fileUrl(to);
  }
  std::size_t common = 0;
  while (common < fromParts.size() && common < toParts.size() && equalsIgnoreCase(fromParts[common], toParts[common]))
    ++common;
  std::string result;
  // The last component of `from` is its file, which climbs no folder.
  for (std::size_t up = fromParts.size() - common; up > 1; --up) result += "../";
  const std::vector<std::string> tail(toParts.begin() + static_cast<std::ptrdiff_t>(common), toParts.end());
  return result + listToString(tail, "/");
}

bool openDocuments(const Environment& environment, const std::string& program,
                   const std::vector<std::string>& documents, const FailureReport& report) {
  if (documents.empty()) return true;
  return startWith(environment, program, browserCommandLine(documents.front()), report);
}

bool openDocument(const Environment& environment, const std::string& program, const std::string& document,
                  const FailureReport& report) {
  return startWith(environment, program, "open " + quoteArgument(document), report);
}

bool openHtmlDocument(const Environment& environment, HWND owner, const std::string& page, const std::string& fallback,
                      const FailureReport& report) {
  const std::string& shown = isExistingFile(page) || !isExistingFile(fallback) ? page : fallback;
  if (isExistingFile(shown) && environment.openWithShell(owner, shown)) return true;
  if (report) report(formatMessage("Can't Show Help Page", {shown}));
  return false;
}

}  // namespace qw

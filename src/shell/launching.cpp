#include "shell/launching.h"

#include "base/messages.h"
#include "base/text.h"
#include "framework/app/environment.h"
#include "inhouse/text_file.h"

namespace qw {

namespace {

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

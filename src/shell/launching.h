// Reaching outside the editor: starting a browser on a page, opening a help page with the
// program the system associates with it, and the path or URL by which one file refers to
// another. Programs and pages are started through the Environment, so that tests see the
// command lines and start nothing.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// fileUrl and relativePath, by which a page refers to a file.
#include "document/html_document.h"

namespace qw {

struct Environment;

// The argument as one token of a command line, by the rule the C runtime uses to split
// one: left as it is when it needs no quotes, else quoted, with backslashes doubled only
// where they precede a quote.
std::string quoteArgument(std::string_view argument);
// "file://" and the path as it is, its "%" and "#" percent-encoded so that a browser takes
// them as part of the name.
std::string browserPageArgument(std::string_view page);
// What a browser is started with: "open" and the page as one argument.
std::string browserCommandLine(std::string_view page);

// Shows the text of a failure to the user.
using FailureReport = std::function<void(const std::string& text)>;

// Starts the program on the first document as a browser page. A program that does not
// start is reported by name and the result is false.
[[nodiscard]] bool openDocuments(const Environment& environment, const std::string& program,
                                 const std::vector<std::string>& documents, const FailureReport& report);
// Starts the program with "open" and the document as one argument, without making a URL.
[[nodiscard]] bool openDocument(const Environment& environment, const std::string& program, const std::string& document,
                                const FailureReport& report);
// Opens the page with the system's handler for it, or the fallback page when the page is
// missing. A page that cannot be shown, the fallback missing too, is reported by name.
[[nodiscard]] bool openHtmlDocument(const Environment& environment, HWND owner, const std::string& page,
                                    const std::string& fallback, const FailureReport& report);

}  // namespace qw

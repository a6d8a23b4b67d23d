// Readable texts for error numbers: the system's own message for a system error, and the
// program's texts for the classic file codes. Installed as the error store's namer.
#pragma once

#include <optional>
#include <string>

namespace qw {

// The system's message for the error, without its line break; nothing when it has none.
std::optional<std::string> systemErrorText(long code);
// The program's text for a classic file code (kDiskFull and the others of file.h).
std::optional<std::string> classicFileCodeText(long code);
// The text for any code: a classic file code, then the system's message, then the code's
// symbolic name, else "Unknown # " and the number.
std::string errorText(long code);
// Makes the error store name its numbers with errorText().
void installErrorNamer();

}  // namespace qw

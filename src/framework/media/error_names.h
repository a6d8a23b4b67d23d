// The symbolic name of an error code (ERROR_FILE_NOT_FOUND, LZERROR_BADINHANDLE, ...).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qw {

std::optional<std::string_view> errorName(long code);

// The system's text for the code, else its symbolic name, else "Unknown # " and the number.
// Codes of the file layer are named by errorText(), which falls back on this.
std::string numberToError(long code);

}  // namespace qw

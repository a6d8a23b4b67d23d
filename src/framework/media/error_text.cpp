#include "framework/media/error_text.h"

#include <windows.h>

#include "base/errors.h"
#include "base/messages.h"
#include "base/text.h"
#include "framework/media/error_names.h"

namespace qw {

std::optional<std::string> systemErrorText(long code) {
  char* buffer = nullptr;
  // The text may hold inserts such as %1, which are left as they are.
  const DWORD length =
      FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, static_cast<DWORD>(code), MAKELANGID(LANG_NEUTRAL, SUBLANG_SYS_DEFAULT),
                     reinterpret_cast<char*>(&buffer), 0, nullptr);
  if (length == 0 || !buffer) return std::nullopt;
  std::string text(trim(std::string_view(buffer, length)));
  LocalFree(buffer);
  if (text.empty()) return std::nullopt;
  return text;
}

std::optional<std::string> classicFileCodeText(long code) {
  if (code >= 0) return std::nullopt;
  const std::string key = "FileCode" + std::to_string(code);
  if (std::string text = getMessage(key); text != key) return text;
  return std::nullopt;
}

std::string errorText(long code) {
  if (auto text = classicFileCodeText(code)) return *text;
  return numberToError(code);
}

void installErrorNamer() { setErrorNamer(&errorText); }

}  // namespace qw

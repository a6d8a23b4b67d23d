#include "base/errors.h"

namespace qw {

namespace {

struct ErrorStore {
  long code = 0;
  std::string message;
  ErrorNamer namer = nullptr;
};

ErrorStore& store() {
  static ErrorStore theStore;
  return theStore;
}

}  // namespace

void setLastError(long code) {
  store().code = code;
  store().message.clear();
}

void setLastErrorMessage(std::string_view message) { store().message = message; }

void clearLastError() { setLastError(0); }

long lastErrorCode() { return store().code; }

std::string lastError() {
  const auto& s = store();
  if (!s.message.empty()) return s.message;
  if (s.code == 0) return {};
  if (s.namer) return s.namer(s.code);
  return "error " + std::to_string(s.code);
}

void setErrorNamer(ErrorNamer namer) { store().namer = namer; }

}  // namespace qw

#include "base/errors.h"

#include "base/text.h"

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

// The system words an error as a sentence ("Sharing violation."); the messages put the
// reason after "because" and end it themselves. A capital stays where the next letter is
// one too, as in a name of letters.
std::string asClause(std::string_view sentence) {
  std::string clause(trim(sentence));
  if (clause.ends_with('.')) clause.pop_back();
  if (clause.size() >= 2 && clause[0] >= 'A' && clause[0] <= 'Z' && !(clause[1] >= 'A' && clause[1] <= 'Z')) {
    clause[0] = toLowerAscii(clause[0]);
  }
  return clause;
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
  if (s.namer) return asClause(s.namer(s.code));
  return "error " + std::to_string(s.code);
}

void setErrorNamer(ErrorNamer namer) { store().namer = namer; }

}  // namespace qw

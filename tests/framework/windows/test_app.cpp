#include "test_app.h"

namespace qw::testing {

namespace {
Environment testEnvironment() {
  Environment environment;
  environment.idleMilliseconds = 10;
  return environment;
}
}  // namespace

TestApplication::TestApplication() : Application("Quillwork Tests", testEnvironment()) { open(); }

TestApplication::~TestApplication() { close(); }

int TestApplication::nextId() {
  const int id = desktop()->uniqueId().value_or(0);
  desktop()->releaseId(id);
  return id;
}

}  // namespace qw::testing

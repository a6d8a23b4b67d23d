// What the application owns from opening to closing.
#include "framework/app/application.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "framework/media/file.h"
#include "framework/media/printer.h"
#include "support/windows/test_application.h"

namespace qw {
namespace {

TEST(Application, HoldsThePrintSettingsAndTheLookWhileOpen) {
  testing::TestApplication app(testing::recordingOptions(false));
  EXPECT_EQ(app.printer(), nullptr);
  app.open();
  ASSERT_NE(app.printer(), nullptr);
  const auto& record = app.printer()->record();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->Flags, static_cast<DWORD>(PD_RETURNDC));
  EXPECT_EQ(record->nMaxPage, 999);
  EXPECT_TRUE(is3D());
  app.set3DInterface(false);
  EXPECT_FALSE(is3D());
  app.close();
  EXPECT_EQ(app.printer(), nullptr);
  EXPECT_FALSE(is3D()) << "no application, no 3D look";
}

TEST(Application, NamesEveryErrorNumberOnceOpen) {
  setErrorNamer(nullptr);
  testing::TestApplication app(testing::recordingOptions(false));
  app.open();
  // A classic file code wins over the expansion error of the same number; the system's text
  // comes before the symbolic name; a number no one knows is said as it is. Each reads as the
  // clause after "because".
  const struct {
    long code;
    std::string expected;
  } cases[] = {{kOtherFileError, "the file could not be read or written"},
               {kFileNotOpen, "the file is not open"},
               {-8, "LZERROR_UNKNOWNALG"},
               {-12345, "unknown # -12345"}};
  for (const auto& c : cases) {
    setLastError(c.code);
    EXPECT_EQ(lastError(), c.expected) << c.code;
  }
  setLastError(ERROR_FILE_NOT_FOUND);
  EXPECT_NE(lastError().find("not"), std::string::npos) << lastError();
  EXPECT_EQ(lastError().find('\n'), std::string::npos) << "no line break of the system's own";
  app.close();
  clearLastError();
}

}  // namespace
}  // namespace qw

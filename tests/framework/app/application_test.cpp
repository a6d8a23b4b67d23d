// What the application owns from opening to closing.
#include "framework/app/application.h"

#include <gtest/gtest.h>

#include "app_fixture.h"
#include "framework/media/printer.h"

namespace qw {
namespace {

TEST(Application, HoldsThePrintSettingsWhileOpen) {
  auto app = std::make_shared<testing::TestApplication>();
  EXPECT_EQ(app->printer(), nullptr);
  app->open();
  ASSERT_NE(app->printer(), nullptr);
  const auto& record = app->printer()->record();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->Flags, static_cast<DWORD>(PD_RETURNDC));
  EXPECT_EQ(record->nMaxPage, 999);
  app->close();
  EXPECT_EQ(app->printer(), nullptr);
}

}  // namespace
}  // namespace qw

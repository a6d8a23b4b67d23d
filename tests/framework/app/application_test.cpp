// What the application owns from opening to closing.
#include "framework/app/application.h"

#include <gtest/gtest.h>

#include "app_fixture.h"
#include "framework/media/printer.h"

namespace qw {
namespace {

TEST(Application, HoldsThePrintSettingsAndTheLookWhileOpen) {
  auto app = std::make_shared<testing::TestApplication>();
  EXPECT_EQ(app->printer(), nullptr);
  app->open();
  ASSERT_NE(app->printer(), nullptr);
  const auto& record = app->printer()->record();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->Flags, static_cast<DWORD>(PD_RETURNDC));
  EXPECT_EQ(record->nMaxPage, 999);
  EXPECT_TRUE(is3D());
  app->set3DInterface(false);
  EXPECT_FALSE(is3D());
  app->close();
  EXPECT_EQ(app->printer(), nullptr);
  EXPECT_FALSE(is3D()) << "no application, no 3D look";
}

}  // namespace
}  // namespace qw

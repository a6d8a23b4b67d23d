// Program records and the fonts of the window definitions.
#include <gtest/gtest.h>

#include "base/errors.h"
#include "base/messages.h"
#include "framework/app/clock.h"
#include "inhouse/definition_font.h"
#include "inhouse/process.h"
#include "inhouse/self_loading.h"

namespace qw {
namespace {

Process viewer(std::uint32_t type = 0) {
  Process process;
  process.setName("viewer");
  process.setCreatorCode(0x56575231);
  process.setType(type);
  process.setLocation(FileReference("C:\\Programs\\viewer.exe"));
  return process;
}

TEST(ProcessTest, RecordsCompareByNameCreatorAndProgramFile) {
  EXPECT_TRUE(viewer(1).isSameProgram(viewer(2)));
  Process elsewhere = viewer();
  elsewhere.setLocation(FileReference("D:\\viewer.exe"));
  EXPECT_FALSE(viewer().isSameProgram(elsewhere));
  Process renamed = viewer();
  renamed.setName("other");
  EXPECT_FALSE(viewer().isSameProgram(renamed));

  EXPECT_TRUE(viewer().isAvailable());
  EXPECT_EQ(viewer().signature(), 0x56575231u);
  EXPECT_FALSE(Process().isAvailable());
  // Nothing lists the running programs, so none is up.
  EXPECT_TRUE(allRunningProcesses().empty());
  EXPECT_FALSE(viewer().isUp());
}

TEST(ProcessTest, ADescriptionGivesNameCreatorAndTypeButNoProgramFile) {
  Process process = viewer();
  process.initialise({"browser", 0x42525753, 0x4150504C, "C:\\browser.exe"});
  EXPECT_EQ(process.name(), "browser");
  EXPECT_EQ(process.creatorCode(), 0x42525753u);
  EXPECT_EQ(process.type(), 0x4150504Cu);
  EXPECT_FALSE(process.isAvailable());
}

// A second passes with every look at the clock.
class StridingClock final : public Clock {
 public:
  std::int64_t now() const override {
    ++looks;
    return looks * 1000;
  }
  mutable std::int64_t looks = 0;
};

TEST(ProcessTest, OpenWaitsUntilPastTheTimeoutThenFails) {
  StridingClock clock;
  EXPECT_FALSE(Process().open(clock));
  EXPECT_EQ(clock.looks, 0) << "a program that is not there is not waited for";

  clearLastError();
  EXPECT_FALSE(viewer().open(clock));
  // 50 ticks a second: 7 seconds are 350 ticks, 8 are 400, the first past 360.
  EXPECT_EQ(clock.looks, 1 + 8);
  EXPECT_EQ(lastError(), getMessage("Service Did Not Open"));
}

TEST(DefinitionFontTest, SymbolicFacesAndTheDefaultSizeBecomeRealOnes) {
  struct Case {
    const char* name;
    int size;
    const char* face;
    int height;
  };
  for (const Case& c : {Case{"Application Font", 0, "MS Sans Serif", -11}, Case{"System Font", 12, "MS Sans", 12},
                        Case{"Arial", 0, "Arial", -11}, Case{"Verdana", -14, "Verdana", -14}}) {
    const DefinitionFont font(c.name, c.size);
    EXPECT_EQ(font.fontName(), c.face) << c.name;
    EXPECT_EQ(font.fontSize(), c.height) << c.name;
  }
  const DefinitionFont standard;
  EXPECT_EQ(standard.fontName(), "MS Sans Serif");
  EXPECT_EQ(standard.fontSize(), -11);
  EXPECT_TRUE(standard.createFont());
}

}  // namespace
}  // namespace qw

namespace qw {
namespace {

// The words of a self-loading button and label come from the message table when they open.
TEST(SelfLoadingTest, TheTitleBecomesTheMessageOfItsKey) {
  SelfLoadingText known("UntitledFile");
  known.open();
  EXPECT_EQ(known.value(), "Untitled");
  SelfLoadingText unknown("Remove");
  unknown.open();
  EXPECT_EQ(unknown.value(), "Remove") << "a key the table lacks shows as it stands";
}

}  // namespace
}  // namespace qw

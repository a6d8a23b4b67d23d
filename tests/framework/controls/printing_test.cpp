// Fields and lists printing one page at a time into a memory bitmap that stands in for the
// printer's device.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "framework/controls/edit_text.h"
#include "framework/controls/scroll_list.h"
#include "framework/media/printer.h"

namespace qw {
namespace {

class Paper : public ::testing::Test {
 protected:
  void SetUp() override {
    WindowDc screen(nullptr);
    paper_.reset(CreateCompatibleBitmap(screen.get(), 300, 600));
    DcHandle printer = makeCompatibleDc(nullptr);
    device_ = printer.get();
    SelectObject(device_, paper_.get());
    setPrinterDc(std::move(printer));
    clear();
    Font::useSystemForPrinting();
    TEXTMETRICA metrics{};
    GetTextMetricsA(device_, &metrics);
    line_ = metrics.tmHeight;
    ASSERT_GT(line_, 0);
  }
  void TearDown() override { setPrinterDc(DcHandle()); }
  void clear() { PatBlt(device_, 0, 0, 300, 600, WHITENESS); }
  // The text lines that have ink on the paper, counted from 0.
  int inkedLines() const {
    int last = -1;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 280; ++x)
        if (GetPixel(device_, x, y) != RGB(255, 255, 255)) last = y / line_;
    return last + 1;
  }

  BitmapHandle paper_;
  HDC device_ = nullptr;
  int line_ = 0;
};

TEST_F(Paper, AListPrintsTheRowsOfEachPageFromThePagesTop) {
  Rows rows;
  for (int n = 1; n <= 12; ++n) rows.push_back("Row " + std::to_string(n));
  ScrollList list("List", {.frame = {0, 0, 2000, 280}, .items = rows});
  const int page = 5 * line_;
  list.print({0, 0, page, 280});
  EXPECT_EQ(inkedLines(), 5);
  clear();
  list.print({2 * page, 0, 3 * page, 280});  // the third page holds the last two rows
  EXPECT_EQ(inkedLines(), 2);
  clear();
  list.print({3 * page, 0, 4 * page, 280});
  EXPECT_EQ(inkedLines(), 0);
}

TEST_F(Paper, AScrollTextPrintsTheLinesOfEachPageAndAFieldPrintsItsWholeText) {
  std::string text;
  for (int n = 1; n <= 7; ++n) text += "Line " + std::to_string(n) + "\r\n";
  ScrollText notes("Notes", {.frame = {0, 0, 2000, 280}, .border = std::nullopt, .text = text});
  const int page = 3 * line_;
  notes.print({page, 0, 2 * page, 280});
  EXPECT_EQ(inkedLines(), 3);
  clear();
  notes.print({2 * page, 0, 3 * page, 280});  // line 7 and the empty end
  EXPECT_EQ(inkedLines(), 1);

  clear();
  EditText field("Field", {.frame = {0, 0, 200, 280}, .border = std::nullopt, .text = "one\r\ntwo"});
  field.print({0, 0, 600, 300});
  EXPECT_EQ(inkedLines(), 2);
  clear();
  field.print({300, 0, 600, 300});  // the field is not on this page
  EXPECT_EQ(inkedLines(), 0);
}

}  // namespace
}  // namespace qw

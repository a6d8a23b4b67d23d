// Text through the real system clipboard; a clipboard held by someone else makes putting
// fail and leaves what was there.
#include "framework/app/clipboard.h"

#include <gtest/gtest.h>

#include "support/windows/test_application.h"

namespace qw {
namespace {

using testing::TestApplication;

TEST(Clipboard, TextGoesOnAndComesBackWhole) {
  TestApplication app(testing::recordingOptions());
  Clipboard& clipboard = *app.clipboard();
  ASSERT_TRUE(clipboard.putText(true, "h1 { color: red }"));
  EXPECT_EQ(clipboard.getText(), "h1 { color: red }");
  ASSERT_TRUE(OpenClipboard(nullptr));
  HANDLE block = GetClipboardData(CF_TEXT);
  ASSERT_NE(block, nullptr);
  EXPECT_GE(GlobalSize(block), 18u) << "the text and its NUL byte";
  CloseClipboard();

  ASSERT_TRUE(clipboard.putText(true, ""));
  EXPECT_EQ(clipboard.getText(), "");
  const std::string bytes = "caf\xE9 \xA9";
  ASSERT_TRUE(clipboard.putText(true, bytes));
  EXPECT_EQ(clipboard.getText(), bytes) << "bytes of 128 and above pass unchanged";
}

TEST(Clipboard, EmptyingFirstIsTheCallersChoice) {
  TestApplication app(testing::recordingOptions());
  Clipboard& clipboard = *app.clipboard();
  const UINT other = RegisterClipboardFormatA("Quillwork test format");
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 4);
  SetClipboardData(other, block);
  CloseClipboard();

  ASSERT_TRUE(clipboard.putText(false, "kept"));
  EXPECT_TRUE(IsClipboardFormatAvailable(other)) << "the other format stays";
  ASSERT_TRUE(clipboard.putText(true, "alone"));
  EXPECT_FALSE(IsClipboardFormatAvailable(other));
  EXPECT_EQ(clipboard.getText(), "alone");
}

TEST(Clipboard, AHeldClipboardFailsAndKeepsItsText) {
  TestApplication app(testing::recordingOptions());
  Clipboard& clipboard = *app.clipboard();
  ASSERT_TRUE(clipboard.putText(true, "before"));
  // Another window holds the clipboard open.
  HWND holder = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(OpenClipboard(holder));
  EXPECT_FALSE(clipboard.putText(true, "after")) << "nothing was put, and the caller must know";
  CloseClipboard();
  DestroyWindow(holder);
  EXPECT_EQ(clipboard.getText(), "before");
}

TEST(Clipboard, NoTextOnTheClipboardGivesNothing) {
  TestApplication app(testing::recordingOptions());
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HDC screen = GetDC(nullptr);
  SetClipboardData(CF_BITMAP, CreateCompatibleBitmap(screen, 4, 4));
  ReleaseDC(nullptr, screen);
  CloseClipboard();
  EXPECT_EQ(app.clipboard()->getText(), std::nullopt);
  ASSERT_TRUE(OpenClipboard(nullptr)) << "the clipboard was closed again";
  CloseClipboard();
}

TEST(Clipboard, PrivateFormatsAreRegisteredAgainUnderTheirNumbers) {
  Clipboard clipboard;
  clipboard.open();
  const std::vector<UINT> first = clipboard.registeredFormats();
  ASSERT_EQ(first.size(), 2u);
  clipboard.close();
  EXPECT_TRUE(clipboard.registeredFormats().empty());
  clipboard.open();
  EXPECT_EQ(clipboard.registeredFormats(), first);
}

}  // namespace
}  // namespace qw

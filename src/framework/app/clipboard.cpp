#include "framework/app/clipboard.h"

#include <cstring>

#include "framework/app/application.h"
#include "framework/app/desktop.h"
#include "framework/media/handle.h"

namespace qw {

namespace {

// The clipboard is opened for the main window, or for no window when there is none; not at
// all without a desktop.
std::optional<HWND> ownerWindow() {
  const Desktop* theDesktop = desktop();
  if (theDesktop == nullptr) return std::nullopt;
  const std::shared_ptr<DesktopWindow> main = theDesktop->mainWindow();
  return main ? main->handle() : nullptr;
}

// Closes the clipboard when it leaves scope.
struct OpenClipboardScope {
  bool open;
  explicit OpenClipboardScope(std::optional<HWND> owner) : open(owner && OpenClipboard(*owner) != FALSE) {}
  ~OpenClipboardScope() {
    if (open) CloseClipboard();
  }
  OpenClipboardScope(const OpenClipboardScope&) = delete;
  OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;
};

}  // namespace

void Clipboard::open() {
  registeredFormats_.clear();
  for (const char* name : {"Engine Instance", "external block"}) {
    registeredFormats_.push_back(RegisterClipboardFormatA(name));
  }
}

void Clipboard::close() { registeredFormats_.clear(); }

bool Clipboard::putText(bool emptyFirst, std::string_view text) {
  GlobalMemoryHandle block(GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, text.size() + 1));
  if (!block) return false;
  char* bytes = static_cast<char*>(GlobalLock(block.get()));
  if (bytes == nullptr) return false;
  std::memcpy(bytes, text.data(), text.size());
  bytes[text.size()] = '\0';
  GlobalUnlock(block.get());
  OpenClipboardScope scope(ownerWindow());
  if (!scope.open) return false;
  if (emptyFirst) EmptyClipboard();
  if (SetClipboardData(CF_TEXT, block.get()) == nullptr) return false;
  // The system owns the block once it has taken it.
  (void)block.release();
  return true;
}

std::optional<std::string> Clipboard::getText() const {
  OpenClipboardScope scope(ownerWindow());
  if (!scope.open) return std::nullopt;
  HANDLE block = GetClipboardData(CF_TEXT);
  if (block == nullptr) return std::nullopt;
  const SIZE_T size = GlobalSize(block);
  const char* bytes = static_cast<const char*>(GlobalLock(block));
  if (bytes == nullptr) return std::nullopt;
  std::string text(bytes, strnlen(bytes, size));
  GlobalUnlock(block);
  return text;
}

}  // namespace qw

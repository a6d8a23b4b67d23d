// css-resave IN OUT: opens a style sheet (or the style of an HTML page) and saves it as
// OUT, through the document exactly as the editor does. Exit status 1, with the reason
// on standard error, when either step fails.
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../host_files.h"
#include "document/css_style_sheet.h"

namespace {

// The editor's questions answered as a user who wants the sheet would answer them.
class Answers : public qw::SheetDialogs {
 public:
  explicit Answers(std::string out) : out_(std::move(out)) {}
  bool askYesNo(std::string_view, std::string_view) override { return true; }
  void showError(std::string_view message) override {
    std::fprintf(stderr, "%.*s\n", int(message.size()), message.data());
    failed = true;
  }
  std::optional<std::string> chooseFileToSave(std::string_view) override { return out_; }
  std::optional<std::string> chooseHtmlPage() override { return std::nullopt; }
  std::optional<std::string> chooseStatementKind(std::string_view, const std::vector<std::string>&) override {
    return std::nullopt;
  }
  bool editSelector(qw::CssSelector&, bool) override { return false; }
  bool editStatement(qw::CssStatement&) override { return false; }
  qw::SheetView* openView(qw::CssStyleSheet&) override { return nullptr; }
  bool isMainWindowMinimised() const override { return false; }

  bool failed = false;

 private:
  std::string out_;
};

// A new process meets each page of its memory for the first time, and the kernel stops
// it at each first touch to give it a zeroed page: some 2,000 stops for a sheet of 1 MB,
// about 3 ms. Here every piece, the file's text too, goes on the heap, the heap grows
// in one step, and the pages that a sheet of this size fills are given in one call. They
// are about six times the file (docs/benchmarks.md), so asking for as many costs no more
// memory than the sheet takes.
void prepareHeap(std::uintmax_t fileSize) {
  constexpr int kStep = 64 << 20;
  constexpr std::uintmax_t kHeapPerFileByte = 6;
  mallopt(M_MMAP_THRESHOLD, kStep);
  mallopt(M_TOP_PAD, kStep);
  mallopt(M_TRIM_THRESHOLD, 16 * kStep);
  const auto start = reinterpret_cast<std::uintptr_t>(sbrk(0)) & ~std::uintptr_t(4095);
  void* volatile first = std::malloc(1 << 20);  // volatile: kept, not folded away with free
  std::free(first);
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  const auto wanted = std::min<std::uintmax_t>(kHeapPerFileByte * fileSize, end - start);
  madvise(reinterpret_cast<void*>(start), std::size_t(wanted), MADV_POPULATE_WRITE);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: css-resave IN OUT\n");
    return 2;
  }
  std::error_code noSize;
  const auto size = std::filesystem::file_size(argv[1], noSize);
  prepareHeap(noSize ? 0 : size);
  Answers answers(argv[2]);
  qw::HostFiles files;
  auto sheet = std::make_shared<qw::CssStyleSheet>(qw::SheetServices{&answers, &files, nullptr, nullptr}, 1);
  sheet->setFile(argv[1]);
  const int status = !sheet->open() || !sheet->saveAs() || answers.failed ? 1 : 0;
  // The saved file is closed and the process ends here: the system takes its memory back
  // whole, where freeing the sheet piece by piece would take some 2 ms more.
  std::fflush(nullptr);
  std::_Exit(status);
}

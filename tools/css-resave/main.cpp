// css-resave IN OUT: opens a style sheet (or the style of an HTML page) and saves it as
// OUT, through the document exactly as the editor does. Exit status 1, with the reason
// on standard error, when either step fails.
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

// A new process meets each page of its heap for the first time, and the kernel zeroes a
// page at its first touch: some 2,000 pages of 4 KB for a sheet of 1 MB, a tenth of the
// run. Every piece, the file's text too, goes on the heap, which grows in one large step
// and asks for pages of 2 MB, so that the kernel does that a few times instead.
void growHeapInOneStep() {
  constexpr int kStep = 64 << 20;
  constexpr std::uintptr_t kLargePage = std::uintptr_t(2) << 20;
  mallopt(M_MMAP_THRESHOLD, kStep);
  mallopt(M_TOP_PAD, kStep);
  mallopt(M_TRIM_THRESHOLD, 16 * kStep);
  const auto start = reinterpret_cast<std::uintptr_t>(sbrk(0));
  void* volatile first = std::malloc(1 << 20);  // volatile: kept, not folded away with free
  std::free(first);
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  const auto from = (start + kLargePage - 1) & ~(kLargePage - 1);
  if (end > from) madvise(reinterpret_cast<void*>(from), end - from, MADV_HUGEPAGE);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: css-resave IN OUT\n");
    return 2;
  }
  growHeapInOneStep();
  Answers answers(argv[2]);
  qw::HostFiles files;
  auto sheet = std::make_shared<qw::CssStyleSheet>(qw::SheetServices{&answers, &files, nullptr, nullptr}, 1);
  sheet->setFile(argv[1]);
  const int status = !sheet->open() || !sheet->saveAs() || answers.failed ? 1 : 0;
  // The saved file is closed and the process ends here: the system takes its memory back
  // whole, where freeing the sheet piece by piece would take a tenth of the run.
  std::fflush(nullptr);
  std::_Exit(status);
}

// css-resave IN OUT: opens a style sheet (or the style of an HTML page) and saves it as
// OUT, through the document exactly as the editor does. Exit status 1, with the reason
// on standard error, when either step fails.
#include <cstdio>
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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: css-resave IN OUT\n");
    return 2;
  }
  Answers answers(argv[2]);
  qw::HostFiles files;
  auto sheet = std::make_shared<qw::CssStyleSheet>(qw::SheetServices{&answers, &files, nullptr, nullptr}, 1);
  sheet->setFile(argv[1]);
  if (!sheet->open() || !sheet->saveAs() || answers.failed) return 1;
  return 0;
}

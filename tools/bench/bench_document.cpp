// Open plus save of a style sheet, and the cost of one property change as the sheet grows.
// QW_BENCH_CSS names a sheet to read (real CSS); without it a generated one is used.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "../host_files.h"
#include "document/css_style_sheet.h"

namespace {

std::string generated(int rules) {
  std::string css;
  for (int i = 0; i < rules; ++i) {
    css += ".rule" + std::to_string(i) + " a:hover, #x" + std::to_string(i) +
           " > p { color: #336699; margin: 0 auto; font: bold 12px/1.5 \"Helvetica Neue\", Arial, sans-serif; "
           "background: url(img/x.png) no-repeat; border-top: 1px solid #ccc; *zoom: 1 }\n";
  }
  return css;
}

std::string sampleSheet() {
  if (const char* path = std::getenv("QW_BENCH_CSS")) {
    qw::HostFiles files;
    if (auto text = files.read(path)) return *text;
  }
  return generated(6000);
}

void OpenAndSave(benchmark::State& state) {
  std::string css = sampleSheet();
  const auto times = std::size_t(state.range(0));
  std::string input;
  for (std::size_t i = 0; i < times; ++i) input += css;
  for (auto _ : state) {
    auto sheet = std::make_shared<qw::CssStyleSheet>(qw::SheetServices{}, 1);
    if (!sheet->readText(input, false)) state.SkipWithError("not read");
    benchmark::DoNotOptimize(sheet->fileText());
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(input.size()));
  state.counters["bytes"] = double(input.size());
}
BENCHMARK(OpenAndSave)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// A window that selects the first rule.
class FirstRule : public qw::SheetView {
 public:
  void setRows(const std::vector<std::string>&) override {}
  void setRow(int, std::string_view) override {}
  std::vector<int> selection() const override { return {1}; }
  void setSelection(const std::vector<int>&) override {}
  void setTitle(std::string_view) override {}
  qw::Rect placement() const override { return {}; }
  void setPlacement(const qw::Rect&) override {}
  std::vector<std::string> targetedBrowsers() const override { return {"CSS1"}; }
  void setTargetedBrowsers(const std::vector<std::string>&) override {}
  void bringToFront() override {}
  void open() override {}
  bool close() override { return true; }
  void clearPalettes() override {}
  void updateWindow() override {}
  void statementSelected(const qw::CssStatement*) override {}
  void showCompatibilityWarnings(const std::vector<qw::CompatibilityWarning>&) override {}
  void showPropertyExplanation(std::string_view, std::string_view) override {}
};

class Dialogs : public qw::SheetDialogs {
 public:
  bool askYesNo(std::string_view, std::string_view) override { return true; }
  void showError(std::string_view) override {}
  std::optional<std::string> chooseFileToSave(std::string_view) override { return std::nullopt; }
  std::optional<std::string> chooseHtmlPage() override { return std::nullopt; }
  std::optional<std::string> chooseStatementKind(std::string_view, const std::vector<std::string>&) override {
    return std::nullopt;
  }
  bool editSelector(qw::CssSelector&, bool) override { return false; }
  bool editStatement(qw::CssStatement&) override { return false; }
  qw::SheetView* openView(qw::CssStyleSheet&) override { return &view; }
  bool isMainWindowMinimised() const override { return false; }
  FirstRule view;
};

void ChangeOneProperty(benchmark::State& state) {
  Dialogs dialogs;
  auto sheet = std::make_shared<qw::CssStyleSheet>(qw::SheetServices{&dialogs, nullptr, nullptr, nullptr}, 1);
  if (!sheet->readText(generated(int(state.range(0))), false)) state.SkipWithError("not read");
  sheet->newDocument();
  const auto property = sheet->selectedProperties()->front();
  bool red = false;
  for (auto _ : state) {
    (void)property->setValue((red = !red) ? "red" : "blue");
    sheet->propertyHasChanged(property);
  }
}
BENCHMARK(ChangeOneProperty)->Arg(50)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();

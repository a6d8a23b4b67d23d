// Reads any bytes as a style sheet, and as an HTML page when they are one: reading must
// not crash or hang, and a saved sheet read again must save to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "document/css_reader.h"
#include "document/css_style_sheet.h"
#include "document/html_document.h"

namespace {

std::optional<std::string> resave(std::string_view text, bool html) {
  auto sheet = std::make_shared<qw::CssStyleSheet>(qw::SheetServices{}, 1);
  if (!sheet->readText(text, html)) return std::nullopt;
  return sheet->fileText();
}

void check(std::string_view text, bool html) {
  const auto first = resave(text, html);
  if (!first) return;
  const auto second = resave(*first, html);
  if (!second || *second != *first) std::abort();
  for (const auto& statement : qw::readStatements(text.substr(0, 4096))) (void)statement->explanation();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  check(text, false);
  if (qw::isHtmlDocument(text)) check(text, true);
  return 0;
}

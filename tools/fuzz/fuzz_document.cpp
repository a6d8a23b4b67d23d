// Reads any bytes as a style sheet, and as an HTML page when they are one: reading must
// not crash or hang, and a saved sheet read again must save to the same bytes. The bytes are
// also typed into each kind of statement's fields: the statements must read back as they
// were written.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/text.h"
#include "document/css_reader.h"
#include "document/css_statement.h"
#include "document/css_style_sheet.h"
#include "document/css_text.h"
#include "document/html_document.h"
#include "document/sheet_content.h"

namespace {

std::optional<std::string> resave(std::string_view text, bool html) {
  auto sheet = std::make_shared<qw::CssStyleSheet>(qw::SheetServices{}, 1);
  if (!sheet->readText(std::string(text), html)) return std::nullopt;
  return sheet->fileText();
}

void check(std::string_view text, bool html) {
  const auto first = resave(text, html);
  if (!first) return;
  const auto second = resave(*first, html);
  if (!second || *second != *first) std::abort();
  for (const auto& statement : qw::readStatements(text.substr(0, 4096))) (void)statement->explanation();
}

template <typename Statement>
qw::StatementPtr typedInto(std::string_view text) {
  auto statement = std::make_shared<Statement>();
  statement->setValue(text);
  return statement;
}

// The value field's text goes to a statement as it was typed. A selector, an address and media
// names come from fields of one line (a form feed ends a line in CSS); they are collapsed and trimmed, as the sheet and
// the editors hold them, and the @import editor makes an address one string.
void checkTyped(std::string_view text) {
  const auto collapsed = qw::collapseCssWhitespace(text.substr(0, text.find_first_of("\r\n\f")));
  const auto held = qw::trim(collapsed);
  auto selector = std::make_shared<qw::CssRuleSet>();
  selector->setSelector(qw::CssSelector::fromText(held));
  auto import = std::make_shared<qw::CssAtRule>();
  import->setInstruction(qw::enquoteString(held));
  import->setMedia(held);
  auto media = std::make_shared<qw::CssAtMediaRule>();
  media->setMedia(held);
  media->statements().push_back(selector->clone());
  media->statements().push_back(typedInto<qw::CssRuleSet>(text));
  auto typedMedia = typedInto<qw::CssAtMediaRule>(text);
  const qw::StatementList statements = {selector,
                                        typedInto<qw::CssRuleSet>(text),
                                        typedInto<qw::CssAtRule>(text),
                                        import,
                                        typedInto<qw::CssAtFontFaceRule>(text),
                                        typedInto<qw::CssComment>(text),
                                        media,
                                        typedMedia,
                                        selector->clone()};
  const auto written = qw::writeStatements(statements);
  if (qw::writeStatements(qw::readStatements(qw::collapseCssWhitespace(written))) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  check(text, false);
  if (qw::isHtmlDocument(text)) check(text, true);
  // A field holds no NUL.
  checkTyped(text.substr(0, std::min<std::size_t>(512, text.find('\0'))));
  return 0;
}

#include "document/css_reader.h"

#include <utility>

#include "base/css_split.h"
#include "base/text.h"
#include "document/css_text.h"

namespace qw {

namespace {

// Where a statement ends, and where its block (if any) opens and whether it was closed.
struct StatementSpan {
  std::size_t end = 0;
  std::size_t open = std::string_view::npos;
  bool closed = true;
  bool closedOpenBrackets = false;  // the block's "}" ended brackets left open in it
};

// An @rule ends at its ";" or after its block; a rule set only after its block (a ";"
// in front of the block belongs to its selector, as in a browser). Either may run to the
// end of the text.
StatementSpan measureStatement(std::string_view text, std::size_t start, bool atRule) {
  for (std::size_t i = start; i < text.size();) {
    const char c = text[i];
    if (c == ';' && atRule) return {i + 1};
    if (c == '{') {
      const auto block = measureCssUnit(text, i);
      return {block.end, i, block.closed, block.closedOpenBrackets};
    }
    i = skipCssUnit(text, i);
  }
  return {text.size()};
}

// The inside of a block that opens at `open`, without its braces.
std::string_view blockInside(std::string_view text, const StatementSpan& span) {
  const auto inner = text.substr(span.open + 1, span.end - span.open - 1);
  return span.closed ? inner.substr(0, inner.size() - 1) : inner;
}

// The entries of a block, with the brackets closed that the text's end left open, as a
// browser closes them, so that they hold what their written text reads back as (a comment
// left open is closed by the writing alone).
CssDeclaration declarationInside(std::string_view text, const StatementSpan& span) {
  const auto inside = blockInside(text, span);
  if (span.closed) return CssDeclaration(inside, span.closedOpenBrackets);
  const std::string suffix = closingSuffix(inside);
  if (suffix.empty() || suffix.find_first_not_of(")]") != std::string::npos) return CssDeclaration(inside);
  return CssDeclaration(std::string(inside) + suffix);
}

// `closedOpenBrackets`: the block's "}" ended a bracket that its last descriptor left open,
// which is written as it was read (see CssDeclaration).
std::string fontFaceText(std::string_view inside, bool closedOpenBrackets) {
  std::string text = "@font-face {";
  text += kReturn;
  bool first = true;
  for (auto piece : splitCss(inside, ';')) {
    // Comments on the line of a ";" stay after it.
    if (const auto end = std::exchange(first, false) ? 0 : lineCommentEnd(piece); end && text.ends_with(";\r\n")) {
      text.resize(text.size() - kReturn.size());
      text += piece.substr(0, end);
      text += closingSuffix(piece.substr(0, end));
      text += kReturn;
      piece.remove_prefix(end);
    }
    const auto entry = trim(piece);
    if (entry.empty()) continue;
    if (closedOpenBrackets && piece.data() + piece.size() == inside.data() + inside.size() &&
        leavesBracketOpen(entry)) {
      text += '\t';
      appendReadLines(text, entry, "\t");
      text += closingSuffixWithoutBrackets(entry);
      text += kReturn;
      break;
    }
    std::string line;
    if (const auto colon = findCss(entry, ':'); colon != std::string_view::npos) {
      const auto name = stripTrailingWhitespace(entry.substr(0, colon));
      line += name;
      // A string the name leaves open ends at its line end, not at the colon.
      line += closingSuffix(name);
      line += ": ";
      line += trim(entry.substr(colon + 1));
    } else {
      line += entry;
    }
    text += '\t';
    appendReadLines(text, line, "\t");
    text += closingSuffix(entry);
    text += ';';
    text += kReturn;
  }
  text += '}';
  return text;
}

// Whether the blanks in front of `at` hold a line break.
bool lineBreakBefore(std::string_view text, std::size_t at) {
  for (std::size_t i = at; i > 0 && isWhitespace(static_cast<unsigned char>(text[i - 1])); --i) {
    if (text[i - 1] == '\n' || text[i - 1] == '\r') return true;
  }
  return false;
}

StatementPtr readAtRule(std::string_view text, std::size_t start, const StatementSpan& span, bool insideMedia,
                        const ReadProgress& progress) {
  std::size_t k = start + 1;
  while (k < text.size() && isAtKeywordByte(text[k])) ++k;
  const auto keyword = lowercase(text.substr(start + 1, k - start - 1));
  const bool hasBlock = span.open != std::string_view::npos;
  if (hasBlock && keyword == "media" && !insideMedia) {
    auto media = makePiece<CssAtMediaRule>();
    media->setMedia(trim(text.substr(k, span.open - k)));
    media->statements() = readStatements(blockInside(text, span), true, progress);
    return media;
  }
  if (hasBlock && keyword == "page") {
    auto selector = CssAtPageSelector::fromText(trim(text.substr(start, span.open - start)));
    return makePiece<CssAtPageRule>(std::move(selector), declarationInside(text, span));
  }
  if (hasBlock && keyword == "font-face") {
    return makePiece<CssAtFontFaceRule>(fontFaceText(blockInside(text, span), span.closedOpenBrackets));
  }
  std::string whole(trim(text.substr(start, span.end - start)));
  // An @rule cut off by the end of the text is closed as the browser closes it.
  if (hasBlock && !span.closed) whole += closingSuffix(whole);
  return makePiece<CssAtRule>(whole);
}

StatementPtr readRuleSet(std::string_view text, std::size_t start, const StatementSpan& span) {
  if (span.open == std::string_view::npos) {
    auto rule =
        makePiece<CssRuleSet>(CssSelector::fromText(trim(text.substr(start, span.end - start))), CssDeclaration());
    rule->setHasBlock(false);
    return rule;
  }
  return makePiece<CssRuleSet>(CssSelector::fromText(trim(text.substr(start, span.open - start))),
                               declarationInside(text, span));
}

}  // namespace

StatementList readStatements(std::string_view text, bool insideMedia, const ReadProgress& progress) {
  StatementList statements;
  auto add = [&](StatementPtr statement) {
    statements.push_back(std::move(statement));
    if (progress) progress();
  };
  std::size_t i = 0;
  while (i < text.size()) {
    if (isWhitespace(static_cast<unsigned char>(text[i]))) {
      ++i;
      continue;
    }
    const auto rest = text.substr(i);
    if (!insideMedia && (rest.starts_with("<!--") || rest.starts_with("-->"))) {
      const std::size_t length = rest.starts_with("<!--") ? 4 : 3;
      add(makePiece<CssHtmlCommentToken>(rest.substr(0, length)));
      i += length;
      continue;
    }
    if (rest.starts_with("/*")) {
      const auto end = skipCssUnit(text, i);
      add(makePiece<CssComment>(text.substr(i, end - i), !statements.empty() && !lineBreakBefore(text, i)));
      i = end;
      continue;
    }
    const bool atRule = text[i] == '@';
    const auto span = measureStatement(text, i, atRule);
    add(atRule ? readAtRule(text, i, span, insideMedia, progress) : readRuleSet(text, i, span));
    i = span.end;
  }
  return statements;
}

StatementPtr parseStatement(std::string_view text) {
  const auto collapsed = collapseCssWhitespace(text);
  auto statements = readStatements(collapsed);
  if (statements.empty()) return nullptr;
  return statements.front();
}

std::string statementExplanation(std::string_view text) {
  const auto statement = parseStatement(text);
  return statement ? statement->explanation() : std::string();
}

SheetPrefix splitSheetPrefix(std::string_view text) {
  std::size_t at = 0;
  if (text.starts_with("\xEF\xBB\xBF")) at = 3;
  // Browsers read @charset only when it stands first, spelt exactly so.
  if (text.substr(at).starts_with("@charset \"")) {
    const auto close = text.find("\";", at + 10);
    if (close != std::string_view::npos &&
        text.substr(at, close - at).find_first_of("\r\n") == std::string_view::npos) {
      at = close + 2;
    }
  }
  return {std::string(text.substr(0, at)), text.substr(at)};
}

}  // namespace qw

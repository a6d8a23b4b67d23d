#include "document/css_statement.h"

#include <algorithm>

#include "base/css_split.h"
#include "base/messages.h"
#include "base/text.h"
#include "document/css_reader.h"
#include "document/css_text.h"

namespace qw {

namespace {

// Splits a media list at its commas; blanks around each name go, the names stay as they
// were written (a browser reads them without regard to case).
std::vector<std::string> splitMedia(std::string_view text) {
  std::vector<std::string> media;
  for (auto piece : splitCss(text, ',')) {
    const auto name = trim(piece);
    if (!name.empty()) media.emplace_back(name);
  }
  return media;
}

std::string joinMedia(const std::vector<std::string>& media) { return listToString(media, ", "); }

// The text with what would end it early escaped. An escaped "(" opens no url( any more,
// so the blanks that its url( kept are collapsed, as reading collapses them.
std::string escapedAsRead(std::string_view text, CssEarlyEnds ends) {
  auto escaped = escapeEarlyEnds(text, ends);
  if (escaped.find("\\(") != std::string::npos) escaped = collapseCssWhitespace(escaped);
  return escaped;
}

// The media list as it is written in a statement's head: each name reads back as itself.
std::string writtenMedia(const std::vector<std::string>& media, std::string_view indent) {
  std::string text;
  for (const auto& name : media) {
    if (!text.empty()) text += ", ";
    text += escapedAsRead(
        name, {.semicolon = true, .comma = true, .openingBrace = true, .strayClosingBrace = !indent.empty()});
  }
  return text;
}

// What would end a statement's head early where it is written. A "}" matters only inside
// a block (an indented statement): at the top of a sheet a browser reads one as part of
// the selector, as reading does, so a sheet read from a file saves as it was.
CssEarlyEnds headEnds(std::string_view indent, bool semicolon) {
  return {.semicolon = semicolon, .openingBrace = true, .strayClosingBrace = !indent.empty()};
}

// Whether a selector is read back as the selector of an @page rule: "@page", then no more of
// a keyword.
bool readsAsPageRule(std::string_view selector) {
  return startsWithIgnoreCase(selector, "@page") && (selector.size() == 5 || !isAtKeywordByte(selector[5]));
}

// Text typed for one statement that reads as other statements is written as those, each
// as it saves, so that the sheet reopens to the text it saved and nothing typed is lost.
void writeAsRead(std::string& out, const StatementList& statements, std::string_view indent) {
  const auto start = out.size();
  for (const auto& statement : statements) {
    const auto before = out.size();
    if (before != start) {
      out += kReturn;
      out += kReturn;
    }
    const auto at = out.size();
    // What follows the typed text is not known here, so a selector it ends with gets a block.
    writeInList(*statement, true, out, indent);
    if (out.size() == at + indent.size()) out.resize(before);
  }
  if (out.size() == start) out += indent;
}

// A statement's row in the list is one line, whatever line breaks it was read with.
std::string oneLine(std::string text) {
  if (text.find_first_of("\r\n") != std::string::npos) text = collapseWhitespace(text);
  return text;
}

StatementList readAsWritten(std::string_view text, std::string_view indent) {
  return readStatements(collapseCssWhitespace(text), !indent.empty());
}

}  // namespace

std::string CssStatement::value() const {
  std::string text;
  write(text, "");
  return text;
}

// ---- comments and HTML comment tags

CssComment::CssComment(std::string_view text, bool sameLine) : text_(text), sameLine_(sameLine) {
  if (!measureCssUnit(text, 0).closed) text_ += " */";
}

std::string CssComment::comment() const {
  std::string_view text = text_;
  text.remove_prefix(text.starts_with("/* ") ? 3 : 2);
  text.remove_suffix(text.ends_with(" */") && text.size() >= 3 ? 3 : std::min<std::size_t>(2, text.size()));
  return std::string(text);
}

void CssComment::write(std::string& out, std::string_view indent) const {
  out += indent;
  out += text_;
}

void CssComment::setValue(std::string_view text) {
  if (text.starts_with("/* ")) {
    text.remove_prefix(3);
  } else if (text.starts_with("/*")) {
    text.remove_prefix(2);
  }
  if (text.ends_with(" */")) {
    text.remove_suffix(3);
  } else if (text.ends_with("*/")) {
    text.remove_suffix(2);
  }
  // What is left may not close the comment early.
  text_ = "/* " + replaceString(text, "* /", "*/") + " */";
  sameLine_ = false;
}

std::string CssComment::name() const { return collapseWhitespace(value()); }

std::string CssComment::explanation() const { return getMessage("Comment Explanation"); }

void CssHtmlCommentToken::write(std::string& out, std::string_view indent) const {
  out += indent;
  out += token_;
}

void CssHtmlCommentToken::setValue(std::string_view text) {
  const auto tag = trim(text);
  if (tag == "<!--" || tag == "-->") token_ = std::string(tag);
}

std::string CssHtmlCommentToken::explanation() const { return getMessage("HTML Comment Explanation"); }

// ---- rule sets

CssRuleSet::CssRuleSet() : selector_(std::make_unique<CssBasicSelector>()) {}

CssRuleSet::CssRuleSet(std::unique_ptr<CssSelector> selector, CssDeclaration declaration)
    : selector_(std::move(selector)), declaration_(std::move(declaration)) {}

CssRuleSet::CssRuleSet(const CssRuleSet& other)
    : CssStatement(other),
      selector_(other.selector_->clone()),
      declaration_(other.declaration_),
      hasBlock_(other.hasBlock_) {}

void CssRuleSet::setSelector(std::unique_ptr<CssSelector> selector) { selector_ = std::move(selector); }

void CssRuleSet::write(std::string& out, std::string_view indent) const {
  out += indent;
  const std::string& written = selector_->value();
  std::string changed;  // the selector, where it is not written as it stands
  std::string_view selector = written;
  const bool page = readsAsPageRule(selector);
  // A selector typed to start as another statement does would be read back as that one. Once
  // escaped, a comment in front is no comment, and its blanks read as a selector's do.
  if (!page && (selector.starts_with('@') || selector.starts_with("/*") ||
                (indent.empty() && (selector.starts_with("<!--") || selector.starts_with("-->"))))) {
    selector = changed = collapseCssWhitespace("\\" + written);
  }
  if (const auto ends = headEnds(indent, page); mayEndEarly(selector, ends)) {
    selector = changed = escapedAsRead(selector, ends);
  }
  appendReadLines(out, selector, indent);
  out += closingSuffix(selector);
  if (!hasBlock_) return;
  out += selector.empty() ? "{" : " {";
  declaration_.writeRestOfOpeningLine(out);
  std::string inner(indent);
  inner += '\t';
  declaration_.write(out, inner);
  out += indent;
  out += '}';
}

void CssRuleSet::setValue(std::string_view text) {
  auto inside = trim(text);
  // The field shows the rule from its first comment or "{": comments in front of the
  // block are the selector's, and stay there.
  const auto open = findCss(inside, '{');
  bool opened = false;
  if (open != std::string_view::npos) {
    bool onlyComments = true;
    for (std::size_t i = 0; i < open; i = skipCssUnit(inside, i)) {
      if (!isWhitespace(static_cast<unsigned char>(inside[i])) && inside.substr(i, 2) != "/*") onlyComments = false;
    }
    if (onlyComments) {
      opened = measureCssUnit(inside, open).closed;
      inside = inside.substr(open + 1);
    }
  }
  if (inside.ends_with("}") && (opened || open == std::string_view::npos)) inside.remove_suffix(1);
  // What the text leaves open is closed, as it is written and as a sheet's end closes it, so
  // that the rule holds what its written text reads back as.
  std::string entries = collapseCssWhitespace(inside);
  // Brackets close in front of the blanks that end the text, unless a backslash escapes
  // the first of them; a comment or a string left open is closed by the writing alone.
  if (const std::string suffix = closingSuffix(entries);
      !suffix.empty() && suffix.find_first_not_of(")]") == std::string::npos) {
    std::size_t end = entries.find_last_not_of(" \t\r\n\f") + 1;
    if (end == 0 || entries[end - 1] == '\\') end = entries.size();
    entries.insert(end, suffix);
  }
  declaration_.setText(entries);
  hasBlock_ = true;
}

std::string CssRuleSet::name() const { return oneLine(selector_->value()); }

CssAtPageRule::CssAtPageRule() { selector_ = std::make_unique<CssAtPageSelector>(); }

CssAtPageRule::CssAtPageRule(std::unique_ptr<CssAtPageSelector> selector, CssDeclaration declaration)
    : CssRuleSet(std::move(selector), std::move(declaration)) {}

// ---- @rules

bool CssAtRule::equalsImport() const { return equalsIgnoreCase(keyword_, "import"); }

void CssAtRule::setInstruction(std::string_view instruction) {
  if (instruction.ends_with(";")) instruction.remove_suffix(1);
  instruction_ = std::string(instruction);
  raw_.reset();
}

std::string CssAtRule::media() const { return joinMedia(media_); }

void CssAtRule::setMedia(std::string_view media) {
  media_ = splitMedia(media);
  raw_.reset();
}

void CssAtRule::setValue(std::string_view text) {
  const auto collapsed = collapseCssWhitespace(trim(text));
  const std::string_view whole = trim(collapsed);
  raw_ = std::string(whole);
  block_.reset();
  if (!whole.starts_with("@")) return;
  std::size_t k = 1;
  while (k < whole.size() && isAtKeywordByte(whole[k])) ++k;
  // The head runs to the first ";" or to the block; anything after that is not one rule.
  std::size_t end = whole.size();
  std::size_t open = std::string_view::npos;
  std::size_t headEnd = whole.size();
  for (std::size_t i = k; i < whole.size(); i = skipCssUnit(whole, i)) {
    if (whole[i] == ';') {
      end = i + 1;
      headEnd = i;
      break;
    }
    if (whole[i] == '{') {
      open = i;
      end = skipCssUnit(whole, i);
      break;
    }
  }
  if (end != whole.size() || (open != std::string_view::npos && !measureCssUnit(whole, open).closed)) return;
  keyword_ = std::string(whole.substr(1, k - 1));
  // Without its closing ";": one that ends the head's last string belongs to that string.
  const auto head = trim(whole.substr(k, (open == std::string_view::npos ? headEnd : open) - k));
  instruction_.clear();
  media_.clear();
  if (open != std::string_view::npos) {
    instruction_ = std::string(head);
    block_ = std::string(whole.substr(open));
  } else if (equalsImport()) {
    // @import "a.css" print, screen: the address, then the media.
    std::size_t split = 0;
    while (split < head.size() && !isWhitespace(static_cast<unsigned char>(head[split]))) {
      split = skipCssUnit(head, split);
    }
    instruction_ = std::string(trim(head.substr(0, split)));
    media_ = splitMedia(head.substr(split));
  } else {
    instruction_ = std::string(head);
  }
  raw_.reset();
}

void CssAtRule::write(std::string& out, std::string_view indent) const {
  if (raw_) {
    const auto read = readAsWritten(*raw_, indent);
    const auto* only = read.size() == 1 ? dynamic_cast<const CssAtRule*>(read.front().get()) : nullptr;
    if (only == nullptr || !only->raw_) {
      writeAsRead(out, read, indent);
      return;
    }
    out += indent;
    appendReadLines(out, *raw_, indent);
    out += closingSuffix(*raw_);
    return;
  }
  // With a block, @page, @font-face and (at the top) @media read back as rules of their own
  // kinds, and are written as those.
  if (block_ && (equalsIgnoreCase(keyword_, "page") || equalsIgnoreCase(keyword_, "font-face") ||
                 (indent.empty() && equalsIgnoreCase(keyword_, "media")))) {
    std::string text;
    writeAsRule(text, indent);
    writeAsRead(out, readAsWritten(text, indent), indent);
    return;
  }
  writeAsRule(out, indent);
}

void CssAtRule::writeAsRule(std::string& out, std::string_view indent) const {
  std::string head = "@" + keyword_;
  if (!instruction_.empty()) {
    head += ' ';
    head += instruction_;
  }
  head = escapedAsRead(head, headEnds(indent, true));
  if (!media_.empty()) {
    // An address left open at a line end is ended there, or the media would join it.
    head += closingSuffix(head);
    head += ' ';
    head += writtenMedia(media_, indent);
  }
  out += indent;
  appendReadLines(out, head, indent);
  out += closingSuffix(head);
  if (block_) {
    out += ' ';
    appendReadLines(out, *block_, indent);
  } else {
    out += ';';
  }
}

std::string CssAtRule::name() const {
  // Named on one line, as it was typed, whatever other statements it is written as.
  std::string text;
  if (raw_) {
    text = *raw_;
  } else {
    writeAsRule(text, "");
  }
  if (text.size() > 80) text = text.substr(0, 80);
  return oneLine(std::move(text));
}

std::string CssAtRule::explanation() const { return getMessage("At Rule Explanation"); }

// ---- @media

CssAtMediaRule::CssAtMediaRule(const CssAtMediaRule& other) : CssStatement(other), media_(other.media_) {
  statements_.reserve(other.statements_.size());
  for (const auto& statement : other.statements_) statements_.push_back(statement->clone());
}

std::string CssAtMediaRule::media() const { return joinMedia(media_); }

void CssAtMediaRule::setMedia(std::string_view media) { media_ = splitMedia(media); }

void CssAtMediaRule::write(std::string& out, std::string_view indent) const {
  out += indent;
  out += "@media";
  if (!media_.empty()) {
    const auto media = writtenMedia(media_, indent);
    out += ' ';
    appendReadLines(out, media, indent);
    out += closingSuffix(media);
  }
  out += " {";
  out += kReturn;
  std::string inner(indent);
  inner += '\t';
  bool first = true;
  for (const auto& statement : statements_) {
    const auto start = out.size();
    const bool sameLine = !first && statement->followsOnSameLine();
    if (sameLine) {
      out.resize(start - kReturn.size());
      out += ' ';
    } else if (!first) {
      out += kReturn;
    }
    const auto before = out.size();
    writeInList(*statement, statement != statements_.back(), out, sameLine ? "" : inner);
    if (out.size() == before + (sameLine ? 0 : inner.size())) {
      out.resize(start);  // a statement with no text leaves no blank lines behind
      continue;
    }
    out += kReturn;
    first = false;
  }
  out += indent;
  out += '}';
}

void CssAtMediaRule::setValue(std::string_view text) {
  const auto head = trim(text);
  if (startsWithIgnoreCase(head, "@media") && head.find('{') == std::string_view::npos) {
    // The names as reading holds them: a line break typed inside one is a blank.
    setMedia(collapseCssWhitespace(trim(head.substr(6))));
    return;
  }
  for (const auto& statement : typed_) {
    statements_.erase(std::remove(statements_.begin(), statements_.end(), statement), statements_.end());
  }
  typed_ = readStatements(collapseCssWhitespace(text), true);
  statements_.insert(statements_.end(), typed_.begin(), typed_.end());
}

std::string CssAtMediaRule::name() const { return oneLine("@media " + media()); }

std::string CssAtMediaRule::explanation() const { return getMessage("At Rule Explanation"); }

// ---- @font-face

std::string CssAtFontFaceRule::descriptors() const {
  const auto open = text_.find('{');
  if (open == std::string::npos) return {};
  auto inside = stripTrailingWhitespace(std::string_view(text_).substr(open + 1));
  if (inside.ends_with("}")) inside.remove_suffix(1);
  return replaceString(inside, "; ", std::string(";") + std::string(kReturn));
}

void CssAtFontFaceRule::setValue(std::string_view text) {
  const auto read = readStatements(collapseCssWhitespace(text), false);
  const auto* rule = read.size() == 1 ? dynamic_cast<const CssAtFontFaceRule*>(read.front().get()) : nullptr;
  text_ = rule ? rule->text_ : std::string(text);
  readForm_ = rule != nullptr;
}

void CssAtFontFaceRule::write(std::string& out, std::string_view indent) const {
  if (!readForm_) {
    writeAsRead(out, readAsWritten(text_, indent), indent);
    return;
  }
  // Read text holds a line break only inside a comment or where it ends a string; indenting
  // the line after it would change the comment, or the string's next line, at every save.
  out += indent;
  out += text_;
  out += closingSuffix(text_);
}

std::string CssAtFontFaceRule::explanation() const { return getMessage("At Rule Explanation"); }

void writeInList(const CssStatement& statement, bool followed, std::string& out, std::string_view indent) {
  const auto* rule = followed ? dynamic_cast<const CssRuleSet*>(&statement) : nullptr;
  if (rule && !rule->hasBlock()) {
    CssRuleSet closed(*rule);
    closed.setHasBlock(true);
    closed.write(out, indent);
    return;
  }
  statement.write(out, indent);
}

bool nestsInMedia(const CssStatement& statement) {
  if (dynamic_cast<const CssComment*>(&statement)) return true;
  return dynamic_cast<const CssRuleSet*>(&statement) && !dynamic_cast<const CssAtPageRule*>(&statement);
}

}  // namespace qw

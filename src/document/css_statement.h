// The statements of a style sheet: rule sets, comments, HTML comment tags and the
// @rules. Each writes its own CSS text, takes text back from the value field without
// losing any of it, and names itself for the statement list.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/css_declaration.h"
#include "document/css_selector.h"

namespace qw {

class CssStatement;
using StatementPtr = std::shared_ptr<CssStatement>;
using StatementList = std::vector<StatementPtr>;

class CssStatement {
 public:
  virtual ~CssStatement() = default;
  CssStatement& operator=(const CssStatement&) = delete;

  // The CSS text; every line after the first starts with `indent`, and so does the first.
  virtual void write(std::string& out, std::string_view indent) const = 0;
  std::string value() const;
  // Text from the value field, half typed or not: kept whole.
  virtual void setValue(std::string_view text) = 0;
  // The row of the statement list.
  virtual std::string name() const = 0;
  // What the statement selects, after "Selects ".
  virtual std::string explanation() const = 0;
  virtual bool isValid() const { return true; }
  // Written on the line of the statement in front of it, after a blank.
  virtual bool followsOnSameLine() const { return false; }
  // A deep copy: pasting and duplicating make statements that share nothing.
  virtual StatementPtr clone() const = 0;

 protected:
  CssStatement() = default;
  CssStatement(const CssStatement&) = default;
};

class CssComment : public CssStatement {
 public:
  CssComment() : text_("/*  */") {}
  // A comment as it was read, from its "/*" to its "*/", which it is written as; one left
  // open at the end of the text is closed. `sameLine`: it stood on the line of the
  // statement in front of it, and is written there.
  CssComment(std::string_view text, bool sameLine);
  // The text between the delimiters, without one blank inside each.
  std::string comment() const;
  bool followsOnSameLine() const override { return sameLine_; }
  void write(std::string& out, std::string_view indent) const override;
  // Drops one "/* " (or "/*") in front and one " */" (or "*/") at the end, and writes the
  // rest between "/* " and " */".
  void setValue(std::string_view text) override;
  std::string name() const override;
  std::string explanation() const override;
  StatementPtr clone() const override { return makePiece<CssComment>(*this); }

 private:
  std::string text_;
  bool sameLine_ = false;
};

// "<!--" or "-->", which hide a style element's text from very old browsers.
class CssHtmlCommentToken : public CssStatement {
 public:
  CssHtmlCommentToken() = default;
  explicit CssHtmlCommentToken(std::string_view token) : token_(token) {}
  const std::string& token() const { return token_; }
  void write(std::string& out, std::string_view indent) const override;
  // Only the two tags: other text typed after one would be read back as a rule of its own.
  void setValue(std::string_view text) override;
  std::string name() const override { return token_; }
  std::string explanation() const override;
  StatementPtr clone() const override { return makePiece<CssHtmlCommentToken>(*this); }

 private:
  std::string token_;
};

// A selector and its declaration.
class CssRuleSet : public CssStatement {
 public:
  CssRuleSet();
  CssRuleSet(std::unique_ptr<CssSelector> selector, CssDeclaration declaration);
  CssRuleSet(const CssRuleSet& other);
  CssRuleSet& operator=(const CssRuleSet&) = delete;
  ~CssRuleSet() override = default;

  CssSelector& selector() const { return *selector_; }
  void setSelector(std::unique_ptr<CssSelector> selector);
  CssDeclaration& declaration() { return declaration_; }
  const CssDeclaration& declaration() const { return declaration_; }
  // A rule at the very end of a sheet whose block was never opened: written as it was.
  bool hasBlock() const { return hasBlock_; }
  void setHasBlock(bool hasBlock) { hasBlock_ = hasBlock; }

  void write(std::string& out, std::string_view indent) const override;
  // The value field's text: the declaration, with or without its braces.
  void setValue(std::string_view text) override;
  std::string name() const override;
  std::string explanation() const override { return selector_->explanation(); }
  StatementPtr clone() const override { return makePiece<CssRuleSet>(*this); }

 protected:
  std::unique_ptr<CssSelector> selector_;
  CssDeclaration declaration_;
  bool hasBlock_ = true;
};

// @page, with its page selector.
class CssAtPageRule : public CssRuleSet {
 public:
  CssAtPageRule();
  CssAtPageRule(std::unique_ptr<CssAtPageSelector> selector, CssDeclaration declaration);
  CssAtPageSelector& pageSelector() const { return static_cast<CssAtPageSelector&>(*selector_); }
  StatementPtr clone() const override { return makePiece<CssAtPageRule>(*this); }
};

// Every @rule but @media, @page and @font-face: "@keyword instruction media;", or one that
// carries a block of its own (@keyframes, @supports, a nested @media), which is kept as
// written.
class CssAtRule : public CssStatement {
 public:
  CssAtRule() = default;
  explicit CssAtRule(std::string_view text) { CssAtRule::setValue(text); }

  const std::string& keyword() const { return keyword_; }
  const std::string& instruction() const { return instruction_; }
  // Drops one ";" at the end.
  void setInstruction(std::string_view instruction);
  // The media joined by ", "; empty for none.
  std::string media() const;
  // Splits at commas; every name is kept as written.
  void setMedia(std::string_view media);
  const std::vector<std::string>& mediaList() const { return media_; }
  const std::optional<std::string>& block() const { return block_; }

  void write(std::string& out, std::string_view indent) const override;
  void setValue(std::string_view text) override;
  std::string name() const override;
  std::string explanation() const override;
  // Only @import is a statement the editor understands.
  bool isValid() const override { return equalsImport(); }
  StatementPtr clone() const override { return makePiece<CssAtRule>(*this); }

 private:
  bool equalsImport() const;
  // "@keyword instruction media" and the block or ";".
  void writeAsRule(std::string& out, std::string_view indent) const;
  std::string keyword_ = "import";
  std::string instruction_;
  std::vector<std::string> media_;
  std::optional<std::string> block_;
  // Text that does not read as one @rule, kept whole until it does, and written as what it
  // reads as.
  std::optional<std::string> raw_;
};

// @media and the statements it holds.
class CssAtMediaRule : public CssStatement {
 public:
  CssAtMediaRule() { media_ = {"all"}; }
  CssAtMediaRule(const CssAtMediaRule& other);
  CssAtMediaRule& operator=(const CssAtMediaRule&) = delete;
  ~CssAtMediaRule() override = default;

  std::string media() const;
  // Splits at commas; every name is kept as written.
  void setMedia(std::string_view media);
  const std::vector<std::string>& mediaList() const { return media_; }
  StatementList& statements() { return statements_; }
  const StatementList& statements() const { return statements_; }

  void write(std::string& out, std::string_view indent) const override;
  // "@media ..." sets the media. The value field shows nothing of an @media rule; what is
  // typed there becomes statements at its end, each key's text taking the place of the
  // last one's, so nothing typed is lost.
  void setValue(std::string_view text) override;
  std::string name() const override;
  std::string explanation() const override;
  StatementPtr clone() const override { return makePiece<CssAtMediaRule>(*this); }

 private:
  std::vector<std::string> media_;
  StatementList statements_;
  StatementList typed_;
};

// @font-face, held as one text.
class CssAtFontFaceRule : public CssStatement {
 public:
  CssAtFontFaceRule() : text_("@font-face {\r\n}") {}
  // The rule as the reader writes it.
  explicit CssAtFontFaceRule(std::string_view text) : text_(text) {}
  // The descriptors: the text inside the braces, one "name: value;" after another.
  std::string descriptors() const;
  void write(std::string& out, std::string_view indent) const override;
  // Held in the form reading gives it, so that the sheet saves and reopens to the same text;
  // a text that does not read as one @font-face rule is held as it is, and written as
  // what it reads as.
  void setValue(std::string_view text) override;
  std::string name() const override { return "@font-face"; }
  std::string explanation() const override;
  StatementPtr clone() const override { return makePiece<CssAtFontFaceRule>(*this); }

 private:
  std::string text_;
  bool readForm_ = true;
};

// Writes a statement of a list. One that others follow and whose block was never opened is
// written with one, or it would take in the statement after it.
void writeInList(const CssStatement& statement, bool followed, std::string& out, std::string_view indent);

// Whether the statement may stand inside an @media rule: rule sets and comments may; @rules
// and the HTML comment tags, which a browser takes only at the top of a sheet, may not.
bool nestsInMedia(const CssStatement& statement);

}  // namespace qw

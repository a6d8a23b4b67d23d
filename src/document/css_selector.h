// The selectors of rule sets, one class for each kind the editors know. A selector keeps
// its text as the author wrote it; only when one of its parts is set does it write the
// text anew from its parts. CssSelector::fromText classifies a text into the right kind.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/piece_memory.h"

namespace qw {

class CssSelector {
 public:
  virtual ~CssSelector() = default;
  // Selectors are pieces of their sheet; freeing one takes its size.
  // NOLINTNEXTLINE(misc-new-delete-overloads,cert-dcl54-cpp)
  static void* operator new(std::size_t bytes) { return pieces::allocate(bytes); }
  static void operator delete(void* selector, std::size_t bytes) noexcept { pieces::deallocate(selector, bytes); }

  // A new selector of the kind that the text denotes; the text stays as written.
  static std::unique_ptr<CssSelector> fromText(std::string_view text);

  // The selector's CSS text.
  const std::string& value() const { return text_; }
  // A fragment that reads well after "Selects ": what the selector selects, or the empty
  // text when it selects nothing that can be told (an empty or half-typed selector).
  virtual std::string explanation() const = 0;
  // The kind's name as the selector editors and the compatibility tables name it.
  virtual std::string_view kindName() const = 0;
  virtual std::unique_ptr<CssSelector> clone() const = 0;

 protected:
  CssSelector() = default;
  CssSelector(const CssSelector&) = default;
  CssSelector& operator=(const CssSelector&) = default;
  std::string text_;
};

// An element name, or "*" for any element.
class CssBasicSelector : public CssSelector {
 public:
  CssBasicSelector() = default;
  explicit CssBasicSelector(std::string_view element) { setValue(element); }
  // An element read from a text that holds comments or blanks around it.
  CssBasicSelector(std::string_view element, std::string_view text);
  const std::string& element() const { return element_; }
  void setElement(std::string_view element) { setValue(element); }
  // Sets the element and the text in place.
  void setValue(std::string_view text);
  std::string explanation() const override;
  std::string_view kindName() const override { return "HTML Element Selector"; }
  std::unique_ptr<CssSelector> clone() const override { return std::make_unique<CssBasicSelector>(*this); }

 private:
  std::string element_;
};

// Whatever the other kinds do not describe, kept as its text.
class CssGenericSelector : public CssBasicSelector {
 public:
  CssGenericSelector() = default;
  explicit CssGenericSelector(std::string_view text) : CssBasicSelector(text) {}
  std::string explanation() const override;
  std::string_view kindName() const override { return "Any Selector"; }
  std::unique_ptr<CssSelector> clone() const override { return std::make_unique<CssGenericSelector>(*this); }
};

// element.class, or .class alone.
class CssClassSelector : public CssSelector {
 public:
  CssClassSelector() { rebuild(); }
  CssClassSelector(std::string_view element, std::string_view className, std::string_view text);
  const std::string& element() const { return element_; }
  const std::string& className() const { return className_; }
  void setElement(std::string_view element);
  void setClassName(std::string_view className);
  std::string explanation() const override;
  std::string_view kindName() const override { return "Class Selector"; }
  std::unique_ptr<CssSelector> clone() const override { return std::make_unique<CssClassSelector>(*this); }

 private:
  void rebuild();
  std::string element_;
  std::string className_;
};

// element#id, or #id alone.
class CssIdSelector : public CssSelector {
 public:
  CssIdSelector() { rebuild(); }
  CssIdSelector(std::string_view element, std::string_view id, std::string_view text);
  const std::string& element() const { return element_; }
  const std::string& id() const { return id_; }
  void setElement(std::string_view element);
  void setId(std::string_view id);
  std::string explanation() const override;
  std::string_view kindName() const override { return "ID Selector"; }
  std::unique_ptr<CssSelector> clone() const override { return std::make_unique<CssIdSelector>(*this); }

 private:
  void rebuild();
  std::string element_;
  std::string id_;
};

// The kinds made of other selectors (a group, or selectors joined by combinators) keep
// the whole text as their Selectors.
class CssCombinedSelector : public CssSelector {
 public:
  const std::string& selectors() const { return text_; }
  void setValue(std::string_view text) { text_ = std::string(text); }

 protected:
  CssCombinedSelector() = default;
  explicit CssCombinedSelector(std::string_view text) { setValue(text); }
};

// Selectors separated by commas: any of them.
class CssGroupSelector : public CssCombinedSelector {
 public:
  CssGroupSelector() = default;
  explicit CssGroupSelector(std::string_view text) : CssCombinedSelector(text) {}
  std::string explanation() const override;
  std::string_view kindName() const override { return "Selector Group"; }
  std::unique_ptr<CssSelector> clone() const override { return std::make_unique<CssGroupSelector>(*this); }
};

// Selectors separated by blanks: the last one inside the others.
class CssContextualSelector : public CssCombinedSelector {
 public:
  CssContextualSelector() = default;
  explicit CssContextualSelector(std::string_view text) : CssCombinedSelector(text) {}
  std::string explanation() const override;
  std::string_view kindName() const override { return "Contextual Selector"; }
  std::unique_ptr<CssSelector> clone() const override { return std::make_unique<CssContextualSelector>(*this); }
};

// Selectors joined by ">" (and perhaps blanks).
class CssChildSelector : public CssCombinedSelector {
 public:
  CssChildSelector() = default;
  explicit CssChildSelector(std::string_view text) : CssCombinedSelector(text) {}
  std::string explanation() const override;
  std::string_view kindName() const override { return "Child Selector"; }
  std::unique_ptr<CssSelector> clone() const override { return std::make_unique<CssChildSelector>(*this); }
};

// Selectors joined by "+" (and perhaps blanks).
class CssAdjacentSelector : public CssCombinedSelector {
 public:
  CssAdjacentSelector() = default;
  explicit CssAdjacentSelector(std::string_view text) : CssCombinedSelector(text) {}
  std::string explanation() const override;
  std::string_view kindName() const override { return "Adjacent Selector"; }
  std::unique_ptr<CssSelector> clone() const override { return std::make_unique<CssAdjacentSelector>(*this); }
};

// element:pseudo-element, such as P.note:first-line; the element may be any simple
// selector, and the pseudo-element keeps a second colon when it was written with one.
class CssPseudoElementSelector : public CssSelector {
 public:
  CssPseudoElementSelector() { CssPseudoElementSelector::rebuild(); }
  CssPseudoElementSelector(std::string_view element, std::string_view pseudoElement, std::string_view text);
  const std::string& element() const { return element_; }
  const std::string& pseudoElement() const { return pseudoElement_; }
  void setElement(std::string_view element);
  void setPseudoElement(std::string_view pseudoElement);
  std::string explanation() const override;
  std::string_view kindName() const override { return "Pseudo Element Selector"; }
  std::unique_ptr<CssSelector> clone() const override { return std::make_unique<CssPseudoElementSelector>(*this); }

 protected:
  virtual void rebuild();
  std::string element_;
  std::string pseudoElement_;
};

// element:first-child.
class CssFirstChildSelector : public CssPseudoElementSelector {
 public:
  CssFirstChildSelector() { CssFirstChildSelector::rebuild(); }
  CssFirstChildSelector(std::string_view element, std::string_view text);
  std::string explanation() const override;
  std::string_view kindName() const override { return "First Child Selector"; }
  std::unique_ptr<CssSelector> clone() const override { return std::make_unique<CssFirstChildSelector>(*this); }

 protected:
  void rebuild() override;
};

// element:lang(code).
class CssLanguagePseudoClassSelector : public CssPseudoElementSelector {
 public:
  CssLanguagePseudoClassSelector() { CssLanguagePseudoClassSelector::rebuild(); }
  CssLanguagePseudoClassSelector(std::string_view element, std::string_view language, std::string_view text);
  const std::string& languageCode() const { return language_; }
  void setLanguageCode(std::string_view code);
  std::string explanation() const override;
  std::string_view kindName() const override { return "Language Pseudo Class Selector"; }
  std::unique_ptr<CssSelector> clone() const override {
    return std::make_unique<CssLanguagePseudoClassSelector>(*this);
  }

 protected:
  void rebuild() override;

 private:
  std::string language_;
};

// element:pseudo-class, such as A.nav:visited or a:hover; the dynamic ones too.
class CssPseudoClassSelector : public CssSelector {
 public:
  CssPseudoClassSelector() { rebuild(); }
  CssPseudoClassSelector(std::string_view element, std::string_view pseudoClass, std::string_view text);
  const std::string& element() const { return element_; }
  const std::string& pseudoClass() const { return class_; }
  // The element, or "A" when there is none: links are anchors.
  std::string basicSelector() const { return element_.empty() ? "A" : element_; }
  void setElement(std::string_view element);
  void setPseudoClass(std::string_view pseudoClass);
  std::string explanation() const override;
  std::string_view kindName() const override;
  std::unique_ptr<CssSelector> clone() const override { return std::make_unique<CssPseudoClassSelector>(*this); }

 private:
  void rebuild();
  std::string element_;
  std::string class_;
};

// element[attribute], element[attribute="value"] or element[attribute~="value"].
class CssAttributeSelector : public CssSelector {
 public:
  CssAttributeSelector() { rebuild(); }
  const std::string& element() const { return element_; }
  const std::string& attribute() const { return attribute_; }
  const std::optional<std::string>& attributeValue() const { return value_; }
  bool isExactMatch() const { return exactMatch_; }
  void setElement(std::string_view element);
  void setAttribute(std::string_view attribute);
  // An empty text removes the value; quotes around it are dropped.
  void setAttributeValue(std::string_view value);
  void setExactMatch(bool exact);
  std::string explanation() const override;
  std::string_view kindName() const override { return "Attribute Selector"; }
  std::unique_ptr<CssSelector> clone() const override { return std::make_unique<CssAttributeSelector>(*this); }

  // Takes a text already known to be of this kind, keeping it as written.
  void read(std::string_view element, std::string_view attribute, std::optional<std::string> value, bool exact,
            std::string_view text);

 private:
  void rebuild();
  std::string element_;
  std::string attribute_;
  std::optional<std::string> value_;
  bool exactMatch_ = true;
};

// Rows or columns of the tables an element marks up: element:row, element:row-odd,
// element:column[3] (the third), element:row[2%+1] (every second, from the first).
class CssRowAndColumnSelector : public CssSelector {
 public:
  CssRowAndColumnSelector() { rebuild(); }
  const std::string& element() const { return element_; }
  const std::string& pseudoClass() const { return class_; }
  const std::string& startingAt() const { return startingAt_; }
  const std::optional<std::string>& everyNth() const { return everyNth_; }
  void setElement(std::string_view element);
  void setPseudoClass(std::string_view pseudoClass);
  void setStartingAt(std::string_view start);
  void setEveryNth(std::optional<std::string> everyNth);
  std::string explanation() const override;
  std::string_view kindName() const override { return "Row and Column Selector"; }
  std::unique_ptr<CssSelector> clone() const override { return std::make_unique<CssRowAndColumnSelector>(*this); }

  void read(std::string_view element, std::string_view pseudoClass, std::string_view start,
            std::optional<std::string> everyNth, std::string_view text);

 private:
  void rebuild();
  std::string element_;
  std::string class_ = "row";
  std::string startingAt_ = "0";
  std::optional<std::string> everyNth_;
};

// The head of an @page rule: "@page", an optional page name and an optional side.
class CssAtPageSelector : public CssSelector {
 public:
  CssAtPageSelector() { rebuild(); }
  // Reads "@page", "@page :left", "@page cover:left" and the older "@page:left cover".
  static std::unique_ptr<CssAtPageSelector> fromText(std::string_view text);
  const std::string& page() const { return page_; }
  const std::string& pageName() const { return name_; }
  // "left" and "right" are kept; anything else means every page.
  void setPage(std::string_view page);
  void setPageName(std::string_view name);
  std::string explanation() const override;
  std::string_view kindName() const override { return "@page Rule"; }
  std::unique_ptr<CssSelector> clone() const override { return std::make_unique<CssAtPageSelector>(*this); }

 private:
  void rebuild();
  std::string page_;
  std::string name_;
};

}  // namespace qw

#include "document/css_selector.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/css_split.h"
#include "base/messages.h"
#include "base/template.h"
#include "base/text.h"

namespace qw {

namespace {

constexpr std::array kPseudoElementNames = {"first-line", "first-letter", "before", "after"};
constexpr std::array kRowAndColumnClasses = {"row", "column", "row-odd", "row-even", "column-odd", "column-even"};

bool isNameByte(unsigned char c) {
  return isAsciiLetterOrHyphen(c) || isAsciiDigit(c) || c == '_' || c >= 128 || c == '\\';
}

bool isName(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return isNameByte(c); });
}

// The selector without its comments and with its blanks collapsed: what the classifier
// reads. The selector's own text is never changed by this.
std::string plainText(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size();) {
    const auto end = skipCssUnit(text, i);
    if (text.substr(i, 2) == "/*") {
      plain += ' ';
    } else {
      plain.append(text.substr(i, end - i));
    }
    i = end;
  }
  return std::string(trim(collapseWhitespace(plain)));
}

// True when plainText would give the text back unchanged: it has no comment and its only
// whitespace is single blanks between other bytes. Most selectors read from a sheet are so.
bool isPlainAlready(std::string_view text) {
  if (text.empty()) return true;
  if (text.front() == ' ' || text.back() == ' ') return false;
  static constexpr ByteSet kLooked("/\t\n\r\x14 ");  // the bytes that may make a difference
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (!kLooked.contains(c)) continue;
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') return false;
    if (isWhitespace(static_cast<unsigned char>(c)) && (c != ' ' || text[i + 1] == ' ')) return false;
  }
  return true;
}

// The first `c` outside brackets, strings and escapes, from `from`.
std::size_t findTop(std::string_view text, char c, std::size_t from = 0) { return findCss(text, c, from); }

// A selector chain cut into its simple selectors and the combinators between them:
// "ul > li a" gives {"ul", "li", "a"} and {'>', ' '}.
// Calls visit(part, combinator) for each simple selector of a chain, in order, with the
// combinator in front of it ('\0' for the first); the parts are views of the text.
template <class Visit>
void forEachChainPart(std::string_view text, Visit visit) {
  std::size_t start = 0;  // where the current part began
  char pending = 0;
  bool first = true;
  auto flush = [&](std::size_t end) {
    if (end == start) return;
    visit(text.substr(start, end - start), first ? '\0' : pending ? pending : ' ');
    first = false;
    pending = 0;
  };
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == ' ' || c == '>' || c == '+' || c == '~') {
      flush(i);
      if (c != ' ') pending = c;
      start = ++i;
      continue;
    }
    i = skipCssUnit(text, i);
  }
  flush(text.size());
}

struct Chain {
  std::vector<std::string_view> parts;
  std::vector<char> combinators;
};

Chain splitChain(std::string_view text) {
  Chain chain;
  forEachChainPart(text, [&](std::string_view part, char combinator) {
    if (combinator) chain.combinators.push_back(combinator);
    chain.parts.push_back(part);
  });
  return chain;
}

std::string message(std::string_view key, std::initializer_list<std::string_view> arguments) {
  return formatMessage(key, arguments);
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// What a simple selector (an element with perhaps a class, ID or attribute) selects;
// "any element" when there is none.
std::string qualifierExplanation(std::string_view qualifier) {
  if (qualifier.empty() || qualifier == "*") return getMessage("any element");
  return CssSelector::fromText(qualifier)->explanation();
}

std::string chainExplanation(std::string_view text) {
  const auto chain = splitChain(text);
  if (chain.parts.size() < 2) return {};
  std::string result = CssSelector::fromText(chain.parts.back())->explanation();
  if (result.empty()) return {};
  for (std::size_t i = chain.parts.size() - 1; i-- > 0;) {
    const auto outer = CssSelector::fromText(chain.parts[i])->explanation();
    if (outer.empty()) return {};
    const char* key = "ContextualExplanation";
    switch (chain.combinators[i]) {
      case '>':
        key = "ChildExplanation";
        break;
      case '+':
        key = "AdjacentExplanation";
        break;
      case '~':
        key = "SiblingExplanation";
        break;
      default:
        break;
    }
    result = message(key, {result, outer});
  }
  return result;
}

std::string ordinal(long n) {
  const long tens = n % 100;
  const long ones = n % 10;
  const char* suffix = (tens >= 11 && tens <= 13) ? "th"
                       : ones == 1                ? "st"
                       : ones == 2                ? "nd"
                       : ones == 3                ? "rd"
                                                  : "th";
  return std::to_string(n) + suffix;
}

std::optional<long> readInteger(std::string_view text) {
  text = trim(text);
  if (text.empty() || text.size() > 9) return std::nullopt;
  long value = 0;
  for (char c : text) {
    if (!isAsciiDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

bool isAnchorForm(std::string_view element) {
  if (element.empty()) return true;
  if (!startsWithIgnoreCase(element, "a")) return false;
  return element.size() == 1 || element[1] == '.' || element[1] == '#' || element[1] == '[';
}

std::unique_ptr<CssSelector> classifyPseudo(std::string_view qualifier, std::string_view pseudo,
                                            std::string_view text) {
  const auto name = lowercase(pseudo);
  if (pseudo.find(':', 1) != std::string_view::npos) return std::make_unique<CssGenericSelector>(text);
  if (name == "first-child") return std::make_unique<CssFirstChildSelector>(qualifier, text);
  if (name.starts_with("lang(") && name.ends_with(")")) {
    return std::make_unique<CssLanguagePseudoClassSelector>(qualifier, pseudo.substr(5, pseudo.size() - 6), text);
  }
  for (const auto* known : kPseudoElementNames) {
    if (name == known) return std::make_unique<CssPseudoElementSelector>(qualifier, pseudo, text);
  }
  if (name.starts_with(":") && isName(name.substr(1))) {
    return std::make_unique<CssPseudoElementSelector>(qualifier, pseudo, text);
  }
  const auto bracket = pseudo.find('[');
  const auto base = lowercase(pseudo.substr(0, bracket));
  for (const auto* known : kRowAndColumnClasses) {
    if (base != known) continue;
    auto selector = std::make_unique<CssRowAndColumnSelector>();
    if (bracket == std::string_view::npos) {
      selector->read(qualifier, pseudo, "0", std::nullopt, text);
      return selector;
    }
    if (!pseudo.ends_with("]")) break;
    const auto index = pseudo.substr(bracket + 1, pseudo.size() - bracket - 2);
    const auto percent = index.find('%');
    if (percent == std::string_view::npos) {
      if (!readInteger(index)) break;
      selector->read(qualifier, pseudo.substr(0, bracket), trim(index), std::nullopt, text);
      return selector;
    }
    const auto every = trim(index.substr(0, percent));
    auto start = trim(index.substr(percent + 1));
    if (!start.empty() && start.front() == '+') start = trim(start.substr(1));
    if (!readInteger(every) || (!start.empty() && !readInteger(start))) break;
    selector->read(qualifier, pseudo.substr(0, bracket), start.empty() ? "0" : start, std::string(every), text);
    return selector;
  }
  if (pseudo.empty() || isName(pseudo)) return std::make_unique<CssPseudoClassSelector>(qualifier, pseudo, text);
  return std::make_unique<CssGenericSelector>(text);
}

std::unique_ptr<CssSelector> classifyAttribute(std::string_view plain, std::size_t open, std::string_view text) {
  const auto close = skipCssUnit(plain, open);
  if (close != plain.size() || plain.back() != ']') return std::make_unique<CssGenericSelector>(text);
  const auto element = plain.substr(0, open);
  const auto inner = trim(plain.substr(open + 1, close - open - 2));
  auto selector = std::make_unique<CssAttributeSelector>();
  const auto equals = findTop(inner, '=');
  if (equals == std::string_view::npos) {
    if (!isName(inner)) return std::make_unique<CssGenericSelector>(text);
    selector->read(element, inner, std::nullopt, true, text);
    return selector;
  }
  const bool includes = equals > 0 && inner[equals - 1] == '~';
  const auto name = trim(inner.substr(0, includes ? equals - 1 : equals));
  if (!isName(name)) return std::make_unique<CssGenericSelector>(text);
  auto value = trim(inner.substr(equals + 1));
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  selector->read(element, name, std::string(value), !includes, text);
  return selector;
}

std::unique_ptr<CssSelector> classifySimple(std::string_view plain, std::string_view text) {
  if (const auto colon = findTop(plain, ':'); colon != std::string_view::npos) {
    return classifyPseudo(plain.substr(0, colon), plain.substr(colon + 1), text);
  }
  if (const auto open = findTop(plain, '['); open != std::string_view::npos) {
    if (open == 0 || isName(plain.substr(0, open)) || plain.substr(0, open) == "*") {
      return classifyAttribute(plain, open, text);
    }
    return std::make_unique<CssGenericSelector>(text);
  }
  const auto dot = plain.find('.');
  const auto hash = plain.find('#');
  const auto elementOk = [](std::string_view e) { return e.empty() || e == "*" || isName(e); };
  if (dot != std::string_view::npos && hash == std::string_view::npos) {
    const auto element = plain.substr(0, dot);
    const auto name = plain.substr(dot + 1);
    if (elementOk(element) && (name.empty() || isName(name)) && name.find('.') == std::string_view::npos) {
      return std::make_unique<CssClassSelector>(element, name, text);
    }
  } else if (hash != std::string_view::npos && dot == std::string_view::npos) {
    const auto element = plain.substr(0, hash);
    const auto id = plain.substr(hash + 1);
    if (elementOk(element) && (id.empty() || isName(id))) return std::make_unique<CssIdSelector>(element, id, text);
  } else if (plain.empty() || plain == "*" || isName(plain)) {
    return std::make_unique<CssBasicSelector>(plain, text);
  }
  return std::make_unique<CssGenericSelector>(text);
}

}  // namespace

std::unique_ptr<CssSelector> CssSelector::fromText(std::string_view text) {
  std::string made;
  const std::string_view plain = isPlainAlready(text) ? text : std::string_view(made = plainText(text));
  if (startsWithIgnoreCase(plain, "@page")) return CssAtPageSelector::fromText(text);
  if (findTop(plain, ',') != std::string_view::npos) return std::make_unique<CssGroupSelector>(text);
  std::size_t parts = 0;
  std::string_view first;
  bool child = false;
  bool adjacent = false;
  bool sibling = false;
  forEachChainPart(plain, [&](std::string_view part, char combinator) {
    if (parts++ == 0) first = part;
    child |= combinator == '>';
    adjacent |= combinator == '+';
    sibling |= combinator == '~';
  });
  if (parts > 1) {
    if (sibling) return std::make_unique<CssGenericSelector>(text);
    if (child) return std::make_unique<CssChildSelector>(text);
    if (adjacent) return std::make_unique<CssAdjacentSelector>(text);
    return std::make_unique<CssContextualSelector>(text);
  }
  if (parts == 1 && first != plain) {
    // A lone combinator such as "> p" is not a simple selector.
    return std::make_unique<CssGenericSelector>(text);
  }
  return classifySimple(plain, text);
}

// ---- basic and generic

CssBasicSelector::CssBasicSelector(std::string_view element, std::string_view text) : element_(element) {
  text_ = std::string(text);
}

void CssBasicSelector::setValue(std::string_view text) {
  element_ = std::string(text);
  text_ = std::string(text);
}

std::string CssBasicSelector::explanation() const {
  if (element_ == "*") return getMessage("any element");
  if (element_.empty()) return {};
  return message("elements marked up as <^0>", {element_});
}

std::string CssGenericSelector::explanation() const {
  const auto plain = plainText(value());
  if (plain.empty()) return {};
  if (auto chain = chainExplanation(plain); !chain.empty()) return chain;
  return message("GenericSelectorExplanation", {plain});
}

// ---- class and ID

CssClassSelector::CssClassSelector(std::string_view element, std::string_view className, std::string_view text)
    : element_(element), className_(className) {
  text_ = std::string(text);
}

void CssClassSelector::setElement(std::string_view element) {
  element_ = std::string(element);
  rebuild();
}

void CssClassSelector::setClassName(std::string_view className) {
  className_ = std::string(className);
  rebuild();
}

void CssClassSelector::rebuild() { text_ = element_ + "." + className_; }

std::string CssClassSelector::explanation() const {
  if (className_.empty()) return {};
  const auto subject = qualifierExplanation(element_);
  if (subject.empty()) return {};
  return message("ClassSelectorExplanation", {subject, className_});
}

CssIdSelector::CssIdSelector(std::string_view element, std::string_view id, std::string_view text)
    : element_(element), id_(id) {
  text_ = std::string(text);
}

void CssIdSelector::setElement(std::string_view element) {
  element_ = std::string(element);
  rebuild();
}

void CssIdSelector::setId(std::string_view id) {
  id_ = std::string(id);
  rebuild();
}

void CssIdSelector::rebuild() { text_ = element_ + "#" + id_; }

std::string CssIdSelector::explanation() const {
  if (id_.empty()) return {};
  if (element_.empty() || element_ == "*") return message("SolitaryIdExplanation", {id_});
  const auto subject = qualifierExplanation(element_);
  if (subject.empty()) return {};
  return message("IdSelectorExplanation", {subject, id_});
}

// ---- combined

std::string CssGroupSelector::explanation() const {
  std::vector<std::string> parts;
  const auto plain = plainText(value());
  for (auto piece : splitCss(plain, ',')) {
    const auto part = trim(piece);
    if (part.empty()) continue;
    auto explained = CssSelector::fromText(part)->explanation();
    if (!explained.empty()) parts.push_back(std::move(explained));
  }
  if (parts.empty()) return {};
  std::string result = parts.front();
  for (std::size_t i = 1; i < parts.size(); ++i) {
    result = message(i + 1 == parts.size() ? "GroupLastExplanation" : "GroupNextExplanation", {result, parts[i]});
  }
  return result;
}

std::string CssContextualSelector::explanation() const { return chainExplanation(plainText(value())); }
std::string CssChildSelector::explanation() const { return chainExplanation(plainText(value())); }
std::string CssAdjacentSelector::explanation() const { return chainExplanation(plainText(value())); }

// ---- pseudo-elements and their kin

CssPseudoElementSelector::CssPseudoElementSelector(std::string_view element, std::string_view pseudoElement,
                                                   std::string_view text)
    : element_(element), pseudoElement_(pseudoElement) {
  text_ = std::string(text);
}

void CssPseudoElementSelector::setElement(std::string_view element) {
  element_ = std::string(element);
  rebuild();
}

void CssPseudoElementSelector::setPseudoElement(std::string_view pseudoElement) {
  pseudoElement_ = std::string(pseudoElement);
  rebuild();
}

void CssPseudoElementSelector::rebuild() { text_ = element_ + ":" + pseudoElement_; }

std::string CssPseudoElementSelector::explanation() const {
  auto name = lowercase(pseudoElement_);
  if (name.starts_with(":")) name.erase(0, 1);
  if (name.empty()) return {};
  const auto subject = qualifierExplanation(element_);
  if (subject.empty()) return {};
  if (name == "first-line") return message("FirstLineExplanation", {subject});
  if (name == "first-letter") return message("FirstLetterExplanation", {subject});
  if (name == "before") return message("BeforeExplanation", {subject});
  if (name == "after") return message("AfterExplanation", {subject});
  return message("OtherPseudoElementExplanation", {subject, name});
}

CssFirstChildSelector::CssFirstChildSelector(std::string_view element, std::string_view text)
    : CssPseudoElementSelector(element, "first-child", text) {}

void CssFirstChildSelector::rebuild() { text_ = element_ + ":first-child"; }

std::string CssFirstChildSelector::explanation() const {
  const auto subject = qualifierExplanation(element_);
  if (subject.empty()) return {};
  return subject + " " + getMessage("the first child element of");
}

CssLanguagePseudoClassSelector::CssLanguagePseudoClassSelector(std::string_view element, std::string_view language,
                                                               std::string_view text)
    : CssPseudoElementSelector(element, "", text), language_(language) {
  pseudoElement_ = "lang(" + language_ + ")";
}

void CssLanguagePseudoClassSelector::setLanguageCode(std::string_view code) {
  language_ = std::string(code);
  rebuild();
}

void CssLanguagePseudoClassSelector::rebuild() {
  pseudoElement_ = "lang(" + language_ + ")";
  text_ = element_ + ":" + pseudoElement_;
}

std::string CssLanguagePseudoClassSelector::explanation() const {
  const auto code = trim(language_);
  if (code.empty()) return {};
  const auto subject = qualifierExplanation(element_);
  if (subject.empty()) return {};
  return message("LanguageExplanation", {subject, code});
}

// ---- pseudo-classes

CssPseudoClassSelector::CssPseudoClassSelector(std::string_view element, std::string_view pseudoClass,
                                               std::string_view text)
    : element_(element), class_(pseudoClass) {
  text_ = std::string(text);
}

void CssPseudoClassSelector::setElement(std::string_view element) {
  element_ = std::string(element);
  rebuild();
}

void CssPseudoClassSelector::setPseudoClass(std::string_view pseudoClass) {
  class_ = std::string(pseudoClass);
  rebuild();
}

void CssPseudoClassSelector::rebuild() { text_ = element_ + ":" + class_; }

std::string_view CssPseudoClassSelector::kindName() const {
  return isAnchorForm(element_) ? "Link Pseudo Class Selector" : "Dynamic Pseudo Class Selector";
}

std::string CssPseudoClassSelector::explanation() const {
  if (class_.empty()) return {};
  const auto subject = qualifierExplanation(basicSelector());
  if (subject.empty()) return {};
  const auto name = lowercase(class_);
  if (name == "link") return message("LinkExplanation", {subject});
  if (name == "visited") return message("VisitedExplanation", {subject});
  if (name == "active") return message("ActiveExplanation", {subject});
  if (name == "hover") return message("HoverExplanation", {subject});
  if (name == "focus") return message("FocusExplanation", {subject});
  return message("OtherPseudoClassExplanation", {subject, class_});
}

// ---- attributes

void CssAttributeSelector::read(std::string_view element, std::string_view attribute, std::optional<std::string> value,
                                bool exact, std::string_view text) {
  element_ = std::string(element);
  attribute_ = std::string(attribute);
  value_ = std::move(value);
  exactMatch_ = exact;
  text_ = std::string(text);
}

void CssAttributeSelector::setElement(std::string_view element) {
  element_ = std::string(element);
  rebuild();
}

void CssAttributeSelector::setAttribute(std::string_view attribute) {
  attribute_ = std::string(attribute);
  rebuild();
}

void CssAttributeSelector::setAttributeValue(std::string_view value) {
  if (value.empty()) {
    value_.reset();
  } else {
    value_ = std::string(dequote(value));
  }
  rebuild();
}

void CssAttributeSelector::setExactMatch(bool exact) {
  exactMatch_ = exact;
  rebuild();
}

void CssAttributeSelector::rebuild() {
  text_ = element_ + "[" + attribute_;
  if (value_) text_ += (exactMatch_ ? "=" : "~=") + enquoteString(*value_);
  text_ += "]";
}

std::string CssAttributeSelector::explanation() const {
  if (attribute_.empty()) return {};
  const auto subject = element_.empty() ? getMessage("any element") : CssSelector::fromText(element_)->explanation();
  if (subject.empty()) return {};
  std::string phrase;
  if (!value_) {
    phrase = getMessage("is set");
  } else {
    phrase = getMessage(exactMatch_ ? "is set to" : "includes") + " " + quoted(*value_);
  }
  return message("AttributeExplanation", {subject, attribute_, phrase});
}

// ---- rows and columns

void CssRowAndColumnSelector::read(std::string_view element, std::string_view pseudoClass, std::string_view start,
                                   std::optional<std::string> everyNth, std::string_view text) {
  element_ = std::string(element);
  class_ = std::string(pseudoClass);
  startingAt_ = std::string(start);
  everyNth_ = std::move(everyNth);
  text_ = std::string(text);
}

void CssRowAndColumnSelector::setElement(std::string_view element) {
  element_ = std::string(element);
  rebuild();
}

void CssRowAndColumnSelector::setPseudoClass(std::string_view pseudoClass) {
  class_ = std::string(pseudoClass);
  rebuild();
}

void CssRowAndColumnSelector::setStartingAt(std::string_view start) {
  startingAt_ = std::string(start);
  rebuild();
}

void CssRowAndColumnSelector::setEveryNth(std::optional<std::string> everyNth) {
  everyNth_ = std::move(everyNth);
  rebuild();
}

void CssRowAndColumnSelector::rebuild() {
  text_ = element_ + ":" + class_;
  if (class_ == "row-even" || class_ == "row-odd" || class_ == "column-odd" || class_ == "column-even") return;
  const bool start = startingAt_ != "0" && !startingAt_.empty();
  if (everyNth_ && start) {
    text_ += "[" + *everyNth_ + "%+" + startingAt_ + "]";
  } else if (everyNth_) {
    text_ += "[" + *everyNth_ + "%]";
  } else {
    text_ += "[" + startingAt_ + "]";
  }
}

std::string CssRowAndColumnSelector::explanation() const {
  if (element_.empty()) return {};
  const auto subject = CssSelector::fromText(element_)->explanation();
  if (subject.empty()) return {};
  const auto kind = lowercase(class_);
  const bool row = kind.starts_with("row");
  const std::string unit = getMessage(row ? "row" : "column");
  if (kind.ends_with("-odd")) return message("OddRowsExplanation", {unit, subject});
  if (kind.ends_with("-even")) return message("EvenRowsExplanation", {unit, subject});
  const auto start = readInteger(startingAt_).value_or(0);
  if (!everyNth_) {
    if (start == 0) return message("EveryRowExplanation", {unit, subject});
    return message("NumberedRowExplanation", {unit, std::to_string(start), subject});
  }
  const auto every = readInteger(*everyNth_).value_or(1);
  std::string result = every <= 1 ? message("EveryRowExplanation", {unit, subject})
                                  : message("EveryNthRowExplanation", {ordinal(every), unit, subject});
  if (start > 0) result = message("StartingAtRowExplanation", {result, unit, std::to_string(start)});
  return result;
}

// ---- @page

std::unique_ptr<CssAtPageSelector> CssAtPageSelector::fromText(std::string_view text) {
  auto selector = std::make_unique<CssAtPageSelector>();
  auto rest = plainText(text);
  if (startsWithIgnoreCase(rest, "@page")) rest.erase(0, 5);
  // Either "name:side" or ":side name", with blanks anywhere.
  std::string name;
  std::string side;
  for (auto word : splitCss(rest, ' ')) {
    const auto colon = word.find(':');
    if (colon == std::string_view::npos) {
      name += word;
      continue;
    }
    name += word.substr(0, colon);
    side = std::string(word.substr(colon + 1));
  }
  selector->page_ = lowercase(side) == "left" || lowercase(side) == "right" ? lowercase(side) : side;
  selector->name_ = name;
  selector->text_ = std::string(text);
  return selector;
}

void CssAtPageSelector::setPage(std::string_view page) {
  page_ = page == "left" || page == "right" ? std::string(page) : std::string();
  rebuild();
}

void CssAtPageSelector::setPageName(std::string_view name) {
  name_ = std::string(name);
  rebuild();
}

// A named page is written the way browsers read it, "@page cover:left".
void CssAtPageSelector::rebuild() {
  if (name_.empty()) {
    text_ = page_.empty() ? "@page" : "@page:" + page_;
  } else {
    text_ = "@page " + name_ + (page_.empty() ? "" : ":" + page_);
  }
}

std::string CssAtPageSelector::explanation() const {
  const auto pages = fillTemplate("^0 ^1", {page_.empty() ? getMessage("all") : page_, getMessage("pages")});
  const auto named = name_.empty() ? std::string() : getMessage("with the name") + " " + quoted(name_);
  return std::string(trim(fillTemplate("^0 ^1 ^2", {getMessage("Applies to"), pages, named})));
}

}  // namespace qw

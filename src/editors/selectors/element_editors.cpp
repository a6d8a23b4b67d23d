// The editors of the selectors that are an element and something more: the element alone,
// any selector as text, the class and ID selectors, the element with a suffix (a pseudo-
// element, a dynamic state, first-child, a language), the attribute test and the rows and
// columns of tables.
#include <functional>

#include "base/messages.h"
#include "base/text.h"
#include "document/css_selector.h"
#include "editors/selectors/editor_table.h"
#include "editors/selectors/selector_text.h"
#include "editors/selectors/statement_editor.h"
#include "framework/app/behavior.h"
#include "framework/app/text_filter.h"
#include "inhouse/alert_window.h"
#include "properties/keywords.h"
#include "properties/value_converters.h"

namespace qw {

namespace {

constexpr int kWidth = 340;
constexpr int kListHeight = 120;
// The editors built on the pseudo-element editor share its balloon texts.
constexpr const char* kPseudoElementHelp = "Pseudo Element Selector Editor";

// The element editors' shared part: the list, the field and "Other Selector...".
class ElementEditor : public StatementEditor {
 protected:
  using StatementEditor::StatementEditor;

  // Runs the editor; true when accepted.
  bool runOn(const EditorContext& context) { return run(context.owner, context.sheet); }

  // A selector that is the text of "Current Selector": written back only when changed.
  bool editText(const EditorContext& context, CssBasicSelector& selector) {
    const std::string loaded = selector.value();
    setCurrentSelectorText(loaded);
    if (!runOn(context)) return false;
    if (currentSelectorText() != loaded) selector.setValue(currentSelectorText());
    return true;
  }

  void addOtherButton(const Rect& frame, std::vector<std::string> kinds) {
    addButton("Add Other", frame, "Other Selector...").onClick([this, kinds] {
      const std::string text = otherSelector(kinds);
      if (text.empty()) return;
      setCurrentSelectorText(text);
      setUpControls();
    });
  }

  // A double click in the list accepts, as long as OK is available.
  void clickSelectorList(const ItemAction& action) override {
    StatementEditor::clickSelectorList(action);
    if (action.doubleClick()) accept();
  }
};

// ---- the element alone

class BasicSelectorEditor : public ElementEditor {
 public:
  explicit BasicSelectorEditor(const EditorCatalog& catalog)
      : ElementEditor({.name = "CSS Basic Selector Editor",
                       .title = "HTML Element Selector",
                       .typeName = "HTML Element Selector",
                       .topic = AssistantTopic::BasicSelector},
                      catalog) {
    Column column = Column::inside(kWidth);
    addElementList(column, kListHeight, false);
    addCurrentSelector(column.next());
    setTabOrder({"Selector List", "Current Selector", "Create", "Cancel", "Use HTML Set"});
    finishLayout(column);
  }

  bool edit(const EditorContext& context, CssBasicSelector& selector) { return editText(context, selector); }

 protected:
  std::string explanation() override {
    const std::string text = currentSelectorText();
    return text.empty() ? std::string() : selects(explainText(text));
  }
};

// ---- any selector as text

class AnySelectorEditor : public ElementEditor {
 public:
  explicit AnySelectorEditor(const EditorCatalog& catalog)
      : ElementEditor({.name = "Any Selector Editor",
                       .title = "Any Selector",
                       .typeName = "",
                       .topic = AssistantTopic::AnySelector},
                      catalog) {
    Column column = Column::inside(kWidth);
    auto line = column.labeled(60);
    addLabel(line.label, "Selector:");
    addCurrentSelector(line.control, FieldCharacters::Any);
    finishLayout(column);
  }

  bool edit(const EditorContext& context, CssBasicSelector& selector) { return editText(context, selector); }

 protected:
  std::string explanation() override {
    const std::string text = currentSelectorText();
    if (text.empty()) return {};
    return formatMessage("Selects", {explainText(text)});
  }
};

// ---- class and ID

struct QualifiedKind {
  std::string kind;
  std::string title;
  std::string separator;
  std::string nameField;
  std::string nameLabel;
  std::string elementLabel;
  std::string qualified, qualifiedTitle;
  std::string solitary, solitaryTitle;
  AssistantTopic topic;
};

const QualifiedKind kClassKind{"Class Selector",
                               "Class Selector",
                               ".",
                               "Class Name",
                               "Class Name",
                               "",
                               "Class",
                               "Class Selector",
                               "Solitary",
                               "Solitary Class Selector",
                               AssistantTopic::Class};
const QualifiedKind kIdKind{"ID Selector",     "ID Selector", "#",           "Identifier",  "Identifier",
                            "Basic Selector",  "ID",          "ID Selector", "Solitary ID", "Solitary ID Selector",
                            AssistantTopic::Id};

// The name a class or ID selector qualifies its element with.
std::string nameOf(const CssClassSelector& selector) { return selector.className(); }
std::string nameOf(const CssIdSelector& selector) { return selector.id(); }
void setName(CssClassSelector& selector, const std::string& name) { selector.setClassName(name); }
void setName(CssIdSelector& selector, const std::string& name) { selector.setId(name); }

class QualifiedSelectorEditor : public ElementEditor {
 public:
  QualifiedSelectorEditor(const EditorCatalog& catalog, const QualifiedKind& kind)
      : ElementEditor({.name = kind.title, .title = kind.title, .typeName = kind.kind, .topic = kind.topic}, catalog),
        kind_(kind) {
    Column column = Column::inside(kWidth);
    addElementList(column, kListHeight, false);
    Row fields = column.row();
    const int half = (kWidth - 20) / 2;
    const Rect element = fields.left(half);
    addCurrentSelector(element);
    addLabel(fields.left(8), kind.separator);
    name_ =
        &view().add<SelectorEditText>(kind.nameField, {.frame = fields.rest(), .accepts = FieldCharacters::Identifier});
    name_->onChange([this] { fieldHasChanged(); });
    Row labels = column.row(kLabelHeight);
    addLabel(labels.left(half), kind.elementLabel);
    labels.skip(8);
    addLabel(labels.rest(), kind.nameLabel);
    const Rect choices = column.next(2 * kLineHeight + kSpacing);
    form_ = &view().add<RadioSet>("Selector Type Chooser", {.frame = choices, .value = kind.qualified});
    form_->add<RadioButton>(kind.qualified, {.frame = {0, 0, kLineHeight, kWidth}, .title = kind.qualifiedTitle});
    form_->add<RadioButton>(kind.solitary, {.frame = {kLineHeight + kSpacing, 0, 2 * kLineHeight + kSpacing, kWidth},
                                            .title = kind.solitaryTitle});
    form_->onClick([this] { setUpControls(); });
    setTabOrder({"Selector List", "Current Selector", kind.nameField, kind.qualified, kind.solitary, "Create", "Cancel",
                 "Use HTML Set"});
    finishLayout(column);
  }

  // A class or ID selector: its element and its name.
  template <typename S>
  bool edit(const EditorContext& context, S& selector) {
    const std::string element = selector.element();
    const std::string name = nameOf(selector);
    setCurrentSelectorText(element);
    name_->setText(name);
    if (!name.empty()) form_->choose(element.empty() ? kind_.solitary : kind_.qualified);
    if (!runOn(context)) return false;
    if (currentSelectorText() == element && name_->text() == name) return true;
    setName(selector, name_->text());
    selector.setElement(currentSelectorText());
    return true;
  }

 protected:
  void updateControls() override {
    const bool solitary = form_->chosen() == kind_.solitary;
    htmlSetPopup_->setActive(!solitary);
    selectorList_->setActive(!solitary);
    if (solitary) {
      setCurrentSelectorText("");
    } else if (currentSelectorText().empty()) {
      if (const auto element = currentElement()) setCurrentSelectorText(*element);
    }
    currentSelector_->setActive(!solitary);
  }
  std::optional<bool> canAccept() override { return !name_->text().empty(); }
  std::string explanation() override {
    return selects(explainText(currentSelectorText() + kind_.separator + name_->text()));
  }

 private:
  const QualifiedKind& kind_;
  SelectorEditText* name_;
  RadioSet* form_;
};

// ---- an element and a suffix

enum class SuffixExplanation { Pseudo, FirstChild, Language };

struct SuffixKind {
  std::string kind;
  std::string name;
  std::string title;
  std::string popup;  // the suffix's popup; none for first-child, which has nothing to choose
  std::vector<std::string> items;
  std::vector<std::string> otherKinds;
  SuffixExplanation explanation;
  AssistantTopic topic;
};

std::vector<std::string> languageNames() {
  return {"English", "French", "German",  "Italian", "Dutch",    "Greek", "Spanish", "Portuguese",
          "Arabic",  "Hebrew", "Russian", "Chinese", "Japanese", "Hindi", "Urdu",    "Sanskrit"};
}

const SuffixKind kPseudoElementKind{
    "Pseudo Element Selector",
    "Pseudo Element Selector Editor",
    "Pseudo Element Selector Editor",
    "Element Chooser",
    {"first-line", "first-letter", "before", "after"},
    {"Class Selector", "ID Selector", "Link Pseudo Class Selector", "Dynamic Pseudo Class Selector",
     "Language Pseudo Class Selector", "First Child Selector", "Attribute Selector", "Row and Column Selector",
     "Current Selectors"},
    SuffixExplanation::Pseudo,
    AssistantTopic::PseudoElement};
const SuffixKind kDynamicKind{"Dynamic Pseudo Class Selector",
                              "Pseudo Class Selector Editor",
                              "Dynamic Pseudo Class Selector Editor",
                              "Class Chooser",
                              {"active", "hover", "focus"},
                              {"Class Selector", "ID Selector", "Link Pseudo Class Selector", "First Child Selector",
                               "Attribute Selector", "Row and Column Selector", "Current Selectors"},
                              SuffixExplanation::Pseudo,
                              AssistantTopic::DynamicPseudoClass};
const SuffixKind kFirstChildKind{
    "First Child Selector",
    "First Child Selector Editor",
    "First Child Selector Editor",
    "",
    {"first-child"},
    {"Class Selector", "ID Selector", "Language Pseudo Class Selector", "First Child Selector", "Attribute Selector",
     "Row and Column Selector", "Current Selectors"},
    SuffixExplanation::FirstChild,
    AssistantTopic::FirstChild};
const SuffixKind kLanguageKind{
    "Language Pseudo Class Selector",
    "Language Pseudo Class Selector Editor",
    "Language Pseudo Class Selector Editor",
    "Language Chooser",
    languageNames(),
    {"Class Selector", "ID Selector", "Link Pseudo Class Selector", "Dynamic Pseudo Class Selector",
     "Language Pseudo Class Selector", "First Child Selector", "Attribute Selector", "Row and Column Selector",
     "Current Selectors"},
    SuffixExplanation::Language,
    AssistantTopic::LanguagePseudoClass};

// What follows the element's colon: first-child has nothing to choose.
std::string suffixOf(const CssPseudoElementSelector& selector) { return selector.pseudoElement(); }
std::string suffixOf(const CssFirstChildSelector&) { return "first-child"; }
std::string suffixOf(const CssLanguagePseudoClassSelector& selector) { return selector.languageCode(); }
std::string suffixOf(const CssPseudoClassSelector& selector) { return selector.pseudoClass(); }
void setSuffix(CssPseudoElementSelector& selector, const std::string& suffix) { selector.setPseudoElement(suffix); }
void setSuffix(CssFirstChildSelector&, const std::string&) {}
void setSuffix(CssLanguagePseudoClassSelector& selector, const std::string& code) { selector.setLanguageCode(code); }
void setSuffix(CssPseudoClassSelector& selector, const std::string& state) { selector.setPseudoClass(state); }

class SuffixSelectorEditor : public ElementEditor {
 public:
  SuffixSelectorEditor(const EditorCatalog& catalog, const SuffixKind& kind)
      : ElementEditor({.name = kind.name,
                       .title = kind.title,
                       .typeName = kind.kind,
                       .topic = kind.topic,
                       .helpFamily = kPseudoElementHelp},
                      catalog),
        kind_(kind) {
    const bool language = kind.explanation == SuffixExplanation::Language;
    // The language reads as a sentence, which needs a wider line: P elements [English]
    // whose language code is.
    Column column = Column::inside(language ? kWidth + 24 : kWidth);
    addElementList(column, kListHeight, false);
    Row line = column.row();
    addCurrentSelector(line.left(language ? 76 : 150));
    addLabel(line.left(language ? 44 : 8), language ? "elements" : ":");
    const Rect suffix = language ? line.left(92) : line.rest();
    if (language) addLabel(line.rest(), "whose language code is");
    if (kind.popup.empty()) {
      addLabel(suffix, "first-child", "First Child");
    } else {
      suffix_ = &addPopup(kind.popup, suffix, kind.items, kind.items.front());
      suffix_->onClick([this] { setUpControls(); });
    }
    addOtherButton(column.row(kButtonSize.height).left(120), kind.otherKinds);
    setTabOrder({"Selector List", "Add Other", "Current Selector", kind.popup, "Create", "Cancel", "Use HTML Set"});
    finishLayout(column, 44, ExplanationBox::Scrolling);
  }

  // An element and its suffix.
  template <typename S>
  bool edit(const EditorContext& context, S& selector) {
    const std::string element = selector.element();
    std::string shown;
    if (suffix_) {
      shown = suffixOf(selector);
      if (kind_.explanation == SuffixExplanation::Language) shown = languageCodeToLanguage(shown);
      showStored(*suffix_, shown);
      shown = suffix_->text();
    }
    setCurrentSelectorText(element);
    if (!runOn(context)) return false;
    const std::string chosen = suffix_ ? suffix_->text() : std::string();
    if (currentSelectorText() == element && chosen == shown) return true;
    setSuffix(selector, suffixText());
    selector.setElement(currentSelectorText());
    return true;
  }

 protected:
  std::string explanation() override {
    const std::string t = currentSelectorText();
    switch (kind_.explanation) {
      case SuffixExplanation::Pseudo:
        return t.empty() ? std::string() : selects(explainText(t + ":" + suffixText()));
      case SuffixExplanation::FirstChild: {
        if (t.empty()) return {};
        const std::string e = explainText(t);
        return e.empty() ? std::string() : selects(e + " " + getMessage("the first child element of"));
      }
      case SuffixExplanation::Language:
        return selects(explainText(t + ":lang(" + suffixText() + ")"));
    }
    return {};
  }

 private:
  // What the suffix control stands for: a language as its code.
  std::string suffixText() const {
    if (!suffix_) return "first-child";
    if (kind_.explanation == SuffixExplanation::Language) return languageToLanguageCode(suffix_->text());
    return suffix_->text();
  }

  const SuffixKind& kind_;
  PopupMenu* suffix_ = nullptr;
};

// ---- attribute tests

class AttributeSelectorEditor : public ElementEditor {
 public:
  explicit AttributeSelectorEditor(const EditorCatalog& catalog)
      : ElementEditor({.name = "Attribute Selector Editor",
                       .title = "Attribute Selector Editor",
                       .typeName = "Attribute Selector",
                       .topic = AssistantTopic::Attribute,
                       .helpFamily = kPseudoElementHelp},
                      catalog) {
    Column column = Column::inside(kWidth);
    addElementList(column, kListHeight, false);
    // The controls read as one sentence under the frame's title: select these elements
    // where the value of this attribute passes this test.
    column.gap();
    Column select = beginFrame(column);
    addCurrentSelector(select.next());
    addLabel(select.next(kLabelHeight), "elements where the value of the attribute");
    Row test = select.row();
    name_ = &view().add<SelectorEditText>("Attribute Name",
                                          {.frame = test.left(110), .accepts = FieldCharacters::Identifier});
    name_->onChange([this] { fieldHasChanged(); });
    kind_ = &addPopup("Attribute Kind", test.left(80), attributeKinds(), "is set");
    kind_->onClick([this] { setUpControls(); });
    value_ = &view().add<SelectorEditText>("Attribute Value",
                                           {.frame = test.rest(), .active = false, .accepts = FieldCharacters::String});
    value_->onChange([this] { fieldHasChanged(); });
    endFrame(column, select, "Select");
    setTabOrder({"Selector List", "Current Selector", "Attribute Name", "Attribute Kind", "Attribute Value", "Create",
                 "Cancel", "Use HTML Set"});
    finishLayout(column, 44, ExplanationBox::Scrolling);
  }

  bool edit(const EditorContext& context, CssAttributeSelector& selector) {
    value_->setText(selector.attributeValue().value_or(""));
    kind_->setText(attributeKindOf(selector));
    name_->setText(selector.attribute());
    setCurrentSelectorText(selector.element());
    const auto loaded = controls();
    if (!runOn(context)) return false;
    if (controls() != loaded) fill(selector);
    return true;
  }

 protected:
  void updateControls() override { value_->setActive(kind_->text() != "is set"); }
  std::optional<bool> canAccept() override { return !currentSelectorText().empty() && !name_->text().empty(); }
  std::string explanation() override {
    CssAttributeSelector selector;
    fill(selector);
    return selects(selector.explanation());
  }

 private:
  std::vector<std::string> controls() const {
    return {currentSelectorText(), name_->text(), kind_->text(), value_->text()};
  }
  void fill(CssAttributeSelector& selector) const {
    setAttributeTest(selector, name_->text(), kind_->text(), value_->text());
    selector.setElement(currentSelectorText());
  }

  SelectorEditText* name_;
  PopupMenu* kind_;
  SelectorEditText* value_;
};

// ---- rows and columns

// A field that takes only digits as they are typed; Ctrl+V still pastes anything.
class DigitsEditText : public EditText {
 public:
  using EditText::EditText;
  std::function<void()> onChange;
  bool processKey(Key key, Event& event) override {
    if (event.message() == WM_CHAR && key.code >= 32 && key.code < 256 && !Event::controlKey() &&
        !isAsciiDigit(static_cast<unsigned char>(key.code)))
      return true;
    return EditText::processKey(key, event);
  }

 protected:
  void textChanged(Event&) override {
    if (onChange) onChange();
  }
};

// The count of "every nth..." or "the nth...": a field between two words.
class CountDialog : public StatementEditor {
 public:
  CountDialog(const EditorCatalog& catalog, const std::string& word)
      : StatementEditor({.name = "Counter Editor", .title = "Every nth", .typeName = "", .okName = "OK"}, catalog) {
    Column column = Column::inside(200);
    Row line = column.row();
    addLabel(line.left(40), word);
    count_ = &view().add<DigitsEditText>("nth?", {.frame = line.left(60), .border = std::nullopt, .wrap = false});
    addLabel(line.left(20), "th");
    setTabOrder({"nth?", "OK", "Cancel"});
    finishLayout(column, 0);
  }
  // The text of the count, or none when cancelled.
  std::optional<std::string> ask(Window& owner, CssStyleSheet* sheet) {
    if (!run(owner, sheet)) return std::nullopt;
    return count_->text();
  }

 private:
  EditText* count_;
};

const std::vector<std::string> kEveryChoices{"every", "every odd", "every even", "the nth...", "every nth..."};

class RowColumnSelectorEditor : public ElementEditor {
 public:
  explicit RowColumnSelectorEditor(const EditorCatalog& catalog)
      : ElementEditor({.name = "Pseudo Element Selector Editor",
                       .title = "Row and Column Selector",
                       .typeName = "Row and Column Selector",
                       .topic = AssistantTopic::RowAndColumn,
                       .helpFamily = kPseudoElementHelp},
                      catalog) {
    Column column = Column::inside(kWidth);
    addElementList(column, kListHeight, false);
    // The controls read as one sentence, inside the frame of its first word.
    column.gap();
    Column selects = beginFrame(column);
    Row sentence = selects.row();
    every_ = &addPopup("Every nth", sentence.left(100), kEveryChoices, "every");
    every_->onClick([this] { otherCounter(); });
    rowOrColumn_ = &addPopup("Element Chooser", sentence.left(80), {"row", "column"}, "row");
    rowOrColumn_->onClick([this] { setUpControls(); });
    addLabel(sentence.left(16), "of");
    addCurrentSelector(sentence.rest());
    Row start = selects.row();
    addLabel(start.left(50), "elements");
    addLabel(start.left(110), "starting at number");
    auto filter = std::make_shared<IntegerFilter>(std::make_shared<Behavior>([](const BehaviorContext&) {
      (void)showGenericAlert(getMessage("\"Starting at\" must be an integer"), AlertKind::Question);
    }));
    start_ = &view().add<DigitsEditText>(
        "Starting At", {.frame = start.left(60), .border = std::nullopt, .wrap = false, .filter = filter});
    start_->onChange = [this] { setUpControls(); };
    endFrame(column, selects, "Selects");
    addOtherButton(column.row(kButtonSize.height).left(120),
                   {"Class Selector", "ID Selector", "Current Selectors", "Attribute Selector"});
    setTabOrder({"Selector List", "Add Other", "Every nth", "Element Chooser", "Current Selector", "Starting At",
                 "Create", "Cancel", "Use HTML Set"});
    finishLayout(column, 44, ExplanationBox::Scrolling);
  }

  bool edit(const EditorContext& context, CssRowAndColumnSelector& selector) {
    const RowColumnParts parts{selector.pseudoClass(), selector.startingAt(), selector.everyNth()};
    rowOrColumn_->setText(containsIgnoreCase(parts.pseudoClass, "row") ? "row" : "column");
    start_->setText(parts.startingAt);
    showStored(*every_, rowColumnChoice(parts));
    setCurrentSelectorText(selector.element());
    const auto loaded = controls();
    if (!runOn(context)) return false;
    if (controls() != loaded) fill(selector);
    return true;
  }

 protected:
  void updateControls() override {
    const std::string v = every_->text();
    start_->setActive(v != "every odd" && v != "every even" && v.find("the") == std::string::npos);
  }
  std::optional<bool> canAccept() override {
    // A pasted start that is no number cannot be written.
    const std::string start = start_->text();
    const bool startOk = !start_->isActive() || trim(start).empty() || readCount(start).has_value();
    return !currentSelectorText().empty() && startOk;
  }
  std::string explanation() override {
    CssRowAndColumnSelector selector;
    fill(selector);
    return selects(selector.explanation());
  }

 private:
  void otherCounter() {
    const std::string v = every_->text();
    if (v == "every nth..." || v == "the nth...") {
      const std::string word = v == "every nth..." ? "every" : "the";
      auto dialog = makeEditor<CountDialog>(catalog(), word);
      const auto count = dialog->ask(*this, styleSheet());
      if (const auto choice = count ? countChoice(word, *count) : std::nullopt) {
        every_->insertEntry(*choice, 1);
        every_->setText(*choice);
      } else {
        every_->setText("every");
      }
    }
    setUpControls();
  }
  std::vector<std::string> controls() const {
    return {every_->text(), rowOrColumn_->text(), currentSelectorText(), start_->text()};
  }
  void fill(CssRowAndColumnSelector& selector) const {
    const auto parts = rowColumnParts(every_->text(), rowOrColumn_->text(), trim(start_->text()));
    selector.setPseudoClass(parts.pseudoClass);
    selector.setStartingAt(parts.startingAt);
    selector.setEveryNth(parts.everyNth);
    selector.setElement(currentSelectorText());
  }

  PopupMenu* every_;
  PopupMenu* rowOrColumn_;
  DigitsEditText* start_;
};

}  // namespace

void addElementEditors(EditorTable& table) {
  table.add(selectorRow<CssBasicSelector, BasicSelectorEditor>("HTML Element Selector"));
  auto any = selectorRow<CssGenericSelector, AnySelectorEditor>("Any Selector");
  // Any selector at all: one of another class is edited as its text.
  any.editSelector = [](const EditorContext& c, CssSelector& s) {
    if (auto* basic = dynamic_cast<CssBasicSelector*>(&s))
      return makeEditor<AnySelectorEditor>(c.catalog)->edit(c, *basic);
    CssGenericSelector text(s.value());
    return makeEditor<AnySelectorEditor>(c.catalog)->edit(c, text) && text.value() == s.value();
  };
  table.add(std::move(any));
  table.add(selectorRow<CssClassSelector, QualifiedSelectorEditor>("Class Selector", std::cref(kClassKind)));
  table.add(selectorRow<CssIdSelector, QualifiedSelectorEditor>("ID Selector", std::cref(kIdKind)));
  table.add(selectorRow<CssPseudoElementSelector, SuffixSelectorEditor>("Pseudo Element Selector",
                                                                        std::cref(kPseudoElementKind)));
  table.add(
      selectorRow<CssFirstChildSelector, SuffixSelectorEditor>("First Child Selector", std::cref(kFirstChildKind)));
  table.add(selectorRow<CssLanguagePseudoClassSelector, SuffixSelectorEditor>("Language Pseudo Class Selector",
                                                                              std::cref(kLanguageKind)));
  // Found by kind only: the link editor hands on the pseudo-classes of other elements.
  auto dynamic = selectorRow<CssPseudoClassSelector, SuffixSelectorEditor>("Dynamic Pseudo Class Selector",
                                                                           std::cref(kDynamicKind));
  dynamic.edits.reset();
  table.add(std::move(dynamic));
  table.add(selectorRow<CssAttributeSelector, AttributeSelectorEditor>("Attribute Selector"));
  table.add(selectorRow<CssRowAndColumnSelector, RowColumnSelectorEditor>("Row and Column Selector"));
}

}  // namespace qw

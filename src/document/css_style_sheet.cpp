#include "document/css_style_sheet.h"

#include <algorithm>
#include <set>

#include "base/errors.h"
#include "base/messages.h"
#include "base/text.h"
#include "document/css_reader.h"
#include "document/css_statement_task.h"
#include "document/css_text.h"
#include "document/html_document.h"
#include "document/selector_markup.h"
#include "document/sheet_content.h"
#include "framework/commands/commander.h"
#include "properties/compatibility.h"

namespace qw {

namespace {

bool hasHtmlExtension(std::string_view path) {
  return endsWithIgnoreCase(path, ".htm") || endsWithIgnoreCase(path, ".html");
}

std::string fileNameOf(std::string_view path) {
  const auto slash = path.find_last_of("/\\");
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

using Row = CssStyleSheet::FlatRow;

std::vector<Row> rowsOfTree(const StatementList& main) {
  std::vector<Row> rows;
  rows.reserve(main.size());
  for (const auto& statement : main) {
    rows.push_back({statement, nullptr});
    if (auto media = std::dynamic_pointer_cast<CssAtMediaRule>(statement)) {
      for (const auto& inner : media->statements()) rows.push_back({inner, media});
    }
  }
  return rows;
}

}  // namespace

CssStyleSheet::CssStyleSheet(SheetServices services, int untitledNumber)
    : services_(services), untitledNumber_(untitledNumber) {}

CssStyleSheet::~CssStyleSheet() = default;

// ---- the document and its file

std::optional<std::string> CssStyleSheet::fullName() const {
  if (path_.empty()) {
    setLastErrorMessage(getMessage("Style Sheet Not Saved"));
    return std::nullopt;
  }
  return path_;
}

std::string CssStyleSheet::name() const {
  if (path_.empty()) return formatMessage("untitled", {std::to_string(untitledNumber_)});
  return fileNameOf(path_);
}

void CssStyleSheet::newDocument() {
  openWindow();
  statementSelected();
}

bool CssStyleSheet::open() {
  if (view_) {
    bringToFront();
    statementSelected();
    return true;
  }
  clearLastError();
  if (!readData()) {
    // Declining to edit a page's style is no failure to report.
    if (!declined_) showFailure("Can't Open Style Sheet");
    return false;
  }
  openWindow();
  recordFileTime();
  statementSelected();
  return true;
}

bool CssStyleSheet::readData() {
  declined_ = false;
  auto text = services_.files->read(path_);
  if (!text) return false;
  bool html = false;
  // Asked quietly: a sheet that is no page is no fault.
  if (isHtmlPage(*text)) {
    if (!services_.dialogs->askYesNo(formatMessage("Open HTML Document?", {name()}), getMessage("Open HTML Title"))) {
      declined_ = true;
      return false;
    }
    html = true;
  }
  clearLastError();
  return readText(std::move(*text), html);
}

bool CssStyleSheet::readText(std::string text, bool isHtmlPage) {
  if (isBinaryText(text)) {
    setLastErrorMessage(getMessage("Not Eight Bit Text"));
    return false;
  }
  htmlText_.clear();
  embedded_ = isHtmlPage;
  if (isHtmlPage) {
    htmlText_ = std::move(text);
    text = std::string(styleOfHtmlDocument(htmlText_).value_or(std::string_view()));
  }
  readSize_ = text.size();
  // A long sheet takes a while to split: the user sees that the editor is at work.
  ReadProgress progress;
  if (SheetDialogs* dialogs = services_.dialogs) {
    dialogs->setBusyCursor();
    progress = [dialogs] { dialogs->refreshCursor(); };
  }
  auto content = readSheet(std::move(text), progress);
  prefix_ = std::move(content.prefix);
  statements_ = std::move(content.statements);
  if (content.header) {
    targetedBrowsers_ = content.header->targetedBrowsers;
    windowRect_ = content.header->window;
  } else {
    targetedBrowsers_ = {"CSS1"};
    windowRect_.reset();
  }
  dirty_ = false;
  statementsChanged();
  return true;
}

void CssStyleSheet::openWindow() {
  view_ = services_.dialogs->openView(*this);
  if (!view_) return;
  view_->setTargetedBrowsers(targetedBrowsers_);
  if (windowRect_) view_->setPlacement(*windowRect_);
  fillWindow({});
  view_->setTitle(name());
  view_->open();
}

void CssStyleSheet::fillWindow(const std::vector<int>& selection) {
  if (!view_) return;
  std::vector<std::string> names;
  for (const auto& statement : statements()) names.push_back(statement->name());
  view_->setRows(names);
  view_->setSelection(selection);
}

bool CssStyleSheet::dismiss() { return !view_ || view_->close(); }

void CssStyleSheet::close() {
  if (view_) {
    windowRect_ = view_->placement();
    targetedBrowsers_ = view_->targetedBrowsers();
    view_->clearPalettes();
  }
  view_ = nullptr;
  forgetUndo();
}

void CssStyleSheet::resume() {
  if (path_.empty() || services_.dialogs->isMainWindowMinimised()) return;
  const auto time = services_.files->modificationTime(path_);
  // A file that cannot be read now (gone, or held by another program) keeps the time last
  // seen, so that whatever writes it meanwhile is a change at a later activation.
  if (!time) return;
  if (fileTime_ && *time > *fileTime_) {
    // Asked once for each change: the new date is recorded whatever the answer.
    fileTime_ = time;
    bringToFront();
    if (services_.dialogs->askYesNo(formatMessage("Update on Change?", {name()}), "")) (void)revert();
  }
  fileTime_ = time;
}

void CssStyleSheet::bringToFront() {
  if (view_) view_->bringToFront();
}

void CssStyleSheet::recordFileTime() {
  if (!path_.empty()) fileTime_ = services_.files->modificationTime(path_);
}

void CssStyleSheet::showFailure(std::string_view key) const {
  auto reason = lastError();
  if (reason.empty()) reason = getMessage("File Not Read");
  services_.dialogs->showError(formatMessage(key, {reason}));
}

std::optional<std::string> CssStyleSheet::fileText() const {
  if (!embedded_) return value();
  return putStyleIntoHtmlDocument(htmlText_, value());
}

bool CssStyleSheet::writeTo(const std::string& path, bool html) {
  clearLastError();
  // A sheet is written from its text as it stands, without a copy.
  std::optional<std::string> page;
  if (html) page = putStyleIntoHtmlDocument(htmlText_, value());
  if ((html && !page) || !services_.files->write(path, html ? std::string_view(*page) : value())) {
    if (lastError().empty()) setLastErrorMessage(getMessage("File Not Written"));
    showFailure("Can't Save Style Sheet");
    return false;
  }
  if (html) htmlText_ = std::move(*page);
  return true;
}

bool CssStyleSheet::save() {
  if (path_.empty()) return saveAs();
  if (!writeTo(path_, embedded_)) return false;
  dirty_ = false;
  // The editor's own write is no change from outside.
  recordFileTime();
  return true;
}

bool CssStyleSheet::saveAs() {
  const auto chosen = services_.dialogs->chooseFileToSave(name());
  if (!chosen) return false;
  // A page stays a page only when it is saved as one.
  const bool html = embedded_ && hasHtmlExtension(*chosen);
  if (!writeTo(*chosen, html)) return false;
  path_ = *chosen;
  embedded_ = html;
  dirty_ = false;
  recordFileTime();
  if (view_) view_->setTitle(name());
  return true;
}

bool CssStyleSheet::revert() {
  if (path_.empty()) return false;
  const auto selection = this->selection();
  clearLastError();
  if (!readData()) {
    if (!declined_) showFailure("Can't Open Style Sheet");
    return false;
  }
  forgetUndo();
  // The file's header comes back with its statements: its target, and with it the warnings.
  if (view_) view_->setTargetedBrowsers(targetedBrowsers_);
  fillWindow(selection);
  recordFileTime();
  statementSelected();
  return true;
}

bool CssStyleSheet::embedStyleSheet() {
  const auto page = services_.dialogs->chooseHtmlPage();
  if (!page) return false;
  clearLastError();
  auto html = services_.files->read(*page);
  std::optional<std::string> result;
  if (html && isHtmlDocument(*html)) result = putStyleIntoHtmlDocument(*html, value());
  if (!result || !services_.files->write(*page, *result)) {
    if (lastError().empty()) setLastErrorMessage(getMessage("File Not Written"));
    showFailure("Can't Embed Style Sheet");
    return false;
  }
  return true;
}

bool CssStyleSheet::linkToStyleSheet() {
  clearLastError();
  const auto sheet = fullName();
  if (!sheet) {
    showFailure("Can't Link to Style Sheet");
    return false;
  }
  const auto page = services_.dialogs->chooseHtmlPage();
  if (!page) return false;
  clearLastError();
  auto html = services_.files->read(*page);
  std::optional<std::string> result;
  if (html) {
    if (isHtmlDocument(*html)) {
      result = linkHtmlDocument(*html, relativePath(*page, *sheet));
    } else {
      setLastErrorMessage(getMessage("Not HTML Document"));
    }
  }
  if (!result || !services_.files->write(*page, *result)) {
    if (lastError().empty()) setLastErrorMessage(getMessage("File Not Written"));
    showFailure("Can't Link to Style Sheet");
    return false;
  }
  return true;
}

void CssStyleSheet::makeDirty() {
  dirty_ = true;
  text_.reset();
  if (view_) view_->textChanged();
}

const std::string& CssStyleSheet::value() const {
  if (!text_) {
    SheetHeader header{targetedBrowsers(), view_ ? view_->placement() : windowRect_.value_or(Rect{})};
    text_ = writeSheet(prefix_, header, statements_, readSize_);
  }
  return *text_;
}

std::vector<std::string> CssStyleSheet::targetedBrowsers() const {
  return view_ ? view_->targetedBrowsers() : targetedBrowsers_;
}

bool CssStyleSheet::browserCompatibilityProblem(std::string_view subject) const {
  const auto browsers = targetedBrowsers();
  return isCompatibilityProblem(browsers, subject);
}

void CssStyleSheet::issueCompatibilityWarning(std::string_view subject) {
  if (!view_) return;
  std::vector<CompatibilityWarning> warnings;
  for (const auto& browser : targetedBrowsers()) {
    if (auto warning = getCompatibilityWarning(browser, subject)) warnings.push_back(std::move(*warning));
  }
  view_->showCompatibilityWarnings(warnings);
}

void CssStyleSheet::explainProperty(std::string_view name) {
  if (!view_) return;
  if (const auto explanation = getPropertyExplanation(name)) {
    view_->showPropertyExplanation(explanation->name, explanation->text);
  }
}

// ---- statements

const std::vector<CssStyleSheet::FlatRow>& CssStyleSheet::flatRows() const {
  if (!rows_) rows_ = rowsOfTree(statements_);
  return *rows_;
}

StatementList CssStyleSheet::statements() const {
  StatementList flat;
  for (const auto& row : flatRows()) flat.push_back(row.statement);
  return flat;
}

StatementPtr CssStyleSheet::statementAt(int n) const {
  const auto& rows = flatRows();
  if (n < 1 || n > int(rows.size())) return nullptr;
  return rows[std::size_t(n - 1)].statement;
}

std::string CssStyleSheet::statementName(int n) const {
  const auto statement = statementAt(n);
  return statement ? statement->name() : std::string();
}

std::string CssStyleSheet::statementValue(int n) const {
  const auto statement = statementAt(n);
  if (!statement || dynamic_cast<const CssAtMediaRule*>(statement.get())) return {};
  return statement->value();
}

std::vector<int> CssStyleSheet::selection() const { return view_ ? view_->selection() : std::vector<int>{}; }

StatementPtr CssStyleSheet::currentStatement() const {
  const auto rows = selection();
  return rows.empty() ? nullptr : statementAt(rows.front());
}

bool CssStyleSheet::isRuleSelected() const { return dynamic_cast<CssRuleSet*>(currentStatement().get()) != nullptr; }

const PropertyList* CssStyleSheet::selectedProperties() const {
  auto* rule = dynamic_cast<CssRuleSet*>(currentStatement().get());
  return rule ? &rule->declaration().properties() : nullptr;
}

// ---- previews in browsers

void CssStyleSheet::previewInBrowser() {
  if (!services_.preview || !services_.preview->livePreviews()) return;
  // Between the steps of a change nothing may be selected; a statement preview then has
  // nothing to show, and only Preview Now says so.
  if (services_.preview->previewMode() != SheetPreviewMode::Document && !currentStatement()) return;
  previewNow();
}

void CssStyleSheet::previewNow() {
  if (!services_.preview) return;
  if (services_.preview->previewMode() == SheetPreviewMode::Document)
    services_.preview->previewDocument(*this);
  else
    previewFragment();
}

namespace {

// The page of a statement preview: the elements the selector matches around the sample
// note, linked to a temporary style sheet.
std::string statementPage(std::string_view selector, std::string_view sheetName, std::string_view cssName) {
  const Markup markup = selectorChainToMarkup(selector);
  std::string body = markup.opening + getMessage("Browser Preview String") + markup.closing;
  if (lowercase(markup.closing).find("body") == std::string::npos) body = "<BODY> " + body + " </BODY>";
  const auto title = formatMessage("Selector of Style Sheet", {escapeHtml(selector), escapeHtml(sheetName)});
  return formatMessage("Preview HTML Definition", {title, cssName, body});
}

}  // namespace

void CssStyleSheet::previewFragment() {
  const auto statement = currentStatement();
  if (!statement) {
    if (services_.dialogs) services_.dialogs->showError(getMessage("Can't Preview (No Statement Selected)"));
    return;
  }
  if (!dynamic_cast<const CssRuleSet*>(statement.get())) return;
  const auto page = statementPage(statement->name(), name(), services_.preview->temporaryCssName());
  const bool wholeSheet = services_.preview->previewMode() == SheetPreviewMode::WholeSheet;
  services_.preview->previewFragment(*this, page, wholeSheet ? value() : statement->value());
}

void CssStyleSheet::statementSelected() {
  if (view_) view_->statementSelected(currentStatement().get());
}

void CssStyleSheet::propertyHasChanged(const PropertyPtr& property) {
  auto* rule = dynamic_cast<CssRuleSet*>(currentStatement().get());
  if (!rule) return;
  rule->declaration().propertyHasChanged(property);
  makeDirty();
  previewInBrowser();
  if (view_) view_->updateWindow();
}

void CssStyleSheet::changeSelectedSelector(std::string_view text) {
  const auto statement = currentStatement();
  if (!statement) return;
  // A selector is held as reading gives it, so that the sheet saves and reopens to the same text.
  const std::string collapsed = collapseCssWhitespace(text);
  const auto selector = trim(collapsed);
  if (auto* page = dynamic_cast<CssAtPageRule*>(statement.get())) {
    page->setSelector(CssAtPageSelector::fromText(selector));
  } else if (auto* rule = dynamic_cast<CssRuleSet*>(statement.get())) {
    rule->setSelector(CssSelector::fromText(selector));
  } else if (auto* media = dynamic_cast<CssAtMediaRule*>(statement.get())) {
    media->setValue(startsWithIgnoreCase(trim(text), "@media") ? std::string(trim(text))
                                                               : "@media " + std::string(text));
  } else if (!dynamic_cast<CssAtFontFaceRule*>(statement.get())) {
    statement->setValue(text);
  }
  makeDirty();
}

void CssStyleSheet::changeSelectedProperties(std::string_view text) {
  const auto statement = currentStatement();
  if (!statement) return;
  statement->setValue(text);
  makeDirty();
  if (dynamic_cast<CssAtMediaRule*>(statement.get())) {
    // What was typed into an @media rule became statements of its own.
    forgetUndo();
    statementsChanged();
    fillWindow(selection());
  }
}

void CssStyleSheet::insertStatement(const StatementPtr& statement) {
  auto tree = this->tree();
  const auto rows = flatRows();
  const auto current = selection();
  const bool atRule = dynamic_cast<CssAtRule*>(statement.get()) != nullptr;
  if (atRule) {
    // @import and its kind must come before every rule to count.
    statements_.insert(statements_.begin(), statement);
  } else if (!current.empty() && current.back() >= 1 && current.back() <= int(rows.size())) {
    const auto& anchor = rows[current.back() - 1];
    auto media = anchor.media ? anchor.media : std::dynamic_pointer_cast<CssAtMediaRule>(anchor.statement);
    if (media && nestsInMedia(*statement)) {
      auto& inner = media->statements();
      const auto at = std::find(inner.begin(), inner.end(), anchor.statement);
      inner.insert(at == inner.end() ? inner.begin() : at + 1, statement);
    } else {
      const auto top = media ? StatementPtr(media) : anchor.statement;
      const auto at = std::find(statements_.begin(), statements_.end(), top);
      statements_.insert(at == statements_.end() ? statements_.end() : at + 1, statement);
    }
  } else {
    statements_.push_back(statement);
  }
  // A step that cannot be undone leaves no undo command that would bring back an older list.
  forgetUndo();
  statementsChanged();
  makeDirty();
  fillWindow(rowsOf({statement}));
  statementSelected();
}

bool CssStyleSheet::newStatement() {
  const auto kind = services_.dialogs->chooseStatementKind(getMessage("Make a new"), {});
  if (!kind) return false;
  return newNamedStatement(*kind);
}

bool CssStyleSheet::newNamedStatement(std::string_view kind) {
  auto statement = newStatementOfKind(kind);
  if (!statement) return false;
  if (auto* rule = dynamic_cast<CssRuleSet*>(statement.get()); rule && !dynamic_cast<CssAtPageRule*>(rule)) {
    if (!services_.dialogs->editNewSelector(rule->selector(), kind)) return false;
    if (kind == "Any Selector") {
      // The text of any selector may be a whole statement.
      if (auto parsed = parseStatement(rule->selector().value())) statement = parsed;
      // A selector typed alone still makes a rule with a block, or the next statement
      // would be read as part of it.
      if (auto* typed = dynamic_cast<CssRuleSet*>(statement.get())) typed->setHasBlock(true);
    }
  } else if (!services_.dialogs->editStatement(*statement)) {
    return false;
  }
  insertStatement(statement);
  return true;
}

bool CssStyleSheet::changeStatement() {
  const auto statement = currentStatement();
  if (!statement) return false;
  const auto kind = services_.dialogs->chooseStatementKind(getMessage("Change Selector to"), changeableSelectorTypes());
  if (!kind) return false;
  auto made = newStatementOfKind(*kind);
  auto* rule = dynamic_cast<CssRuleSet*>(made.get());
  if (!rule || !services_.dialogs->editNewSelector(rule->selector(), *kind)) return false;
  if (auto* old = dynamic_cast<CssRuleSet*>(statement.get()); old && !dynamic_cast<CssAtPageRule*>(old)) {
    old->setSelector(rule->selector().clone());
  } else {
    // Another kind of statement becomes a rule: the rule takes its place in the list.
    auto rows = flatRows();
    const int n = selection().front();
    auto& list = rows[n - 1].media ? rows[n - 1].media->statements() : statements_;
    std::replace(list.begin(), list.end(), statement, made);
    forgetUndo();
    statementsChanged();
  }
  makeDirty();
  fillWindow(selection());
  statementSelected();
  return true;
}

bool CssStyleSheet::editStatement() {
  const auto statement = currentStatement();
  if (!statement) return false;
  bool edited = false;
  if (auto* rule = dynamic_cast<CssRuleSet*>(statement.get())) {
    edited = services_.dialogs->editSelector(rule->selector(), false);
  } else {
    edited = services_.dialogs->editStatement(*statement);
  }
  if (edited) makeDirty();
  fillWindow(selection());
  if (view_) view_->updateWindow();
  if (edited) previewInBrowser();
  return edited;
}

bool CssStyleSheet::editGenericStatement() {
  auto* rule = dynamic_cast<CssRuleSet*>(currentStatement().get());
  if (!rule) return editStatement();
  CssGenericSelector selector(rule->selector().value());
  if (!services_.dialogs->editSelector(selector, true)) return false;
  rule->setSelector(CssSelector::fromText(selector.value()));
  makeDirty();
  fillWindow(selection());
  if (view_) view_->updateWindow();
  previewInBrowser();
  return true;
}

bool CssStyleSheet::postTask(int kind) {
  if (selection().empty() && kind != int(CssStatementTask::Kind::Paste)) return false;
  if (!services_.commander) return false;
  auto task = std::make_shared<CssStatementTask>(CssStatementTask::Kind(kind), shared_from_this());
  return services_.commander->doCommand(task);
}

bool CssStyleSheet::removeStatement() { return postTask(int(CssStatementTask::Kind::Remove)); }
bool CssStyleSheet::cutStatement() { return postTask(int(CssStatementTask::Kind::Cut)); }
bool CssStyleSheet::pasteStatement() { return postTask(int(CssStatementTask::Kind::Paste)); }
bool CssStyleSheet::duplicateStatement() { return postTask(int(CssStatementTask::Kind::Duplicate)); }

bool CssStyleSheet::copyStatement() const {
  const auto rows = flatRows();
  StatementList copied;
  for (int n : selection()) {
    if (n >= 1 && n <= int(rows.size())) copied.push_back(rows[n - 1].statement->clone());
  }
  if (copied.empty() || !services_.clipboard) return false;
  services_.clipboard->putStatements(copied, writeStatements(copied));
  return true;
}

void CssStyleSheet::reorderStatement(int to, int from) {
  auto rows = flatRows();
  if (from < 1 || from > int(rows.size()) || to < 1 || to > int(rows.size()) || to == from) return;
  const auto moving = rows[from - 1];
  // Take the statement out (an @media rule with everything it holds).
  if (moving.media) {
    auto& inner = moving.media->statements();
    inner.erase(std::find(inner.begin(), inner.end(), moving.statement));
  } else {
    statements_.erase(std::find(statements_.begin(), statements_.end(), moving.statement));
  }
  // The rows as the list shows them after its move: the moved row at `to`.
  std::vector<Row> shown;
  for (const auto& row : rows) {
    if (row.statement != moving.statement && (!row.media || row.media != moving.statement)) shown.push_back(row);
  }
  const std::size_t before = std::min<std::size_t>(std::size_t(to - 1), shown.size());
  // It joins an @media rule when the row above is that rule or one of its statements and
  // the row below is one of its statements too, or when the row above is the rule's head;
  // a statement that may not stand inside one goes after it.
  std::shared_ptr<CssAtMediaRule> into;
  if (nestsInMedia(*moving.statement) && before > 0) {
    const auto& above = shown[before - 1];
    auto aboveMedia = above.media ? above.media : std::dynamic_pointer_cast<CssAtMediaRule>(above.statement);
    const bool belowInside = before < shown.size() && shown[before].media && shown[before].media == aboveMedia;
    if (aboveMedia && (!above.media || belowInside)) into = aboveMedia;
  }
  if (into) {
    auto& inner = into->statements();
    const auto& above = shown[before - 1];
    auto at = above.media ? std::find(inner.begin(), inner.end(), above.statement) + 1 : inner.begin();
    inner.insert(at, moving.statement);
  } else {
    // At the top level: after the top-level statement that holds the row above.
    std::size_t index = 0;
    if (before > 0) {
      const auto& above = shown[before - 1];
      const auto top = above.media ? StatementPtr(above.media) : above.statement;
      index = std::size_t(std::find(statements_.begin(), statements_.end(), top) - statements_.begin()) + 1;
    }
    statements_.insert(statements_.begin() + long(index), moving.statement);
  }
  forgetUndo();
  statementsChanged();
  makeDirty();
  fillWindow(rowsOf({moving.statement}));
}

// ---- for statement tasks

StatementTree CssStyleSheet::tree() const {
  StatementTree tree{statements_, {}};
  for (const auto& statement : statements_) {
    if (auto media = std::dynamic_pointer_cast<CssAtMediaRule>(statement))
      tree.media.emplace_back(media, media->statements());
  }
  return tree;
}

void CssStyleSheet::setTree(const StatementTree& tree, const std::vector<int>& selection) {
  statements_ = tree.main;
  for (const auto& [media, inner] : tree.media) media->statements() = inner;
  statementsChanged();
  makeDirty();
  fillWindow(selection);
  statementSelected();
}

std::vector<int> CssStyleSheet::rowsOf(const StatementList& statements) const {
  std::vector<int> result;
  const auto rows = flatRows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (std::find(statements.begin(), statements.end(), rows[i].statement) != statements.end())
      result.push_back(int(i) + 1);
  }
  return result;
}

void CssStyleSheet::statementsChanged() {
  text_.reset();
  rows_.reset();
}

void CssStyleSheet::forgetUndo() {
  if (services_.commander) services_.commander->forgetCommandsOf(this);
}

// ---- kinds of statement

const std::vector<std::string>& selectorTypes() {
  static const std::vector<std::string> types{"HTML Element Selector",
                                              "Class Selector",
                                              "ID Selector",
                                              "Contextual Selector",
                                              "Link Pseudo Class Selector",
                                              "Dynamic Pseudo Class Selector",
                                              "Language Pseudo Class Selector",
                                              "Pseudo Element Selector",
                                              "Selector Group",
                                              "Child Selector",
                                              "Adjacent Selector",
                                              "First Child Selector",
                                              "Attribute Selector",
                                              "Row and Column Selector",
                                              "Any Selector",
                                              "Comment",
                                              "HTML Comment Tag",
                                              "@import Rule",
                                              "@page Rule",
                                              "@media Rule",
                                              "@font-face Rule"};
  return types;
}

const std::vector<std::string>& changeableSelectorTypes() {
  static const std::vector<std::string> types{
      "HTML Element Selector",      "Class Selector",          "ID Selector",   "Contextual Selector",
      "Link Pseudo Class Selector", "Pseudo Element Selector", "Selector Group"};
  return types;
}

StatementPtr newStatementOfKind(std::string_view kind) {
  auto rule = [](std::unique_ptr<CssSelector> selector) {
    return makePiece<CssRuleSet>(std::move(selector), CssDeclaration());
  };
  if (kind == "HTML Element Selector") return rule(std::make_unique<CssBasicSelector>());
  if (kind == "Class Selector") return rule(std::make_unique<CssClassSelector>());
  if (kind == "ID Selector") return rule(std::make_unique<CssIdSelector>());
  if (kind == "Selector Group") return rule(std::make_unique<CssGroupSelector>());
  if (kind == "Contextual Selector") return rule(std::make_unique<CssContextualSelector>());
  if (kind == "Child Selector") return rule(std::make_unique<CssChildSelector>());
  if (kind == "Adjacent Selector") return rule(std::make_unique<CssAdjacentSelector>());
  if (kind == "Pseudo Element Selector") return rule(std::make_unique<CssPseudoElementSelector>());
  if (kind == "First Child Selector") return rule(std::make_unique<CssFirstChildSelector>());
  if (kind == "Link Pseudo Class Selector" || kind == "Dynamic Pseudo Class Selector") {
    return rule(std::make_unique<CssPseudoClassSelector>());
  }
  if (kind == "Language Pseudo Class Selector") return rule(std::make_unique<CssLanguagePseudoClassSelector>());
  if (kind == "Attribute Selector") return rule(std::make_unique<CssAttributeSelector>());
  if (kind == "Row and Column Selector") return rule(std::make_unique<CssRowAndColumnSelector>());
  if (kind == "Any Selector") return rule(std::make_unique<CssGenericSelector>());
  if (kind == "Comment") return makePiece<CssComment>();
  if (kind == "HTML Comment Tag") return makePiece<CssHtmlCommentToken>("<!--");
  if (kind == "@import Rule") return makePiece<CssAtRule>();
  if (kind == "@page Rule") return makePiece<CssAtPageRule>();
  if (kind == "@media Rule") return makePiece<CssAtMediaRule>();
  if (kind == "@font-face Rule") return makePiece<CssAtFontFaceRule>();
  return nullptr;
}

}  // namespace qw

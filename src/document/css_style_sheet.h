// One open style sheet document: its statements, the file or HTML page it came from, the
// browsers it targets and where its window stands. Every change goes through here, is
// marked dirty and reaches the window; the whole text is made only when it is asked for.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "document/css_statement.h"
#include "document/sheet_services.h"

namespace qw {

// The statements of a document with the contents of each @media rule: what a statement
// task keeps from before and after it.
struct StatementTree {
  StatementList main;
  std::vector<std::pair<std::shared_ptr<CssAtMediaRule>, StatementList>> media;
};

class CssStyleSheet : public std::enable_shared_from_this<CssStyleSheet> {
 public:
  // `untitledNumber` names the document until it has a file.
  CssStyleSheet(SheetServices services, int untitledNumber);
  ~CssStyleSheet();
  CssStyleSheet(const CssStyleSheet&) = delete;
  CssStyleSheet& operator=(const CssStyleSheet&) = delete;

  // ---- the document and its file
  void setFile(std::string path) { path_ = std::move(path); }
  const std::string& file() const { return path_; }
  // The file's path; fails, with the reason in the error store, for a sheet never saved.
  std::optional<std::string> fullName() const;
  // The title: the file's name, or "Untitled-N".
  std::string name() const;
  // Whether the sheet lives in the style element of an HTML page.
  bool isEmbedded() const { return embedded_; }

  // A new document: opens its window with no statements.
  void newDocument();
  // Reads the file and opens the window, or brings it to the front when it is open. A
  // failure shows its reason.
  [[nodiscard]] bool open();
  // Reads a text as the document's content, as open() does with the file's; for tools.
  [[nodiscard]] bool readText(std::string text, bool isHtmlPage);
  // Closes the window; false when the user kept it open.
  [[nodiscard]] bool dismiss();
  // The window has closed: the document clears the palettes of its content and lets go of
  // its window and its undo command.
  void close();
  // The program came to the front: a file changed by another program may be read again.
  void resume();
  // The window comes to the front, before the document asks about itself or changes in a
  // step the user took elsewhere (an undo). Nothing without a window.
  void bringToFront();
  [[nodiscard]] bool save();
  [[nodiscard]] bool saveAs();
  [[nodiscard]] bool revert();
  [[nodiscard]] bool embedStyleSheet();
  [[nodiscard]] bool linkToStyleSheet();

  void makeDirty();
  bool isDirty() const { return dirty_; }

  // The whole CSS text, the same that saving writes.
  const std::string& value() const;
  // What a save writes to the file: the CSS text, or the HTML page holding it.
  std::optional<std::string> fileText() const;

  std::vector<std::string> targetedBrowsers() const;
  // True when any targeted browser lists the subject (a property, a selector kind or an
  // @rule) among its problems.
  bool browserCompatibilityProblem(std::string_view subject) const;
  // Shows what each targeted browser lacks of the subject.
  void issueCompatibilityWarning(std::string_view subject);
  // Shows the article on a property.
  void explainProperty(std::string_view name);

  // ---- previews in browsers
  // After a change that a preview shows (a statement selected, added, changed, cut, pasted
  // or removed, a property changed, a new preview choice): previews again when live
  // previews are on. The document calls it after a property change and an edit in a
  // statement's editor; the window after the commands it runs.
  void previewInBrowser();
  // Previews in the chosen mode at once, whatever the live-preview choice.
  void previewNow();

  // ---- statements
  // One row of the flat list, and the @media rule that holds it (nullptr at the top).
  struct FlatRow {
    StatementPtr statement;
    std::shared_ptr<CssAtMediaRule> media;
  };
  const std::vector<FlatRow>& flatRows() const;
  // The statement of row n, or nullptr.
  StatementPtr statementAt(int n) const;
  // The flat list: each @media rule followed by the statements it holds.
  StatementList statements() const;
  std::string statementName(int n) const;
  std::string statementValue(int n) const;
  // The statement selected in the window (the first of several), or nullptr.
  StatementPtr currentStatement() const;
  bool isRuleSelected() const;
  // The current rule's own property objects, or nullptr.
  const PropertyList* selectedProperties() const;

  void statementSelected();
  void propertyHasChanged(const PropertyPtr& property);
  void changeSelectedSelector(std::string_view text);
  void changeSelectedProperties(std::string_view text);
  [[nodiscard]] bool changeStatement();
  [[nodiscard]] bool editStatement();
  [[nodiscard]] bool editGenericStatement();
  [[nodiscard]] bool newStatement();
  [[nodiscard]] bool newNamedStatement(std::string_view kind);
  // Inserts a statement made elsewhere as a new one would be.
  void insertStatement(const StatementPtr& statement);

  [[nodiscard]] bool removeStatement();
  [[nodiscard]] bool cutStatement();
  [[nodiscard]] bool copyStatement() const;
  [[nodiscard]] bool pasteStatement();
  [[nodiscard]] bool duplicateStatement();
  // Moves the statement at row `from` of the flat list to row `to`: it joins an @media
  // rule when it lands between that rule's head and its last statement, and leaves it
  // when it lands outside. An @media rule moves with all it holds.
  void reorderStatement(int to, int from);

  // ---- for statement tasks
  StatementClipboard* clipboard() const { return services_.clipboard; }
  StatementTree tree() const;
  void setTree(const StatementTree& tree, const std::vector<int>& selection);
  std::vector<int> selection() const;
  // The flat rows of the statements given.
  std::vector<int> rowsOf(const StatementList& statements) const;

 private:
  bool readData();
  void openWindow();
  void fillWindow(const std::vector<int>& selection);
  bool writeTo(const std::string& path, bool html);
  void showFailure(std::string_view key) const;
  void recordFileTime();
  void statementsChanged();
  void forgetUndo();
  bool postTask(int kind);
  void previewFragment();

  SheetServices services_;
  int untitledNumber_;
  std::string path_;
  SheetView* view_ = nullptr;
  StatementList statements_;
  std::string prefix_;
  std::size_t readSize_ = 0;  // of the text last read, which the saved text is near
  std::vector<std::string> targetedBrowsers_{"CSS1"};
  std::optional<Rect> windowRect_;
  bool dirty_ = false;
  bool embedded_ = false;
  bool declined_ = false;
  std::string htmlText_;
  std::optional<std::int64_t> fileTime_;
  mutable std::optional<std::string> text_;
  mutable std::optional<std::vector<FlatRow>> rows_;
};

// The 21 kinds of statement offered for a new statement, in the order they are offered.
const std::vector<std::string>& selectorTypes();
// The seven kinds a statement can be changed to.
const std::vector<std::string>& changeableSelectorTypes();
// A new statement of a kind (a rule set for the selector kinds), or nullptr.
StatementPtr newStatementOfKind(std::string_view kind);

}  // namespace qw
